#!/usr/bin/env python3
"""Seeded generator of random, valid behavioural Korvel IR.

Every module it writes parses and verifies: the code inside procedural
regions is built from structured statements (straight-line ops, if/else
diamonds, scf.if, counted loops, waits), so SSA dominance holds by
construction: values defined inside a branch or a loop body go out of scope
at the merge or the exit unless they are passed as block arguments.

The generator deliberately mixes the shapes the passes accept with the
shapes they refuse: processes with several waits, waits with delays and
destination operands, values live across waits, halts, counted loops of
every predicate, step and bound (including endless ones), loops with two
exits or two latches, nested loops, projections of every kind inside and
outside processes, drives with every delay and with or without enable,
module-level calls and scf.if, vesk.final, and functions with one or
several blocks. A share of the modules (--shapes) also gets shapes that
once cost quadratic time or memory or wrapped an index (class Shapes).

A module belongs to one bucket:
  "valid"     every pass and the pipeline must succeed;
  "recursive" it calls a recursive function, so call inlining (alone and in
              the pipeline) must fail with a diagnostic, and every other pass
              must succeed.

  random_ir.py --seed S --count N [--shapes P] [--out FILE]
"""
import argparse
import random

INT_TYPES = ["i1", "i4", "i8"]
ARRAY = "!hw.array<4xi8>"
SLICE = "!hw.array<2xi8>"
STRUCT = "!hw.struct<a: i1, b: i8>"
UNION = "!hw.union<a: i1, b: i8>"
SIGNAL_TYPES = INT_TYPES + [ARRAY, STRUCT, UNION, "f32"]
VALUE_TYPES = INT_TYPES + ["i2", "i3", "i32", ARRAY, SLICE, STRUCT, UNION]
WIDTH = {"i1": 1, "i2": 2, "i3": 3, "i4": 4, "i8": 8, "i32": 32}
INDEX = {ARRAY: "i2", "i8": "i3", "i4": "i2"}
# The share of modules that campaigns give adversarial shapes (`Shapes`).
SHAPES_SHARE = 0.2
PREDICATES = ["eq", "ne", "slt", "sle", "sgt", "sge", "ult", "ule", "ugt", "uge"]


def is_int(t):
    return t in WIDTH


def fits(value, ty):
    w = WIDTH[ty]
    return -(1 << (w - 1)) <= value < (1 << w)


class Block:
    def __init__(self, name, args=()):
        self.name = name
        self.args = list(args)
        self.ops = []
        self.term = None

    def text(self, entry, indent):
        out = []
        pad = " " * indent
        if not entry:
            if self.args:
                args = ", ".join(f"{n}: {t}" for n, t in self.args)
                out.append(" " * (indent - 2) + f"{self.name}({args}):")
            else:
                out.append(" " * (indent - 2) + f"{self.name}:")
        for op in self.ops + [self.term]:
            for line in op.split("\n"):
                out.append(pad + line)
        return out


def region_text(blocks, indent):
    out = []
    for i, b in enumerate(blocks):
        out += b.text(i == 0, indent)
    return "\n".join(out)


def succ(name, vals):
    """A successor with its operands, as cf.br and vesk.wait spell it."""
    if not vals:
        return name
    return f"{name}({', '.join(v for v, _ in vals)} : {', '.join(t for _, t in vals)})"


