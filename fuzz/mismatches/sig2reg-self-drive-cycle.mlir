// Signal promotion of a signal whose only driver writes back its own probe
// (found as random_ir modules m1724, m1971, m2212, m3987 and m432 of seed 1,
// where diff.py reports a sim-error after sig2reg and after the pipeline;
// reduced by hand).
//   korvel-opt --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' THIS -o OUT
//   korvel-sim --compare THIS OUT --random 1 --steps 20
// s starts at its initial value (bit 0 = a at time 0, that is 0) and keeps
// it: the drive writes what s already holds. The promoted form replaces the
// probe by a value computed from itself (a bitcast of a bitcast of itself)
// and drops the initial value: the output is a zero-delay cycle, which the
// simulator rejects ("this value depends on itself"). With an i1 signal and
// a constant initial value the signal is left alone; the union type (or the
// non-constant initial value) is what takes it down this path.
hw.module @self_drive(%a: i1) -> (!hw.union<a: i1, b: i8>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %init = hw.union_create "a", %a : !hw.union<a: i1, b: i8>
  %s = vesk.sig name "s" %init : !hw.union<a: i1, b: i8>
  %v = vesk.prb %s : !hw.union<a: i1, b: i8>
  vesk.drv %s, %v after %eps : !hw.union<a: i1, b: i8>
  hw.output %v : !hw.union<a: i1, b: i8>
}
