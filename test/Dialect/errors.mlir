// Malformed IR is reported at the offending op.
// RUN: korvel-opt %s --split-input-file --verify-diagnostics

hw.module @yield_count(%a: i8) {
  %0 = vesk.combinational -> i8 {
    // expected-error @below {{'vesk.yield' op yields 0 value(s)}}
    vesk.yield
  }
}

// -----

hw.module @yield_type(%a: i8) {
  %0 = vesk.combinational -> i1 {
    // expected-error @below {{'vesk.yield' op yields 1 value(s) of type(s) ('i8') but the enclosing 'vesk.combinational' has 1 result(s) of type(s) ('i1')}}
    vesk.yield %a : i8
  }
}

// -----

hw.module @halt_type(%a: i8) {
  %0 = vesk.process -> i1 {
    // expected-error @below {{'vesk.halt' op yields 1 value(s) of type(s) ('i8')}}
    vesk.halt %a : i8
  }
}

// -----

hw.module @wait_yield(%a: i8) {
  %0 = vesk.process -> i8 {
    // expected-error @below {{'vesk.wait' op yields 0 value(s)}}
    vesk.wait ^bb1
  ^bb1:
    vesk.halt %a : i8
  }
}

// -----

hw.module @wait_dest(%a: i8) {
  vesk.process {
    // expected-error @below {{'vesk.wait' op passes 1 operand(s) to a destination with 0 argument(s)}}
    vesk.wait ^bb1(%a : i8)
  ^bb1:
    vesk.halt
  }
}

// -----

hw.module @probe_type(%a: i8) {
  %s = vesk.sig %a : i8
  // expected-error @below {{'vesk.prb' op failed to verify that the signal carries the result type}}
  %0 = "vesk.prb"(%s) : (!vesk.ref<i8>) -> i4
}

// -----

hw.module @drive_type(%a: i8, %b: i4) {
  %s = vesk.sig %a : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  // expected-error @below {{'vesk.drv' op failed to verify that the signal carries the driven value's type}}
  "vesk.drv"(%s, %b, %t) : (!vesk.ref<i8>, i4, !vesk.time) -> ()
}

// -----

hw.module @drive_enable(%a: i8, %e: i2) {
  %s = vesk.sig %a : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  // expected-error @below {{operand #3 must be 1-bit signless integer}}
  "vesk.drv"(%s, %a, %t, %e) : (!vesk.ref<i8>, i8, !vesk.time, i2) -> ()
}

// -----

hw.module @mux_cond(%c: i2, %a: i8) {
  // expected-error @below {{operand #0 must be 1-bit signless integer}}
  %0 = "comb.mux"(%c, %a, %a) : (i2, i8, i8) -> i8
}

// -----

hw.module @struct_field(%s: !hw.struct<a: i1, b: i8>) {
  // expected-error @below {{unknown field 'c' in '!hw.struct<a: i1, b: i8>'}}
  %0 = hw.struct_extract %s["c"] : !hw.struct<a: i1, b: i8>
}

// -----

hw.module @struct_field_generic(%s: !hw.struct<a: i1, b: i8>) {
  // expected-error @below {{'hw.struct_extract' op unknown field 'c'}}
  %0 = "hw.struct_extract"(%s) <{fieldName = "c"}> : (!hw.struct<a: i1, b: i8>) -> i1
}

// -----

hw.module @union_field(%v: i1) {
  // expected-error @below {{unknown field 'c'}}
  %0 = hw.union_create "c", %v : !hw.union<a: i1, b: i8>
}

// -----

hw.module @sig_field(%v: !hw.struct<a: i1>) {
  %s = vesk.sig %v : !hw.struct<a: i1>
  // expected-error @below {{unknown field 'z'}}
  %0 = vesk.sig.struct_extract %s["z"] : !vesk.ref<!hw.struct<a: i1>>
}

// -----

hw.module @extract_past_end(%a: i8) {
  // expected-error @below {{'comb.extract' op extracting 4 bits from bit 6 reaches past the end of the 8-bit input}}
  %0 = comb.extract %a from 6 : (i8) -> i4
}

// -----

hw.module @concat_width(%a: i4, %b: i4) {
  // expected-error @below {{'comb.concat' op result width 9 does not match the sum of the operand widths 8}}
  %0 = "comb.concat"(%a, %b) : (i4, i4) -> i9
}

// -----

hw.module @bitcast_width(%a: i8) {
  // expected-error @below {{'hw.bitcast' op input width 8 does not match result width 12}}
  %0 = hw.bitcast %a : (i8) -> !hw.array<3xi4>
}

// -----

hw.module @output_type(%a: i8) -> (i1) {
  // expected-error @below {{'hw.output' op operand types do not match the module's output types}}
  hw.output %a : i8
}

// -----

hw.module @constant_range() {
  // expected-error @below {{integer constant out of range for 'i4'}}
  %0 = hw.constant 300 : i4
}
