#!/usr/bin/env python3
"""Benchmarks korvel-opt on generated designs and prints a table.

For both layouts (many modules, one flat module) and sizes N, 2N, 4N, 8N, 16N:
  - time per operation of every pass and of all passes together
    (--mlir-timing), and the ratio of the largest size to the smallest;
  - the passes against parsing and printing the same file with no pass, on
    one thread and on all threads, and the speed-up between the two;
  - what verifying the IR after every pass adds;
  - peak memory per operation, against parsing and printing alone;
  - Yosys (`read_verilog; proc`, and `read_verilog` alone) on the equivalent
    Verilog, as ratios of wall times, when yosys is installed.

The pipeline runs as a production flow runs it: the input is verified when
it is parsed, not again after every pass (--verify-each=0); one row shows
what the per-pass verification of korvel-opt's default costs on top. The
per-pass table comes from --mlir-timing on one thread ("all passes" there is
its Total less Parser, Output and Rest, the run's fixed start-up and
tear-down). The other rows take "the passes" from --korvel-pass-time, the
wall time of the pass manager without a timer per pass and operation: on
many threads those timers cost a visible share of a short run.
"parse+print" is the Total of a run without passes. Yosys's
`proc` is the wall time of `read_verilog; proc` less that of `read_verilog`,
each the best of R after a warm-up run (once for runs of several seconds).

With --shapes, the benchmark runs instead on adversarial shapes (gen.SHAPES:
nested ifs, if/else-if chains, nested loops under and over the unrolling
bound, deeply nested scf.if through the pipeline) at N, 4N and 16N, and
reports output operations and pass time per input operation; both must stay
within 1.3x from N to 16N.

Every figure is a ratio measured in the same run; nothing is compared with a
fixed number of seconds. The last section checks the targets.

  bench/run.py [--units N] [--korvel-opt PATH] [--no-yosys] [--repeat R]
  bench/run.py --shapes [--shape NAME]... [--korvel-opt PATH] [--repeat R]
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
# Yosys runs longer than this many seconds are measured once, not best of R.
YOSYS_REPEAT_BELOW = 5.0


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


WALL = re.compile(r"([0-9.]+)\s+\(\s*[0-9.]+$")
NOT_A_PASS = ("root", "Total", "Rest", "Parser", "Output")


def parse_timing(stderr):
    """Wall time per name from --mlir-timing-display=list output.

    With threads the list has a user-time and a wall-time column; the wall
    time is the last one before the name."""
    times = {}
    for line in stderr.splitlines():
        parts = line.rsplit("%)", 1)
        if len(parts) != 2:
            continue
        m = WALL.search(parts[0].rstrip())
        if not m:
            continue
        name = parts[1].strip()
        times[name] = times.get(name, 0.0) + float(m.group(1))
    return times


def pass_time(timing):
    """Wall time of a run spent in the pass manager: the total less parsing,
    printing and the run's own start-up and tear-down (`Rest`, which a run
    without passes has as well)."""
    return timing["Total"] - sum(timing.get(n, 0.0) for n in ("Parser", "Output", "Rest"))


PASS_CLOCK = re.compile(r"^korvel-opt: passes took ([0-9.]+) s$", re.M)


def timed_passes(result):
    """(pass manager seconds, wall seconds) of a --korvel-pass-time run."""
    wall, stderr = result
    m = PASS_CLOCK.search(stderr)
    if not m:
        sys.exit("korvel-opt printed no pass time:\n" + stderr[-2000:])
    return float(m.group(1)), wall


def pass_names(timing):
    return [n for n in timing
            if n not in NOT_A_PASS and "Pipeline" not in n and not n.startswith("(A)")]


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


SHAPE_SCALES = [1, 4, 16]


def run_shapes(opt, repeat, workdir, only=None):
    """The shapes section: per shape and size, input and output operations
    and the pass manager's time (one thread), per input operation. `only`
    names the shapes to run; all of them by default."""
    print(f"# Korvel shapes (best of {repeat})\n")
    print("| shape | size | input ops | output ops per input op | "
          "pass time per input op (ns) | pass time / parse time |")
    print("|---|---|---|---|---|---|")
    checks = []
    for name, (generate, base, args) in gen.SHAPES.items():
        if only and name not in only:
            continue
        rows = []
        for scale in SHAPE_SCALES:
            size = base * scale
            path = os.path.join(workdir, "shape.mlir")
            out = os.path.join(workdir, "shape.out.mlir")
            with open(path, "w") as f:
                f.write(generate(size))
            cmd = [opt, path] + args + ["--verify-each=0", "--mlir-disable-threading",
                                        "--korvel-pass-time", "-o", out]
            run(cmd)
            passes, _ = best(lambda: timed_passes(run(cmd)), repeat)
            # Parsing the same file, in the same run: a machine that slows
            # down on large inputs slows the parser down as much.
            parse_cmd = [opt, path, "--mlir-disable-threading", "--mlir-timing",
                         "--mlir-timing-display=list", "-o", os.devnull]
            parse = min(parse_timing(run(parse_cmd)[1])["Parser"]
                        for _ in range(repeat))
            ops = count_ops(path)
            rows.append((size, ops, count_ops(out) / ops, passes / ops * 1e9,
                         passes / parse))
            print(f"  measured {name} at {size}", file=sys.stderr)
        for size, ops, grow, t, vs_parse in rows:
            print(f"| {name} | {size} | {ops} | {grow:.2f} | {t:.1f} | {vs_parse:.2f} |")
        checks.append((f"{name}: output per op, 16N/N", rows[-1][2] / rows[0][2]))
        checks.append((f"{name}: time per op, 16N/N", rows[-1][3] / rows[0][3]))
    print()
    print("| target (16N/N within 1.3x) | ratio | met |")
    print("|---|---|---|")
    for label, value in checks:
        print(f"| {label} | {value:.2f} | {'yes' if value <= 1.3 else 'no'} |")


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--units", type=int, default=250,
                    help="N, the smallest number of units")
    ap.add_argument("--korvel-opt", default=os.path.join(HERE, "..", "build", "bin", "korvel-opt"))
    ap.add_argument("--no-yosys", action="store_true")
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--shapes", action="store_true",
                    help="run the adversarial shapes instead of the designs")
    ap.add_argument("--shape", action="append", choices=list(gen.SHAPES),
                    help="with --shapes, run only this shape (repeatable)")
    args = ap.parse_args()
    opt = os.path.abspath(args.korvel_opt)
    if args.shapes:
        workdir = tempfile.mkdtemp(prefix="korvel-shapes-")
        run_shapes(opt, args.repeat, workdir, args.shape)
        shutil.rmtree(workdir, ignore_errors=True)
        return
    yosys = None if args.no_yosys else shutil.which("yosys")
    workdir = tempfile.mkdtemp(prefix="korvel-bench-")

    print(f"# Korvel benchmark (N = {args.units} units, best of {args.repeat})\n")
    summary = []
    timing = ["--mlir-timing", "--mlir-timing-display=list"]
    clock = ["--korvel-pass-time"]
    one = ["--mlir-disable-threading"]
    pipe = [f"--{PIPELINE}", "--verify-each=0"]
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
            out = ["-o", os.devnull]
            # One run each to warm the page cache and the CPUs: the first
            # run of a size is often the slowest.
            run([opt, path] + out + one)
            run([opt, path] + pipe + out + one)
            pipe1 = best(lambda: run([opt, path] + pipe + out + timing + one), args.repeat)
            clocked1 = best(lambda: timed_passes(run([opt, path] + pipe + out + clock + one)),
                          args.repeat)
            clockedN = best(lambda: timed_passes(run([opt, path] + pipe + out + clock)), args.repeat)
            verified = best(lambda: run([opt, path, f"--{PIPELINE}"] + out + timing + one), args.repeat)
            base = best(lambda: run([opt, path] + out + timing + one), args.repeat)
            t1, tv, tb = (parse_timing(r[1]) for r in (pipe1, verified, base))
            row = {
                "units": units, "ops": ops,
                "wall1": clocked1[1], "wallN": clockedN[1], "wall_base": base[0],
                "timed1": pass_time(t1), "passes1": clocked1[0], "passesN": clockedN[0],
                "verified1": pass_time(tv),
                "base": tb["Total"],
                "timing": t1,
                "rss_pipe": run_rss([opt, path] + pipe + out + one),
                "rss_base": run_rss([opt, path] + out + one),
            }
            if yosys:
                read_cmd = [yosys, "-q", "-p", f"read_verilog {vpath}"]
                proc_cmd = [yosys, "-q", "-p", f"read_verilog {vpath}; proc"]
                # A warm-up run, as for korvel-opt: the very first start of
                # yosys loads it from disk and can take longer than a small
                # design's `proc`. Runs of many seconds vary little and are
                # measured once.
                warm = run(read_cmd)[0]
                reps = args.repeat if warm < YOSYS_REPEAT_BELOW else 1
                read = best(lambda: run(read_cmd), reps)[0]
                proc = best(lambda: run(proc_cmd), reps)[0]
                row["yosys_all"] = proc
                row["yosys_read"] = read
                row["yosys_proc"] = max(proc - read, 0.0)
            rows.append(row)
            print(f"  measured {layout} x{scale} ({units} units, {ops} ops)", file=sys.stderr)
        summary.append((layout, rows))

    def line(label, fn, fmt="{:.2f}"):
        print(f"| {label} | " + " | ".join(fmt.format(fn(r)) for r in rows) + " |")

    checks = []
    for layout, rows in summary:
        print(f"## Layout: {layout}\n")
        names = sorted(pass_names(rows[0]["timing"]),
                       key=lambda n: -rows[-1]["timing"].get(n, 0.0))
        print("| per op (ns) | " + " | ".join(f"{r['units']} units" for r in rows) + " | 16N/N |")
        print("|" + "---|" * (len(rows) + 2))
        worst = 0.0
        for name in names + ["Parser", "Output", "all passes (1 thread)"]:
            vals = []
            for r in rows:
                t = r["timed1"] if name.startswith("all passes") else r["timing"].get(name, 0.0)
                vals.append(t / r["ops"] * 1e9)
            # A pass that runs once on the flat layout's single module may take
            # less than the timer's resolution: it has no ratio.
            if vals[0] > 0:
                ratio = vals[-1] / vals[0]
                if name in names:
                    worst = max(worst, ratio)
                shown = f"{ratio:.2f}"
            else:
                shown = "-"
            print(f"| {name} | " + " | ".join(f"{v:.1f}" for v in vals) + f" | {shown} |")
        print()
        print("| ratio | " + " | ".join(f"{r['units']} units" for r in rows) + " |")
        print("|" + "---|" * (len(rows) + 1))
        line("passes, 1 thread / parse+print", lambda r: r["passes1"] / r["base"])
        line("passes, all threads / parse+print", lambda r: r["passesN"] / r["base"])
        line("speed-up of the passes, all threads vs 1", lambda r: r["passes1"] / r["passesN"])
        line("whole run, 1 thread / parse+print run (wall)", lambda r: r["wall1"] / r["wall_base"])
        line("whole run, all threads / parse+print run (wall)", lambda r: r["wallN"] / r["wall_base"])
        line("passes with verification after each / without", lambda r: r["verified1"] / r["timed1"])
        line("peak memory: pipeline / parse+print", lambda r: r["rss_pipe"] / r["rss_base"])
        line("peak memory per op (bytes)", lambda r: r["rss_pipe"] * 1024 / r["ops"], "{:.0f}")
        if "yosys_proc" in rows[0]:
            line("yosys proc / korvel passes, 1 thread", lambda r: r["yosys_proc"] / r["passes1"], "{:.1f}")
            line("yosys proc / korvel passes, all threads", lambda r: r["yosys_proc"] / r["passesN"], "{:.1f}")
            line("yosys read_verilog+proc / korvel whole run, all threads (wall)",
                 lambda r: r["yosys_all"] / r["wallN"], "{:.1f}")
            line("yosys read_verilog / korvel parse+print", lambda r: r["yosys_read"] / r["base"], "{:.1f}")
        print()
        checks.append((f"{layout}: every pass at 16N within 1.3x of N per op", worst, worst <= 1.3))
        v = max(r["passes1"] / r["base"] for r in rows)
        checks.append((f"{layout}: passes on 1 thread at most 0.6x parse+print", v, v <= 0.6))
        v = max(r["passesN"] / r["base"] for r in rows)
        checks.append((f"{layout}: passes on all threads at most 1x parse+print", v, v <= 1.0))
        v = max(r["rss_pipe"] / r["rss_base"] for r in rows)
        checks.append((f"{layout}: peak memory at most 1.5x parse+print", v, v <= 1.5))
        if layout == "modules":
            cores = os.cpu_count() or 1
            v = min(r["passes1"] / r["passesN"] for r in rows)
            checks.append((f"{layout}: speed-up at least 0.6 x {cores} cores", v, v >= 0.6 * cores))
        if "yosys_proc" in rows[0]:
            # Yosys runs on one thread: the fair comparison is one thread.
            v = min(r["yosys_proc"] / r["passes1"] for r in rows)
            checks.append((f"{layout}: at least 10x faster than yosys proc, 1 thread", v, v >= 10.0))
            v = min(r["yosys_proc"] / r["passesN"] for r in rows)
            checks.append((f"{layout}: at least 10x faster than yosys proc, all threads", v, v >= 10.0))

    print("## Targets\n")
    print("| target | worst | met |")
    print("|---|---|---|")
    for label, value, ok in checks:
        print(f"| {label} | {value:.2f} | {'yes' if ok else 'no'} |")
    print()
    print(f"cores: {os.cpu_count()}")
    shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
