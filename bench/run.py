#!/usr/bin/env python3
"""Benchmarks korvel-opt on generated designs and prints a table.

For both layouts (many modules, one flat module) and sizes N, 2N, 4N, 8N, 16N:
  - time per operation of every pass and of the whole pipeline (--mlir-timing),
    and the ratio of the largest size to the smallest;
  - the pipeline against parsing and printing the same file with no pass;
  - one thread against all threads (many-modules layout);
  - peak memory per operation, against parsing alone;
  - Yosys (`read_verilog; proc`, and `read_verilog` alone) on the equivalent
    Verilog, as a ratio of wall times, when yosys is installed.

Every figure is a ratio measured in the same run; nothing is compared with a
fixed number of seconds.

  bench/run.py [--units N] [--korvel-opt PATH] [--no-yosys] [--repeat R]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

SCALES = [1, 2, 4, 8, 16]
PIPELINE = "vesk-to-structural"


def run(cmd):
    """Runs `cmd`; returns (wall seconds, stderr)."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, err = proc.communicate()
    wall = time.perf_counter() - start
    if proc.returncode != 0:
        sys.exit(f"command failed ({proc.returncode}): {' '.join(cmd)}\n"
                 + err.decode(errors="replace")[-2000:])
    return wall, err.decode(errors="replace")


def run_rss(cmd):
    """Runs `cmd` and returns its peak resident set in KiB."""
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        try:
            os.execv(cmd[0], cmd)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit(f"command failed: {' '.join(cmd)}")
    return usage.ru_maxrss


TIMING_LINE = re.compile(r"^\s*([0-9.]+)\s+\(\s*[0-9.]+%\)\s+(.*?)\s*$")


def parse_timing(stderr):
    """Wall time per pass name from --mlir-timing-display=list output."""
    times = {}
    for line in stderr.splitlines():
        m = TIMING_LINE.match(line)
        if m:
            name = m.group(2)
            times[name] = times.get(name, 0.0) + float(m.group(1))
    return times


def count_ops(path):
    ops = 0
    with open(path) as f:
        for line in f:
            s = line.strip()
            if not s or s.startswith("//") or s == "}" or s.startswith("^"):
                continue
            ops += 1
    return ops


def best(fn, repeat):
    results = [fn() for _ in range(repeat)]
    return min(results, key=lambda r: r[0])


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--units", type=int, default=250,
                    help="N, the smallest number of units")
    ap.add_argument("--korvel-opt", default=os.path.join(HERE, "..", "build", "bin", "korvel-opt"))
    ap.add_argument("--no-yosys", action="store_true")
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    opt = os.path.abspath(args.korvel_opt)
    yosys = None if args.no_yosys else shutil.which("yosys")
    workdir = tempfile.mkdtemp(prefix="korvel-bench-")

    print(f"# Korvel benchmark (N = {args.units} units, best of {args.repeat})\n")
    summary = []
    for layout in ["modules", "flat"]:
        rows = []
        for scale in SCALES:
            units = args.units * scale
            ir, verilog = gen.generate(units, layout, args.seed)
            path = os.path.join(workdir, f"{layout}_{units}.mlir")
            vpath = os.path.join(workdir, f"{layout}_{units}.v")
            with open(path, "w") as f:
                f.write(ir)
            with open(vpath, "w") as f:
                f.write(verilog)
            ops = count_ops(path)
            timing = ["--mlir-timing", "--mlir-timing-display=list"]
            one = ["--mlir-disable-threading"]
            pipe1 = best(lambda: run([opt, path, f"--{PIPELINE}", "-o", os.devnull] + timing + one), args.repeat)
            pipeN = best(lambda: run([opt, path, f"--{PIPELINE}", "-o", os.devnull] + timing), args.repeat)
            base = best(lambda: run([opt, path, "-o", os.devnull] + one), args.repeat)
            row = {
                "units": units, "ops": ops,
                "pipe1": pipe1[0], "pipeN": pipeN[0], "base": base[0],
                "passes": parse_timing(pipe1[1]),
                "rss_pipe": run_rss([opt, path, f"--{PIPELINE}", "-o", os.devnull] + one),
                "rss_base": run_rss([opt, path, "-o", os.devnull] + one),
            }
            if yosys:
                row["yosys_proc"] = best(lambda: run([yosys, "-q", "-p", f"read_verilog {vpath}; proc"]), 1)[0]
                row["yosys_read"] = best(lambda: run([yosys, "-q", "-p", f"read_verilog {vpath}"]), 1)[0]
            rows.append(row)
            print(f"  measured {layout} x{scale} ({units} units, {ops} ops)", file=sys.stderr)
        summary.append((layout, rows))

    for layout, rows in summary:
        print(f"## Layout: {layout}\n")
        names = [n for n in rows[0]["passes"]
                 if n.startswith(("WrapProcedural", "InlineCalls", "Mem2Reg", "HoistSignals",
                                  "Deseq", "LowerProcesses", "UnrollLoops", "RemoveControlFlow",
                                  "Sig2Reg", "CombineDrives", "Canonicalizer", "CSE",
                                  "SCFToControlFlow", "Parser", "Output"))]
        header = "| per op (ns) | " + " | ".join(f"{r['units']} units" for r in rows) + " | 16N/N |"
        print(header)
        print("|" + "---|" * (len(rows) + 2))
        for name in names + ["pipeline (1 thread)"]:
            vals = []
            for r in rows:
                t = r["pipe1"] if name.startswith("pipeline") else r["passes"].get(name, 0.0)
                vals.append(t / r["ops"] * 1e9)
            ratio = vals[-1] / vals[0] if vals[0] > 0 else float("nan")
            print(f"| {name} | " + " | ".join(f"{v:.1f}" for v in vals) + f" | {ratio:.2f} |")
        print()
        print("| ratio | " + " | ".join(f"{r['units']} units" for r in rows) + " |")
        print("|" + "---|" * (len(rows) + 1))
        print("| pipeline 1 thread / parse+print | " + " | ".join(f"{r['pipe1'] / r['base']:.2f}" for r in rows) + " |")
        print("| pipeline all threads / parse+print | " + " | ".join(f"{r['pipeN'] / r['base']:.2f}" for r in rows) + " |")
        print("| speed-up, all threads vs 1 | " + " | ".join(f"{r['pipe1'] / r['pipeN']:.2f}" for r in rows) + " |")
        print("| peak memory: pipeline / parse+print | " + " | ".join(f"{r['rss_pipe'] / r['rss_base']:.2f}" for r in rows) + " |")
        print("| peak memory per op (bytes) | " + " | ".join(f"{r['rss_pipe'] * 1024 / r['ops']:.0f}" for r in rows) + " |")
        if "yosys_proc" in rows[0]:
            print("| yosys proc / korvel pipeline (1 thread) | " + " | ".join(f"{r['yosys_proc'] / r['pipe1']:.1f}" for r in rows) + " |")
            print("| yosys read_verilog / korvel parse+print | " + " | ".join(f"{r['yosys_read'] / r['base']:.1f}" for r in rows) + " |")
        print()
    print(f"cores: {os.cpu_count()}")
    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
