#!/usr/bin/env python3
"""Generates large behavioural designs in the front-end style of examples/.

Each unit holds a counter with enable and active-low asynchronous reset, a
register with synchronous reset and enable that calls a function and writes a
struct signal field by field and an array signal element by element, an
if/else-if chain and a case-like branch tree as combinational processes, and
an 8-iteration counted loop (a population count).

Layouts: "modules" puts each unit in a module of its own; "flat" puts all
units in one module. Every design is written twice, as Korvel IR and as the
equivalent Verilog.

  gen.py --units N --layout modules|flat --seed S --out DIR
"""
import argparse
import os
import random

FUNCS = """func.func @mix(%x: i8, %k: i8) -> i8 {
  %s = comb.add %x, %k : i8
  %t = comb.xor %s, %k : i8
  return %t : i8
}

"""

VERILOG_FUNCS = """function [7:0] mix(input [7:0] x, input [7:0] k);
  mix = (x + k) ^ k;
endfunction
"""


def ports(sfx):
    return [("clk" + sfx, "i1"), ("rst_n" + sfx, "i1"), ("en" + sfx, "i1"),
            ("d" + sfx, "i8"), ("sel" + sfx, "i2"), ("a" + sfx, "i8"),
            ("b" + sfx, "i8"), ("c" + sfx, "i8"), ("x" + sfx, "i8")]




