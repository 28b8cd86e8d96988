// RUN: korvel-opt %s --split-input-file --vesk-normalize-loops | FileCheck %s --check-prefix=NORM
// RUN: korvel-opt %s --split-input-file --vesk-normalize-loops --vesk-unroll-loops --vesk-remove-control-flow --korvel-cleanup | FileCheck %s --check-prefix=UNROLL

// A table of counted loops. Each computes the final value of its variable and
// the sum of the values its body sees. Normalised, a loop gains a counter that
// its exit tests against the trip count; a loop left alone keeps its two
// arguments. Unrolled, the two results are constants, or the loop stays.

// 1, 3, 5
// NORM-LABEL: hw.module @ult_up2_lands
// UNROLL-LABEL: hw.module @ult_up2_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 7 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 9 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ult_up2_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 1 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 7 : i8
    %test = comb.icmp ult %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 1, 4; 7 is not below 7
// NORM-LABEL: hw.module @ult_up3_over
// UNROLL-LABEL: hw.module @ult_up3_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 2 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 7 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 5 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ult_up3_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 1 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 7 : i8
    %test = comb.icmp ugt %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 0, 2, 4, 6
// NORM-LABEL: hw.module @ule_up2_lands
// UNROLL-LABEL: hw.module @ule_up2_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 4 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 8 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 12 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ule_up2_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 6 : i8
    %test = comb.icmp ule %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 1, 5
// NORM-LABEL: hw.module @ule_up4_over
// UNROLL-LABEL: hw.module @ule_up4_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 2 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 9 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 6 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ule_up4_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 1 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 6 : i8
    %test = comb.icmp uge %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 4 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 3, 2, 1
// NORM-LABEL: hw.module @ugt_down1
// UNROLL-LABEL: hw.module @ugt_down1
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 6 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ugt_down1() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 0 : i8
    %test = comb.icmp ugt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 6, 4, 2
// NORM-LABEL: hw.module @ugt_down2_over
// UNROLL-LABEL: hw.module @ugt_down2_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 12 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ugt_down2_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 6 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 1 : i8
    %test = comb.icmp ult %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 7, 4
// NORM-LABEL: hw.module @uge_down3
// UNROLL-LABEL: hw.module @uge_down3
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 2 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 1 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 11 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @uge_down3() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 7 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 2 : i8
    %test = comb.icmp uge %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 8, 5
// NORM-LABEL: hw.module @uge_down3_over
// UNROLL-LABEL: hw.module @uge_down3_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 2 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 2 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 13 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @uge_down3_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 8 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 3 : i8
    %test = comb.icmp ule %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 7, 4, 1, then 254: left alone
// NORM-LABEL: hw.module @uge_down3_wraps
// UNROLL-LABEL: hw.module @uge_down3_wraps
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @uge_down3_wraps() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 7 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 1 : i8
    %test = comb.icmp uge %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// -3 .. 1
// NORM-LABEL: hw.module @slt_up1_negative_start
// UNROLL-LABEL: hw.module @slt_up1_negative_start
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 5 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 2 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant -5 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @slt_up1_negative_start() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant -3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 2 : i8
    %test = comb.icmp slt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// -5, -2, 1
// NORM-LABEL: hw.module @slt_up3_over
// UNROLL-LABEL: hw.module @slt_up3_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 4 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant -6 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @slt_up3_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant -5 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 2 : i8
    %test = comb.icmp sgt %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// -4, 0, 4
// NORM-LABEL: hw.module @sle_up4_lands
// UNROLL-LABEL: hw.module @sle_up4_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 8 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sle_up4_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant -4 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 4 : i8
    %test = comb.icmp sle %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 4 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// -4, 0, 4
// NORM-LABEL: hw.module @sle_up4_over
// UNROLL-LABEL: hw.module @sle_up4_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 8 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sle_up4_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant -4 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 5 : i8
    %test = comb.icmp sge %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 4 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 5, 2, -1, -4
// NORM-LABEL: hw.module @sgt_down3_over
// UNROLL-LABEL: hw.module @sgt_down3_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 4 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant -7 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 2 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sgt_down3_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 5 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -5 : i8
    %test = comb.icmp sgt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 2, 1, 0, -1
// NORM-LABEL: hw.module @sgt_down1
// UNROLL-LABEL: hw.module @sgt_down1
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 4 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant -2 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 2 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sgt_down1() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 2 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -2 : i8
    %test = comb.icmp slt %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 2, 0, -2
