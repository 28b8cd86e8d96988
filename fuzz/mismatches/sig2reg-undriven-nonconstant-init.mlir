// Counted by diff.py as the known difference `nonconstant-init` (it goes
// when the initial value is a constant), kept here because its mechanism is
// not the register's: found in many random_ir modules of seed 1.
//   korvel-opt --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' THIS -o OUT
//   korvel-sim --compare THIS OUT --random 1 --steps 50
// A signal that nothing drives keeps the value its initial value had at
// time 0 (here 0, the input before any stimulus); signal promotion replaces
// its probe by the initial value's expression, which follows the input.
hw.module @undriven_nonconstant_init(%a: i4) -> (i4) {
  %s = vesk.sig name "s" %a : i4
  %v = vesk.prb %s : i4
  hw.output %v : i4
}