def unit_ir(sfx, key):
    """Body of one unit; `key` is a per-unit constant for the function call."""
    s = sfx
    return f"""  %false{s} = hw.constant false
  %c0{s} = hw.constant 0 : i8
  %c0_2{s} = hw.constant 0 : i2
  %c0_4{s} = hw.constant 0 : i4
  %empty{s} = hw.struct_create (%false{s}, %c0{s}) : !hw.struct<valid: i1, data: i8>
  %zeros{s} = hw.array_create %c0{s}, %c0{s} : i8
  %eps{s} = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta{s} = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk{s} = vesk.sig name "clk" %false{s} : i1
  %rst_n{s} = vesk.sig name "rst_n" %false{s} : i1
  %en{s} = vesk.sig name "en" %false{s} : i1
  %d{s} = vesk.sig name "d" %c0{s} : i8
  %sel{s} = vesk.sig name "sel" %c0_2{s} : i2
  %a{s} = vesk.sig name "a" %c0{s} : i8
  %b{s} = vesk.sig name "b" %c0{s} : i8
  %c{s} = vesk.sig name "c" %c0{s} : i8
  %x{s} = vesk.sig name "x" %c0{s} : i8
  %cnt{s} = vesk.sig name "cnt" %c0{s} : i8
  %st{s} = vesk.sig name "st" %empty{s} : !hw.struct<valid: i1, data: i8>
  %arr{s} = vesk.sig name "arr" %zeros{s} : !hw.array<2xi8>
  %y{s} = vesk.sig name "y" %c0{s} : i8
  %z{s} = vesk.sig name "z" %c0{s} : i8
  %pc{s} = vesk.sig name "pc" %c0_4{s} : i4
  vesk.drv %clk{s}, %clk{s}_in after %eps{s} : i1
  vesk.drv %rst_n{s}, %rst_n{s}_in after %eps{s} : i1
  vesk.drv %en{s}, %en{s}_in after %eps{s} : i1
  vesk.drv %d{s}, %d{s}_in after %eps{s} : i8
  vesk.drv %sel{s}, %sel{s}_in after %eps{s} : i2
  vesk.drv %a{s}, %a{s}_in after %eps{s} : i8
  vesk.drv %b{s}, %b{s}_in after %eps{s} : i8
  vesk.drv %c{s}, %c{s}_in after %eps{s} : i8
  vesk.drv %x{s}, %x{s}_in after %eps{s} : i8
  vesk.process {{
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk{s} : i1
    %rst0 = vesk.prb %rst_n{s} : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check
  ^check:
    %clk1 = vesk.prb %clk{s} : i1
    %rst1 = vesk.prb %rst_n{s} : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    %nrst1 = comb.xor %rst1, %true : i1
    %fall = comb.and %rst0, %nrst1 : i1
    %trigger = comb.or %rise, %fall : i1
    cf.cond_br %trigger, ^event, ^wait
  ^event:
    %r = vesk.prb %rst_n{s} : i1
    %in_reset = comb.xor %r, %true : i1
    cf.cond_br %in_reset, ^reset, ^enabled
  ^reset:
    vesk.drv %cnt{s}, %c0{s} after %delta{s} : i8
    cf.br ^wait
  ^enabled:
    %e = vesk.prb %en{s} : i1
    cf.cond_br %e, ^inc, ^wait
  ^inc:
    %v = vesk.prb %cnt{s} : i8
    %one = hw.constant 1 : i8
    %n = comb.add %v, %one : i8
    vesk.drv %cnt{s}, %n after %delta{s} : i8
    cf.br ^wait
  }}
  vesk.process {{
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk{s} : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk{s} : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^event, ^wait
  ^event:
    %r = vesk.prb %rst_n{s} : i1
    %in_reset = comb.xor %r, %true : i1
    %valid = vesk.sig.struct_extract %st{s}["valid"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    %data = vesk.sig.struct_extract %st{s}["data"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    %i0 = hw.constant 0 : i1
    %i1 = hw.constant 1 : i1
    %slot0 = vesk.sig.array_get %arr{s}[%i0] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
    %slot1 = vesk.sig.array_get %arr{s}[%i1] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
    cf.cond_br %in_reset, ^reset, ^enabled
  ^reset:
    vesk.drv %valid, %false{s} after %delta{s} : i1
    vesk.drv %data, %c0{s} after %delta{s} : i8
    cf.br ^wait
  ^enabled:
    %e = vesk.prb %en{s} : i1
    cf.cond_br %e, ^load, ^wait
  ^load:
    %dv = vesk.prb %d{s} : i8
    %key = hw.constant {key} : i8
    %m = func.call @mix(%dv, %key) : (i8, i8) -> i8
    vesk.drv %valid, %true after %delta{s} : i1
    vesk.drv %data, %m after %delta{s} : i8
    %cur = vesk.prb %arr{s} : !hw.array<2xi8>
    %first = hw.array_get %cur[%i0] : !hw.array<2xi8>, i1
    vesk.drv %slot1, %first after %delta{s} : i8
    vesk.drv %slot0, %dv after %delta{s} : i8
    cf.br ^wait
  }}
  vesk.process {{
    cf.br ^body
  ^body:
    %sv = vesk.prb %sel{s} : i2
    %av = vesk.prb %a{s} : i8
    %bv = vesk.prb %b{s} : i8
    %cv = vesk.prb %c{s} : i8
    %k0 = hw.constant 0 : i2
    %is0 = comb.icmp eq %sv, %k0 : i2
    cf.cond_br %is0, ^first, ^else1
  ^first:
    vesk.drv %y{s}, %av after %eps{s} : i8
    cf.br ^done
  ^else1:
    %k1 = hw.constant 1 : i2
    %is1 = comb.icmp eq %sv, %k1 : i2
    cf.cond_br %is1, ^second, ^else2
  ^second:
    vesk.drv %y{s}, %bv after %eps{s} : i8
    cf.br ^done
  ^else2:
    vesk.drv %y{s}, %cv after %eps{s} : i8
    cf.br ^done
  ^done:
    vesk.wait (%sv, %av, %bv, %cv : i2, i8, i8, i8), ^body
  }}
  vesk.process {{
    cf.br ^body
  ^body:
    %sv = vesk.prb %sel{s} : i2
    %av = vesk.prb %a{s} : i8
    %bv = vesk.prb %b{s} : i8
    %cv = vesk.prb %c{s} : i8
    %hi = comb.extract %sv from 1 : (i2) -> i1
    %lo = comb.extract %sv from 0 : (i2) -> i1
    cf.cond_br %hi, ^high, ^low
  ^low:
    cf.cond_br %lo, ^pick_b, ^pick_a
  ^high:
    cf.cond_br %lo, ^pick_a, ^pick_c
  ^pick_a:
    cf.br ^done(%av : i8)
  ^pick_b:
    cf.br ^done(%bv : i8)
  ^pick_c:
    cf.br ^done(%cv : i8)
  ^done(%v: i8):
    vesk.drv %z{s}, %v after %eps{s} : i8
    vesk.wait (%sv, %av, %bv, %cv : i2, i8, i8, i8), ^body
  }}
  vesk.process {{
    cf.br ^body
  ^body:
    %xv = vesk.prb %x{s} : i8
    %zero = hw.constant 0 : i4
    cf.br ^head(%zero, %zero : i4, i4)
  ^head(%i: i4, %acc: i4):
    %eight = hw.constant 8 : i4
    %more = comb.icmp ult %i, %eight : i4
    cf.cond_br %more, ^step, ^exit
  ^step:
    %wide = comb.concat %zero, %i : i4, i4
    %shifted = comb.shru %xv, %wide : i8
    %bit = comb.extract %shifted from 0 : (i8) -> i1
    %pad3 = hw.constant 0 : i3
    %inc = comb.concat %pad3, %bit : i3, i1
    %next_acc = comb.add %acc, %inc : i4
    %one = hw.constant 1 : i4
    %next_i = comb.add %i, %one : i4
    cf.br ^head(%next_i, %next_acc : i4, i4)
  ^exit:
    vesk.drv %pc{s}, %acc after %eps{s} : i4
    vesk.wait (%xv : i8), ^body
  }}
  %cnt{s}_out = vesk.prb %cnt{s} : i8
  %st{s}_out = vesk.prb %st{s} : !hw.struct<valid: i1, data: i8>
  %arr{s}_all = vesk.prb %arr{s} : !hw.array<2xi8>
  %last{s} = hw.constant 1 : i1
  %arr{s}_out = hw.array_get %arr{s}_all[%last{s}] : !hw.array<2xi8>, i1
  %y{s}_out = vesk.prb %y{s} : i8
  %z{s}_out = vesk.prb %z{s} : i8
  %pc{s}_out = vesk.prb %pc{s} : i4
"""


