#!/usr/bin/env python3
"""Checks the Verilog export of the examples with independent tools.

  --check prove    lowers every example that has a hand-written model
                   (examples/<name>.v), exports it and proves the export
                   equivalent to the model with Yosys: a miter of the two,
                   clocks modelled by clk2fflogic, a bounded SAT check from
                   the initial state (initial values where given, zero
                   elsewhere), then temporal induction where it closes.
  --check mutants  makes one small change to a model at a time and expects
                   the proof to find a counterexample for each.
  --check lint     runs iverilog -g2005 and verilator --lint-only -Wall on the
                   export of every example and accepts no message at all.

A check whose tools are not installed prints why and exits with 77, which
CTest reports as skipped. Tools are called with argument lists, never through
a shell.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77

# Each mutation must change what the model means; the proof has to refute it.
# (example, text in the model, replacement, what the change breaks)
MUTANTS = [
    ("counter", "q <= q + 8'd1;", "q <= q + 8'd2;", "the next value"),
    ("counter", "initial q = 8'd0;", "initial q = 8'd1;", "the initial value"),
    ("falling_edge", "negedge clk", "posedge clk", "the clock edge"),
    ("async_reset", "q <= 8'd0;", "q <= 8'd1;", "the reset value"),
    ("struct_register", "assign st = {valid, data};",
     "assign st = {data, valid};", "the field order"),
    ("shift_register", "sr[1] <= sr[0];", "sr[1] <= d;", "one stage"),
    ("gated_latch", "en_in && gate_in", "en_in || gate_in", "the enable"),
]

# Yosys warnings that say nothing about a difference: a register whose async
# reset loads a variable (the export and the models both have one) and a
# model's array turned into registers.
HARMLESS_WARNINGS = [
    re.compile(r"^Warning: Async reset value `.*' is not constant!$"),
    re.compile(r"^Warning: Replacing memory \\\w+ with list of registers\."),
    re.compile(r"^Warnings: \d+ unique messages?, \d+ total$"),
]

PORT = re.compile(r"^\s*(input|output)\s+wire\s+(\[\d+:0\])?\s*(\w+),?$")


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def export(args, example, workdir):
    """Lowers and exports one example; returns the Verilog text."""
    lowered = run([args.korvel_opt, "--vesk-to-structural", str(example)])
    if lowered.returncode:
        raise RuntimeError(f"korvel-opt failed on {example}:\n{lowered.stderr}")
    exported = run([args.korvel_translate, "--export-verilog"], input=lowered.stdout)
    if exported.returncode:
        raise RuntimeError(
            f"korvel-translate failed on {example}:\n{exported.stderr}")
    path = workdir / f"{example.stem}.export.v"
    path.write_text(exported.stdout)
    return exported.stdout


def ports_of(verilog):
    """The ports of the exported module, in order, as (direction, range, name)."""
    ports = []
    for line in verilog.splitlines():
        if line.startswith(");") or line.endswith(";") and line.startswith("module"):
            break
        match = PORT.match(line)
        if match:
            ports.append((match.group(1), match.group(2) or "", match.group(3)))
    return ports


def wrapper(ports):
    """A module `gold` with the export's ports around the renamed model,
    connected by position: a model declares its ports in the IR's order."""
    decls = ",\n".join(f"  {d} wire {r} {n}" for d, r, n in ports)
    names = ", ".join(n for _, _, n in ports)
    return f"module gold(\n{decls}\n);\n  model u({names});\nendmodule\n"


def yosys_script(name, workdir, sat):
    return "\n".join([
        f"read_verilog {workdir / 'model.v'}",
        f"rename {name} model",
        f"read_verilog {workdir / 'gold.v'}",
        f"read_verilog {workdir / (name + '.export.v')}",
        f"rename {name} gate",
        "hierarchy -check",
        "proc",
        "memory",
        "flatten",
        "opt_clean",
        "clk2fflogic",
        "miter -equiv -flatten -make_assert gold gate miter",
        "hierarchy -top miter",
        sat,
        "",
    ])


def yosys(name, workdir, sat):
    script = workdir / "prove.ys"
    script.write_text(yosys_script(name, workdir, sat))
    result = run(["yosys", "-s", str(script)])
    return result.returncode, result.stdout + result.stderr


def prove(args, example, model_text, workdir):
    """Returns (verdict, log): "proved", "bounded" or "failed"."""
    verilog = export(args, example, workdir)
    (workdir / "model.v").write_text(model_text)
    (workdir / "gold.v").write_text(wrapper(ports_of(verilog)))
    bounded = (f"sat -verify -prove-asserts -set-init-zero -seq {args.steps} "
               "-show-ports miter")
    code, log = yosys(example.stem, workdir, bounded)
    warnings = [l for l in log.splitlines() if l.startswith("Warning")
                and not any(w.match(l) for w in HARMLESS_WARNINGS)]
    if code or "SAT proof finished - no model found: SUCCESS!" not in log:
        return "failed", log
    if warnings:
        return "failed", "\n".join(warnings)
    induct = (f"sat -tempinduct -prove-asserts -set-init-zero "
              f"-maxsteps {args.induction_steps} miter")
    _, log = yosys(example.stem, workdir, induct)
    return ("proved" if "Induction step proven: SUCCESS!" in log else "bounded"), log


