// Nothing but wires: signals driven and probed at module level, one of them
// assembled from two halves.
//   wire [7:0] w = a; wire [7:0] bus; assign bus[7:4] = b; assign bus[3:0] = w[3:0];
hw.module @wires(%a: i8, %b: i4) -> (i8, i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %w = vesk.sig name "w" %c0 : i8
  %bus = vesk.sig name "bus" %c0 : i8
  vesk.drv %w, %a after %eps : i8
  %wv = vesk.prb %w : i8
  %low = comb.extract %wv from 0 : (i8) -> i4
  %lo_index = hw.constant 0 : i3
  %hi_index = hw.constant 4 : i3
  %bus_hi = vesk.sig.extract %bus from %hi_index : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %bus_lo = vesk.sig.extract %bus from %lo_index : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %bus_hi, %b after %eps : i4
  vesk.drv %bus_lo, %low after %eps : i4
  %busv = vesk.prb %bus : i8
  hw.output %wv, %busv : i8, i8
}