def unit_outputs(sfx):
    return [f"%cnt{sfx}_out", f"%st{sfx}_out", f"%arr{sfx}_out",
            f"%y{sfx}_out", f"%z{sfx}_out", f"%pc{sfx}_out"]


UNIT_OUT_TYPES = ["i8", "!hw.struct<valid: i1, data: i8>", "i8", "i8", "i8", "i4"]


def module_ir(name, sfxs, keys):
    args = ", ".join(f"%{p}_in: {t}" for s in sfxs for p, t in ports(s))
    outs = [o for s in sfxs for o in unit_outputs(s)]
    types = UNIT_OUT_TYPES * len(sfxs)
    body = "".join(unit_ir(s, k) for s, k in zip(sfxs, keys))
    return (f"hw.module @{name}({args}) -> ({', '.join(types)}) {{\n{body}"
            f"  hw.output {', '.join(outs)} : {', '.join(types)}\n}}\n")


def unit_verilog(sfx, key):
    s = sfx
    return f"""  reg [7:0] cnt{s};
  always @(posedge clk{s} or negedge rst_n{s})
    if (!rst_n{s}) cnt{s} <= 8'd0;
    else if (en{s}) cnt{s} <= cnt{s} + 8'd1;
  reg st_valid{s};
  reg [7:0] st_data{s};
  reg [7:0] arr0{s}, arr1{s};
  always @(posedge clk{s})
    if (!rst_n{s}) begin st_valid{s} <= 1'b0; st_data{s} <= 8'd0; end
    else if (en{s}) begin
      st_valid{s} <= 1'b1; st_data{s} <= mix(d{s}, 8'd{key});
      arr1{s} <= arr0{s}; arr0{s} <= d{s};
    end
  reg [7:0] y{s};
  always @* begin
    if (sel{s} == 2'd0) y{s} = a{s};
    else if (sel{s} == 2'd1) y{s} = b{s};
    else y{s} = c{s};
  end
  reg [7:0] z{s};
  always @* begin
    if (sel{s}[1]) begin if (sel{s}[0]) z{s} = a{s}; else z{s} = c{s}; end
    else begin if (sel{s}[0]) z{s} = b{s}; else z{s} = a{s}; end
  end
  reg [3:0] pc{s};
  integer i{s};
  always @* begin
    pc{s} = 4'd0;
    for (i{s} = 0; i{s} < 8; i{s} = i{s} + 1) pc{s} = pc{s} + x{s}[i{s}];
  end
  assign cnt{s}_out = cnt{s};
  assign st{s}_out = {{st_valid{s}, st_data{s}}};
  assign arr{s}_out = arr1{s};
  assign y{s}_out = y{s};
  assign z{s}_out = z{s};
  assign pc{s}_out = pc{s};
"""


