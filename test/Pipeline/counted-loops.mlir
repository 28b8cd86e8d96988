// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s

// Counted loops as front ends write them, on a clock edge: any start, any
// step, up or down, any comparison. Loop normalisation gives each a counter
// from 0 by 1, so that register inference takes the nested loops and
// unrolling then copies the bodies, with the original variables' values.

// always @(posedge clk) begin
//   acc = 0;
//   for (i = 1; i >= 0; i = i - 1)
//     for (j = 0; j <= 4; j = j + 2) acc = acc + (x >> (i + j));
//   q <= acc;
// end
// q loads x>>1 + x>>3 + x>>5 + x + x>>2 + x>>4, in that order.

// CHECK-LABEL: hw.module @nested_down
// CHECK-NOT:     vesk.process
// CHECK:         [[X1:%.+]] = comb.extract %x_in from 1 : (i8) -> i7
// CHECK-NEXT:    [[S1:%.+]] = comb.concat %false, [[X1]] : i1, i7
// CHECK-NEXT:    [[X3:%.+]] = comb.extract %x_in from 3 : (i8) -> i5
// CHECK-NEXT:    [[S3:%.+]] = comb.concat %c0_i3, [[X3]] : i3, i5
// CHECK-NEXT:    [[A1:%.+]] = comb.add [[S1]], [[S3]] : i8
// CHECK-NEXT:    [[X5:%.+]] = comb.extract %x_in from 5 : (i8) -> i3
// CHECK-NEXT:    [[S5:%.+]] = comb.concat %c0_i5, [[X5]] : i5, i3
// CHECK-NEXT:    [[A2:%.+]] = comb.add [[A1]], [[S5]] : i8
// CHECK-NEXT:    [[A3:%.+]] = comb.add [[A2]], %x_in : i8
// CHECK-NEXT:    [[X2:%.+]] = comb.extract %x_in from 2 : (i8) -> i6
// CHECK-NEXT:    [[S2:%.+]] = comb.concat %c0_i2, [[X2]] : i2, i6
// CHECK-NEXT:    [[A4:%.+]] = comb.add [[A3]], [[S2]] : i8
// CHECK-NEXT:    [[X4:%.+]] = comb.extract %x_in from 4 : (i8) -> i4
// CHECK-NEXT:    [[S4:%.+]] = comb.concat %c0_i4, [[X4]] : i4, i4
// CHECK-NEXT:    [[A5:%.+]] = comb.add [[A4]], [[S4]] : i8
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[A5]] clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
hw.module @nested_down(%clk_in: i1, %x_in: i8) -> (i8) {
  %false = hw.constant false
  %c0_8 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %x = vesk.sig name "x" %c0_8 : i8
  %q = vesk.sig name "q" %c0_8 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %x, %x_in after %eps : i8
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
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %xv = vesk.prb %x : i8
    %i1 = hw.constant 1 : i8
    cf.br ^outer(%i1, %c0_8 : i8, i8)
  ^outer(%i: i8, %acc: i8):
    %two = hw.constant 2 : i8
    %zero8 = hw.constant 0 : i8
    %ilt = comb.icmp sge %i, %zero8 : i8
    cf.cond_br %ilt, ^inner(%c0_8, %acc : i8, i8), ^done
  ^inner(%j: i8, %acc1: i8):
    %three = hw.constant 3 : i8
    %four = hw.constant 4 : i8
    %jlt = comb.icmp ule %j, %four : i8
    cf.cond_br %jlt, ^inner_body, ^outer_latch
  ^inner_body:
    %amt = comb.add %i, %j : i8
    %sh = comb.shru %xv, %amt : i8
    %acc2 = comb.add %acc1, %sh : i8
    %one = hw.constant 1 : i8
    %two_j = hw.constant 2 : i8
    %j2 = comb.add %j, %two_j : i8
    cf.br ^inner(%j2, %acc2 : i8, i8)
  ^outer_latch:
    %one2 = hw.constant -1 : i8
    %i2 = comb.add %i, %one2 : i8
    cf.br ^outer(%i2, %acc1 : i8, i8)
  ^done:
    vesk.drv %q, %acc after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}


