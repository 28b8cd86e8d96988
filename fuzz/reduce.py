#!/usr/bin/env python3
"""Line-based reducer for a saved faulty module.

Removes runs of lines (halving the run length down to single lines) as long
as the input still parses and verifies and the fault is still there: the
command's stderr matches --match (a regular expression), or the command
crashes or times out with --crash, or, with --sim, the output of the
command still simulates differently from its input (korvel-sim --compare
exits 1).

  reduce.py --korvel-opt build/bin/korvel-opt --args '--vesk-sig2reg' \\
            --match 'reaches past the end' fuzz-out/verifier-sig2reg-s1-m7.mlir
  reduce.py --korvel-opt build/bin/korvel-opt --args '--vesk-to-structural' \
            --sim build/bin/korvel-sim --top m --sim-args '--random 1 --steps 200' \
            diff-out/mismatch-pipeline-....mlir
"""
import os
import tempfile
import argparse
import re
import shlex
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--korvel-opt", required=True)
    ap.add_argument("--args", required=True, help="the failing korvel-opt arguments")
    ap.add_argument("--match", help="regular expression the stderr must still match")
    ap.add_argument("--crash", action="store_true", help="the fault is a crash or a hang")
    ap.add_argument("--valgrind", action="store_true",
                    help="the fault is a memory error that valgrind reports (for heap "
                         "corruption that crashes only now and then)")
    ap.add_argument("--sim", help="korvel-sim: the fault is a simulation mismatch")
    ap.add_argument("--top", help="the module --sim compares")
    ap.add_argument("--sim-args", default="--random 1 --steps 200",
                    help="the korvel-sim --compare arguments besides the files and --top")
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--out", help="write the result here (default: stdout)")
    ap.add_argument("input")
    a = ap.parse_args()
    args = shlex.split(a.args)

    def runs(text, extra, timeout, prefix=()):
        try:
            p = subprocess.run(list(prefix) + [a.korvel_opt] + extra + ["-"], input=text.encode(),
                               capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        return p

    def faulty(text):
        parsed = runs(text, [], a.timeout)
        if parsed is None or parsed.returncode != 0:
            return False
        if a.valgrind:
            p = runs(text, args, a.timeout * 10, ["valgrind", "-q", "--undef-value-errors=no", "--error-exitcode=99"])
            return p is not None and p.returncode == 99
        if a.sim:
            return mismatches(text)
        p = runs(text, args, a.timeout)
        if p is None or p.returncode < 0 or b"Stack dump" in p.stderr:
            return a.crash
        return bool(a.match) and re.search(a.match, p.stderr.decode(errors="replace")) is not None

    def mismatches(text):
        with tempfile.TemporaryDirectory() as tmp:
            src, dst = os.path.join(tmp, "in.mlir"), os.path.join(tmp, "out.mlir")
            with open(src, "w") as f:
                f.write(text)
            try:
                p = subprocess.run([a.korvel_opt] + args + [src, "-o", dst],
                                   capture_output=True, timeout=a.timeout)
                if p.returncode != 0:
                    return False
                cmd = [a.sim, "--compare", src, dst] + shlex.split(a.sim_args)
                if a.top:
                    cmd += ["--top", a.top]
                p = subprocess.run(cmd, capture_output=True, timeout=a.timeout)
            except subprocess.TimeoutExpired:
                return False
            # A candidate that drives one signal from several drivers has
            # an order-dependent meaning: not the fault being reduced.
            return p.returncode == 1 and b"more than one driver" not in p.stderr

    lines = [ln for ln in open(a.input).read().split("\n") if not ln.startswith("// ")]
    if not faulty("\n".join(lines)):
        sys.exit("the input does not show the fault")
    run = max(1, len(lines) // 2)
    while run >= 1:
        i = 0
        while i < len(lines):
            cand = lines[:i] + lines[i + run:]
            if faulty("\n".join(cand)):
                lines = cand
            else:
                i += run
        run //= 2
    text = "\n".join(lines) + "\n"
    if a.out:
        open(a.out, "w").write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