VERILOG_WIDTHS = {"i1": "", "i2": "[1:0] ", "i8": "[7:0] "}
VERILOG_OUT = [("cnt", "[7:0] "), ("st", "[8:0] "), ("arr", "[7:0] "),
               ("y", "[7:0] "), ("z", "[7:0] "), ("pc", "[3:0] ")]


def module_verilog(name, sfxs, keys):
    decls = [f"input {VERILOG_WIDTHS[t]}{p}" for s in sfxs for p, t in ports(s)]
    decls += [f"output {w}{o}{s}_out" for s in sfxs for o, w in VERILOG_OUT]
    body = "".join(unit_verilog(s, k) for s, k in zip(sfxs, keys))
    return (f"module {name}(\n  " + ",\n  ".join(decls) + ");\n" + VERILOG_FUNCS
            + body + "endmodule\n")


def generate(units, layout, seed):
    rng = random.Random(seed)
    keys = [rng.randrange(1, 255) for _ in range(units)]
    if layout == "modules":
        ir = FUNCS + "".join(module_ir(f"unit{i}", [""], [keys[i]])
                             for i in range(units))
        v = "".join(module_verilog(f"unit{i}", [""], [keys[i]])
                    for i in range(units))
    else:
        sfxs = [f"_{i}" for i in range(units)]
        ir = FUNCS + module_ir("top", sfxs, keys)
        v = module_verilog("top", sfxs, keys)
    return ir, v


# Shapes: adversarial structures whose cost must stay linear in their size.
# Each takes a size n and returns Korvel IR.

def _module(name, body, args="%c: i1, %a: i8", out="i8"):
    return f"hw.module @{name}({args}) -> ({out}) {{\n{body}}}\n"


def shape_nested_ifs(n):
    """n nested ifs (cf form), each join passing a value up."""
    lines = ["  %r = vesk.combinational -> i8 {",
             "    %k0 = hw.constant 1 : i8",
             "    %x0 = comb.add %a, %k0 : i8",
             "    cf.cond_br %c, ^t1, ^j1(%x0 : i8)"]
    for k in range(1, n + 1):
        lines += [f"  ^t{k}:", f"    %k{k} = hw.constant {(k * 3 + 1) % 128} : i8",
                  f"    %x{k} = comb.add %x{k - 1}, %k{k} : i8",
                  f"    cf.cond_br %c, ^t{k + 1}, ^j{k + 1}(%x{k} : i8)" if k < n
                  else f"    cf.br ^j{k}(%x{k} : i8)"]
    for k in range(n, 0, -1):
        lines += [f"  ^j{k}(%v{k}: i8):", f"    %y{k} = comb.xor %v{k}, %k{k - 1} : i8",
                  f"    cf.br ^j{k - 1}(%y{k} : i8)" if k > 1 else f"    vesk.yield %y{k} : i8"]
    lines += ["  }", "  hw.output %r : i8"]
    return _module("nested_ifs", "\n".join(lines) + "\n")


def shape_else_if(n):
    """An if / else-if chain of n arms, each else holding the next if."""
    lines = ["  %r = vesk.combinational -> i8 {", "    cf.br ^e0"]
    for k in range(n):
        nxt = f"^e{k + 1}" if k < n - 1 else "^last"
        lines += [f"  ^e{k}:", f"    %s{k} = hw.constant {k % 256} : i8",
                  f"    %q{k} = comb.icmp eq %a, %s{k} : i8",
                  f"    cf.cond_br %q{k}, ^t{k}, {nxt}",
                  f"  ^t{k}:", f"    %x{k} = comb.xor %a, %s{k} : i8",
                  f"    cf.br ^j{k}(%x{k} : i8)"]
    lines += ["  ^last:", f"    cf.br ^j{n - 1}(%a : i8)"]
    for k in range(n - 1, -1, -1):
        lines += [f"  ^j{k}(%v{k}: i8):",
                  f"    cf.br ^j{k - 1}(%v{k} : i8)" if k else "    vesk.yield %v0 : i8"]
    lines += ["  }", "  hw.output %r : i8"]
    return _module("else_if", "\n".join(lines) + "\n")


