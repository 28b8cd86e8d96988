// RUN: split-file %s %t
// RUN: korvel-sim %t/region.mlir --stimulus %t/stim | FileCheck %s --check-prefix=REGION
// RUN: korvel-sim %t/process.mlir --stimulus %t/stim | FileCheck %s --check-prefix=PROCESS
// RUN: sh -c 'korvel-sim --compare %t/process.mlir %t/region.mlir --random 1 --steps 60; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=COMPARE

// s has two drivers: a continuous assignment of z, and x driven by a
// combinational region or a process that also reads y. At 40 only y
// changes. The region's run would schedule what it scheduled before, so it
// schedules nothing and z's 0 stands; the process drives x's 1 again.
// REGION:      10 out0=0x1
// REGION-NEXT: 20 out0=0x1
// REGION-NEXT: 30 out0=0x0
// REGION-NEXT: 40 out0=0x0
// REGION-NEXT: 50 out0=0x0
// REGION-NEXT: 60 out0=0x1
// PROCESS:      10 out0=0x1
// PROCESS-NEXT: 20 out0=0x1
// PROCESS-NEXT: 30 out0=0x0
// PROCESS-NEXT: 40 out0=0x1
// PROCESS-NEXT: 50 out0=0x0
// PROCESS-NEXT: 60 out0=0x1

// The comparison names the reassertion, so that the harness can tell this
// known difference from a fault.
// COMPARE-DAG: note: {{.*}}process.mlir asserts an unchanged value of signal 's' again over another driver
// COMPARE-DAG: mismatch at step
// COMPARE:     exit 1

//--- stim
10 x=1
20 z=1
30 z=0
40 y=1
50 x=0
60 x=1

//--- region.mlir
hw.module @reassert(%x: i1, %y: i1, %z: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %z after %eps : i1
  vesk.combinational {
    %unused = comb.and %x, %y : i1
    vesk.drv %s, %x after %eps : i1
    vesk.yield
  }
  %v = vesk.prb %s : i1
  hw.output %v : i1
}

//--- process.mlir
hw.module @reassert(%x: i1, %y: i1, %z: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %z after %eps : i1
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i1
    vesk.wait (%x, %y : i1, i1), ^bb1
  }
  %v = vesk.prb %s : i1
  hw.output %v : i1
}