// NORM-LABEL: hw.module @sge_down2_lands
// UNROLL-LABEL: hw.module @sge_down2_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant -4 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sge_down2_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 2 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -2 : i8
    %test = comb.icmp sge %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 3, 1, -1
// NORM-LABEL: hw.module @sge_down2_over
// UNROLL-LABEL: hw.module @sge_down2_over
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant -3 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 3 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @sge_down2_over() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -2 : i8
    %test = comb.icmp sle %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 0 trips
// NORM-LABEL: hw.module @eq_not_at_bound
// UNROLL-LABEL: hw.module @eq_not_at_bound
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 0 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[F]] : i8, i8
hw.module @eq_not_at_bound() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 5 : i8
    %test = comb.icmp eq %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 1 trip
// NORM-LABEL: hw.module @eq_at_bound_down
// UNROLL-LABEL: hw.module @eq_at_bound_down
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 1 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 4 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 5 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @eq_at_bound_down() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 5 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 5 : i8
    %test = comb.icmp eq %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// unrolling takes it as it is: left alone
// NORM-LABEL: hw.module @as_is_ult
// UNROLL-LABEL: hw.module @as_is_ult
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL-DAG: %[[F:.+]] = hw.constant 4 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 6 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @as_is_ult() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 4 : i8
    %test = comb.icmp ult %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// unrolling takes it as it is: left alone
// NORM-LABEL: hw.module @as_is_eq
// UNROLL-LABEL: hw.module @as_is_eq
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL-DAG: %[[F:.+]] = hw.constant 5 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 3 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @as_is_eq() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 3 : i8
    %test = comb.icmp eq %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 0, 2, 4
// NORM-LABEL: hw.module @ne_up2_lands
// UNROLL-LABEL: hw.module @ne_up2_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 6 : i8
// UNROLL: hw.output %[[F]], %[[F]] : i8, i8
hw.module @ne_up2_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 6 : i8
    %test = comb.icmp ne %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 9, 6, 3
// NORM-LABEL: hw.module @ne_down3_lands
// UNROLL-LABEL: hw.module @ne_down3_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 18 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ne_down3_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 9 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 0 : i8
    %test = comb.icmp ne %bound, %i : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// wraps round without meeting 5: left alone
// NORM-LABEL: hw.module @ne_up2_never_lands
// UNROLL-LABEL: hw.module @ne_up2_never_lands
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @ne_up2_never_lands() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 5 : i8
    %test = comb.icmp ne %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 3 .. 0; wraps unsigned, not signed
// NORM-LABEL: hw.module @ne_signed_order
// UNROLL-LABEL: hw.module @ne_signed_order
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 4 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant -1 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 6 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @ne_signed_order() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -1 : i8
    %test = comb.icmp ne %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// exit when i >= 4: 1, 2, 3
// NORM-LABEL: hw.module @exit_on_true_uge
// UNROLL-LABEL: hw.module @exit_on_true_uge
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 0 : i8
// NORM: comb.icmp uge %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 1 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @exit_on_true_uge() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 1 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 4 : i8
    %test = comb.icmp ult %i, %bound : i8
    cf.cond_br %test, ^exit, ^body
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// exit when i == 4: 10, 8, 6
// NORM-LABEL: hw.module @exit_on_true_eq
// UNROLL-LABEL: hw.module @exit_on_true_eq
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 0 : i8
// NORM: comb.icmp uge %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 10 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @exit_on_true_eq() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 10 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 4 : i8
    %test = comb.icmp ne %bound, %i : i8
    cf.cond_br %test, ^exit, ^body
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -2 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// body runs for 1, 3, 5, 7
// NORM-LABEL: hw.module @bottom_ult_up2
// UNROLL-LABEL: hw.module @bottom_ult_up2
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 3 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 7 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 9 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @bottom_ult_up2() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 1 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %s = comb.add %sum, %i : i8
    %step = hw.constant 2 : i8
    %next = comb.add %i, %step : i8
    %bound = hw.constant 9 : i8
    %test = comb.icmp ult %next, %bound : i8
    cf.cond_br %test, ^head(%next, %s : i8, i8), ^exit
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// body runs for 3, 2, 1
// NORM-LABEL: hw.module @bottom_ne_down1
// UNROLL-LABEL: hw.module @bottom_ne_down1
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 2 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 1 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 5 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @bottom_ne_down1() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    %bound = hw.constant 0 : i8
    %test = comb.icmp ne %next, %bound : i8
    cf.cond_br %test, ^head(%next, %s : i8, i8), ^exit
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// NORM-LABEL: hw.module @zero_trips
// UNROLL-LABEL: hw.module @zero_trips
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 0 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 5 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 0 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @zero_trips() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 5 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 3 : i8
    %test = comb.icmp ult %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// NORM-LABEL: hw.module @one_trip
