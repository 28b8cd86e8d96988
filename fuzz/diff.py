#!/usr/bin/env python3
"""Differential testing of every pass against the reference simulator.

For each design (the examples, fuzz/designs/, bench/gen.py designs and
random_ir.py modules), every hw.module is simulated as written and after each
pass alone and after the whole --vesk-to-structural pipeline, on the same
random stimulus (korvel-sim --compare), and the outputs are compared after
the warm-up. Outcomes per comparison:

  equal        the outputs agree at every compared step
  mismatch     a fault: the lowering changed what the design does
  known        a difference the semantics allow (docs/semantics.md, "Known
               differences"), attributed to its cause:
                 async-reset-value  gone when no input changes while an
                                    asynchronous reset with a non-constant
                                    value is held
                 async-reset-level  gone when the registers' asynchronous
                                    resets act on edges as processes do
                                    (a reset active from time 0)
                 nonconstant-init   gone when signals with a non-constant
                                    initial value start at zero
                 multiple-drivers   two drivers of the input write different
                                    values to one bit in one time slot, no
                                    later than the differing step, so its
                                    value hangs on the order of the
                                    drivers; and the design with one driver
                                    for each such signal goes through the
                                    same pass without a difference
                 reassert           a process asserts an unchanged value
                                    again over bits another driver changed
                                    since (structure asserts only what
                                    changes), no later than the differing
                                    step; and the design with one driver
                                    for each such signal agrees as above
  preset       gone when the registers start at the constant initial value
               of their signal (registers without preset start at zero);
               expected after register inference alone, since the
               register-preset pass runs after it; after the pipeline it is
               a fault of that pass and counts as a mismatch. When another
               window has to be closed as well, the cause names them all
               (e.g. preset+async-reset-level)
  race         equal under the default discipline, different only when every
               input changes in the clock's slot (--races)
  refused      the input itself cannot be simulated (exit 2 on the input:
               an op without run-time meaning, a zero-delay cycle, ...)
  sim-error    the input runs but a pass output does not (a fault too),
               even with its asynchronous resets acting on their edges (a
               reset active from time 0 can keep a register and what it
               feeds back oscillating at time 0: then known or preset)
  opt-error    korvel-opt failed on the design (the robustness campaign,
               fuzz/run.py, owns these)

A known difference is taken only when the design has the feature that
explains it and the difference disappears with exactly that window closed;
anything else stays a mismatch. A value built from constants alone
(aggregates, concatenations and bitcasts of constants) is a constant initial
value. A pipeline mismatch is bisected to the first pipeline step whose
output differs from the input (between register inference and the
register-preset pass, differs even with the presets given), and with --save
the design is reduced (reduce.py --sim) to a small reproducer.

  diff.py --korvel-opt build/bin/korvel-opt --korvel-sim build/bin/korvel-sim \\
          --examples --designs --bench 20 --random 5000 --seed 1 --jobs 8

Exit status: 0 when no mismatch or sim-error was found, 1 otherwise.
"""
import argparse
import collections
import concurrent.futures
import glob
import itertools
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "bench"))


def nested(p):
    return f"--pass-pipeline=builtin.module(hw.module({p}))"


PASSES = [
    ("wrap-procedural-ops", [nested("vesk-wrap-procedural-ops")]),
    ("inline-calls", ["--vesk-inline-calls"]),
    ("lower-switch", [nested("vesk-lower-switch")]),
    ("mem2reg", [nested("vesk-mem2reg")]),
    ("hoist-signals", [nested("vesk-hoist-signals")]),
    ("normalize-loops", [nested("vesk-normalize-loops")]),
    ("deseq", [nested("vesk-deseq")]),
    ("lower-processes", [nested("vesk-lower-processes")]),
    ("unroll-loops", [nested("vesk-unroll-loops")]),
    ("remove-control-flow", [nested("vesk-remove-control-flow")]),
    ("sig2reg", [nested("vesk-sig2reg")]),
    ("combine-drives", [nested("vesk-combine-drives")]),
    ("pipeline", ["--vesk-to-structural"]),
]

# Register inference followed by the pass that gives its registers their
# start: what register inference alone is compared with, window by window.
DESEQ_PRESETS = [nested("vesk-deseq,vesk-register-presets")]