def models(args):
    return sorted(p for p in args.examples.glob("*.mlir")
                  if p.with_suffix(".v").exists())


def check_prove(args):
    if not shutil.which("yosys"):
        print("SKIP: yosys is not installed; the export is not proven against "
              "the models (apt-get install yosys)")
        return SKIPPED
    failures = 0
    for example in models(args):
        with tempfile.TemporaryDirectory() as tmp:
            verdict, log = prove(args, example, example.with_suffix(".v").read_text(),
                                 pathlib.Path(tmp))
        if verdict == "failed":
            failures += 1
            print(f"FAIL {example.stem}: export differs from the model\n{log}")
        elif verdict == "proved":
            print(f"ok   {example.stem}: equivalent (induction closes)")
        else:
            print(f"ok   {example.stem}: equivalent for {args.steps} steps "
                  "(induction does not close)")
    missing = [p.stem for p in sorted(args.examples.glob("*.mlir"))
               if not p.with_suffix(".v").exists()]
    if missing:
        print("no model for: " + ", ".join(missing))
    return 1 if failures else 0


def check_mutants(args):
    if not shutil.which("yosys"):
        print("SKIP: yosys is not installed; mutated models are not checked")
        return SKIPPED
    failures = 0
    for name, original, mutated, what in MUTANTS:
        example = args.examples / f"{name}.mlir"
        text = example.with_suffix(".v").read_text()
        if text.count(original) != 1:
            failures += 1
            print(f"FAIL {name}: '{original}' is not in the model exactly once")
            continue
        with tempfile.TemporaryDirectory() as tmp:
            verdict, log = prove(args, example, text.replace(original, mutated),
                                 pathlib.Path(tmp))
        # Only a counterexample counts: a tool error must not pass for one.
        if verdict == "failed" and "SAT proof finished - model found: FAIL!" in log:
            print(f"ok   {name}: changing {what} is refuted")
        else:
            failures += 1
            print(f"FAIL {name}: changing {what} ({original} -> {mutated}) "
                  f"was not refuted ({verdict})\n{log}")
    return 1 if failures else 0


def check_lint(args):
    linters = []
    if shutil.which("iverilog"):
        linters.append(["iverilog", "-g2005", "-o", "/dev/null"])
    else:
        print("SKIP: iverilog is not installed (apt-get install iverilog)")
    if shutil.which("verilator"):
        # LATCH suggests always_latch, which Verilog-2005 does not have: an
        # exported seq.latch is a latch on purpose.
        linters.append(["verilator", "--lint-only", "-Wall", "-Wno-DECLFILENAME",
                        "-Wno-UNUSEDSIGNAL", "-Wno-LATCH"])
    else:
        print("SKIP: verilator is not installed (apt-get install verilator)")
    if not linters:
        return SKIPPED
    failures = 0
    for example in sorted(args.examples.glob("*.mlir")):
        with tempfile.TemporaryDirectory() as tmp:
            workdir = pathlib.Path(tmp)
            export(args, example, workdir)
            path = workdir / f"{example.stem}.export.v"
            for linter in linters:
                result = run(linter + [str(path)], cwd=tmp)
                output = (result.stdout + result.stderr).strip()
                if result.returncode or output:
                    failures += 1
                    print(f"FAIL {example.stem}: {linter[0]}\n{output}")
                else:
                    print(f"ok   {example.stem}: {linter[0]}")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", choices=["prove", "mutants", "lint"],
                        required=True)
    parser.add_argument("--korvel-opt", required=True)
    parser.add_argument("--korvel-translate", required=True)
    parser.add_argument("--examples", type=pathlib.Path, required=True)
    parser.add_argument("--steps", type=int, default=40,
                        help="time steps of the bounded check; clk2fflogic "
                             "takes two per clock period")
    parser.add_argument("--induction-steps", type=int, default=12,
                        help="longest induction tried; state that a design "
                             "does not show at its outputs (a counter behind a "
                             "capture register, the inner stages of a shift "
                             "register) keeps induction from closing at any "
                             "length, since the free clocks may stay still")
    args = parser.parse_args()
    check = {"prove": check_prove, "mutants": check_mutants,
             "lint": check_lint}[args.check]
    return check(args)


if __name__ == "__main__":
    sys.exit(main())