class Region:
    """One procedural region being filled with structured statements.

    kind: "process", "comb", "final", "func" (cf allowed) or "scf" and
    "modscf" (single block, no cf)."""

    def __init__(self, gen, kind, scope, signals, results=(), outer=None):
        self.g = gen
        self.kind = kind
        self.scope = list(scope)
        self.signals = list(signals)
        self.results = list(results)
        self.blocks = [Block("^entry")]
        self.cur = self.blocks[0]
        self.outer = outer
        self.loop_depth = 0
        self.pure = False  # only side-effect-free code (no probes, drives, calls)
        self.counted = False  # loops of the shape loop unrolling accepts

    # -- helpers ---------------------------------------------------------
    @property
    def r(self):
        return self.g.rng

    def cf(self):
        return self.kind in ("process", "comb", "final", "func")

    def emit(self, line):
        self.cur.ops.append(line)

    def new_block(self, args=()):
        b = Block(self.g.block(), args)
        self.blocks.append(b)
        return b

    def halt(self, results):
        """Ends the current block with a halt yielding values of `results`."""
        ys = f" {', '.join(self.pick(t) for t in results)} : {', '.join(results)}" if results else ""
        self.cur.term = "vesk.halt" + ys

    def branch_to_new_block(self):
        """Ends the current block with a branch to a new one and goes on there."""
        b = self.new_block()
        self.cur.term = f"cf.br {b.name}"
        self.cur = b
        return b

    def const(self, ty, value=None):
        name = self.g.val()
        if value is None:
            value = self.r.choice([0, 1, 2, 3, 5, 7, -1, 85, 170])
        if ty == "i1":
            self.emit(f"{name} = hw.constant {'true' if value & 1 else 'false'}")
        elif is_int(ty):
            if not fits(value, ty):
                value &= (1 << WIDTH[ty]) - 1
            self.emit(f"{name} = hw.constant {value} : {ty}")
        elif ty == ARRAY:
            e = [self.pick("i8") for _ in range(4)]
            self.emit(f"{name} = hw.array_create {', '.join(e)} : i8")
        elif ty == SLICE:
            e = [self.pick("i8") for _ in range(2)]
            self.emit(f"{name} = hw.array_create {', '.join(e)} : i8")
        elif ty == STRUCT:
            a, b = self.pick("i1"), self.pick("i8")
            self.emit(f"{name} = hw.struct_create ({a}, {b}) : {STRUCT}")
        elif ty == UNION:
            f = self.r.choice(["a", "b"])
            v = self.pick("i1" if f == "a" else "i8")
            self.emit(f'{name} = hw.union_create "{f}", {v} : {UNION}')
        elif ty == "f32":
            self.emit(f"{name} = arith.constant {self.r.choice(['0.0', '1.5'])} : f32")
        elif ty == "!vesk.time":
            self.emit(f"{name} = vesk.constant_time {self.g.time_attr()}")
        else:
            raise ValueError(ty)
        self.scope.append((name, ty))
        self.g.consts.add(name)
        return name

    def index(self, ty, limit):
        """An index operand: a constant below `limit`, or a value that is
        not a constant (the verifiers check constant indices)."""
        dyn = [n for n, t in self.scope + (self.outer or []) if t == ty and n not in self.g.consts]
        if dyn and self.r.random() < 0.3:
            return self.r.choice(dyn)
        top = 1 << WIDTH[ty]
        if self.g.past_end and limit < top and self.r.random() < self.g.past_end:
            # a constant index past the end: valid, if never in range
            return self.const(ty, self.r.randrange(limit, top))
        return self.const(ty, self.r.randrange(limit))

    def pick(self, ty, fresh=0.15):
        cands = [n for n, t in self.scope if t == ty]
        if self.outer is not None:
            cands += [n for n, t in self.outer if t == ty]
        if cands and self.r.random() > fresh:
            return self.r.choice(cands)
        return self.const(ty)

    def time(self):
        if self.kind in ("func", "func_scf"):
            return self.const("!vesk.time")
        return self.r.choice(self.g.times)

    def reset_trigger(self, edge, past, present, low, true):
        """The clock edge or the reset's edge into its active level."""
        if low:
            n = self.define("i1", f"comb.xor {present}, {true} : i1")
            active = self.define("i1", f"comb.and {past}, {n} : i1")
        else:
            n = self.define("i1", f"comb.xor {past}, {true} : i1")
            active = self.define("i1", f"comb.and {n}, {present} : i1")
        return self.define("i1", f"comb.or {edge}, {active} : i1")

    def define(self, ty, text):
        name = self.g.val()
        self.emit(f"{name} = {text}")
        self.scope.append((name, ty))
        return name

    def mark(self):
        return len(self.scope), len(self.signals)

    def restore(self, m):
        del self.scope[m[0]:]
        del self.signals[m[1]:]

    # -- straight-line statements -----------------------------------------
    def op(self):
        r = self.r
        ty = r.choice(VALUE_TYPES + INT_TYPES * 2)
        if is_int(ty):
            k = r.randrange(10)
            if k < 4:
                o = r.choice(["add", "and", "or", "xor"])
                n = r.choice([1, 2, 2, 3])
                bin_ = "bin " if r.random() < 0.2 else ""
                args = ", ".join(self.pick(ty) for _ in range(n))
                return self.define(ty, f"comb.{o} {bin_}{args} : {ty}")
            if k == 4:
                o = r.choice(["shl", "shru"])
                return self.define(ty, f"comb.{o} {self.pick(ty)}, {self.pick(ty)} : {ty}")
            if k == 5:
                return self.define(ty, f"comb.mux {self.pick('i1')}, {self.pick(ty)}, {self.pick(ty)} : {ty}")
            if k == 6:
                t = r.choice(INT_TYPES + ["i32"])
                p = r.choice(PREDICATES)
                return self.define("i1", f"comb.icmp {p} {self.pick(t)}, {self.pick(t)} : {t}")
            if k == 7:
                wider = [t for t in WIDTH if WIDTH[t] > WIDTH[ty]]
                if wider:
                    src = r.choice(wider)
                    lo = r.randrange(WIDTH[src] - WIDTH[ty] + 1)
                    return self.define(ty, f"comb.extract {self.pick(src)} from {lo} : ({src}) -> {ty}")
            if k == 8 and ty in ("i2", "i4", "i8"):
                half = {"i2": "i1", "i4": "i2", "i8": "i4"}[ty]
                return self.define(ty, f"comb.concat {self.pick(half)}, {self.pick(half)} : {half}, {half}")
            if k == 9 and ty == "i8":
                src = r.choice([ARRAY, STRUCT, UNION])
                if src == ARRAY:
                    return self.define("i8", f"hw.array_get {self.pick(ARRAY)}[{self.pick('i2')}] : {ARRAY}, i2")
                if src == STRUCT:
                    return self.define("i8", f'hw.struct_extract {self.pick(STRUCT)}["b"] : {STRUCT}')
                return self.define("i8", f'hw.union_extract {self.pick(UNION)}["b"] : {UNION}')
            if k == 9 and ty == "i1":
                return self.define("i1", f'hw.struct_extract {self.pick(STRUCT)}["a"] : {STRUCT}')
            if k == 9 and ty == "i4" and r.random() < 0.5 and (
                    not self.g.front_end or self.kind == "module"):
                return self.define(ty, f"vesk.delay {self.pick(ty)} by {self.g.time_attr()} : {ty}")
            return self.define(ty, f"comb.xor {self.pick(ty)}, {self.pick(ty)} : {ty}")
        k = r.randrange(4)
        if k == 0:
            return self.define(ty, f"comb.mux {self.pick('i1')}, {self.pick(ty)}, {self.pick(ty)} : {ty}")
        if ty == ARRAY and k == 1:
            return self.define(ty, f"hw.array_inject {self.pick(ARRAY)}[{self.pick('i2')}], {self.pick('i8')} : {ARRAY}, i2")
        if ty == ARRAY and k == 2:
            return self.define(ty, f"hw.array_concat {self.pick(SLICE)}, {self.pick(SLICE)} : {SLICE}, {SLICE}")
        if ty == SLICE and k >= 1:
            return self.define(ty, f"hw.array_slice {self.pick(ARRAY)}[{self.index('i2', 3)}] : ({ARRAY}, i2) -> {SLICE}")
        if ty == STRUCT and k >= 1:
            f = r.choice(["a", "b"])
            v = self.pick("i1" if f == "a" else "i8")
            return self.define(ty, f'hw.struct_inject {self.pick(STRUCT)}["{f}"], {v} : {STRUCT}')
        if ty == ARRAY and k == 3:
            return self.define(ty, f"hw.bitcast {self.pick('i32')} : (i32) -> {ARRAY}")
        return self.const(ty)

    def probe(self):
        if not self.signals:
            return self.op()
        s, t = self.r.choice(self.signals)
        return self.define(t, f"vesk.prb {s} : {t}")

    def drive(self):
        if not self.signals:
            return self.op()
        s, t = self.r.choice(self.signals)
        v = self.pick(t)
        en = f" if {self.pick('i1')}" if self.r.random() < 0.3 else ""
        self.emit(f"vesk.drv {s}, {v} after {self.time()}{en} : {t}")

    def projection(self):
        """A projection of a signal made inside this region."""
        ref = self.g.projection(self, self.signals)
        if ref:
            self.signals.append(ref)

    def call(self, fn=None):
        fns = self.g.callables
        if not fns:
            return self.op()
        name, args, res = fn or self.r.choice(fns)
        ops = []
        for t in args:
            if t.startswith("!vesk.ref"):
                refs = [s for s, st in self.signals if f"!vesk.ref<{st}>" == t]
                if not refs:
                    return self.op()
                ops.append(self.r.choice(refs))
            else:
                ops.append(self.pick(t))
        sig = f"({', '.join(args)}) -> {self.g.restype(res)}"
        call = f"func.call @{name}({', '.join(ops)}) : {sig}"
        self.multi(res, call)

    def multi(self, types, text):
        if not types:
            self.emit(text)
            return
        name = self.g.val()
        if len(types) == 1:
            self.emit(f"{name} = {text}")
            self.scope.append((name, types[0]))
        else:
            self.emit(f"{name}:{len(types)} = {text}")
            for i, t in enumerate(types):
                self.scope.append((f"{name}#{i}", t))

    # -- structured statements --------------------------------------------
    def stmts(self, n, depth):
        for _ in range(n):
            self.stmt(depth)

    def stmt(self, depth):
        r = self.r
        choices = [("op", 6)] if self.pure else [("op", 6), ("probe", 3), ("drive", 3), ("proj", 1), ("call", 1)]
        if depth < 3:
            choices.append(("scfif", 1))
            if self.cf():
                choices += [("if", 2), ("loop", 2 if self.loop_depth < 2 else 0)]
        if self.kind == "process":
            choices.append(("wait", 2))
        total = sum(w for _, w in choices)
        x = r.uniform(0, total)
        for kind, w in choices:
            x -= w
            if x <= 0:
                break
        getattr(self, "s_" + kind)(depth)

    def s_op(self, depth):
        self.op()

    def s_probe(self, depth):
        self.probe()

    def s_drive(self, depth):
        self.drive()

    def s_proj(self, depth):
        self.projection()

    def s_call(self, depth):
        self.call()

    def s_wait(self, depth):
        self.wait(self.new_block(self.rand_args()))

    def rand_args(self):
        return [(self.g.val(), self.r.choice(VALUE_TYPES)) for _ in range(self.r.choice([0, 0, 0, 1, 2]))]

    def wait(self, dest, back=False):
        """Ends the current block with a wait and continues in `dest`."""
        r = self.r
        parts = []
        if self.results:
            ys = [self.pick(t) for t in self.results]
            parts.append(f"yield ({', '.join(ys)} : {', '.join(self.results)}), ")
        if r.random() < 0.2:
            # A wait on a delta or epsilon alone loops in zero time, which
            # no front end writes.
            delay = self.g.times[2] if self.g.front_end else self.time()
            parts.append(f"delay {delay}, ")
        if r.random() < 0.85:
            cands = [(n, t) for n, t in self.scope if not t.startswith("!")]
            obs = r.sample(cands, min(len(cands), r.randrange(1, 4))) if cands else []
            if obs:
                parts.append(f"({', '.join(n for n, _ in obs)} : {', '.join(t for _, t in obs)}), ")
        vals = [(self.pick(t), t) for _, t in dest.args]
        self.cur.term = "vesk.wait " + "".join(parts) + succ(dest.name, vals)
        self.cur = dest
        if not back:
            self.scope += dest.args

    def s_if(self, depth):
        r = self.r
        c = self.pick("i1", fresh=0.1)
        merge = self.new_block([(self.g.val(), r.choice(VALUE_TYPES)) for _ in range(r.choice([0, 1, 1, 2]))])
        shape = r.choice(["diamond", "diamond", "onearm", "same"])
        start = self.mark()
        if shape == "same":
            a = [(self.pick(t), t) for _, t in merge.args]
            b = [(self.pick(t), t) for _, t in merge.args]
            self.cur.term = f"cf.cond_br {c}, {succ(merge.name, a)}, {succ(merge.name, b)}"
        else:
            tb = self.new_block()
            fb = self.new_block() if shape == "diamond" else None
            if fb is None:
                direct = [(self.pick(t), t) for _, t in merge.args]
                edges = [succ(tb.name, []), succ(merge.name, direct)]
                if r.random() < 0.5:
                    edges.reverse()
                self.cur.term = f"cf.cond_br {c}, {edges[0]}, {edges[1]}"
            else:
                self.cur.term = f"cf.cond_br {c}, {tb.name}, {fb.name}"
            for b in [tb, fb]:
                if b is None:
                    continue
                self.cur = b
                self.stmts(r.randrange(0, 4), depth + 1)
                vals = [(self.pick(t), t) for _, t in merge.args]
                self.cur.term = f"cf.br {succ(merge.name, vals)}"
                self.restore(start)
        # keep block order readable: merge after the arms
        self.blocks.remove(merge)
        self.blocks.append(merge)
        self.cur = merge
        self.scope += merge.args

    def s_scfif(self, depth):
        r = self.r
        c = self.pick("i1", fresh=0.1)
        types = [r.choice(VALUE_TYPES) for _ in range(r.choice([0, 1, 1, 2]))]
        arms = []
        for _ in range(2 if types or r.random() < 0.5 else 1):
            sub = Region(self.g, "scf", self.scope, self.signals, outer=self.outer)
            sub.kind = "func_scf" if self.kind in ("func", "func_scf") else "scf"
            sub.stmts(r.randrange(0, 4), depth + 1)
            ys = [sub.pick(t) for t in types]
            sub.cur.term = f"scf.yield {', '.join(ys)} : {', '.join(types)}" if types else "scf.yield"
            arms.append(region_text(sub.blocks, 2))
        head = f"scf.if {c}" + (f" -> ({', '.join(types)})" if types else "")
        text = head + " {\n" + arms[0] + "\n}"
        if len(arms) > 1:
            text += " else {\n" + arms[1] + "\n}"
        self.multi(types, text)

    def s_loop(self, depth):
        """A counted loop of a random kind; the exit keeps the header's args."""
        r = self.r
        self.loop_depth += 1
        shape = r.choice(["top", "top", "top", "bottom", "twoexit", "twolatch"])
        pred = r.choice(["ult", "ult", "slt", "eq", "ne", "ule", "sle", "ugt"])
        bound = r.choice([0, 1, 3, 4, 8, 8, 1024, -3])
        ity = "i32" if bound == 1024 or r.random() < 0.4 else r.choice(["i4", "i8"])
        init = r.choice([0, 0, 0, 1, bound])
        step = r.choice([1, 1, 1, 1, 2, 0, -1])
        swap = r.random() < 0.1
        ntrue = r.random() < 0.15  # exit on the true edge
        if self.counted and r.random() < 0.8:
            shape, pred, init, step, swap, ntrue = "top", r.choice(["ult", "slt"]), 0, 1, False, False
            bound = r.choice([0, 1, 2, 3, 4, 8])
            ity = r.choice(["i4", "i8", "i32"])
        carried = [r.choice(VALUE_TYPES) for _ in range(r.choice([0, 1, 1, 2]))]
        init_v = self.const(ity, init)
        bound_v = self.const(ity, bound)
        step_v = self.const(ity, step)
        start = self.mark()
        iv = self.g.val()
        head = self.new_block([(iv, ity)] + [(self.g.val(), t) for t in carried])
        exit_ = self.new_block()
        entry_vals = [(init_v, ity)] + [(self.pick(t), t) for t in carried]
        self.cur.term = f"cf.br {succ(head.name, entry_vals)}"
        self.cur = head
        self.scope += head.args

        def test(value):
            a, b = (bound_v, value) if swap else (value, bound_v)
            return self.define("i1", f"comb.icmp {pred} {a}, {b} : {ity}")

        def latch_vals():
            nxt = self.define(ity, f"comb.add {iv}, {step_v} : {ity}")
            return [(nxt, ity)] + [(self.pick(t), t) for t in carried]

        if shape == "bottom":
            self.stmts(r.randrange(1, 4), depth + 1)
            vals = latch_vals()
            c = test(vals[0][0])
            edges = [succ(head.name, vals), exit_.name]
            if ntrue:
                edges.reverse()
            self.cur.term = f"cf.cond_br {c}, {edges[0]}, {edges[1]}"
        else:
            body = self.new_block()
            c = test(iv)
            edges = [body.name, exit_.name]
            if ntrue:
                edges.reverse()
            self.cur.term = f"cf.cond_br {c}, {edges[0]}, {edges[1]}"
            self.cur = body
            self.stmts(r.randrange(1, 4), depth + 1)
            if shape == "twoexit":
                cont = self.new_block()
                self.cur.term = f"cf.cond_br {self.pick('i1')}, {exit_.name}, {cont.name}"
                self.cur = cont
                self.stmts(r.randrange(0, 2), depth + 1)
            if shape == "twolatch":
                a = self.new_block()
                b = self.new_block()
                self.cur.term = f"cf.cond_br {self.pick('i1')}, {a.name}, {b.name}"
                mark = self.mark()
                for blk in (a, b):
                    self.cur = blk
                    self.cur.term = f"cf.br {succ(head.name, latch_vals())}"
                    self.restore(mark)
            else:
                self.cur.term = f"cf.br {succ(head.name, latch_vals())}"
        self.restore(start)
        self.scope += head.args
        self.blocks.remove(exit_)
        self.blocks.append(exit_)
        self.cur = exit_
        self.loop_depth -= 1