MODULE_RE = re.compile(r"^\s*hw\.module @([\w$.]+)", re.M)


def run(args, timeout, stdin=None):
    """Runs a tool with an argument list (never through a shell)."""
    try:
        p = subprocess.run(args, input=stdin, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    return p


def pipeline_steps(opt, timeout):
    """The pipeline as a list of (anchor, pass), from the driver itself."""
    p = run([opt, "--vesk-to-structural", "--dump-pass-pipeline", "-"], timeout,
            stdin=b"")
    text = "".join(p.stderr.decode().split()) if p else ""
    text = text[text.find("builtin.module("):]
    steps, stack, tok = [], [], ""
    for ch in text:
        if ch == "(":
            stack.append(tok)
            tok = ""
        elif ch in ",)":
            if tok:
                steps.append((stack[-1], tok))
            tok = ""
            if ch == ")":
                stack.pop()
        else:
            tok += ch
    return steps


def prefix_pipeline(steps):
    """The pipeline text running `steps` in order."""
    out, cur, group = [], None, []
    for anchor, name in steps:
        if anchor != cur and group:
            out.append(group_text(cur, group))
            group = []
        cur = anchor
        group.append(name)
    if group:
        out.append(group_text(cur, group))
    return "--pass-pipeline=builtin.module(" + ",".join(out) + ")"


def group_text(anchor, names):
    if anchor == "builtin.module":
        return ",".join(names)
    return f"{anchor}({','.join(names)})"


CONST_RE = re.compile(r"^\s*(%[\w.$#]+) = (?:hw|arith)\.constant\b", re.M)
# Ops whose result is constant when every operand is: the initial values the
# register-preset pass packs into a preset.
BUILT_RE = re.compile(
    r"^\s*(%[\w.$#]+) = (?:hw\.array_create|hw\.array_concat|hw\.struct_create|"
    r"hw\.union_create|hw\.bitcast|comb\.concat) ([^:]*):", re.M)


def constant_values(text):
    """The values of `text` built from constants alone: constants, and
    aggregates, concatenations and bitcasts of such values."""
    consts = set(CONST_RE.findall(text))
    # A module body is a graph region: an operand may be defined after its
    # user, so iterate until nothing changes.
    built = BUILT_RE.findall(text)
    changed = True
    while changed:
        changed = False
        for res, operands in built:
            if res in consts:
                continue
            if all(o in consts for o in re.findall(r"%[\w.$#]+", operands)):
                consts.add(res)
                changed = True
    return consts


# Textual features that make a known difference possible at all.
def has_nonconstant_init(text):
    consts = constant_values(text)
    for init in re.findall(r"vesk\.sig (?:name \"[^\"]*\" )?(%[\w.$#]+)", text):
        if init not in consts:
            return True
    return False


def type_width(t):
    """Bit width of the types the generators write, or None."""
    t = t.strip()
    m = re.fullmatch(r"i(\d+)", t)
    if m:
        return int(m.group(1))
    m = re.fullmatch(r"!hw\.array<(\d+)x(.+)>", t)
    if m:
        w = type_width(m.group(2))
        return None if w is None else int(m.group(1)) * w
    m = re.fullmatch(r"!hw\.(struct|union)<(.*)>", t)
    if m:
        ws = [type_width(f.split(":", 1)[1]) for f in m.group(2).split(",")]
        if None in ws:
            return None
        return sum(ws) if m.group(1) == "struct" else max(ws)
    return None


SIG_RE = re.compile(r"^(\s*)(%[\w.$#]+) = vesk\.sig (name \"[^\"]*\" )?(%[\w.$#]+) : (.+)$", re.M)


def constant_inits(text):
    """`text` with every non-constant initial value of a signal replaced by
    zero, or None when there is none."""
    consts = constant_values(text)
    changed = False
    counter = [0]

    def repl(m):
        nonlocal changed
        indent, res, name, init, ty = m.groups()
        w = type_width(ty)
        if init in consts or w is None:
            return m.group(0)
        changed = True
        counter[0] += 1
        z = f"%zero_init{counter[0]}"
        lines = [f"{indent}{z}i = hw.constant 0 : i{w}"]
        if ty.startswith("i"):
            lines.append(f"{indent}{res} = vesk.sig {name or ''}{z}i : {ty}")
        else:
            lines.append(f"{indent}{z} = hw.bitcast {z}i : (i{w}) -> {ty}")
            lines.append(f"{indent}{res} = vesk.sig {name or ''}{z} : {ty}")
        return "\n".join(lines)

    out = SIG_RE.sub(repl, text)
    return out if changed else None


SIGNAL_DEF_RE = re.compile(
    r"^\s*(%[\w.$#]+) = vesk\.sig(?:\.extract|\.array_get|\.array_slice|"
    r"\.struct_extract)? (?:name \"[^\"]*\" )?(%[\w.$#]+)")
DRIVE_RE = re.compile(r"^\s*vesk\.drv (%[\w.$#]+),")
CALL_RE = re.compile(r"func\.call @([\w$.]+)\(([^)]*)\)")
FUNC_RE = re.compile(r"^\s*func\.func (?:private )?@([\w$.]+)")


CONFLICT_RE = re.compile(r"drives bits of signal '([^']*)' from more than one driver")
REASSERT_RE = re.compile(
    r"asserts an unchanged value of signal '([^']*)' again over another driver")


def driver_cause(msg):
    """The known difference of drivers the comparison's notes point to."""
    if CONFLICT_RE.search(msg):
        return "multiple-drivers"
    if REASSERT_RE.search(msg):
        return "reassert"
    return None


def single_drivers(text, names=None, choice=0):
    """`text` with every signal driven from more than one place (module-level
    drives, and processes and other region ops, each one driver) left with
    the drives of one driver only, or None when there is no such signal, a
    drive cannot be removed (one made by a called function), or `choice`
    is past the last driver of every such signal. The driver kept is the
    one at position `choice` in the order of the text (the last one where a
    signal has fewer). With `names`, only the signals of those names (as
    korvel-sim names them, "(unnamed)" for any signal without a name) lose
    drivers.

    The same pass on this variant shows whether the drivers alone made a
    difference: what the variant still does differently is a fault."""
    lines = text.split("\n")
    # Functions that drive through a reference they are given.
    driving_funcs, func = set(), None
    depth = 0
    def braces(line):
        code = line.split("//", 1)[0]
        return code.count("{") - code.count("}")

    for line in lines:
        m = FUNC_RE.match(line)
        if m and depth == 0:
            func = m.group(1)
        if func and DRIVE_RE.match(line):
            driving_funcs.add(func)
        depth += braces(line)
        if depth == 0:
            func = None

    drop, changed, in_range = set(), False, False
    depth, in_module, source = 0, False, None
    root, drivers, fixed = {}, collections.OrderedDict(), collections.defaultdict(set)
    sig_names = {}

    def finish_module():
        nonlocal changed, in_range
        for sig, by in drivers.items():
            if len(by) < 2:
                continue
            if names is not None and sig_names.get(sig, "(unnamed)") not in names:
                continue
            pinned = [src for src in by if src in fixed[sig]]
            if len(pinned) > 1:
                return False
            candidates = pinned or list(by)
            in_range = in_range or choice < len(candidates)
            keep = candidates[min(choice, len(candidates) - 1)]
            for src, idx in by.items():
                if src != keep:
                    drop.update(idx)
                    changed = True
        return True

    for i, line in enumerate(lines):
        net = braces(line)
        if depth == 0 and MODULE_RE.match(line):
            in_module, root, drivers = True, {}, collections.OrderedDict()
            fixed = collections.defaultdict(set)
        elif in_module:
            if depth == 1 and net > 0:
                source = i
            src = source if depth > 1 or net > 0 else i
            m = SIGNAL_DEF_RE.match(line)
            if m:
                res, base = m.groups()
                if ".sig." in line:
                    root[res] = root.get(base, res)
                else:
                    root[res] = res
                    named = re.search(r'vesk\.sig name "([^"]*)"', line)
                    sig_names[res] = named.group(1) if named else "(unnamed)"
            m = DRIVE_RE.match(line)
            if m:
                if m.group(1) not in root:
                    return None
                sig = root[m.group(1)]
                drivers.setdefault(sig, collections.OrderedDict()).setdefault(
                    src, []).append(i)
            for callee, args in CALL_RE.findall(line):
                if callee not in driving_funcs:
                    continue
                for arg in re.findall(r"%[\w.$#]+", args):
                    if arg in root:
                        sig = root[arg]
                        drivers.setdefault(sig, collections.OrderedDict()
                                           ).setdefault(src, [])
                        fixed[sig].add(src)
        depth += net
        if in_module and depth == 0:
            in_module = False
            if not finish_module():
                return None
    if not changed or not in_range:
        return None
    return "\n".join(l for i, l in enumerate(lines) if i not in drop)


class Harness:
    def __init__(self, a):
        self.a = a
        self.steps = pipeline_steps(a.korvel_opt, a.timeout)

    def compare(self, a_path, b_path, top, extra=()):
        a = self.a
        p = run([a.korvel_sim, "--compare", a_path, b_path, "--top", top,
                 "--random", str(a.stim_seed), "--steps", str(a.steps)] + list(extra),
                a.timeout)
        if p is None:
            return 2, "timeout"
        return p.returncode, (p.stdout + p.stderr).decode(errors="replace")

    def opt(self, args, src, dst):
        p = run([self.a.korvel_opt] + args + [src, "-o", dst], self.a.timeout)
        if p is None:
            return "timeout"
        if p.returncode != 0:
            return p.stderr.decode(errors="replace").strip().split("\n")[0]
        return None

    def attribute(self, src, out, top, text, out_text, msg, pass_args, tmp):
        """The cause of a mismatch, when it is a known difference."""
        cause = driver_cause(msg)
        if cause and self.single_drivers_agree(text, msg, pass_args, top, tmp):
            return cause
        if has_nonconstant_init(text):
            rc, _ = self.compare(src, out, top, ["--zero-nonconstant-init"])
            if rc == 0:
                return "nonconstant-init"
            # The same design with constant initial values, through the same
            # pass: if that agrees, the initial values alone made the
            # difference.
            fixed = constant_inits(text)
            if fixed is not None:
                src2 = os.path.join(tmp, "constinit.mlir")
                dst2 = os.path.join(tmp, "constinit.out.mlir")
                with open(src2, "w") as f:
                    f.write(fixed)
                if not self.opt(pass_args, src2, dst2):
                    rc, _ = self.compare(src2, dst2, top)
                    if rc == 0:
                        return "nonconstant-init"
        if "reset async" in out_text:
            rc, _ = self.compare(src, out, top, ["--hold-in-reset"])
            if rc == 0:
                return "async-reset-value"
            # Reset already active at time 0 (no edge yet), or a reset value
            # that changes while held: the register acting on the reset's
            # edges, as its process does, agrees.
            rc, _ = self.compare(src, out, top, ["--edge-resets"])
            if rc == 0:
                return "async-reset-level"
            if has_nonconstant_init(text):
                rc, _ = self.compare(src, out, top, ["--hold-in-reset",
                                                     "--zero-nonconstant-init"])
                if rc == 0:
                    return "async-reset-value+nonconstant-init"
        return None

    def single_drivers_agree(self, text, msg, pass_args, top, tmp, extra=()):
        """Whether the design with one driver for each signal whose drivers
        conflict (as `msg`, the comparison's notes, names them) goes through
        the same pass unchanged in behaviour: then the order of the drivers
        alone made the difference. Every variant, one for each driver kept,
        must agree: the driver kept may be the one the difference is about,
        and a fault of its lowering must show in its own variant."""
        names = set(CONFLICT_RE.findall(msg)) | set(REASSERT_RE.findall(msg))
        tried = 0
        for choice in itertools.count():
            variant = single_drivers(text, names, choice)
            if variant is None:
                break
            tried += 1
            src = os.path.join(tmp, "onedriver.mlir")
            dst = os.path.join(tmp, "onedriver.out.mlir")
            with open(src, "w") as f:
                f.write(variant)
            if self.opt(pass_args, src, dst):
                return False
            if self.compare(src, dst, top, list(extra))[0] != 0:
                return False
        return tried > 0

    @staticmethod
    def preset_outcome(pname):
        """A register starting at zero where its signal starts elsewhere is
        what register inference alone leaves; after the whole pipeline, the
        register-preset pass should have given it its start."""
        return "mismatch" if pname == "pipeline" else "preset"

    def presets_agree(self, src, top, tmp, extra=()):
        """Whether register inference followed by the register-preset pass
        agrees with the input (with the windows `extra` closes): the
        difference after register inference alone was only where its
        registers start."""
        dst = os.path.join(tmp, "deseq-presets.mlir")
        if self.opt(DESEQ_PRESETS, src, dst):
            return False
        return self.compare(src, dst, top, list(extra))[0] == 0

    def deseq_presets_windows(self, src, top, text, msg, tmp):
        """The cause when register inference with its presets agrees once
        one more window is closed, as after the whole pipeline, which runs
        the preset pass: the one-driver variant of a design whose drivers
        conflict goes through register inference and the presets without a
        difference, or the design agrees with its non-constant initial values
        starting at zero."""
        cause = driver_cause(msg)
        if cause and self.single_drivers_agree(text, msg, DESEQ_PRESETS, top, tmp):
            return "preset+" + cause
        if has_nonconstant_init(text) and self.presets_agree(
                src, top, tmp, ["--zero-nonconstant-init"]):
            return "preset+nonconstant-init"
        return None

    def reset_windows(self, text, out_text):
        """The flags and names of the windows of an asynchronous reset active
        from time 0, with the non-constant initial values where the design
        has some; None without an asynchronous reset."""
        if "reset async" not in out_text:
            return None
        flags, names = ["--edge-resets"], ["async-reset-level"]
        if has_nonconstant_init(text):
            flags.append("--zero-nonconstant-init")
            names.append("nonconstant-init")
        return flags, names

    def deseq_presets_reset_level(self, src, top, text, out_text, tmp):
        """The cause when register inference with its presets agrees once
        the reset windows are closed too: --assume-presets finds registers
        by signal name only, so a register of an unnamed signal or of a part
        of one needs the preset pass itself, and a reset active from time 0
        needs the registers to act on its edges at the same time."""
        windows = self.reset_windows(text, out_text)
        if windows and self.presets_agree(src, top, tmp, windows[0]):
            return "+".join(["preset"] + windows[1])
        return None

    def settles_at_reset_level(self, src, dst, top, text, out_text, pname, tmp):
        """(outcome, cause) when an output that does not simulate agrees once
        its asynchronous resets act on their edges, as their processes do: a
        reset active from time 0 can make a register and the value it feeds
        back oscillate at time 0 where the process never wakes."""
        if "reset async" not in out_text:
            return None
        if self.compare(src, dst, top, ["--edge-resets"])[0] == 0:
            return "known", "async-reset-level"
        cause = self.combined(src, dst, top, text, out_text, presets=False)
        if cause:
            return "known", cause
        if pname == "pipeline":
            return None
        cause = self.combined(src, dst, top, text, out_text)
        if cause:
            return "preset", cause
        if pname == "deseq":
            cause = self.deseq_presets_reset_level(src, top, text, out_text, tmp)
            if cause:
                return "preset", cause
        return None

    def combined(self, src, out, top, text, out_text, presets=True):
        """The windows that together explain a difference, or None."""
        flags, names = (["--assume-presets"], ["preset"]) if presets else ([], [])
        if "reset async" in out_text:
            flags.append("--edge-resets")
            names.append("async-reset-level")
        if has_nonconstant_init(text):
            flags.append("--zero-nonconstant-init")
            names.append("nonconstant-init")
        if len(flags) > 1 and self.compare(src, out, top, flags)[0] == 0:
            return "+".join(names)
        return None

    def bisect(self, src, top, tmp, extra=()):
        """The first pipeline step after which the design differs."""
        for k in range(1, len(self.steps) + 1):
            dst = os.path.join(tmp, f"prefix{k}.mlir")
            if self.opt([prefix_pipeline(self.steps[:k])], src, dst):
                return f"{self.steps[k - 1][1]} (failed)"
            rc = self.bisect_compare(src, dst, top, extra)
            if rc != 0 and self.awaits_presets(k):
                # Registers inferred but not yet preset start at zero; the
                # step is at fault only if its output differs with the
                # presets given.
                dst = os.path.join(tmp, f"prefix{k}-presets.mlir")
                steps = self.steps[:k] + [("hw.module", "vesk-register-presets")]
                if self.opt([prefix_pipeline(steps)], src, dst):
                    return f"{self.steps[k - 1][1]} (failed)"
                rc = self.bisect_compare(src, dst, top, extra)
            if rc != 0:
                return self.steps[k - 1][1]
        return "none (only the whole pipeline differs)"

    def bisect_compare(self, src, dst, top, extra):
        rc, _ = self.compare(src, dst, top, extra)
        if rc == 1 and extra:
            rc, _ = self.compare(src, dst, top, list(extra) + ["--race-orders"])
        return rc

    def awaits_presets(self, k):
        """Whether the first `k` pipeline steps run register inference but
        not yet the register-preset pass."""
        names = [name.split("{")[0] for _, name in self.steps[:k]]
        return "vesk-deseq" in names and "vesk-register-presets" not in names

    def design(self, name, text):
        """All comparisons of one design; returns a list of result dicts."""
        results = []
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "in.mlir")
            with open(src, "w") as f:
                f.write(text)
            outs = {}
            for pname, args in PASSES:
                dst = os.path.join(tmp, pname + ".mlir")
                err = self.opt(args, src, dst)
                outs[pname] = (dst, err)
            for top in MODULE_RE.findall(text):
                results += self.module(name, text, src, top, outs, tmp)
        return results

    def module(self, name, text, src, top, outs, tmp):
        a = self.a
        res = []
        rc, msg = self.compare(src, src, top)
        if rc != 0:
            first = msg.strip().split("\n")[0] if msg.strip() else "?"
            first = first[first.find("error: ") + 7:] if "error: " in first else first
            return [dict(design=name, top=top, pass_="input", outcome="refused",
                         detail=first)]
        for pname, _ in PASSES:
            dst, err = outs[pname]
            r = dict(design=name, top=top, pass_=pname)
            if err:
                r.update(outcome="opt-error", detail=err)
                res.append(r)
                continue
            out_text = open(dst).read()
            if top not in MODULE_RE.findall(out_text):
                r.update(outcome="opt-error", detail="module gone")
                res.append(r)
                continue
            rc, msg = self.compare(src, dst, top)
            if rc == 0:
                r["outcome"] = "equal"
                if a.races and pname == "pipeline":
                    rc2, msg2 = self.compare(src, dst, top, ["--same-slot"])
                    if rc2 == 1:
                        # A race of the source resolves one way or the other;
                        # anything else is a fault that only races expose.
                        rc3, _ = self.compare(src, dst, top, ["--same-slot",
                                                              "--race-orders"])
                        if rc3 == 0:
                            r.update(outcome="race", detail=msg2.strip())
                        elif driver_cause(msg2) and \
                                self.single_drivers_agree(
                                    text, msg2, dict(PASSES)[pname], top, tmp,
                                    ["--same-slot", "--race-orders"]):
                            # Only when every input changes in the clock's
                            # slot, and the source's value hangs on the order
                            # of its drivers: the same known difference as in
                            # the default run, found by racing. The variant
                            # may still race its clock as the source does.
                            r.update(outcome="race", cause=driver_cause(msg2),
                                     detail=msg2.strip())
                        else:
                            r.update(outcome="mismatch", detail="same slot: " + msg2.strip())
                            r["first_pass"] = self.bisect(src, top, tmp, ["--same-slot"])
            elif rc == 2 and self.compare(src, dst, top, ["--assume-presets"])[0] == 0:
                r.update(outcome=self.preset_outcome(pname),
                         detail=msg.strip().split("\n")[0])
            elif rc == 2 and pname == "deseq" and self.presets_agree(src, top, tmp):
                # A register that starts at zero can even oscillate where its
                # signal's start keeps it still.
                r.update(outcome="preset", detail=msg.strip().split("\n")[0])
            elif rc == 2 and (level := self.settles_at_reset_level(
                    src, dst, top, text, out_text, pname, tmp)):
                r.update(outcome=level[0], cause=level[1],
                         detail=msg.strip().split("\n")[0])
            elif rc == 2:
                r.update(outcome="sim-error", detail=msg.strip().split("\n")[0])
            else:
                cause = self.attribute(src, dst, top, text, out_text, msg,
                                       dict(PASSES)[pname], tmp)
                if cause:
                    r.update(outcome="known", cause=cause)
                elif pname == "pipeline" and self.combined(src, dst, top, text, out_text,
                                                           presets=False):
                    # Several known windows at once, none enough alone.
                    r.update(outcome="known",
                             cause=self.combined(src, dst, top, text, out_text,
                                                 presets=False))
                elif self.compare(src, dst, top, ["--assume-presets"])[0] == 0:
                    # A register that should start where its signal starts.
                    r.update(outcome=self.preset_outcome(pname), detail=msg.strip())
                elif self.combined(src, dst, top, text, out_text):
                    # Several windows at once, none enough alone.
                    r.update(outcome=self.preset_outcome(pname),
                             cause=self.combined(src, dst, top, text, out_text),
                             detail=msg.strip())
                elif pname == "deseq" and self.presets_agree(src, top, tmp):
                    # --assume-presets finds a register's signal by name; a
                    # register of an unnamed signal, or of a part of one, has
                    # none. The preset pass itself gives it its start.
                    r.update(outcome="preset", detail=msg.strip())
                elif pname == "deseq" and (cause := self.deseq_presets_windows(
                        src, top, text, msg, tmp)):
                    r.update(outcome="preset", cause=cause, detail=msg.strip())
                elif pname == "deseq" and (cause := self.deseq_presets_reset_level(
                        src, top, text, out_text, tmp)):
                    r.update(outcome="preset", cause=cause, detail=msg.strip())
                else:
                    r.update(outcome="mismatch", detail=msg.strip())
                    if pname == "pipeline":
                        r["first_pass"] = self.bisect(src, top, tmp)
            res.append(r)
        bad = [r for r in res if r["outcome"] in ("mismatch", "sim-error")]
        if bad and a.save:
            self.save(name, text, top, bad)
        return res

    def save(self, name, text, top, bad):
        a = self.a
        os.makedirs(a.save, exist_ok=True)
        for r in bad:
            base = re.sub(r"[^\w.-]", "_", f"{r['outcome']}-{r['pass_']}-{name}-{top}")
            path = os.path.join(a.save, base + ".mlir")
            args = dict(PASSES)[r["pass_"]]
            header = [f"// {r['outcome']} after {r['pass_']} on @{top}",
                      f"// korvel-opt {' '.join(args)}",
                      f"// korvel-sim --compare IN OUT --top {top} --random {a.stim_seed}"
                      f" --steps {a.steps}"]
            header += ["// " + ln for ln in r.get("detail", "").split("\n")]
            if "first_pass" in r:
                header.append(f"// first pipeline step that differs: {r['first_pass']}")
            with open(path, "w") as f:
                f.write("\n".join(header) + "\n" + text)
            if a.reduce and r["outcome"] == "mismatch":
                # Reduce with constant initial values where the fault shows
                # without them, so that the reduction cannot slide into that
                # known difference.
                fixed = constant_inits(text)
                if fixed is not None:
                    with tempfile.TemporaryDirectory() as tmp:
                        src2 = os.path.join(tmp, "in.mlir")
                        dst2 = os.path.join(tmp, "out.mlir")
                        with open(src2, "w") as f:
                            f.write(fixed)
                        if (not self.opt(args, src2, dst2)
                                and self.compare(src2, dst2, top)[0] == 1):
                            path = path[:-5] + ".constinit.mlir"
                            with open(path, "w") as f:
                                f.write("\n".join(header) + "\n" + fixed)
                red = path[:-5] + ".reduced.mlir"
                run([sys.executable, os.path.join(HERE, "reduce.py"), "--korvel-opt",
                     a.korvel_opt, "--args=" + " ".join(args), "--sim", a.korvel_sim,
                     "--top", top, f"--sim-args=--random {a.stim_seed} --steps {a.steps}",
                     "--out", red, path],
                    a.timeout * 200)


