// Waits for a start request, then accumulates two samples:
//   always begin
//     while (!start) @(posedge clk);
//     @(posedge clk) acc <= d;
//     @(posedge clk) acc <= acc + d;
//   end
hw.module @wait_start(%clk_in: i1, %start_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %start = vesk.sig name "start" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %acc = vesk.sig name "acc" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %start, %start_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^idle
  ^idle:
    %go = vesk.prb %start : i1
    cf.cond_br %go, ^wait1, ^wait0
  ^wait0:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check0
  ^check0:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise0 = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise0, ^idle, ^wait0
  ^wait1:
    %clk2 = vesk.prb %clk : i1
    vesk.wait (%clk2 : i1), ^check1
  ^check1:
    %clk3 = vesk.prb %clk : i1
    %true1 = hw.constant true
    %nclk2 = comb.xor %clk2, %true1 : i1
    %rise1 = comb.and %nclk2, %clk3 : i1
    cf.cond_br %rise1, ^step1, ^wait1
  ^step1:
    %v1 = vesk.prb %d : i8
    vesk.drv %acc, %v1 after %delta : i8
    cf.br ^wait2
  ^wait2:
    %clk4 = vesk.prb %clk : i1
    vesk.wait (%clk4 : i1), ^check2
  ^check2:
    %clk5 = vesk.prb %clk : i1
    %true2 = hw.constant true
    %nclk4 = comb.xor %clk4, %true2 : i1
    %rise2 = comb.and %nclk4, %clk5 : i1
    cf.cond_br %rise2, ^step2, ^wait2
  ^step2:
    %cur = vesk.prb %acc : i8
    %v2 = vesk.prb %d : i8
    %sum = comb.add %cur, %v2 : i8
    vesk.drv %acc, %sum after %delta : i8
    cf.br ^idle
  }
  %out = vesk.prb %acc : i8
  hw.output %out : i8
}
