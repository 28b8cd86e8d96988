// A drive of the whole signal followed by a drive of a slice made outside
// the process: the slice's bytes land over the whole value one after the
// other in the same epsilon step, so the signal ends each time slot holding
// the slice's bytes in the middle. The slice is out of the rewriting's reach,
// so the signal must keep its drives in place; promotion used to defer the
// whole drive past the slice's drive and the slice's write was lost. The
// second output is what the process reads back through the slice after both
// drives.
// RUN: split-file %s %t
// RUN: korvel-opt %t/design.mlir --vesk-mem2reg -o %t/promoted.mlir
// RUN: FileCheck %s --check-prefix=IR --input-file=%t/promoted.mlir
// RUN: korvel-sim %t/design.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// RUN: korvel-sim %t/promoted.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// TRACE:      10 out0=0x44bbaa11 out1=0xbbaa
// TRACE-NEXT: 20 out0=0x88ddcc55 out1=0xddcc

// IR-LABEL: hw.module @outer_slice
// IR:         vesk.process
// IR:         vesk.drv %b, %arr after
// IR-NEXT:    vesk.drv %{{.*}}, %pair after
// IR-NEXT:    vesk.prb %{{.*}} : !hw.array<2xi8>

// RUN: sh -c 'korvel-sim --compare %t/design.mlir %t/promoted.mlir --random 1 --steps 40; echo "exit $?"' | FileCheck %s --check-prefix=EXACT
// EXACT:      equal:
// EXACT-NEXT: exit 0

//--- steps.stim
10 arr=0x44332211 pair=0xbbaa
20 arr=0x88776655 pair=0xddcc

//--- design.mlir
hw.module @outer_slice(%arr: !hw.array<4xi8>, %pair: !hw.array<2xi8>) -> (!hw.array<4xi8>, !hw.array<2xi8>) {
  %c0 = hw.constant 0 : i32
  %zero = hw.bitcast %c0 : (i32) -> !hw.array<4xi8>
  %c1_2 = hw.constant 1 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %b = vesk.sig name "b" %zero : !hw.array<4xi8>
  %mid = vesk.sig.array_slice %b[%c1_2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %seen = vesk.process -> !hw.array<2xi8> {
    cf.br ^bb1
  ^bb1:
    vesk.drv %b, %arr after %eps : !hw.array<4xi8>
    vesk.drv %mid, %pair after %eps : !hw.array<2xi8>
    %p = vesk.prb %mid : !hw.array<2xi8>
    vesk.wait yield (%p : !hw.array<2xi8>), (%arr, %pair : !hw.array<4xi8>, !hw.array<2xi8>), ^bb1
  }
  %v = vesk.prb %b : !hw.array<4xi8>
  hw.output %v, %seen : !hw.array<4xi8>, !hw.array<2xi8>
}