// -----

// The down-counting shift register with its loop variable kept in a signal
// (an integer written with blocking assignments): signal promotion makes the
// variable a block argument first, and the loop unrolls as in the example.
//   for (i = 3; i > 0; i = i - 1) sr[i] <= sr[i-1]; sr[0] <= d;

// CHECK-LABEL: hw.module @shift_loop_signal
// CHECK-NOT:     vesk.
// CHECK-DAG:     %[[I0:.+]] = hw.constant 0 : i2
// CHECK-DAG:     %[[I1:.+]] = hw.constant 1 : i2
// CHECK-DAG:     %[[I2:.+]] = hw.constant -2 : i2
// CHECK-DAG:     %[[I3:.+]] = hw.constant -1 : i2
// CHECK-DAG:     %[[E0:.+]] = hw.array_get %[[SR:.+]][%[[I0]]]
// CHECK-DAG:     %[[E1:.+]] = hw.array_get %[[SR]][%[[I1]]]
// CHECK-DAG:     %[[E2:.+]] = hw.array_get %[[SR]][%[[I2]]]
// CHECK-DAG:     %[[N3:.+]] = hw.array_inject %[[SR]][%[[I3]]], %[[E2]]
// CHECK-DAG:     %[[N2:.+]] = hw.array_inject %[[N3]][%[[I2]]], %[[E1]]
// CHECK-DAG:     %[[N1:.+]] = hw.array_inject %[[N2]][%[[I1]]], %[[E0]]
// CHECK-DAG:     %[[N0:.+]] = hw.array_inject %[[N1]][%[[I0]]], %d_in
// CHECK-DAG:     %[[SR]] = seq.firreg %[[N0]] clock %{{.+}} {name = "sr"} : !hw.array<4xi8>
hw.module @shift_loop_signal(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c0_32 = hw.constant 0 : i32
  %zeros = hw.array_create %c0, %c0, %c0, %c0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %sr = vesk.sig name "sr" %zeros : !hw.array<4xi8>
  %i = vesk.sig name "i" %c0_32 : i32
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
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
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %c3_32 = hw.constant 3 : i32
    vesk.drv %i, %c3_32 after %eps : i32
    cf.br ^head
  ^head:
    %iv = vesk.prb %i : i32
    %zero = hw.constant 0 : i32
    %more = comb.icmp sgt %iv, %zero : i32
    cf.cond_br %more, ^body, ^exit
  ^body:
    %cur = vesk.prb %sr : !hw.array<4xi8>
    %iv1 = vesk.prb %i : i32
    %minus1 = hw.constant -1 : i32
    %prev_i = comb.add %iv1, %minus1 : i32
    %prev_idx = comb.extract %prev_i from 0 : (i32) -> i2
    %prev = hw.array_get %cur[%prev_idx] : !hw.array<4xi8>, i2
    %idx = comb.extract %iv1 from 0 : (i32) -> i2
    %slot = vesk.sig.array_get %sr[%idx] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    vesk.drv %slot, %prev after %delta : i8
    %iv2 = vesk.prb %i : i32
    %dec = comb.add %iv2, %minus1 : i32
    vesk.drv %i, %dec after %eps : i32
    cf.br ^head
  ^exit:
    %i0 = hw.constant 0 : i2
    %first = vesk.sig.array_get %sr[%i0] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %dv = vesk.prb %d : i8
    vesk.drv %first, %dv after %delta : i8
    cf.br ^wait
  }
  %all = vesk.prb %sr : !hw.array<4xi8>
  %last = hw.constant 3 : i2
  %out = hw.array_get %all[%last] : !hw.array<4xi8>, i2
  hw.output %out : i8
}
