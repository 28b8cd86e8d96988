#!/usr/bin/env python3
"""Counts the instructions of the pipeline and of parsing and printing.

Wall time on a shared machine moves with the load; the number of
instructions a run executes does not. For both layouts and each size this
runs korvel-opt under `valgrind --tool=callgrind` twice on one thread:

  - the pipeline (--vesk-to-structural, no verification after each pass),
    counting only inside the pass manager;
  - the same file parsed and printed with no pass, counting the whole run;

and prints instructions per input operation and their ratio, the figure
behind the target "the passes at most 0.6x parse+print".

  bench/instructions.py [--units N ...] [--korvel-opt PATH] [--jobs J]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen  # noqa: E402
from run import count_ops  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def callgrind(args, toggle=None):
    """Instructions of one run under callgrind (only within `toggle`)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        cmd = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
        if toggle:
            cmd.append(f"--toggle-collect={toggle}")
        subprocess.run(cmd + args, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        with open(out) as f:
            for line in f:
                m = re.match(r"(?:summary|totals):\s*(\d+)", line)
                if m:
                    return int(m.group(1))
    raise RuntimeError("callgrind wrote no total")


def measure(opt, layout, units, tmp):
    path = os.path.join(tmp, f"{layout}-{units}.mlir")
    design, _ = gen.generate(units, layout, 1)
    with open(path, "w") as f:
        f.write(design)
    ops = count_ops(path)
    common = [opt, path, "--mlir-disable-threading", "-o", os.devnull]
    passes = callgrind(common + ["--vesk-to-structural", "--verify-each=0"],
                       toggle="mlir::PassManager::run*")
    parse_print = callgrind(common)
    return layout, units, ops, passes, parse_print


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--units", type=int, nargs="+", default=[50, 200])
    parser.add_argument("--korvel-opt",
                        default=os.path.join(ROOT, "build", "bin", "korvel-opt"))
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("valgrind is not installed (apt-get install valgrind)")

    with tempfile.TemporaryDirectory() as tmp:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = [pool.submit(measure, args.korvel_opt, layout, units, tmp)
                    for layout in ("modules", "flat") for units in args.units]
            rows = [run.result() for run in runs]

    print("| layout | units | input ops | passes, instr./op | "
          "parse+print, instr./op | passes / parse+print |")
    print("|---|---|---|---|---|---|")
    for layout, units, ops, passes, parse_print in rows:
        print(f"| {layout} | {units} | {ops} | {passes / ops:,.0f} | "
              f"{parse_print / ops:,.0f} | {passes / parse_print:.2f} |")


if __name__ == "__main__":
    main()
