// How the differential harness attributes a difference to its cause, on
// small designs that once landed in the wrong figure.
// RUN: split-file %s %t
// RUN: python3 %korvel_src/fuzz/diff.py --korvel-opt korvel-opt --korvel-sim korvel-sim -v %t/concat_init.mlir | FileCheck %s --check-prefix=CONCAT
// RUN: chmod +x %t/sig2reg-fault.sh
// RUN: not python3 %korvel_src/fuzz/diff.py --korvel-opt %t/sig2reg-fault.sh --korvel-sim korvel-sim %t/concat_init.mlir | FileCheck %s --check-prefix=BISECT
// RUN: python3 %korvel_src/fuzz/diff.py --korvel-opt korvel-opt --korvel-sim korvel-sim -v %t/oscillates.mlir | FileCheck %s --check-prefix=OSC
// RUN: python3 %korvel_src/fuzz/diff.py --korvel-opt korvel-opt --korvel-sim korvel-sim -v %t/unnamed.mlir | FileCheck %s --check-prefix=UNNAMED
// RUN: python3 %korvel_src/fuzz/diff.py --korvel-opt korvel-opt --korvel-sim korvel-sim -v %t/drivers.mlir %t/starts.mlir | FileCheck %s --check-prefix=WINDOWS
// RUN: chmod +x %t/deseq-fault.sh
// RUN: not python3 %korvel_src/fuzz/diff.py --korvel-opt %t/deseq-fault.sh --korvel-sim korvel-sim %t/drivers.mlir %t/starts.mlir | FileCheck %s --check-prefix=DESEQ-FAULT

// A register whose signal starts at a concatenation of constants: register
// inference alone leaves it without its preset, which the preset pass gives
// it. That is the expected missing preset, not a non-constant initial value.
// CONCAT-NOT: nonconstant-init
// CONCAT:     preset     concat_init @counter deseq
// CONCAT-NOT: nonconstant-init
// CONCAT:     equal      concat_init @counter pipeline
// CONCAT-NOT: nonconstant-init

// The same design with a fault planted in signal promotion: the bisection
// passes over register inference, whose only difference is the preset the
// preset pass gives later, and names the step at fault.
// BISECT:     mismatch   concat_init @counter sig2reg
// BISECT-NEXT: mismatch   concat_init @counter pipeline (first step that differs: vesk-sig2reg)

// A reset active from time 0 whose register clocks itself: the held reset
// and the register's writes oscillate at time 0 in the structure, while the
// process never wakes. With the reset acting on its edges the output
// settles and agrees.
// OSC-NOT: sim-error {{.*}}@
// OSC:     known      oscillates @oscillates deseq [async-reset-level]
// OSC-NOT: sim-error {{.*}}@
// OSC:     known      oscillates @oscillates pipeline [async-reset-level]
// OSC:     sim-error 0

// A reset active from time 0 on a register of an unnamed signal: after
// register inference alone it takes both the preset pass (--assume-presets
// finds no signal by name) and the reset acting on its edges.
// UNNAMED-NOT: mismatch {{.*}}@
// UNNAMED:     preset     unnamed @unnamed deseq [preset+async-reset-level]
// UNNAMED-NOT: mismatch {{.*}}@
// UNNAMED:     known      unnamed @unnamed pipeline [async-reset-level]
// UNNAMED:     mismatch 0

// After register inference alone, registers of unnamed signals need the
// preset pass itself, and each design needs one more window closed: x has
// two drivers whose writes of one slot come in another order once the
// register writes its signal an epsilon later (the design with one driver
// of x agrees with the presets given), and p starts at a non-constant value.
// WINDOWS-NOT: mismatch {{.*}}@
// WINDOWS:     preset     drivers @drivers deseq [preset+multiple-drivers]
// WINDOWS-NOT: mismatch {{.*}}@
// WINDOWS:     preset     starts @starts deseq [preset+nonconstant-init]
// WINDOWS-NOT: mismatch {{.*}}@
// WINDOWS:     known      starts @starts pipeline [nonconstant-init]
// WINDOWS:     mismatch 0

// The same designs with a fault planted in register inference: neither
// window explains it away, since the register-preset pass runs on the same
// faulty registers.
// DESEQ-FAULT: mismatch   drivers @drivers deseq
// DESEQ-FAULT: mismatch   starts @starts deseq

//--- concat_init.mlir
hw.module @counter(%clk: i1) -> (i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c1 = hw.constant 1 : i8
  %c5 = hw.constant 5 : i4
  %c3 = hw.constant 3 : i4
  %init = comb.concat %c5, %c3 : i4, i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %init : i8
  %k = vesk.prb %clk_s : i1
  %clk_s = vesk.sig name "clk_s" %false : i1
  vesk.drv %clk_s, %clk after %delta : i1
  %v = vesk.prb %q : i8
  %o:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c1, %false : i8, i1)
  ^wait(%x: i8, %en: i1):
    vesk.wait yield (%x, %en : i8, i1), (%k : i1), ^check(%k : i1)
  ^check(%k0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %k : i1
    %n = comb.add %v, %c1 : i8
    cf.cond_br %rise, ^wait(%n, %true : i8, i1), ^wait(%c1, %false : i8, i1)
  }
  vesk.drv %q, %o#0 after %delta if %o#1 : i8
  hw.output %v : i8
}

//--- sig2reg-fault.sh
#!/bin/sh
# korvel-opt with a fault planted in signal promotion: every output that went
# through it counts up by 2 instead of 1.
korvel-opt "$@" || exit $?
case "$*" in
  *vesk-sig2reg*|*vesk-to-structural*) ;;
  *) exit 0 ;;
