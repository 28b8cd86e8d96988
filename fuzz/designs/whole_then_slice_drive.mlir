// A process drives a whole array signal and then a slice of it made at module
// level, both one epsilon later (found by differential simulation of random
// designs, seed 1, module m390_0, reduced by hand). The slice's elements land
// last and overwrite the middle of the whole value; signal promotion used to
// defer the whole drive past the slice's drive, losing the slice's write.
hw.module @whole_then_slice_drive(%arr: !hw.array<4xi8>, %pair: !hw.array<2xi8>) -> (!hw.array<4xi8>) {
  %c0 = hw.constant 0 : i32
  %zero = hw.bitcast %c0 : (i32) -> !hw.array<4xi8>
  %c1_2 = hw.constant 1 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %b = vesk.sig name "b" %zero : !hw.array<4xi8>
  %mid = vesk.sig.array_slice %b[%c1_2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %b, %arr after %eps : !hw.array<4xi8>
    vesk.drv %mid, %pair after %eps : !hw.array<2xi8>
    vesk.wait (%arr, %pair : !hw.array<4xi8>, !hw.array<2xi8>), ^bb1
  }
  %v = vesk.prb %b : !hw.array<4xi8>
  hw.output %v : !hw.array<4xi8>
}