def designs(a):
    """(name, text) of every design of the campaign."""
    out = []
    if a.examples:
        for p in sorted(glob.glob(os.path.join(ROOT, "examples", "*.mlir"))):
            out.append(("example-" + os.path.basename(p)[:-5], open(p).read()))
    if a.designs:
        for p in sorted(glob.glob(os.path.join(HERE, "designs", "*.mlir"))):
            out.append(("design-" + os.path.basename(p)[:-5], open(p).read()))
    if a.bench:
        import gen  # bench/gen.py
        for i in range(a.bench):
            ir, _ = gen.generate(1 + i % 3, "modules", a.seed * 1000 + i)
            out.append((f"bench-s{a.seed * 1000 + i}", ir))
    if a.random:
        import random_ir
        for i, (bucket, text) in enumerate(
                random_ir.generate(a.seed, a.random, start=a.start, past_end=0.0,
                                   front_end=True)):
            if bucket == "recursive":
                continue
            out.append((f"random-s{a.seed}-m{a.start + i}", text))
    for p in a.files:
        out.append((os.path.basename(p)[:-5], open(p).read()))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--korvel-opt", required=True)
    ap.add_argument("--korvel-sim", required=True)
    ap.add_argument("--examples", action="store_true", help="every examples/*.mlir")
    ap.add_argument("--designs", action="store_true", help="every fuzz/designs/*.mlir")
    ap.add_argument("--bench", type=int, default=0, help="this many bench/gen.py designs")
    ap.add_argument("--random", type=int, default=0, help="this many random_ir.py modules")
    ap.add_argument("--seed", type=int, default=1, help="seed of the generated designs")
    ap.add_argument("--start", type=int, default=0, help="first random_ir.py module")
    ap.add_argument("--stim-seed", type=int, default=1, help="seed of the stimulus")
    ap.add_argument("--steps", type=int, default=200)
    ap.add_argument("--races", action="store_true",
                    help="also run the pipeline output with --same-slot")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--save", help="directory for reproducers of mismatches")
    ap.add_argument("--reduce", action="store_true", help="reduce saved mismatches")
    ap.add_argument("--json", help="write every result here")
    ap.add_argument("--expect-mismatch", action="append", default=[],
                    help="DESIGN:PASS that must mismatch (shows the harness fails)")
    ap.add_argument("-v", "--verbose", action="store_true")
    ap.add_argument("files", nargs="*", help="more designs")
    a = ap.parse_args()

    h = Harness(a)
    work = designs(a)
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for res in pool.map(lambda d: h.design(*d), work):
            results += res
            for r in res:
                if a.verbose or r["outcome"] in ("mismatch", "sim-error"):
                    line = f"{r['outcome']:10} {r['design']} @{r['top']} {r['pass_']}"
                    if "first_pass" in r:
                        line += f" (first step that differs: {r['first_pass']})"
                    if "cause" in r:
                        line += f" [{r['cause']}]"
                    print(line, flush=True)

    by = collections.Counter(r["outcome"] for r in results)
    modules = {(r["design"], r["top"]) for r in results}
    compared = sum(by[k] for k in ("equal", "mismatch", "known", "preset", "race",
                                   "sim-error"))
    print(f"designs: {len(work)}  modules: {len(modules)}  comparisons: {compared}")
    for k in ("equal", "mismatch", "known", "preset", "race", "sim-error", "refused",
              "opt-error"):
        print(f"  {k:10} {by[k]}")
    causes = collections.Counter(r["cause"] for r in results if r["outcome"] == "known")
    for c, n in sorted(causes.items()):
        print(f"    known {c}: {n}")
    per_pass = collections.Counter(r["pass_"] for r in results if r["outcome"] == "mismatch")
    for p, n in sorted(per_pass.items()):
        print(f"    mismatch after {p}: {n}")
    firsts = collections.Counter(r["first_pass"] for r in results if "first_pass" in r)
    for p, n in sorted(firsts.items()):
        print(f"    pipeline mismatch first seen after {p}: {n}")
    refused = collections.Counter(r["detail"] for r in results if r["outcome"] == "refused")
    for d, n in refused.most_common(8):
        print(f"    refused ({n}): {d}")
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f, indent=1)

    status = 0
    expected = set(a.expect_mismatch)
    for e in expected:
        design, _, pname = e.partition(":")
        hit = any(r["outcome"] == "mismatch" and r["design"] == design and r["pass_"] == pname
                  for r in results)
        print(f"expected mismatch {e}: {'caught' if hit else 'MISSED'}")
        if not hit:
            status = 1
    unexpected = [r for r in results if r["outcome"] in ("mismatch", "sim-error")
                  and f"{r['design']}:{r['pass_']}" not in expected]
    if unexpected:
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
