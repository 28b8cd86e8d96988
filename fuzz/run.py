#!/usr/bin/env python3
"""Random-IR campaign: every pass alone and the whole pipeline on generated
modules, with verification after every pass, a time limit per module, and an
optional determinism check.

Besides the ten passes alone and the pipeline, mem2reg and signal hoisting
also run on the top-level module (they run on any op), and call inlining
also runs after the wrapping pass. Modules come from random_ir.py
(--past-end sets the share of constant indices past the end of what they
index). They are written K to a file, separated by `// -----`, and run with
--split-input-file so that process start-up is paid once per file; the
modules that call a recursive function go in a file of their own. Each
module's outcome is classified:

  ok           exit 0, nothing on stderr that looks like a fault
  diagnostic   an error call inlining is allowed to report: recursion
               (alone and in the pipeline); alone, a call that stands
               directly in a module body; alone and after the wrapping pass,
               a call inside an scf region (a region of one block cannot take
               a callee of several; the pipeline converts scf first)
  crash        a signal, an LLVM crash banner or a sanitizer report
  verifier     the IR failed to verify after a pass
  error        any other error diagnostic (the passes never fail)
  hang         the time limit ran out
  roundtrip    the printed output does not parse back to the same text

A file with a crash or a hang is bisected to its single modules, and every
faulty module is saved under --save. Determinism (--determinism): every run
is repeated, and repeated with --mlir-disable-threading, on the split file
and on the same modules merged into one top-level module (so that the pass
manager's threads work on many hw.modules at once); any byte difference on
stdout or stderr counts as a nondeterministic output, except one: call
inlining stops taking new modules once one has failed, so when a run fails
anyway, the set of errors it reports may vary with the threads; such runs
are counted apart.

  run.py --korvel-opt build/bin/korvel-opt --seed 1 --count 10000 --determinism

Exit status: 0 when no fault was found, 1 otherwise.
"""
import argparse
import concurrent.futures
import difflib
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import random_ir  # noqa: E402

SPLIT = "// -----"


def nested(p):
    return f"--pass-pipeline=builtin.module(hw.module({p}))"


# (name, arguments). mem2reg and hoist-signals run on any op: once nested in
# the modules (so the pass manager runs them in parallel) and once on the
# top-level module.
PASSES = [
    ("wrap-procedural-ops", [nested("vesk-wrap-procedural-ops")]),
    ("inline-calls", ["--vesk-inline-calls"]),
    ("wrap+inline", ["--pass-pipeline=builtin.module(hw.module(vesk-wrap-procedural-ops),"
                     "vesk-inline-calls)"]),
    ("mem2reg", [nested("vesk-mem2reg")]),
    ("mem2reg-top", ["--vesk-mem2reg"]),
    ("hoist-signals", [nested("vesk-hoist-signals")]),
    ("hoist-signals-top", ["--vesk-hoist-signals"]),
    ("deseq", [nested("vesk-deseq")]),
    ("lower-processes", [nested("vesk-lower-processes")]),
    ("unroll-loops", [nested("vesk-unroll-loops")]),
    ("remove-control-flow", [nested("vesk-remove-control-flow")]),
    ("sig2reg", [nested("vesk-sig2reg")]),
    ("combine-drives", [nested("vesk-combine-drives")]),
    ("pipeline", ["--vesk-to-structural"]),
]

INLINE_ERRORS = ("recursive function call cannot be inlined",
                 "function call cannot be inlined",
                 "call target is not a regular function")
CRASH_MARKS = ("PLEASE submit a bug report", "Stack dump:", "ERROR: AddressSanitizer",
               "runtime error:", "ERROR: LeakSanitizer", "UndefinedBehaviorSanitizer",
               "Assertion `", "LLVM ERROR:")
VERIFY_MARKS = ("failed to verify", "verification failed", "does not dominate",
                "see current operation")
DIAG_RE = re.compile(r"^(?:[^:\n]*):(\d+):\d+: error: (.*)$", re.M)

FAULTS = ("crash", "verifier", "error", "hang", "roundtrip")
RANK = {"ok": 0, "diagnostic": 1, "roundtrip": 2, "error": 3, "verifier": 4, "hang": 5, "crash": 6}