def _nested_loops(i, trips, width):
    return f"""  %r{i} = vesk.combinational -> i8 {{
    %z = hw.constant 0 : i{width}
    %n = hw.constant {trips} : i{width}
    %one = hw.constant 1 : i{width}
    cf.br ^outer(%z, %a : i{width}, i8)
  ^outer(%i: i{width}, %acc: i8):
    %ci = comb.icmp ult %i, %n : i{width}
    cf.cond_br %ci, ^pre, ^exit
  ^pre:
    cf.br ^inner(%z, %acc : i{width}, i8)
  ^inner(%j: i{width}, %acc_in: i8):
    %cj = comb.icmp ult %j, %n : i{width}
    cf.cond_br %cj, ^body, ^latch
  ^body:
    %ij = comb.xor %i, %j : i{width}
    %lo = comb.extract %ij from 0 : (i{width}) -> i4
    %w = comb.concat %lo, %lo : i4, i4
    %acc2 = comb.add %acc_in, %w : i8
    %jn = comb.add %j, %one : i{width}
    cf.br ^inner(%jn, %acc2 : i{width}, i8)
  ^latch:
    %in = comb.add %i, %one : i{width}
    cf.br ^outer(%in, %acc_in : i{width}, i8)
  ^exit:
    vesk.yield %acc : i8
  }}
"""


def shape_nested_loops(n):
    """n regions of two nested 4-iteration loops: unrolled."""
    body = "".join(_nested_loops(i, 4, 4) for i in range(n))
    outs = ", ".join(f"%r{i}" for i in range(n))
    return _module("nested_loops", body + f"  hw.output {outs} : {', '.join(['i8'] * n)}\n",
                   out=", ".join(["i8"] * n))


def shape_loops_over_bound(n):
    """n regions of two nested 1023-iteration loops: over the bound, kept."""
    body = "".join(_nested_loops(i, 1023, 11) for i in range(n))
    outs = ", ".join(f"%r{i}" for i in range(n))
    return _module("loops_over_bound", body + f"  hw.output {outs} : {', '.join(['i8'] * n)}\n",
                   out=", ".join(["i8"] * n))


def shape_nested_scf_if(n):
    """n nested scf.if operations in one combinational region."""
    lines = ["  %r = vesk.combinational -> i8 {"]
    lines += [f"    %v{i} = scf.if %c -> i8 {{" for i in range(n)]
    lines += ["    %x = comb.add %a, %a : i8", "    scf.yield %x : i8"]
    for i in range(n - 1, -1, -1):
        lines += ["    } else {", "    scf.yield %a : i8", "    }",
                  f"    %w{i} = comb.xor %v{i}, %a : i8",
                  f"    scf.yield %w{i} : i8" if i else "    vesk.yield %w0 : i8"]
    lines += ["  }", "  hw.output %r : i8"]
    return _module("nested_scf_if", "\n".join(lines) + "\n")


def _state_machine(i):
    """Three steps on rising edges of %c, the last using the a sampled by the
    first, in the form signal hoisting gives: a state machine."""
    return f"""  %r{i}:2 = vesk.process -> i8, i1 {{
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    %k = hw.constant {i % 256} : i8
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%c : i1), ^r0(%c : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %c : i1
    %x = comb.xor %a, %k : i8
    cf.cond_br %rise0, ^w1(%x, %x, %true : i8, i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%x1: i8, %v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%c : i1), ^r1(%x1, %c : i8, i1)
  ^r1(%k1: i8, %p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %c : i1
    cf.cond_br %rise1, ^w2(%k1, %a, %true : i8, i8, i1), ^w1(%k1, %zero, %false : i8, i8, i1)
  ^w2(%x2: i8, %v2: i8, %e2: i1):
    vesk.wait yield (%v2, %e2 : i8, i1), (%c : i1), ^r2(%x2, %c : i8, i1)
  ^r2(%k2: i8, %p2: i1):
    %n2 = comb.xor %p2, %true : i1
    %rise2 = comb.and %n2, %c : i1
    %sum = comb.add %k2, %a : i8
    cf.cond_br %rise2, ^w0(%sum, %true : i8, i1), ^w2(%k2, %zero, %false : i8, i8, i1)
  }}
  vesk.drv %q{i}, %r{i}#0 after %delta if %r{i}#1 : i8
"""


def shape_state_machines(n):
    """n three-step state machines in one module."""
    body = ["  %c0 = hw.constant 0 : i8",
            "  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>"]
    body += [f'  %q{i} = vesk.sig name "q{i}" %c0 : i8' for i in range(n)]
    body += [_state_machine(i) for i in range(n)]
    body += ["  %out = vesk.prb %q0 : i8", "  hw.output %out : i8"]
    return _module("state_machines", "\n".join(body) + "\n")