esac
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    sed -i 's/hw.constant 1 : i8/hw.constant 2 : i8/' "$2"
  fi
  shift
done

//--- oscillates.mlir
hw.module @oscillates() -> (i1) {
  %true = hw.constant true
  %false = hw.constant false
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %b = vesk.sig %false : i1
  %k = vesk.prb %b : i1
  %r = vesk.prb %b : i1
  %o:2 = vesk.process -> i1, i1 {
    cf.br ^wait(%false, %false : i1, i1)
  ^wait(%v: i1, %en: i1):
    vesk.wait yield (%v, %en : i1, i1), (%k, %r : i1, i1), ^check(%k, %r : i1, i1)
  ^check(%k0: i1, %r0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %k : i1
    %nr = comb.xor %r, %true : i1
    %fall = comb.and %r0, %nr : i1
    %any = comb.or %rise, %fall : i1
    cf.cond_br %any, ^edge, ^wait(%false, %false : i1, i1)
  ^edge:
    cf.cond_br %nr, ^wait(%true, %true : i1, i1), ^wait(%false, %true : i1, i1)
  }
  vesk.drv %b, %o#0 after %delta if %o#1 : i1
  %out = vesk.prb %b : i1
  hw.output %out : i1
}

//--- unnamed.mlir
hw.module @unnamed(%d: i4) -> (i4) {
  %true = hw.constant true
  %false = hw.constant false
  %c2 = hw.constant 2 : i4
  %c5 = hw.constant 5 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c5 : i4
  %rst = vesk.sig name "rst" %false : i1
  %clk = vesk.sig name "clk" %false : i1
  %k = vesk.prb %clk : i1
  %r = vesk.prb %rst : i1
  %o:2 = vesk.process -> i4, i1 {
    cf.br ^wait(%c5, %false : i4, i1)
  ^wait(%v: i4, %en: i1):
    vesk.wait yield (%v, %en : i4, i1), (%k, %r : i1, i1), ^check(%k, %r : i1, i1)
  ^check(%k0: i1, %r0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %k : i1
    %nr = comb.xor %r, %true : i1
    %fall = comb.and %r0, %nr : i1
    %any = comb.or %rise, %fall : i1
    cf.cond_br %any, ^edge, ^wait(%c5, %false : i4, i1)
  ^edge:
    cf.cond_br %nr, ^wait(%c2, %true : i4, i1), ^wait(%d, %true : i4, i1)
  }
  vesk.drv %q, %o#0 after %delta if %o#1 : i4
  %out = vesk.prb %q : i4
  hw.output %out : i4
}

//--- drivers.mlir
hw.module @drivers(%clk: i1) -> (i8, i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %c5 = hw.constant 5 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %clk_s = vesk.sig name "clk_s" %false : i1
  vesk.drv %clk_s, %clk after %delta : i1
  %k = vesk.prb %clk_s : i1
  %late = vesk.sig name "late" %false : i1
  vesk.drv %late, %k after %delta : i1
  %l = vesk.prb %late : i1
  %lw = comb.concat %c0_7, %l : i7, i1
  %c0_7 = hw.constant 0 : i7
  %q = vesk.sig %c5 : i8
  %v = vesk.prb %q : i8
  %o:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c1, %false : i8, i1)
  ^wait(%x: i8, %en: i1):
    vesk.wait yield (%x, %en : i8, i1), (%k : i1), ^check(%k : i1)
  ^check(%k0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %k : i1
    %n = comb.add %v, %c1 : i8
    cf.cond_br %rise, ^wait(%n, %true : i8, i1), ^wait(%c1, %false : i8, i1)
  }
  vesk.drv %q, %o#0 after %delta if %o#1 : i8
  %x = vesk.sig name "x" %c0 : i8
  vesk.drv %x, %v after %eps : i8
  vesk.drv %x, %lw after %eps : i8
  %xv = vesk.prb %x : i8
  hw.output %xv, %v : i8, i8
}

//--- starts.mlir
hw.module @starts(%clk: i1, %d: i8) -> (i8, i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c1 = hw.constant 1 : i8
  %c3 = hw.constant 3 : i8
  %c5 = hw.constant 5 : i8
  %init = comb.xor %d, %c3 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig %c5 : i8
  %p = vesk.sig name "p" %init : i8
  %v = vesk.prb %q : i8
  %w = vesk.prb %p : i8
  %o:4 = vesk.process -> i8, i1, i8, i1 {
    cf.br ^wait(%c1, %false, %c1, %false : i8, i1, i8, i1)
  ^wait(%x: i8, %en: i1, %y: i8, %eny: i1):
    vesk.wait yield (%x, %en, %y, %eny : i8, i1, i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%k0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %clk : i1
    %n = comb.add %v, %c1 : i8
    %m = comb.add %w, %c1 : i8
    cf.cond_br %rise, ^wait(%n, %true, %m, %true : i8, i1, i8, i1), ^wait(%c1, %false, %c1, %false : i8, i1, i8, i1)
  }
  vesk.drv %q, %o#0 after %delta if %o#1 : i8
  vesk.drv %p, %o#2 after %delta if %o#3 : i8
  hw.output %v, %w : i8, i8
}

//--- deseq-fault.sh
#!/bin/sh
# korvel-opt with a fault planted in register inference: every output that
# went through it counts up by 2 instead of 1.
korvel-opt "$@" || exit $?
case "$*" in
  *vesk-deseq*|*vesk-to-structural*) ;;
  *) exit 0 ;;
esac
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    sed -i 's/hw.constant 1 : i8/hw.constant 2 : i8/' "$2"
  fi
  shift
done
