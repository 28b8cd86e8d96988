#!/usr/bin/env python3
"""Seeded text-mutation fuzzer for korvel-opt's parser, verifiers and passes.

Seeds are the examples and the lit tests (each `// -----` chunk on its own)
plus a few modules of random_ir.py. Each mutant gets one to four edits
(delete, duplicate or swap lines; change a number, a type, a value or
block name, an op name, a keyword or a bracket) and is fed to korvel-opt
three ways: parse and verify only, the whole pipeline, and one pass picked
at random. Outcomes:

  ok          exit 0
  diagnostic  exit 1 with an error diagnostic
  silent      a non-zero exit without any diagnostic (a fault)
  crash-ours  a crash whose stack runs through the Korvel libraries (our
              dialects' parsers, verifiers, folds, or the passes)
  crash-mlir  a crash inside MLIR alone (reported, but not ours to fix)
  hang        the time limit ran out

Crashes are saved under --save with the stack in a comment header.

  mutate.py --korvel-opt build/bin/korvel-opt --root . --seed 1 --count 5000
"""
import argparse
import concurrent.futures
import glob
import os
import random
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import random_ir  # noqa: E402
from run import PASSES, CRASH_MARKS  # noqa: E402

NUMBERS = ["0", "1", "-1", "2", "7", "8", "31", "32", "63", "64", "65", "127", "128", "255",
           "256", "1024", "-128", "4294967295", "18446744073709551615",
           "99999999999999999999999", "-9223372036854775808"]
TYPES = ["i0", "i1", "i2", "i3", "i4", "i8", "i32", "i64", "i65", "f32", "index",
         "!hw.array<0xi8>", "!hw.array<1xi8>", "!hw.array<4xi8>", "!hw.array<2xi1>",
         "!hw.uarray<4xi8>", "!hw.struct<>", "!hw.struct<a: i1, b: i8>",
         "!hw.struct<a: i1, a: i8>", "!hw.union<a: i1, b: i8>", "!hw.union<>",
         "!hw.typealias<\"t\", i8>", "!vesk.ref<i8>", "!vesk.ref<!vesk.ref<i1>>",
         "!vesk.time", "!seq.clock", "none", "tuple<>"]
OPS = ["vesk.sig", "vesk.prb", "vesk.drv", "vesk.wait", "vesk.halt", "vesk.yield",
       "vesk.process", "vesk.combinational", "vesk.final", "vesk.coroutine",
       "vesk.sig.extract", "vesk.sig.array_get", "vesk.sig.array_slice",
       "vesk.sig.struct_extract", "vesk.delay", "vesk.constant_time",
       "hw.constant", "hw.bitcast", "hw.array_get", "hw.array_slice", "hw.array_inject",
       "hw.array_create", "hw.array_concat", "hw.struct_create", "hw.struct_extract",
       "hw.struct_inject", "hw.union_create", "hw.union_extract", "hw.output", "hw.module",
       "comb.add", "comb.and", "comb.or", "comb.xor", "comb.shl", "comb.shru", "comb.mux",
       "comb.concat", "comb.extract", "comb.icmp", "seq.firreg", "seq.to_clock",
       "seq.clock_inv", "cf.br", "cf.cond_br", "func.call", "scf.if", "scf.yield"]
WORDS = ["after", "if", "by", "from", "yield", "delay", "name", "bin", "clock", "reset",
         "async", "preset", "sym", "true", "false", "eq", "ult", "sgt", "->", ":", ",",
         "#vesk.time<0ns, 1d, 0e>", "#vesk.time<1ns, 0d, 0e>", "#vesk.time<0xs>",
         "#vesk.time<-1ns, 0d, 0e>", "#vesk.time<0ns, 4294967296d, 0e>", "\"a\"", "\"zz\"", "\"\""]
BRACKETS = "{}()<>[]"
TOKEN_RE = re.compile(r"%[\w#:.]+|\^\w+|@\w+|![\w.]+<[^>]*>+|\b(?:i|ui|si)\d+\b|-?\b\d+\b|"
                      r"\b[a-z]+\.[a-z_.]+\b|\"[^\"]*\"|[{}()<>\[\]]|#vesk\.time<[^>]*>")


def seeds(root, generated, seed):
    out = []
    files = sorted(glob.glob(os.path.join(root, "examples", "*.mlir")) +
                   glob.glob(os.path.join(root, "test", "**", "*.mlir"), recursive=True))
    for path in files:
        with open(path) as f:
            for chunk in f.read().split("// -----"):
                lines = [ln for ln in chunk.split("\n")
                         if not re.match(r"\s*//\s*(RUN|CHECK|expected-)", ln)]
                text = "\n".join(lines).strip()
                if text:
                    out.append((os.path.relpath(path, root), text + "\n"))
    for i, (_, t) in enumerate(random_ir.generate(seed, generated)):
        out.append((f"random_ir:{seed}:{i}", t))
    return out