def _driver_process(k, width):
    if width == 8:
        target = ""
    else:
        target = (f"    %b{k} = vesk.sig.extract %s from %i{k % 8} : "
                  f"(!vesk.ref<i8>, i3) -> !vesk.ref<i1>\n")
    return f"""  vesk.process {{
    cf.br ^wait
  ^wait:
    vesk.wait (%c, %a : i1, i8), ^check
  ^check:
    cf.cond_br %c, ^drive, ^wait
  ^drive:
{target}    %k{k} = hw.constant {k % 256} : i8
    %v{k} = comb.xor %a, %k{k} : i8
    %w{k} = comb.extract %v{k} from 0 : (i8) -> i{width}
    vesk.drv {"%s" if width == 8 else f"%b{k}"}, %w{k} after %eps : i{width}
    cf.br ^wait
  }}
"""


def shape_signal_drivers(n):
    """n processes that each drive one signal when %c is set."""
    body = ["  %c0 = hw.constant 0 : i8",
            "  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>",
            "  %s = vesk.sig %c0 : i8"]
    body += [_driver_process(k, 8) for k in range(n)]
    body += ["  %p = vesk.prb %s : i8", "  hw.output %p : i8"]
    return _module("signal_drivers", "\n".join(body) + "\n")


def shape_part_drivers(n):
    """n processes that each drive one bit of a shared signal when %c is set:
    each writes back its own part, beside the others."""
    body = ["  %c0 = hw.constant 0 : i8",
            "  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>",
            "  %s = vesk.sig %c0 : i8"]
    body += [f"  %i{b} = hw.constant {b} : i3" for b in range(8)]
    body += [_driver_process(k, 1) for k in range(n)]
    body += ["  %p = vesk.prb %s : i8", "  hw.output %p : i8"]
    return _module("part_drivers", "\n".join(body) + "\n")


def shape_bit_drives(n):
    """n one-bit drives at constant offsets of an n-bit signal, at module
    level."""
    w = max(1, (n - 1).bit_length())
    body = [f"  %c0 = hw.constant 0 : i{n}",
            "  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>",
            f"  %s = vesk.sig %c0 : i{n}"]
    for k in range(n):
        body += [f"  %i{k} = hw.constant {k} : i{w}",
                 f"  %r{k} = vesk.sig.extract %s from %i{k} : (!vesk.ref<i{n}>, i{w}) -> !vesk.ref<i1>",
                 f"  %b{k} = comb.extract %a from {k % 8} : (i8) -> i1",
                 f"  vesk.drv %r{k}, %b{k} after %eps : i1"]
    body += [f"  %p = vesk.prb %s : i{n}", f"  hw.output %p : i{n}"]
    return _module("bit_drives", "\n".join(body) + "\n", out=f"i{n}")


# name -> (generator, size N, what runs on it)
SHAPES = {
    "nested ifs": (shape_nested_ifs, 1000, ["--vesk-remove-control-flow"]),
    "else-if chain": (shape_else_if, 1000, ["--vesk-remove-control-flow"]),
    "nested loops, unrolled": (shape_nested_loops, 200, ["--vesk-unroll-loops"]),
    "nested loops, over the bound": (shape_loops_over_bound, 1000, ["--vesk-unroll-loops"]),
    # The parser recurses once per level, so 16N stays at a depth it takes.
    "nested scf.if, pipeline": (shape_nested_scf_if, 125, ["--vesk-to-structural"]),
    "state machines": (shape_state_machines, 100, ["--vesk-infer-state-machines"]),


    "drivers of one signal": (shape_signal_drivers, 1000, ["--vesk-mem2reg"]),
    "drivers of parts of one signal": (shape_part_drivers, 1000, ["--vesk-mem2reg"]),
    "bit drives of one signal": (shape_bit_drives, 512, ["--vesk-sig2reg"]),
}


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--units", type=int, default=10)
    ap.add_argument("--layout", choices=["modules", "flat"], default="modules")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=".")
    args = ap.parse_args()
    ir, v = generate(args.units, args.layout, args.seed)
    os.makedirs(args.out, exist_ok=True)
    base = os.path.join(args.out, f"{args.layout}_{args.units}")
    with open(base + ".mlir", "w") as f:
        f.write(ir)
    with open(base + ".v", "w") as f:
        f.write(v)
    print(base + ".mlir", base + ".v")


if __name__ == "__main__":
    main()