# Huge constant indices: all ones, 2^63, 2^32 and a bit, and 2^64 in 65 bits,
# beside small ones; the passes must read none of them as a small index.
HUGE_INDICES = [("-1", "i64"), ("-9223372036854775808", "i64"),
                ("9223372036854775807", "i64"), ("4294967295", "i64"),
                ("4294967296", "i64"), ("4294967300", "i64"),
                ("18446744073709551616", "i65"), ("4", "i64"), ("0", "i64")]


class Shapes:
    """Shapes that once cost quadratic time or memory or wrapped an index,
    appended to a module with their own random stream and value names, so
    that the rest of the module is what it would be without them: huge
    constant indices, nested counted loops, deep nesting of ifs and of
    scf.if, many processes driving one signal, and many one-bit drives of
    one signal. Each returns its lines, extra ports and outputs."""

    def __init__(self, rng, prefix, front_end):
        self.r = rng
        self.p = prefix
        self.front_end = front_end
        self.n = 0
        self.lines = []
        self.ports = []
        self.outs = []

    def val(self):
        self.n += 1
        return f"%{self.p}{self.n}"

    def emit(self, line):
        self.lines.append(line)

    def port(self, ty):
        name = self.val()
        self.ports.append((name, ty))
        return name

    def const(self, value, ty):
        name = self.val()
        self.emit(f"{name} = hw.constant {value} : {ty}")
        return name

    def eps(self):
        name = self.val()
        self.emit(f"{name} = vesk.constant_time #vesk.time<0ns, 0d, 1e>")
        return name

    def huge_indices(self):
        """Constant and dynamic slices far past the end of a signal, nested,
        probed and driven at module level and in a process."""
        r = self.r
        a = self.port("i8")
        t = self.eps()
        sig = self.val()
        self.emit(f"{sig} = vesk.sig {self.const(0, 'i8')} : i8")
        self.emit(f"vesk.drv {sig}, {a} after {t} : i8")
        for _ in range(r.randrange(1, 4)):
            value, ity = r.choice(HUGE_INDICES)
            idx = self.const(value, ity)
            part = self.val()
            self.emit(f"{part} = vesk.sig.extract {sig} from {idx} : "
                      f"(!vesk.ref<i8>, {ity}) -> !vesk.ref<i4>")
            if r.random() < 0.5:
                value, ity = r.choice(HUGE_INDICES)
                idx = self.const(value, ity)
                inner = self.val()
                self.emit(f"{inner} = vesk.sig.extract {part} from {idx} : "
                          f"(!vesk.ref<i4>, {ity}) -> !vesk.ref<i1>")
                part, width = inner, "i1"
            else:
                width = "i4"
            if r.random() < 0.4:
                bits = self.val()
                self.emit(f"{bits} = comb.extract {a} from 0 : (i8) -> {width}")
                self.emit(f"vesk.drv {part}, {bits} after {t} : {width}")
            else:
                out = self.val()
                self.emit(f"{out} = vesk.prb {part} : {width}")
                self.outs.append((out, width))
        # Dynamic indices as wide as the signal, nested: their sum may pass
        # the end although each one alone does not.
        i, j = self.port("i8"), self.port("i8")
        outer, inner = self.val(), self.val()
        self.emit(f"{outer} = vesk.sig.extract {sig} from {i} : (!vesk.ref<i8>, i8) -> !vesk.ref<i4>")
        self.emit(f"{inner} = vesk.sig.extract {outer} from {j} : (!vesk.ref<i4>, i8) -> !vesk.ref<i1>")
        out = self.val()
        self.emit(f"{out} = vesk.prb {inner} : i1")
        self.outs.append((out, "i1"))
        # The same in a process, for the passes that work inside bodies.
        value, ity = r.choice(HUGE_INDICES)
        res = self.val()
        idx, part, probe, d = self.val(), self.val(), self.val(), self.val()
        self.emit(f"""{res} = vesk.process -> i4 {{
  cf.br ^{self.p}body
^{self.p}body:
  {idx} = hw.constant {value} : {ity}
  {part} = vesk.sig.extract {sig} from {idx} : (!vesk.ref<i8>, {ity}) -> !vesk.ref<i4>
  {d} = comb.extract {a} from 4 : (i8) -> i4
  vesk.drv {part}, {d} after {t} : i4
  {probe} = vesk.prb {part} : i4
  vesk.wait yield ({probe} : i4), ({a} : i8), ^{self.p}body
}}""")
        self.outs.append((res, "i4"))

    def nested_loops(self):
        """Two or three nested counted loops in one combinational region,
        small enough to unroll, or far over the unrolling bound."""
        r = self.r
        a = self.port("i8")
        depth = r.choice([2, 2, 3])
        over = not self.front_end and r.random() < 0.3
        trips, ity = (1023, "i11") if over else (r.choice([2, 3, 4]), "i4")
        res = self.val()
        z, n, one = self.val(), self.val(), self.val()
        lines = [f"{z} = hw.constant 0 : {ity}", f"{n} = hw.constant {trips} : {ity}",
                 f"{one} = hw.constant 1 : {ity}",
                 f"cf.br ^{self.p}h0({z}, {a} : {ity}, i8)"]
        ivs, accs = [], []
        for k in range(depth):
            iv, acc, c = self.val(), self.val(), self.val()
            ivs.append(iv)
            accs.append(acc)
            nxt = f"^{self.p}h{k + 1}({z}, {acc} : {ity}, i8)" if k + 1 < depth else f"^{self.p}body"
            lines += [f"^{self.p}h{k}({iv}: {ity}, {acc}: i8):",
                      f"  {c} = comb.icmp ult {iv}, {n} : {ity}",
                      f"  cf.cond_br {c}, {nxt}, ^{self.p}x{k}"]
        x, lo, w, acc2, inn = self.val(), self.val(), self.val(), self.val(), self.val()
        lines += [f"^{self.p}body:",
                  f"  {x} = comb.xor {ivs[-1]}, {ivs[0]} : {ity}",
                  f"  {lo} = comb.extract {x} from 0 : ({ity}) -> i4",
                  f"  {w} = comb.concat {lo}, {lo} : i4, i4",
                  f"  {acc2} = comb.add {accs[-1]}, {w} : i8",
                  f"  {inn} = comb.add {ivs[-1]}, {one} : {ity}",
                  f"  cf.br ^{self.p}h{depth - 1}({inn}, {acc2} : {ity}, i8)"]
        # Leaving loop k steps loop k - 1 with what loop k accumulated.
        for k in range(depth - 1, 0, -1):
            step = self.val()
            lines += [f"^{self.p}x{k}:",
                      f"  {step} = comb.add {ivs[k - 1]}, {one} : {ity}",
                      f"  cf.br ^{self.p}h{k - 1}({step}, {accs[k]} : {ity}, i8)"]
        lines += [f"^{self.p}x0:", f"  vesk.yield {accs[0]} : i8"]
        self.emit(f"{res} = vesk.combinational -> i8 {{\n"
                  + "\n".join("  " + l for l in lines) + "\n}")
        self.outs.append((res, "i8"))

    def deep_nesting(self):
        """Ifs nested tens of levels deep whose joins pass a value up, in cf
        form or as scf.if, with a call at the bottom now and then."""
        r = self.r
        a, c = self.port("i8"), self.port("i1")
        depth = r.randrange(10, 120)
        res = self.val()
        if r.random() < 0.5:
            lines = [f"cf.cond_br {c}, ^{self.p}t1, ^{self.p}j1({a} : i8)"]
            vals = {0: a}
            for k in range(1, depth + 1):
                kv, xv = self.val(), self.val()
                vals[k] = xv
                lines += [f"^{self.p}t{k}:", f"  {kv} = hw.constant {k % 128} : i8",
                          f"  {xv} = comb.add {vals[k - 1]}, {kv} : i8",
                          f"  cf.cond_br {c}, ^{self.p}t{k + 1}, ^{self.p}j{k + 1}({xv} : i8)"
                          if k < depth else f"  cf.br ^{self.p}j{k}({xv} : i8)"]
            for k in range(depth, 0, -1):
                v, y = self.val(), self.val()
                lines += [f"^{self.p}j{k}({v}: i8):", f"  {y} = comb.xor {v}, {a} : i8",
                          f"  cf.br ^{self.p}j{k - 1}({y} : i8)" if k > 1 else f"  vesk.yield {y} : i8"]
        else:
            names = [self.val() for _ in range(depth)]
            lines = [f"{'  ' * i}{names[i]} = scf.if {c} -> i8 {{" for i in range(depth)]
            x = self.val()
            lines += [f"{'  ' * depth}{x} = comb.add {a}, {a} : i8", f"{'  ' * depth}scf.yield {x} : i8"]
            for i in range(depth - 1, -1, -1):
                w = self.val()
                ind = "  " * i
                lines += [f"{ind}}} else {{", f"{ind}  scf.yield {a} : i8", f"{ind}}}",
                          f"{ind}{w} = comb.xor {names[i]}, {a} : i8",
                          f"{ind}scf.yield {w} : i8" if i else f"{ind}vesk.yield {w} : i8"]
        self.emit(f"{res} = vesk.combinational -> i8 {{\n"
                  + "\n".join("  " + l for l in lines) + "\n}")
        self.outs.append((res, "i8"))

    def many_drivers(self):
        """Many processes that drive one signal, or one part of it each,
        when a condition holds."""
        r = self.r
        a, c = self.port("i8"), self.port("i1")
        t = self.eps()
        sig = self.val()
        self.emit(f"{sig} = vesk.sig {self.const(0, 'i8')} : i8")
        parts = r.random() < 0.5
        for k in range(r.randrange(8, 48)):
            v, kv = self.val(), self.val()
            lines = [f"cf.br ^{self.p}w{k}", f"^{self.p}w{k}:",
                     f"  vesk.wait ({c}, {a} : i1, i8), ^{self.p}c{k}",
                     f"^{self.p}c{k}:", f"  cf.cond_br {c}, ^{self.p}d{k}, ^{self.p}w{k}",
                     f"^{self.p}d{k}:", f"  {kv} = hw.constant {k % 256} : i8",
                     f"  {v} = comb.xor {a}, {kv} : i8"]
            if parts:
                idx, part, bit = self.val(), self.val(), self.val()
                lines += [f"  {idx} = hw.constant {k % 8} : i3",
                          f"  {part} = vesk.sig.extract {sig} from {idx} : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>",
                          f"  {bit} = comb.extract {v} from 0 : (i8) -> i1",
                          f"  vesk.drv {part}, {bit} after {t} : i1"]
            else:
                lines += [f"  vesk.drv {sig}, {v} after {t} : i8"]
            lines += [f"  cf.br ^{self.p}w{k}"]
            self.emit("vesk.process {\n" + "\n".join("  " + l for l in lines) + "\n}")
        out = self.val()
        self.emit(f"{out} = vesk.prb {sig} : i8")
        self.outs.append((out, "i8"))

    def bit_drives(self):
        """One-bit drives of every bit of a wide signal, in shuffled order,
        now and then one at a dynamic index or after a delta."""
        r = self.r
        width = r.randrange(9, 97)
        a = self.port("i8")
        t = self.eps()
        delta = self.val()
        self.emit(f"{delta} = vesk.constant_time #vesk.time<0ns, 1d, 0e>")
        ity = f"i{(width - 1).bit_length()}"
        sig = self.val()
        self.emit(f"{sig} = vesk.sig {self.const(0, f'i{width}')} : i{width}")
        bits = list(range(width))
        r.shuffle(bits)
        dynamic = r.random() < 0.2
        for n, k in enumerate(bits):
            if dynamic and n == 0:
                # A dynamic bit may land on any other: the signal stays.
                idx = self.port(ity)
            else:
                idx = self.const(k, ity)
            part, bit = self.val(), self.val()
            self.emit(f"{part} = vesk.sig.extract {sig} from {idx} : "
                      f"(!vesk.ref<i{width}>, {ity}) -> !vesk.ref<i1>")
            self.emit(f"{bit} = comb.extract {a} from {k % 8} : (i8) -> i1")
            after = delta if r.random() < 0.1 else t
            self.emit(f"vesk.drv {part}, {bit} after {after} : i1")
        out = self.val()
        self.emit(f"{out} = vesk.prb {sig} : i{width}")
        self.outs.append((out, f"i{width}"))