def run(tool, args, text, timeout, env):
    """Runs korvel-opt on `text`; returns (kind, stdout, stderr) where kind is
    "hang", "crash" or the exit code."""
    try:
        p = subprocess.run([tool] + args + ["-"], input=text.encode(),
                           capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return "hang", b"", b""
    err = p.stderr.decode(errors="replace")
    if p.returncode < 0 or any(m in err for m in CRASH_MARKS):
        return "crash", p.stdout, p.stderr
    return p.returncode, p.stdout, p.stderr


def chunk_of(line, starts):
    """The index of the chunk holding 1-based `line`."""
    lo = 0
    for i, s in enumerate(starts):
        if s <= line:
            lo = i
    return lo


def classify_errors(pass_name, stderr, buckets, starts, direct_calls):
    """Per-chunk outcome of a run that exited with an error."""
    out = {}
    err = stderr.decode(errors="replace")
    for m in DIAG_RE.finditer(err):
        idx = chunk_of(int(m.group(1)), starts) if starts else 0
        msg = m.group(2)
        tail = err[m.end():m.end() + 400]  # the notes of this error
        if pass_name in ("inline-calls", "wrap+inline", "pipeline") and msg.startswith(INLINE_ERRORS):
            expected = buckets[idx] == "recursive" and msg.startswith("recursive")
            refused = direct_calls[idx]
            if pass_name == "wrap+inline":
                refused = refused & {"scf"}
            expected |= (pass_name != "pipeline" and bool(refused)
                         and msg == "function call cannot be inlined")
            kind = "diagnostic" if expected else "error"
        elif any(v in msg or v in tail.split(" error: ")[0] for v in VERIFY_MARKS):
            kind = "verifier"
        else:
            kind = "error"
        if RANK[kind] > RANK[out.get(idx, "ok")]:
            out[idx] = kind
    if not out:
        # a failure without an error we could place: charge every module
        out = {i: "error" for i in range(len(buckets))}
    return out


PROCEDURAL = ("vesk.process", "vesk.combinational", "vesk.final", "vesk.coroutine")


def refused_calls(text):
    """Whether `text` has a func.call in a module that call inlining must
    refuse: one outside every procedural region (directly in the body or in
    a module-level scf.if; only the wrapping pass fixes those) or one inside
    an scf region (a single-block region cannot take a callee with several
    blocks; only convert-scf-to-cf fixes those)."""
    stack = []
    found = set()
    for ln in text.split("\n"):
        s = ln.strip()
        if "func.call" in s and stack:
            if any("scf.if" in o for o in stack):
                found.add("scf")  # also in a callee: it is copied along
            elif stack[0].startswith("hw.module") and \
                    not any(p in o for o in stack for p in PROCEDURAL):
                found.add("unwrapped")
        if s.startswith("}") and s.endswith("{"):
            continue  # `} else {` stays in the same op
        if s.startswith("}"):
            stack.pop()
        elif s.endswith("{"):
            stack.append(s)
    return found


def chunk_starts(text):
    """1-based first line of each `// -----` chunk of `text`."""
    starts, line = [1], 1
    for ln in text.split("\n"):
        if ln.strip() == SPLIT:
            starts.append(line + 1)
        line += 1
    return starts


def split_outputs(out):
    return out.decode(errors="replace").split(SPLIT)


class Campaign:
    def __init__(self, args):
        self.a = args
        self.env = dict(os.environ)
        self.env.setdefault("ASAN_OPTIONS", "allow_user_poisoning=0")
        self.env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        passes = PASSES
        if args.passes:
            keep = args.passes.split(",")
            passes = [p for p in PASSES if p[0] in keep]
        self.passes = passes

    def save(self, kind, pname, index, text, note):
        os.makedirs(self.a.save, exist_ok=True)
        path = os.path.join(self.a.save, f"{kind}-{pname}-s{self.a.seed}-m{index}.mlir")
        with open(path, "w") as f:
            f.write(f"// {kind} in {pname}: korvel-opt {' '.join(dict(self.passes)[pname])}\n")
            for ln in note.strip().split("\n")[:40]:
                f.write(f"// {ln}\n")
            f.write(text)
        return path

    def one(self, pname, pargs, text, timeout):
        return run(self.a.korvel_opt, pargs, text, timeout, self.env)

    def file(self, first):
        """Runs every pass on modules first..first+K-1; returns the stats.
        The recursive bucket goes in a file of its own, so that its expected
        failures leave the output of the valid modules whole."""
        mods = random_ir.generate(self.a.seed, min(self.a.per_file, self.a.count - first),
                                  start=first, past_end=self.a.past_end)
        total = empty()
        for bucket in ("valid", "recursive"):
            ids = [first + i for i, (b, _) in enumerate(mods) if b == bucket]
            if ids:
                merge(total, self.group(ids, [bucket] * len(ids),
                                        [mods[i - first][1] for i in ids]))
        return total

    def group(self, ids, buckets, texts):
        a = self.a
        direct = [refused_calls(t) for t in texts]
        split_text = ("\n" + SPLIT + "\n\n").join(texts)
        starts = chunk_starts(split_text)
        n = len(texts)
        stats = {"modules": n, "buckets": {}, "outcomes": {}, "nondet": {}, "nondet_diag": {},
                 "saved": []}
        for b in buckets:
            stats["buckets"][b] = stats["buckets"].get(b, 0) + 1
        valid_merged = "\n".join(t for b, t in zip(buckets, texts) if b == "valid")
        file_timeout = a.timeout + a.timeout * n / 10
        # the modules as printed without any pass, to see what each pass changed
        ik, iout, _ = self.one("parse", ["--split-input-file"], split_text, file_timeout)
        ident = split_outputs(iout) if ik == 0 else None
        stats["changed"] = {}
        for pname, pargs in self.passes:
            args = ["--split-input-file"] + pargs
            kind, out, err = self.one(pname, args, split_text, file_timeout)
            per = {}
            if kind in ("crash", "hang"):
                # bisect: run each module alone
                for i, t in enumerate(texts):
                    k1, o1, e1 = self.one(pname, pargs, t, a.timeout)
                    if k1 in ("crash", "hang"):
                        per[i] = k1
                        stats["saved"].append(self.save(k1, pname, ids[i], t, e1.decode(errors="replace")))
                    elif k1 != 0:
                        cl = classify_errors(pname, e1, [buckets[i]], [1], [direct[i]])
                        if cl:
                            per[i] = cl[0]
                if not per:
                    per = {i: kind for i in range(n)}  # only fails together
                    stats["saved"].append(self.save(kind, pname, ids[0], split_text, err.decode(errors="replace")))
            elif kind != 0:
                per = classify_errors(pname, err, buckets, starts, direct)
            for i, k in per.items():
                if k in FAULTS and k not in ("crash", "hang"):
                    stats["saved"].append(self.save(k, pname, ids[i], texts[i],
                                                    err.decode(errors="replace")))
            # round trip of what was printed
            if kind == 0 and out:
                rk, rout, rerr = self.one(pname, ["--split-input-file"], out.decode(), file_timeout)
                if rk != 0 or rout != out:
                    a_chunks, b_chunks = split_outputs(out), split_outputs(rout)
                    bad = [i for i in range(len(a_chunks))
                           if i >= len(b_chunks) or a_chunks[i].strip() != b_chunks[i].strip()]
                    for i in bad or [0]:
                        if i < n and per.get(i) in (None, "ok", "diagnostic"):
                            per[i] = "roundtrip"
                            stats["saved"].append(self.save("roundtrip", pname, ids[i], texts[i],
                                                            rerr.decode(errors="replace")))
            if kind == 0 and ident:
                outs = split_outputs(out)
                if len(outs) == len(ident):
                    stats["changed"][pname] = sum(x != y for x, y in zip(outs, ident))
            counts = stats["outcomes"].setdefault(pname, {})
            for i in range(n):
                k = per.get(i, "ok")
                counts[k] = counts.get(k, 0) + 1
            if a.determinism and kind not in ("crash", "hang"):
                nd = ndd = 0
                forms = [(split_text, args, kind, out, err)]
                if valid_merged:
                    mk, mout, merr = self.one(pname, pargs, valid_merged, file_timeout)
                    if mk not in ("crash", "hang"):
                        forms.append((valid_merged, pargs, mk, mout, merr))
                for ftext, fargs, fkind, fout, ferr in forms:
                    for extra in ([], ["--mlir-disable-threading"]):
                        k2, o2, e2 = self.one(pname, fargs + extra, ftext, file_timeout)
                        if (o2, e2) == (fout, ferr):
                            continue
                        # Call inlining stops taking new modules once one
                        # failed, so which errors a failing run reports
                        # depends on the threads; only the diagnostics may
                        # differ then.
                        if o2 == fout and k2 != 0 and fkind != 0:
                            ndd += 1
                            continue
                        nd += 1
                        d = difflib.unified_diff(fout.decode(errors="replace").split("\n"),
                                                 o2.decode(errors="replace").split("\n"), lineterm="", n=1)
                        stats["saved"].append(self.save(
                            "nondeterministic", pname, ids[0], ftext,
                            f"differs with {' '.join(extra) or 'a second run'}\n" + "\n".join(list(d)[:30])))
                stats["nondet"][pname] = nd
                stats["nondet_diag"][pname] = ndd
        return stats


def empty():
    return {"modules": 0, "buckets": {}, "outcomes": {}, "nondet": {}, "nondet_diag": {},
            "changed": {}, "saved": []}


def merge(total, s):
    total["modules"] += s["modules"]
    for b, c in s["buckets"].items():
        total["buckets"][b] = total["buckets"].get(b, 0) + c
    for p, counts in s["outcomes"].items():
        t = total["outcomes"].setdefault(p, {})
        for k, c in counts.items():
            t[k] = t.get(k, 0) + c
    for key in ("nondet", "nondet_diag", "changed"):
        for p, c in s[key].items():
            total[key][p] = total[key].get(p, 0) + c
    total["saved"] += s["saved"]


def report(total, elapsed, determinism):
    kinds = ["ok", "diagnostic", "crash", "verifier", "error", "hang", "roundtrip"]
    print(f"modules: {total['modules']} ({', '.join(f'{k} {v}' for k, v in sorted(total['buckets'].items()))})"
          f", {elapsed:.0f} s")
    head = (f"{'pass':22}" + "".join(f"{k:>11}" for k in kinds) + f"{'changed':>9}"
            + (f"{'nondet':>8}" if determinism else ""))
    print(head)
    sums = {k: 0 for k in kinds}
    nd = 0
    for p, counts in total["outcomes"].items():
        row = (f"{p:22}" + "".join(f"{counts.get(k, 0):>11}" for k in kinds)
               + f"{total['changed'].get(p, 0):>9}")
        for k in kinds:
            sums[k] += counts.get(k, 0)
        if determinism:
            row += f"{total['nondet'].get(p, 0):>8}"
            nd += total["nondet"].get(p, 0)
        print(row)
    faults = sum(sums[k] for k in FAULTS)
    print(f"totals: runs {sum(sums.values())}, crashes {sums['crash']}, verifier failures "
          f"{sums['verifier']}, other errors {sums['error']}, hangs {sums['hang']}, "
          f"round-trip failures {sums['roundtrip']}"
          + (f", nondeterministic outputs {nd}" if determinism else ""))
    if determinism and sum(total["nondet_diag"].values()):
        print("failing runs whose set of diagnostics varied with the threads (not counted): "
              + ", ".join(f"{p} {c}" for p, c in total["nondet_diag"].items() if c))
    for path in sorted(set(total["saved"]))[:50]:
        print("saved:", path)
    return faults + nd


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--korvel-opt", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=1000, help="modules to generate")
    ap.add_argument("--start", type=int, default=0, help="index of the first module")
    ap.add_argument("--per-file", type=int, default=50)
    ap.add_argument("--timeout", type=float, default=20.0, help="seconds per module")
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    ap.add_argument("--determinism", action="store_true")
    ap.add_argument("--past-end", type=float, default=0.1,
                    help="share of constant indices past the end (0 for none)")
    ap.add_argument("--passes", help="comma-separated subset of the pass names")
    ap.add_argument("--save", default="fuzz-out", help="directory for faulty modules")
    ap.add_argument("--json", help="write the figures to this file")
    args = ap.parse_args()
    args.count += args.start
    c = Campaign(args)
    total = empty()
    t0 = time.time()
    firsts = list(range(args.start, args.count, args.per_file))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as ex:
        for s in ex.map(c.file, firsts):
            merge(total, s)
    bad = report(total, time.time() - t0, args.determinism)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(total, f, indent=1)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