def mutate(rng, text, pool):
    lines = text.split("\n")
    for _ in range(rng.choice([1, 1, 1, 2, 2, 3, 4])):
        if not lines:
            break
        k = rng.randrange(9)
        i = rng.randrange(len(lines))
        if k == 0:
            del lines[i]
        elif k == 1:
            lines.insert(rng.randrange(len(lines) + 1), lines[i])
        elif k == 2:
            j = rng.randrange(len(lines))
            lines[i], lines[j] = lines[j], lines[i]
        elif k == 3 and len(pool) > 1:
            # a line from another seed
            other = rng.choice(pool)[1].split("\n")
            lines.insert(i, rng.choice(other))
        else:
            toks = list(TOKEN_RE.finditer(lines[i]))
            if not toks:
                continue
            t = rng.choice(toks)
            s = t.group(0)
            if re.fullmatch(r"-?\d+", s):
                new = rng.choice(NUMBERS)
            elif s.startswith("%") or s.startswith("^") or s.startswith("@"):
                names = re.findall(r"[%^@][\w#:.]+", text)
                new = rng.choice(names) if names and rng.random() < 0.8 else s + "x"
            elif re.fullmatch(r"(?:i|ui|si)\d+", s) or s.startswith("!"):
                new = rng.choice(TYPES)
            elif s in BRACKETS:
                new = rng.choice(["", rng.choice(BRACKETS)])
            elif "." in s and not s.startswith("\""):
                new = rng.choice(OPS)
            else:
                new = rng.choice(WORDS)
            if rng.random() < 0.1:
                new = ""
            lines[i] = lines[i][:t.start()] + new + lines[i][t.end():]
    return "\n".join(lines)


def korvel_frames(err):
    """Whether a crash is ours: its stack runs through our own code, or it
    happened under the pass manager (our passes, our folds and canonicalizers,
    or the verifier tripping over IR that they left broken). A crash of the
    parser with no frame of ours is MLIR's."""
    return bool(re.search(r"libKorvel|korvel::|/dialects/|/lib/passes/|"
                          r"PassManager::run|OpToOpPassAdaptor", err))


def run(tool, args, text, timeout, env):
    try:
        p = subprocess.run([tool] + args + ["-"], input=text.encode(errors="replace"),
                           capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return "hang", ""
    err = p.stderr.decode(errors="replace")
    if p.returncode < 0 or any(m in err for m in CRASH_MARKS):
        return ("crash-ours" if korvel_frames(err) else "crash-mlir"), err
    if p.returncode == 0:
        return "ok", err
    if "error:" in err:
        return "diagnostic", err
    return "silent", err


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--korvel-opt", required=True)
    ap.add_argument("--root", required=True, help="source tree with examples/ and test/")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=2000, help="mutants")
    ap.add_argument("--generated", type=int, default=20, help="random_ir seeds to add")
    ap.add_argument("--timeout", type=float, default=20.0)
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    ap.add_argument("--save", default="fuzz-out")
    args = ap.parse_args()
    pool = seeds(args.root, args.generated, args.seed)
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "allow_user_poisoning=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    sym = "/usr/lib/llvm-22/bin/llvm-symbolizer"
    if os.path.exists(sym):
        env.setdefault("LLVM_SYMBOLIZER_PATH", sym)

    def one(i):
        rng = random.Random(args.seed * 1000003 + i)
        origin, text = rng.choice(pool)
        m = mutate(rng, text, pool)
        pname, pargs = rng.choice(PASSES)
        res = []
        for label, a in (("parse", []), ("pipeline", ["--vesk-to-structural"]), (pname, pargs)):
            kind, err = run(args.korvel_opt, a, m, args.timeout, env)
            res.append((label, kind))
            if kind in ("crash-ours", "crash-mlir", "hang", "silent"):
                os.makedirs(args.save, exist_ok=True)
                path = os.path.join(args.save, f"mut-{kind}-{label}-s{args.seed}-{i}.mlir")
                with open(path, "w") as f:
                    f.write(f"// {kind} in korvel-opt {' '.join(a)} (mutant of {origin})\n")
                    for ln in err.strip().split("\n")[:60]:
                        f.write(f"// {ln}\n")
                    f.write(m)
            if kind == "diagnostic" and label == "parse":
                break  # the later runs would stop at the same diagnostic
        return res

    t0 = time.time()
    counts = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as ex:
        for res in ex.map(one, range(args.count)):
            for label, kind in res:
                key = "parse" if label == "parse" else ("pipeline" if label == "pipeline" else "pass")
                counts.setdefault(key, {}).setdefault(kind, 0)
                counts[key][kind] += 1
    kinds = ["ok", "diagnostic", "silent", "crash-ours", "crash-mlir", "hang"]
    print(f"mutants: {args.count} from {len(pool)} seeds, {time.time() - t0:.0f} s")
    print(f"{'run':10}" + "".join(f"{k:>12}" for k in kinds))
    bad = 0
    for key in ("parse", "pipeline", "pass"):
        c = counts.get(key, {})
        print(f"{key:10}" + "".join(f"{c.get(k, 0):>12}" for k in kinds))
        bad += c.get("silent", 0) + c.get("crash-ours", 0) + c.get("hang", 0)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