class Generator:
    def __init__(self, seed, past_end=0.0, front_end=False, shapes=0.0):
        self.rng = random.Random(seed)
        # Drawn apart from the module, so that a module with shapes added is
        # the module without them plus the shapes.
        self.shapes_rng = random.Random(f"shapes-{seed}")
        self.shapes = shapes
        self.past_end = past_end
        # Only what a front end writes, with outputs that show the state:
        # for the differential campaign (diff.py).
        self.front_end = front_end
        self.n = 0
        self.nb = 0
        self.consts = set()
        self.force_call = False

    def val(self):
        self.n += 1
        return f"%v{self.n}"

    def block(self):
        self.nb += 1
        return f"^bb{self.nb}"

    def time_attr(self):
        return self.rng.choice(["#vesk.time<0ns, 0d, 1e>", "#vesk.time<0ns, 1d, 0e>",
                                "#vesk.time<1ns, 0d, 0e>", "#vesk.time<0ns, 0d, 0e>",
                                "#vesk.time<2ns, 1d, 3e>"])

    @staticmethod
    def restype(res):
        if len(res) == 1:
            return res[0]
        return f"({', '.join(res)})"

    def projection(self, region, signals):
        """Emits a random projection of one of `signals` into `region`."""
        r = self.rng
        opts = [(s, t) for s, t in signals if t in (ARRAY, STRUCT, UNION, "i8", "i4")]
        if not opts:
            return None
        s, t = r.choice(opts)
        if t in ("i8", "i4"):
            w = r.choice([1, 2, 4] if t == "i8" else [1, 2])
            it = INDEX[t]
            idx = region.index(it, WIDTH[t] - w + 1)
            res = f"i{w}"
            name = region.define(f"!vesk.ref<{res}>",
                                 f"vesk.sig.extract {s} from {idx} : (!vesk.ref<{t}>, {it}) -> !vesk.ref<{res}>")
            return name, res
        if t == ARRAY:
            if r.random() < 0.7:
                idx = region.index("i2", 4)
                name = region.define("!vesk.ref<i8>", f"vesk.sig.array_get {s}[{idx}] : (!vesk.ref<{ARRAY}>, i2) -> !vesk.ref<i8>")
                return name, "i8"
            idx = region.index("i2", 3)
            name = region.define(f"!vesk.ref<{SLICE}>", f"vesk.sig.array_slice {s}[{idx}] : (!vesk.ref<{ARRAY}>, i2) -> !vesk.ref<{SLICE}>")
            return name, SLICE
        f = r.choice(["a", "b"])
        name = region.define(f"!vesk.ref<{'i1' if f == 'a' else 'i8'}>",
                             f'vesk.sig.struct_extract {s}["{f}"] : !vesk.ref<{t}>')
        return name, "i1" if f == "a" else "i8"

    # -- functions -----------------------------------------------------------
    def functions(self, index, recursive):
        r = self.rng
        self.callables = []
        out = []
        for k in range(r.randrange(0, 4)):
            name = f"f{index}_{k}"
            args = [r.choice(INT_TYPES + [ARRAY, STRUCT]) for _ in range(r.randrange(1, 4))]
            if r.random() < 0.2:
                args.append("!vesk.ref<i8>")
            res = [r.choice(INT_TYPES + [STRUCT]) for _ in range(r.choice([0, 1, 1, 1, 2]))]
            out.append(self.function(name, args, res))
            self.callables.append((name, args, res))
        if r.random() < 0.3:
            name = f"ext{index}"
            out.append(f"func.func private @{name}(i8) -> i8")
            self.callables.append((name, ["i8"], ["i8"]))
        if recursive:
            out += self.recursive(index)
        return out

    def function(self, name, args, res, self_call=None):
        params = [(self.val(), t) for t in args]
        reg = Region(self, "func", [(n, t) for n, t in params if not t.startswith("!vesk.ref")],
                     [(n, t[len("!vesk.ref<"):-1]) for n, t in params if t.startswith("!vesk.ref")])
        reg.stmts(self.rng.randrange(1, 6), 0)
        if self_call:
            # the recursion sits in a branch, as real recursive code would
            tb, mb = reg.new_block(), reg.new_block()
            reg.cur.term = f"cf.cond_br {reg.pick('i1')}, {tb.name}, {mb.name}"
            reg.cur = tb
            m = reg.mark()
            callee, cargs, cres = self_call
            ops = [reg.pick(t) for t in cargs]
            reg.multi(cres, f"func.call @{callee}({', '.join(ops)}) : ({', '.join(cargs)}) -> {self.restype(cres)}")
            reg.cur.term = f"cf.br {mb.name}"
            reg.restore(m)
            reg.cur = mb
        ys = [reg.pick(t) for t in res]
        reg.cur.term = f"return {', '.join(ys)} : {', '.join(res)}" if res else "return"
        sig = ", ".join(f"{n}: {t}" for n, t in params)
        rt = f" -> {self.restype(res)}" if res else ""
        return f"func.func @{name}({sig}){rt} {{\n{region_text(reg.blocks, 2)}\n}}"

    def recursive(self, index):
        r = self.rng
        saved = self.callables
        self.callables = []
        a, b = f"rec{index}_a", f"rec{index}_b"
        if r.random() < 0.5:
            fns = [self.function(a, ["i8"], ["i8"], self_call=(a, ["i8"], ["i8"]))]
        else:
            fns = [self.function(a, ["i8"], ["i8"], self_call=(b, ["i8"], ["i8"])),
                   self.function(b, ["i8"], ["i8"], self_call=(a, ["i8"], ["i8"]))]
        self.callables = saved + [(a, ["i8"], ["i8"])]
        self.force_call = True
        return fns

    # -- modules ---------------------------------------------------------------
    def module(self, name):
        r = self.rng
        ports = [(f"%p{i}", r.choice(SIGNAL_TYPES[:-1] + ["i2", "i3"])) for i in range(r.randrange(1, 6))]
        top = Region(self, "module", ports, [])
        self.ports = ports
        # epsilon, delta and 1ns, the delays front ends write
        self.times = [top.define("!vesk.time", f"vesk.constant_time {attr}")
                      for attr in ["#vesk.time<0ns, 0d, 1e>", "#vesk.time<0ns, 1d, 0e>",
                                   "#vesk.time<1ns, 0d, 0e>"]]
        sigs = []
        for i in range(r.randrange(2, 8)):
            t = r.choice(SIGNAL_TYPES)
            if t == "f32" or (self.front_end and r.random() < 0.85):
                # Front ends give signals constant initial values.
                init = top.const(t)
            else:
                init = top.pick(t, fresh=0.7)
            s = top.define(f"!vesk.ref<{t}>", f'vesk.sig name "s{i}" {init} : {t}'
                           if r.random() < 0.7 else f"vesk.sig {init} : {t}")
            sigs.append((s, t))
        top.signals = list(sigs)
        self.whole_signals = list(sigs)
        for _ in range(r.randrange(0, 4)):
            top.projection()
        # module-level drives and probes
        for _ in range(r.randrange(0, 5)):
            top.drive()
        for _ in range(r.randrange(0, 4)):
            top.probe()
        outer = top.scope  # values visible inside procedural regions
        for _ in range(r.randrange(1, 5)):
            kind = r.choice(["comb_proc", "comb_proc", "clocked", "clocked", "hoisted", "hoisted",
                             "multiwait", "machine", "machine", "halt",
                             "delay", "combinational", "combinational", "pure", "pure", "final",
                             "modcall", "modscf", "process"])
            getattr(self, "m_" + kind)(top, outer)
        if self.force_call:
            # make sure the recursion is reached from this module
            self.force_call = False
            res = self.callables[-1][2]
            reg = Region(self, "comb", [], top.signals, res, outer=top.scope)
            reg.call(self.callables[-1])
            reg.cur.term = f"vesk.yield {', '.join(reg.pick(t) for t in res)} : {', '.join(res)}"
            top.multi(res, f"vesk.combinational -> {', '.join(res)} {{\n{region_text(reg.blocks, 2)}\n}}")
        for _ in range(r.randrange(0, 3)):
            top.drive()
        outs = []
        for _ in range(r.randrange(0, 3)):
            t = r.choice(INT_TYPES + [STRUCT])
            outs.append((top.pick(t, fresh=0.05), t))
        if self.front_end:
            # Every signal the design keeps is an output, as it would be in
            # a testbench that watches them.
            for s, t in top.signals:
                if t != "f32":
                    outs.append((top.define(t, f"vesk.prb {s} : {t}"), t))
        for _ in range(r.randrange(0, 2)):
            top.probe()
        body = "\n".join("  " + line for op in top.cur.ops for line in op.split("\n"))
        if self.shapes and self.shapes_rng.random() < self.shapes:
            extra = Shapes(self.shapes_rng, f"z{name}_", self.front_end)
            for kind in self.shapes_rng.sample(
                    ["huge_indices", "nested_loops", "deep_nesting", "many_drivers", "bit_drives"],
                    self.shapes_rng.randrange(1, 3)):
                getattr(extra, kind)()
            body += "\n" + "\n".join("  " + line for op in extra.lines for line in op.split("\n"))
            ports = ports + extra.ports
            outs = outs + extra.outs
        pl = ", ".join(f"{n}: {t}" for n, t in ports)
        if outs:
            head = f"hw.module @{name}({pl}) -> ({', '.join(t for _, t in outs)}) {{"
            tail = f"  hw.output {', '.join(n for n, _ in outs)} : {', '.join(t for _, t in outs)}\n}}"
        else:
            head = f"hw.module @{name}({pl}) {{"
            tail = "}"
        return head + "\n" + body + "\n" + tail

    def results(self):
        return [self.rng.choice(INT_TYPES + [STRUCT]) for _ in range(self.rng.choice([0, 0, 1, 2]))]

    def proc(self, top, outer, results, body_fn, kind="process"):
        reg = Region(self, kind, [], top.signals, results, outer=outer)
        body_fn(reg)
        return region_text(reg.blocks, 2)

    def emit_proc(self, top, results, text, op="vesk.process"):
        head = op + (f" -> {', '.join(results)}" if results else "")
        top.multi(results, head + " {\n" + text + "\n}")

    def m_comb_proc(self, top, outer):
        """Combinational process: probe, compute, drive, wait on the probes."""
        r = self.rng
        res = self.results()

        def body(reg):
            loop = reg.branch_to_new_block()
            probes = [reg.probe() for _ in range(r.randrange(1, 4))]
            reg.kind = "comb"  # no waits inside the body
            reg.stmts(r.randrange(1, 6), 1)
            reg.kind = "process"
            parts = ""
            if res:
                parts = f"yield ({', '.join(reg.pick(t) for t in res)} : {', '.join(res)}), "
            obs = [(n, t) for n, t in reg.scope if not t.startswith("!")]
            if r.random() < 0.6:
                # everything it probed: the sensitivity process lowering wants
                obs = [(n, t) for n, t in obs if n in probes]
            else:
                obs = r.sample(obs, min(len(obs), r.randrange(0, 5)))
            if obs:
                parts += f"({', '.join(n for n, _ in obs)} : {', '.join(t for _, t in obs)}), "
            reg.cur.term = f"vesk.wait {parts}{loop.name}"
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_clocked(self, top, outer):
        """A register: edge detection, optional async reset and enable."""
        r = self.rng
        i1s = [s for s, t in top.signals if t == "i1"]
        targets = [(s, t) for s, t in top.signals]
        if not i1s or not targets:
            return self.m_comb_proc(top, outer)
        clk = r.choice(i1s)
        rst = r.choice(i1s) if r.random() < 0.5 else None
        en = r.choice(i1s) if r.random() < 0.5 else None
        rising = r.random() < 0.7
        low = r.random() < 0.5
        res = self.results() if r.random() < 0.2 else []
        qs = r.sample(targets, min(len(targets), r.randrange(1, 3)))

        def body(reg):
            wait_b, check, event = reg.new_block(), reg.new_block(), reg.new_block()
            reg.cur.term = f"cf.br {wait_b.name}"
            reg.cur = wait_b
            c0 = reg.define("i1", f"vesk.prb {clk} : i1")
            obs = [c0]
            if rst:
                r0 = reg.define("i1", f"vesk.prb {rst} : i1")
                obs.append(r0)
            y = ""
            if res:
                y = f"yield ({', '.join(reg.pick(t) for t in res)} : {', '.join(res)}), "
            reg.cur.term = f"vesk.wait {y}({', '.join(obs)} : {', '.join(['i1'] * len(obs))}), {check.name}"
            reg.cur = check
            c1 = reg.define("i1", f"vesk.prb {clk} : i1")
            true = reg.const("i1", 1)
            if rising:
                n = reg.define("i1", f"comb.xor {c0}, {true} : i1")
                edge = reg.define("i1", f"comb.and {n}, {c1} : i1")
            else:
                n = reg.define("i1", f"comb.xor {c1}, {true} : i1")
                edge = reg.define("i1", f"comb.and {c0}, {n} : i1")
            trig = edge
            if rst:
                r1 = reg.define("i1", f"vesk.prb {rst} : i1")
                trig = reg.reset_trigger(edge, r0, r1, low, true)
            reg.cur.term = f"cf.cond_br {trig}, {event.name}, {wait_b.name}"
            reg.cur = event
            if rst:
                rv = reg.define("i1", f"vesk.prb {rst} : i1")
                inr = reg.define("i1", f"comb.xor {rv}, {true} : i1") if low else rv
                rb, nb = reg.new_block(), reg.new_block()
                reg.cur.term = f"cf.cond_br {inr}, {rb.name}, {nb.name}"
                reg.cur = rb
                m = reg.mark()
                for q, t in qs:
                    reg.emit(f"vesk.drv {q}, {reg.pick(t)} after {self.times[1]} : {t}")
                reg.cur.term = f"cf.br {wait_b.name}"
                reg.restore(m)
                reg.cur = nb
            if en:
                ev = reg.define("i1", f"vesk.prb {en} : i1")
                lb = reg.new_block()
                reg.cur.term = f"cf.cond_br {ev}, {lb.name}, {wait_b.name}"
                reg.cur = lb
            reg.kind = "comb"
            reg.stmts(r.randrange(0, 4), 2)
            for q, t in qs:
                d = r.choice([self.times[1]] * 4 + self.times)
                e = f" if {reg.pick('i1')}" if r.random() < 0.15 else ""
                reg.emit(f"vesk.drv {q}, {reg.pick(t)} after {d}{e} : {t}")
            reg.cur.term = f"cf.br {wait_b.name}"
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_hoisted(self, top, outer):
        """A register in the form signal hoisting hands to register
        inference: probes outside, the old clock (and reset) passed to the
        wait's destination, and the value and enable of each drive yielded
        by the process and driven outside it. Variants that register
        inference must refuse come from random delays and extra code."""
        r = self.rng
        i1s = [s for s, t in top.signals if t == "i1"]
        targets = [(s, t) for s, t in top.signals if t != "f32"]
        if not i1s or not targets:
            return self.m_clocked(top, outer)
        clk = top.define("i1", f"vesk.prb {r.choice(i1s)} : i1")
        rst = top.define("i1", f"vesk.prb {r.choice(i1s)} : i1") if r.random() < 0.5 else None
        en = top.pick("i1") if r.random() < 0.5 else None
        for _ in range(r.randrange(0, 3)):
            top.probe()
        rising, low, rst_first = r.random() < 0.7, r.random() < 0.5, r.random() < 0.3
        qs = r.sample(targets, min(len(targets), r.randrange(1, 3)))
        res = [t for _, t in qs for t in (t, "i1")]

        def body(reg):
            reg.kind = "comb"
            reg.pure = r.random() < 0.7
            reg.counted = True
            zeros = [reg.pick(t) for _, t in qs]
            false, true = reg.const("i1", 0), reg.const("i1", 1)
            idle = [(v, t) for v, (_, t) in zip(zeros, qs) for v, t in ((v, t), (false, "i1"))]
            wait_b = reg.new_block([(self.val(), t) for t in res])
            obs = [clk] + ([rst] if rst else [])
            if rst_first:
                obs.reverse()
            check = reg.new_block([(self.val(), "i1") for _ in obs])
            event = reg.new_block()
            reg.cur.term = f"cf.br {succ(wait_b.name, idle)}"
            reg.cur = wait_b
            ys = ", ".join(n for n, _ in wait_b.args)
            o = f"({', '.join(obs)} : {', '.join(['i1'] * len(obs))})"
            delay = f"delay {self.times[2]}, " if r.random() < 0.05 else ""
            reg.cur.term = f"vesk.wait yield ({ys} : {', '.join(res)}), {delay}{o}, {check.name}{o}"
            reg.cur = check
            old = dict(zip(obs, [n for n, _ in check.args]))
            c0 = old[clk]
            if rising:
                n = reg.define("i1", f"comb.xor {c0}, {true} : i1")
                edge = reg.define("i1", f"comb.and {n}, {clk} : i1")
            else:
                n = reg.define("i1", f"comb.xor {clk}, {true} : i1")
                edge = reg.define("i1", f"comb.and {c0}, {n} : i1")
            trig = edge
            if rst:
                trig = reg.reset_trigger(edge, old[rst], rst, low, true)
            reg.cur.term = f"cf.cond_br {trig}, {event.name}, {succ(wait_b.name, idle)}"
            reg.cur = event
            if rst:
                inr = reg.define("i1", f"comb.xor {rst}, {true} : i1") if low else rst
                rb, nb = reg.new_block(), reg.new_block()
                reg.cur.term = f"cf.cond_br {inr}, {rb.name}, {nb.name}"
                reg.cur = rb
                m = reg.mark()
                rv = [(reg.pick(t, fresh=0.6), t) for _, t in qs]
                vals = [(v, t) for v, t in rv for v, t in ((v, t), (true, "i1"))]
                reg.cur.term = f"cf.br {succ(wait_b.name, vals)}"
                reg.restore(m)
                reg.cur = nb
            if en:
                lb = reg.new_block()
                reg.cur.term = f"cf.cond_br {en}, {lb.name}, {succ(wait_b.name, idle)}"
                reg.cur = lb
            reg.stmts(r.randrange(0, 4), 2)
            vals = []
            for _, t in qs:
                e = true if r.random() < 0.9 else reg.pick("i1")
                vals += [(reg.pick(t), t), (e, "i1")]
            reg.cur.term = f"cf.br {succ(wait_b.name, vals)}"
        text = self.proc(top, outer, res, body)
        name = self.val()
        top.emit(f"{name}:{len(res)} = vesk.process -> {', '.join(res)} {{\n{text}\n}}")
        for k, (q, t) in enumerate(qs):
            d = self.times[1] if r.random() < 0.9 else r.choice(self.times)
            top.emit(f"vesk.drv {q}, {name}#{2 * k} after {d} if {name}#{2 * k + 1} : {t}")

    def m_machine(self, top, outer):
        """A state machine as straight-line code: several waits on one clock
        edge, each step computing and driving, values of earlier steps used
        in later ones, a step that may wait again on an input (`while
        (!start) @(posedge clk);`), optionally an asynchronous reset back to
        the first step."""
        r = self.rng
        targets = [(s, t) for s, t in self.whole_signals if t != "f32"]
        if not targets:
            return self.m_clocked(top, outer)

        # The clock and the reset come from ports of their own, copied into
        # signals as front ends do; the steps only compute between their
        # probes and drives.
        def port_signal(name):
            port = f"%{name}{len(self.ports)}"
            self.ports.append((port, "i1"))
            sig = top.define("!vesk.ref<i1>",
                             f'vesk.sig name "{name}" {top.const("i1", 0)} : i1')
            top.emit(f"vesk.drv {sig}, {port} after {self.times[0]} : i1")
            return sig
        clk = port_signal("clk")
        rst = port_signal("rst") if r.random() < 0.4 else None
        rising = r.random() < 0.7
        low = r.random() < 0.5
        steps = r.randrange(2, 5)
        qs = r.sample(targets, min(len(targets), r.randrange(1, 3)))
        inputs = [(s, t) for s, t in top.signals if (s, t) not in qs]

        def body(reg):
            waits = [reg.new_block() for _ in range(steps)]
            reset_b = reg.new_block() if rst else None
            reg.cur.term = f"cf.br {waits[0].name}"
            m = reg.mark()
            for k, wait_b in enumerate(waits):
                check, event = reg.new_block(), reg.new_block()
                reg.cur = wait_b
                c0 = reg.define("i1", f"vesk.prb {clk} : i1")
                obs = [c0]
                if rst:
                    r0 = reg.define("i1", f"vesk.prb {rst} : i1")
                    obs.append(r0)
                reg.cur.term = f"vesk.wait ({', '.join(obs)} : {', '.join(['i1'] * len(obs))}), {check.name}"
                reg.cur = check
                c1 = reg.define("i1", f"vesk.prb {clk} : i1")
                true = reg.const("i1", 1)
                if rising:
                    n = reg.define("i1", f"comb.xor {c0}, {true} : i1")
                    trig = reg.define("i1", f"comb.and {n}, {c1} : i1")
                else:
                    n = reg.define("i1", f"comb.xor {c1}, {true} : i1")
                    trig = reg.define("i1", f"comb.and {c0}, {n} : i1")
                if rst:
                    r1 = reg.define("i1", f"vesk.prb {rst} : i1")
                    trig = reg.reset_trigger(trig, r0, r1, low, true)
                reg.cur.term = f"cf.cond_br {trig}, {event.name}, {wait_b.name}"
                reg.cur = event
                if rst:
                    rv = reg.define("i1", f"vesk.prb {rst} : i1")
                    inr = reg.define("i1", f"comb.xor {rv}, {true} : i1") if low else rv
                    step = reg.new_block()
                    reg.cur.term = f"cf.cond_br {inr}, {reset_b.name}, {step.name}"
                    reg.cur = step
                reg.kind, reg.counted, reg.pure = "comb", True, True
                for s_, t_ in r.sample(inputs, min(len(inputs), r.randrange(0, 3))):
                    reg.define(t_, f"vesk.prb {s_} : {t_}")
                reg.stmts(r.randrange(0, 4), 2)
                for q, t in qs:
                    if r.random() < 0.7:
                        reg.emit(f"vesk.drv {q}, {reg.pick(t)} after {self.times[1]} : {t}")
                nxt = waits[(k + 1) % steps].name
                starts = [s for s, t in inputs if t == "i1" and s not in (clk, rst)]
                if starts and r.random() < 0.25:
                    go = reg.define("i1", f"vesk.prb {r.choice(starts)} : i1")
                    reg.cur.term = f"cf.cond_br {go}, {nxt}, {wait_b.name}"
                else:
                    reg.cur.term = f"cf.br {nxt}"
                reg.kind, reg.pure = "process", False
            reg.restore(m)
            if rst:
                reg.cur = reset_b
                for q, t in qs:
                    reg.emit(f"vesk.drv {q}, {reg.const(t)} after {self.times[1]} : {t}")
                reg.cur.term = f"cf.br {waits[0].name}"
        self.emit_proc(top, [], self.proc(top, outer, [], body))

    def m_multiwait(self, top, outer):
        """Random code with several waits; values live across them."""
        r = self.rng
        res = self.results()

        def body(reg):
            loop = reg.branch_to_new_block()
            reg.stmts(r.randrange(2, 8), 0)
            reg.wait(reg.new_block(reg.rand_args()))
            reg.stmts(r.randrange(0, 4), 0)
            if r.random() < 0.3:
                reg.halt(res)
            else:
                reg.wait(loop, back=True)
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_process(self, top, outer):
        """Fully random process body starting in its entry block."""
        r = self.rng
        res = self.results()

        def body(reg):
            reg.stmts(r.randrange(1, 8), 0)
            if r.random() < 0.4:
                reg.halt(res)
            else:
                reg.wait(reg.new_block(reg.rand_args()))
                reg.stmts(r.randrange(0, 3), 0)
                reg.halt(res)
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_halt(self, top, outer):
        r = self.rng
        res = self.results()

        def body(reg):
            reg.kind = "comb"
            reg.stmts(r.randrange(0, 5), 1)
            reg.kind = "process"
            reg.halt(res)
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_delay(self, top, outer):
        """A clock generator style process: waits on a delay only."""
        r = self.rng
        res = self.results()

        def body(reg):
            loop = reg.branch_to_new_block()
            reg.kind = "comb"
            reg.stmts(r.randrange(1, 4), 1)
            reg.kind = "process"
            y = f"yield ({', '.join(reg.pick(t) for t in res)} : {', '.join(res)}), " if res else ""
            period = self.times[2] if self.front_end else r.choice(self.times)
            reg.cur.term = f"vesk.wait {y}delay {period}, {loop.name}"
        self.emit_proc(top, res, self.proc(top, outer, res, body))

    def m_combinational(self, top, outer):
        r = self.rng
        res = [r.choice(VALUE_TYPES) for _ in range(r.choice([0, 1, 1, 2]))]

        def body(reg):
            reg.stmts(r.randrange(1, 8), 0)
            if r.random() < 0.25:
                a, b = reg.new_block(), reg.new_block()
                reg.cur.term = f"cf.cond_br {reg.pick('i1')}, {a.name}, {b.name}"
                m = reg.mark()
                for blk in (a, b):
                    reg.restore(m)
                    reg.cur = blk
                    reg.stmts(r.randrange(0, 2), 2)
                    reg.cur.term = f"vesk.yield {', '.join(reg.pick(t) for t in res)} : {', '.join(res)}" if res else "vesk.yield"
            else:
                reg.cur.term = f"vesk.yield {', '.join(reg.pick(t) for t in res)} : {', '.join(res)}" if res else "vesk.yield"
        self.emit_proc(top, res, self.proc(top, outer, res, body, kind="comb"), op="vesk.combinational")

    def m_pure(self, top, outer):
        """Side-effect-free combinational code with branches and counted
        loops: what loop unrolling and control-flow removal take."""
        r = self.rng
        res = [r.choice(VALUE_TYPES) for _ in range(r.choice([1, 1, 2]))]

        def body(reg):
            reg.pure = True
            reg.counted = True
            for _ in range(r.randrange(1, 4)):
                reg.stmt(1) if r.random() < 0.5 else getattr(reg, r.choice(["s_if", "s_loop", "s_op"]))(1)
            reg.cur.term = f"vesk.yield {', '.join(reg.pick(t) for t in res)} : {', '.join(res)}"
        self.emit_proc(top, res, self.proc(top, outer, res, body, kind="comb"), op="vesk.combinational")

    def m_final(self, top, outer):
        r = self.rng

        def body(reg):
            reg.stmts(r.randrange(1, 5), 1)
            reg.cur.term = "vesk.halt"
        text = self.proc(top, outer, [], body, kind="final")
        top.emit("vesk.final {\n" + text + "\n}")

    def m_modcall(self, top, outer):
        if not self.callables:
            return self.m_modscf(top, outer)
        top.kind = "module"
        top.call()

    def m_modscf(self, top, outer):
        top.kind = "modscf"
        top.s_scfif(1)
        top.kind = "module"

    def chunk(self, index, recursive=False):
        fns = self.functions(index, recursive)
        mods = [self.module(f"m{index}_{k}") for k in range(self.rng.choice([1, 1, 1, 2]))]
        return "\n".join(fns + mods) + "\n"