// UNROLL-LABEL: hw.module @one_trip
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8, %[[K:[0-9]+]]: i8):
// NORM: %[[N:.+]] = hw.constant 1 : i8
// NORM: comb.icmp ult %[[K]], %[[N]] : i8
// UNROLL-DAG: %[[F:.+]] = hw.constant 8 : i8
// UNROLL-DAG: %[[S:.+]] = hw.constant 9 : i8
// UNROLL: hw.output %[[F]], %[[S]] : i8, i8
hw.module @one_trip() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 9 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 8 : i8
    %test = comb.icmp ugt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 1023 .. 1
// NORM-LABEL: hw.module @max_trips
// UNROLL-LABEL: hw.module @max_trips
// NORM: ^bb1(%{{[0-9]+}}: i16, %{{[0-9]+}}: i16, %[[K:[0-9]+]]: i16):
// NORM: %[[N:.+]] = hw.constant 1023 : i16
// NORM: comb.icmp ult %[[K]], %[[N]] : i16
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i16
// UNROLL-DAG: %[[S:.+]] = hw.constant -512 : i16
// UNROLL: hw.output %[[F]], %[[S]] : i16, i16
hw.module @max_trips() -> (i16, i16) {
  %r:2 = vesk.combinational -> i16, i16 {
    %init = hw.constant 1023 : i16
    %zero = hw.constant 0 : i16
    cf.br ^head(%init, %zero : i16, i16)
  ^head(%i: i16, %sum: i16):
    %bound = hw.constant 0 : i16
    %test = comb.icmp ugt %i, %bound : i16
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i16
    %step = hw.constant -1 : i16
    %next = comb.add %i, %step : i16
    cf.br ^head(%next, %s : i16, i16)
  ^exit:
    vesk.yield %i, %sum : i16, i16
  }
  hw.output %r#0, %r#1 : i16, i16
}

// -----

// 1024 trips: left alone
// NORM-LABEL: hw.module @too_many_trips
// UNROLL-LABEL: hw.module @too_many_trips
// NORM: ^bb1(%{{[0-9]+}}: i16, %{{[0-9]+}}: i16):
// UNROLL: cf.cond_br
hw.module @too_many_trips() -> (i16, i16) {
  %r:2 = vesk.combinational -> i16, i16 {
    %init = hw.constant 1024 : i16
    %zero = hw.constant 0 : i16
    cf.br ^head(%init, %zero : i16, i16)
  ^head(%i: i16, %sum: i16):
    %bound = hw.constant 0 : i16
    %test = comb.icmp ugt %i, %bound : i16
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i16
    %step = hw.constant -1 : i16
    %next = comb.add %i, %step : i16
    cf.br ^head(%next, %s : i16, i16)
  ^exit:
    vesk.yield %i, %sum : i16, i16
  }
  hw.output %r#0, %r#1 : i16, i16
}

// -----

// 250, 253, then 0: left alone
// NORM-LABEL: hw.module @wrap_unsigned_up
// UNROLL-LABEL: hw.module @wrap_unsigned_up
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @wrap_unsigned_up() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant -6 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 5 : i8
    %test = comb.icmp ugt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 120, 125, then -126: left alone
// NORM-LABEL: hw.module @wrap_signed_up
// UNROLL-LABEL: hw.module @wrap_signed_up
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @wrap_signed_up() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 120 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 100 : i8
    %test = comb.icmp sgt %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 5 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// i >= 0 holds always: left alone
// NORM-LABEL: hw.module @wrap_unsigned_down
// UNROLL-LABEL: hw.module @wrap_unsigned_down
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @wrap_unsigned_down() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 3 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 0 : i8
    %test = comb.icmp uge %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant -1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// left alone
// NORM-LABEL: hw.module @never_ends_ule_max
// UNROLL-LABEL: hw.module @never_ends_ule_max
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @never_ends_ule_max() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant -1 : i8
    %test = comb.icmp ule %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 1 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// meets 1 only after wrapping: left alone
