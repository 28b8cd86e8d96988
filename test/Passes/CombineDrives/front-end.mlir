// RUN: korvel-opt %s --vesk-combine-drives | FileCheck %s

// Module-level code as a front end writes it: ports copied into signals,
// a bus assembled from two port halves, a status struct of which one field
// is set from a port and the other by the clocked process. Only the bus is
// combined; the status struct is also driven inside the process, so its
// field drive stays, and so do the whole-signal drives of the ports.

// CHECK-LABEL: hw.module @bus
// CHECK:      %[[EPS:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT: %[[DELTA:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK:      %[[CLK:.+]] = vesk.sig name "clk"
// CHECK-NEXT: %[[BUS:.+]] = vesk.sig name "bus"
// CHECK-NEXT: %[[V:.+]] = comb.concat %hi_in, %lo_in : i4, i4
// CHECK-NEXT: vesk.drv %[[BUS]], %[[V]] after %[[EPS]] : i8
// CHECK-NEXT: %[[ST:.+]] = vesk.sig name "status"
// CHECK-NEXT: vesk.drv %[[CLK]], %clk_in after %[[EPS]] : i1
// CHECK-NEXT: %[[ERR:.+]] = vesk.sig.struct_extract %[[ST]]["err"]
// CHECK-NEXT: %[[COUNT:.+]] = vesk.sig.struct_extract %[[ST]]["count"]
// CHECK-NEXT: vesk.drv %[[ERR]], %err_in after %[[EPS]] : i1
// CHECK-NEXT: vesk.process {
// CHECK:        vesk.drv %[[COUNT]], %{{.+}} after %[[DELTA]] : i8
// CHECK:      }
// CHECK-NEXT: %[[OUT:.+]] = vesk.prb %[[BUS]] : i8
// CHECK-NEXT: %[[SO:.+]] = vesk.prb %[[ST]]
// CHECK-NEXT: hw.output %[[OUT]], %[[SO]]
hw.module @bus(%clk_in: i1, %lo_in: i4, %hi_in: i4, %err_in: i1) -> (i8, !hw.struct<err: i1, count: i8>) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %st0 = hw.struct_create (%false, %c0) : !hw.struct<err: i1, count: i8>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %bus = vesk.sig name "bus" %c0 : i8
  %status = vesk.sig name "status" %st0 : !hw.struct<err: i1, count: i8>
  vesk.drv %clk, %clk_in after %eps : i1
  %c0_i3 = hw.constant 0 : i3
  %c4_i3 = hw.constant 4 : i3
  %bus_lo = vesk.sig.extract %bus from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %bus_hi = vesk.sig.extract %bus from %c4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %bus_lo, %lo_in after %eps : i4
  vesk.drv %bus_hi, %hi_in after %eps : i4
  %err = vesk.sig.struct_extract %status["err"] : !vesk.ref<!hw.struct<err: i1, count: i8>>
  %count = vesk.sig.struct_extract %status["count"] : !vesk.ref<!hw.struct<err: i1, count: i8>>
  vesk.drv %err, %err_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^inc, ^wait
  ^inc:
    %v = vesk.prb %count : i8
    %b = vesk.prb %bus : i8
    %n = comb.add %v, %b : i8
    vesk.drv %count, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %bus : i8
  %sout = vesk.prb %status : !hw.struct<err: i1, count: i8>
  hw.output %out, %sout : i8, !hw.struct<err: i1, count: i8>
}