def generate(seed, count, start=0, recursive_every=10, past_end=0.0, front_end=False,
             shapes=SHAPES_SHARE):
    """Returns a list of (bucket, text) of modules start..start+count-1 of
    the campaign `seed`; module i depends only on (seed, i, past_end,
    shapes). `past_end` is the share of constant indices placed past the
    end of what they index; `front_end` keeps to what front ends write and
    makes every signal an output; `shapes` is the share of modules that get
    one or two of the `Shapes` appended."""
    out = []
    for i in range(start, start + count):
        g = Generator(seed * 1000003 + i, past_end, front_end, shapes)
        rec = recursive_every and g.rng.randrange(recursive_every) == 0
        out.append(("recursive" if rec else "valid", g.chunk(i, recursive=rec)))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=10)
    ap.add_argument("--past-end", type=float, default=0.1,
                    help="share of constant indices past the end (0 for none)")
    ap.add_argument("--shapes", type=float, default=SHAPES_SHARE,
                    help="share of modules with adversarial shapes appended (0 for none)")
    ap.add_argument("--out", default="-")
    args = ap.parse_args()
    text = "\n// -----\n\n".join(t for _, t in generate(args.seed, args.count, past_end=args.past_end,
                                                          shapes=args.shapes))
    if args.out == "-":
        print(text)
    else:
        with open(args.out, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