// NORM-LABEL: hw.module @wrap_ne_both_orders
// UNROLL-LABEL: hw.module @wrap_ne_both_orders
// NORM: ^bb1(%{{[0-9]+}}: i8, %{{[0-9]+}}: i8):
// UNROLL: cf.cond_br
hw.module @wrap_ne_both_orders() -> (i8, i8) {
  %r:2 = vesk.combinational -> i8, i8 {
    %init = hw.constant 0 : i8
    %zero = hw.constant 0 : i8
    cf.br ^head(%init, %zero : i8, i8)
  ^head(%i: i8, %sum: i8):
    %bound = hw.constant 1 : i8
    %test = comb.icmp ne %i, %bound : i8
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i8
    %step = hw.constant 3 : i8
    %next = comb.add %i, %step : i8
    cf.br ^head(%next, %s : i8, i8)
  ^exit:
    vesk.yield %i, %sum : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}

// -----

// 1 trip
// NORM-LABEL: hw.module @i1_ne
// UNROLL-LABEL: hw.module @i1_ne
// NORM: ^bb1(%{{[0-9]+}}: i1, %{{[0-9]+}}: i1, %[[K:[0-9]+]]: i1):
// NORM: %[[N:.+]] = hw.constant true
// NORM: comb.icmp ult %[[K]], %[[N]] : i1
// UNROLL-DAG: %[[F:.+]] = hw.constant false
// UNROLL-DAG: %[[S:.+]] = hw.constant true
// UNROLL: hw.output %[[F]], %[[S]] : i1, i1
hw.module @i1_ne() -> (i1, i1) {
  %r:2 = vesk.combinational -> i1, i1 {
    %init = hw.constant true
    %zero = hw.constant false
    cf.br ^head(%init, %zero : i1, i1)
  ^head(%i: i1, %sum: i1):
    %bound = hw.constant false
    %test = comb.icmp ne %i, %bound : i1
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i1
    %step = hw.constant true
    %next = comb.add %i, %step : i1
    cf.br ^head(%next, %s : i1, i1)
  ^exit:
    vesk.yield %i, %sum : i1, i1
  }
  hw.output %r#0, %r#1 : i1, i1
}

// -----

// 0 > -1 once
// NORM-LABEL: hw.module @i1_sgt
// UNROLL-LABEL: hw.module @i1_sgt
// NORM: ^bb1(%{{[0-9]+}}: i1, %{{[0-9]+}}: i1, %[[K:[0-9]+]]: i1):
// NORM: %[[N:.+]] = hw.constant true
// NORM: comb.icmp ult %[[K]], %[[N]] : i1
// UNROLL-DAG: %[[F:.+]] = hw.constant true
// UNROLL-DAG: %[[S:.+]] = hw.constant false
// UNROLL: hw.output %[[F]], %[[S]] : i1, i1
hw.module @i1_sgt() -> (i1, i1) {
  %r:2 = vesk.combinational -> i1, i1 {
    %init = hw.constant false
    %zero = hw.constant false
    cf.br ^head(%init, %zero : i1, i1)
  ^head(%i: i1, %sum: i1):
    %bound = hw.constant true
    %test = comb.icmp sgt %i, %bound : i1
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i1
    %step = hw.constant true
    %next = comb.add %i, %step : i1
    cf.br ^head(%next, %s : i1, i1)
  ^exit:
    vesk.yield %i, %sum : i1, i1
  }
  hw.output %r#0, %r#1 : i1, i1
}

// -----

// left alone
// NORM-LABEL: hw.module @i1_ule_never_ends
// UNROLL-LABEL: hw.module @i1_ule_never_ends
// NORM: ^bb1(%{{[0-9]+}}: i1, %{{[0-9]+}}: i1):
// UNROLL: cf.cond_br
hw.module @i1_ule_never_ends() -> (i1, i1) {
  %r:2 = vesk.combinational -> i1, i1 {
    %init = hw.constant false
    %zero = hw.constant false
    cf.br ^head(%init, %zero : i1, i1)
  ^head(%i: i1, %sum: i1):
    %bound = hw.constant true
    %test = comb.icmp ule %i, %bound : i1
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i1
    %step = hw.constant true
    %next = comb.add %i, %step : i1
    cf.br ^head(%next, %s : i1, i1)
  ^exit:
    vesk.yield %i, %sum : i1, i1
  }
  hw.output %r#0, %r#1 : i1, i1
}

// -----

// 3, 2, 1
// NORM-LABEL: hw.module @i2_down
// UNROLL-LABEL: hw.module @i2_down
// NORM: ^bb1(%{{[0-9]+}}: i2, %{{[0-9]+}}: i2, %[[K:[0-9]+]]: i2):
// NORM: %[[N:.+]] = hw.constant -1 : i2
// NORM: comb.icmp ult %[[K]], %[[N]] : i2
// UNROLL-DAG: %[[F:.+]] = hw.constant 0 : i2
// UNROLL-DAG: %[[S:.+]] = hw.constant -2 : i2
// UNROLL: hw.output %[[F]], %[[S]] : i2, i2
hw.module @i2_down() -> (i2, i2) {
  %r:2 = vesk.combinational -> i2, i2 {
    %init = hw.constant -1 : i2
    %zero = hw.constant 0 : i2
    cf.br ^head(%init, %zero : i2, i2)
  ^head(%i: i2, %sum: i2):
    %bound = hw.constant 0 : i2
    %test = comb.icmp ugt %i, %bound : i2
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i2
    %step = hw.constant -1 : i2
    %next = comb.add %i, %step : i2
    cf.br ^head(%next, %s : i2, i2)
  ^exit:
    vesk.yield %i, %sum : i2, i2
  }
  hw.output %r#0, %r#1 : i2, i2
}

// -----

// 3, 1, -1
// NORM-LABEL: hw.module @i3_sge
// UNROLL-LABEL: hw.module @i3_sge
// NORM: ^bb1(%{{[0-9]+}}: i3, %{{[0-9]+}}: i3, %[[K:[0-9]+]]: i3):
// NORM: %[[N:.+]] = hw.constant 3 : i3
// NORM: comb.icmp ult %[[K]], %[[N]] : i3
// UNROLL-DAG: %[[F:.+]] = hw.constant -3 : i3
// UNROLL-DAG: %[[S:.+]] = hw.constant 3 : i3
// UNROLL: hw.output %[[F]], %[[S]] : i3, i3
hw.module @i3_sge() -> (i3, i3) {
  %r:2 = vesk.combinational -> i3, i3 {
    %init = hw.constant 3 : i3
    %zero = hw.constant 0 : i3
    cf.br ^head(%init, %zero : i3, i3)
  ^head(%i: i3, %sum: i3):
    %bound = hw.constant -2 : i3
    %test = comb.icmp sge %i, %bound : i3
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i3
    %step = hw.constant -2 : i3
    %next = comb.add %i, %step : i3
    cf.br ^head(%next, %s : i3, i3)
  ^exit:
    vesk.yield %i, %sum : i3, i3
  }
  hw.output %r#0, %r#1 : i3, i3
}

// -----

// 3, 1, -1, -3, then 3: left alone
// NORM-LABEL: hw.module @i3_sge_wraps
// UNROLL-LABEL: hw.module @i3_sge_wraps
// NORM: ^bb1(%{{[0-9]+}}: i3, %{{[0-9]+}}: i3):
// UNROLL: cf.cond_br
hw.module @i3_sge_wraps() -> (i3, i3) {
  %r:2 = vesk.combinational -> i3, i3 {
    %init = hw.constant 3 : i3
    %zero = hw.constant 0 : i3
    cf.br ^head(%init, %zero : i3, i3)
  ^head(%i: i3, %sum: i3):
    %bound = hw.constant -3 : i3
    %test = comb.icmp sge %i, %bound : i3
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i3
    %step = hw.constant -2 : i3
    %next = comb.add %i, %step : i3
    cf.br ^head(%next, %s : i3, i3)
  ^exit:
    vesk.yield %i, %sum : i3, i3
  }
  hw.output %r#0, %r#1 : i3, i3
}

// -----

// 100, 93, 86, 79, 72
// NORM-LABEL: hw.module @i32_step_minus7
// UNROLL-LABEL: hw.module @i32_step_minus7
// NORM: ^bb1(%{{[0-9]+}}: i32, %{{[0-9]+}}: i32, %[[K:[0-9]+]]: i32):
// NORM: %[[N:.+]] = hw.constant 5 : i32
// NORM: comb.icmp ult %[[K]], %[[N]] : i32
// UNROLL-DAG: %[[F:.+]] = hw.constant 65 : i32
// UNROLL-DAG: %[[S:.+]] = hw.constant 430 : i32
// UNROLL: hw.output %[[F]], %[[S]] : i32, i32
hw.module @i32_step_minus7() -> (i32, i32) {
  %r:2 = vesk.combinational -> i32, i32 {
    %init = hw.constant 100 : i32
    %zero = hw.constant 0 : i32
    cf.br ^head(%init, %zero : i32, i32)
  ^head(%i: i32, %sum: i32):
    %bound = hw.constant 70 : i32
    %test = comb.icmp sgt %i, %bound : i32
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i32
    %step = hw.constant -7 : i32
    %next = comb.add %i, %step : i32
    cf.br ^head(%next, %s : i32, i32)
  ^exit:
    vesk.yield %i, %sum : i32, i32
  }
  hw.output %r#0, %r#1 : i32, i32
}

// -----

// 4 trips
// NORM-LABEL: hw.module @i64_up3
// UNROLL-LABEL: hw.module @i64_up3
// NORM: ^bb1(%{{[0-9]+}}: i64, %{{[0-9]+}}: i64, %[[K:[0-9]+]]: i64):
// NORM: %[[N:.+]] = hw.constant 4 : i64
// NORM: comb.icmp ult %[[K]], %[[N]] : i64
// UNROLL-DAG: %[[F:.+]] = hw.constant 1000000000012 : i64
// UNROLL-DAG: %[[S:.+]] = hw.constant 4000000000018 : i64
// UNROLL: hw.output %[[F]], %[[S]] : i64, i64
hw.module @i64_up3() -> (i64, i64) {
  %r:2 = vesk.combinational -> i64, i64 {
    %init = hw.constant 1000000000000 : i64
    %zero = hw.constant 0 : i64
    cf.br ^head(%init, %zero : i64, i64)
  ^head(%i: i64, %sum: i64):
    %bound = hw.constant 1000000000010 : i64
    %test = comb.icmp ult %i, %bound : i64
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i64
    %step = hw.constant 3 : i64
    %next = comb.add %i, %step : i64
    cf.br ^head(%next, %s : i64, i64)
  ^exit:
    vesk.yield %i, %sum : i64, i64
  }
  hw.output %r#0, %r#1 : i64, i64
}

// -----

// 4 trips
// NORM-LABEL: hw.module @i64_down_from_max
// UNROLL-LABEL: hw.module @i64_down_from_max
// NORM: ^bb1(%{{[0-9]+}}: i64, %{{[0-9]+}}: i64, %[[K:[0-9]+]]: i64):
// NORM: %[[N:.+]] = hw.constant 4 : i64
// NORM: comb.icmp ult %[[K]], %[[N]] : i64
// UNROLL-DAG: %[[F:.+]] = hw.constant -5 : i64
// UNROLL-DAG: %[[S:.+]] = hw.constant -10 : i64
// UNROLL: hw.output %[[F]], %[[S]] : i64, i64
hw.module @i64_down_from_max() -> (i64, i64) {
  %r:2 = vesk.combinational -> i64, i64 {
    %init = hw.constant -1 : i64
    %zero = hw.constant 0 : i64
    cf.br ^head(%init, %zero : i64, i64)
  ^head(%i: i64, %sum: i64):
    %bound = hw.constant -5 : i64
    %test = comb.icmp ugt %i, %bound : i64
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i64
    %step = hw.constant -1 : i64
    %next = comb.add %i, %step : i64
    cf.br ^head(%next, %s : i64, i64)
  ^exit:
    vesk.yield %i, %sum : i64, i64
  }
  hw.output %r#0, %r#1 : i64, i64
}

// -----

// wraps past the largest: left alone
// NORM-LABEL: hw.module @i64_signed_wrap
// UNROLL-LABEL: hw.module @i64_signed_wrap
// NORM: ^bb1(%{{[0-9]+}}: i64, %{{[0-9]+}}: i64):
// UNROLL: cf.cond_br
hw.module @i64_signed_wrap() -> (i64, i64) {
  %r:2 = vesk.combinational -> i64, i64 {
    %init = hw.constant 9223372036854775806 : i64
    %zero = hw.constant 0 : i64
    cf.br ^head(%init, %zero : i64, i64)
  ^head(%i: i64, %sum: i64):
    %bound = hw.constant 0 : i64
    %test = comb.icmp sgt %i, %bound : i64
    cf.cond_br %test, ^body, ^exit
  ^body:
    %s = comb.add %sum, %i : i64
    %step = hw.constant 1 : i64
    %next = comb.add %i, %step : i64
    cf.br ^head(%next, %s : i64, i64)
  ^exit:
    vesk.yield %i, %sum : i64, i64
  }
  hw.output %r#0, %r#1 : i64, i64
}
