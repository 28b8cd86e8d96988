// A drive under an enable that is on only in the first epsilon of time 0:
// en starts at 1 and is driven 0 one epsilon later, so out takes a's value
// at time 0 and keeps it, and out2 takes a's value whenever b is 1.
// Promoting en to its driven value alone would lose that first write.
hw.module @enable_at_time_zero(%a: i8, %b: i1) -> (i8, i8, i1) {
  %true = hw.constant true
  %false = hw.constant false
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %en = vesk.sig name "en" %true : i1
  vesk.drv %en, %false after %eps : i1
  %pen = vesk.prb %en : i1
  %out = vesk.sig name "out" %c5 : i8
  vesk.drv %out, %a after %delta if %pen : i8
  %po = vesk.prb %out : i8
  %en2 = vesk.sig name "en2" %false : i1
  vesk.drv %en2, %b after %eps : i1
  %pen2 = vesk.prb %en2 : i1
  %out2 = vesk.sig name "out2" %c5 : i8
  vesk.drv %out2, %a after %delta if %pen2 : i8
  %po2 = vesk.prb %out2 : i8
  hw.output %po, %po2, %pen : i8, i8, i1
}
