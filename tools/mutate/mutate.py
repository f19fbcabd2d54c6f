#!/usr/bin/env python3
"""Mutation run over translated units: do the tests notice a wrong instruction?

For each unit named, draws COUNT one-instruction mutations of the unit's
listings (dorvex-mutate-pick: an immediate changed, a branch condition changed,
a store address changed, two adjacent stores swapped, a flag-setting
instruction replaced by another of the same length; each checked with the
translator, draws it rejects are skipped and said so). Each mutation is applied
to a copy of guest/ in a build tree of its own, the generated code is made
again from it, the changed units are recompiled (at -O0) and the translated
tests that build their images from guest/ are rerun (each relinked just
before it runs), stopping at the first failure. A mutation is caught when a test fails (or crashes or hangs), else it
survives. Prints a table per unit and the survivors.

    taskset -c 0-5 tools/mutate/mutate.py bank00_high --count 40 [--seed N] [--jobs 4]
    tools/mutate/mutate.py bank00_main --count 0 --mutation scene_setup.sm83:1D67='cp $0B'

Build trees live under build/mutate/ (one per worker, kept between runs so that
only the mutated unit is recompiled). It runs outside CI: it is slow by nature.
"""

import argparse
import filecmp
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Translated tests that cannot notice a listing mutation: the comparison of
# generated/ with guest/ (it fails on every mutation by design), the rules
# test (it reruns the other tests with every routine forced off), and the
# tests over the translator itself, its fixtures and the public test ROMs,
# which never read guest/.
DEFAULT_EXCLUDE = (r"^translated_(regenerate|rules|translator|templates|deep_chain|routines)_test$|"
                   r"_translated_test$")

CONFIGURE = ["-G", "Ninja", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache", "-DCMAKE_C_COMPILER_LAUNCHER=ccache",
             "-DDORVEX_BUILD_SHELL=OFF", "-DDORVEX_BUILD_BENCH=OFF", "-DCMAKE_BUILD_TYPE=Debug",
             "-DCMAKE_CXX_FLAGS_DEBUG=-O1", "-DCMAKE_C_FLAGS_DEBUG=-O1",
             # the translated units, recompiled for every mutation
             "-DDORVEX_TRANSLATED_OPTIMIZE=-O0"]

print_lock = threading.Lock()


def say(*parts):
    with print_lock:
        print(*parts, flush=True)


def run(cmd, **kw):
    return subprocess.run([str(c) for c in cmd], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace", **kw)


def must(cmd, what, **kw):
    r = run(cmd, **kw)
    if r.returncode != 0:
        sys.exit(f"mutate: {what} failed:\n{r.stdout[-4000:]}")
    return r.stdout


def sync_tree(src, dst):
    """Makes dst hold src's files, rewriting only those that differ (so that
    an unchanged file keeps its time and is not recompiled)."""
    dst.mkdir(parents=True, exist_ok=True)
    wanted = set()
    for f in src.rglob("*"):
        rel = f.relative_to(src)
        wanted.add(rel)
        out = dst / rel
        if f.is_dir():
            out.mkdir(parents=True, exist_ok=True)
        elif not out.exists() or not filecmp.cmp(f, out, shallow=False):
            shutil.copyfile(f, out)  # a new time: the build sees the change
    for f in sorted(dst.rglob("*"), reverse=True):
        if f.relative_to(dst) not in wanted:
            shutil.rmtree(f) if f.is_dir() else f.unlink()


def configure(src, build):
    if not (build / "build.ninja").exists():
        must(["cmake", "-S", src, "-B", build] + CONFIGURE, f"configuring {build}")


class Worker:
    """A build tree over a source tree of its own: symbolic links to this
    checkout, with copies of guest/ and generated/ that the mutations edit."""

    def __init__(self, work, index, tests):
        self.dir = work / f"w{index}"
        self.src = self.dir / "src"
        self.build = self.dir / "build"
        self.out = self.dir / "generated-new"
        self.tests = tests

    def set_up(self, translator):
        self.src.mkdir(parents=True, exist_ok=True)
        for entry in ROOT.iterdir():
            if entry.name in (".git", "build", "guest", "generated"):
                continue
            link = self.src / entry.name
            if not link.is_symlink():
                link.symlink_to(entry)
        self.restore()
        configure(self.src, self.build)
        self.translator = translator

    def restore(self):
        sync_tree(ROOT / "guest", self.src / "guest")
        sync_tree(ROOT / "generated", self.src / "generated")

    def compile(self, tests=None):
        return run(["ninja", "-C", self.build, "-j1"] + (self.tests if tests is None else tests))

    def apply(self, m):
        """The mutation in this tree's guest/ and generated/; returns why it
        could not be made, or ""."""
        path = self.src / "guest" / m["file"]
        lines = (ROOT / "guest" / m["file"]).read_text().split("\n")
        for e in m["edits"]:
            lines[e["line"] - 1] = e["text"]
        path.write_text("\n".join(lines))
        shutil.rmtree(self.out, ignore_errors=True)
        r = run([self.translator, "--listings", self.src / "guest", "--out", self.out])
        if r.returncode != 0:
            return "the translator rejects it: " + r.stdout.strip()
        changed = [f.name for f in self.out.iterdir() if not filecmp.cmp(f, self.src / "generated" / f.name, shallow=False)]
        if not any(f.endswith(".cpp") and f not in ("regions.cpp", "dispatchers.cpp") for f in changed):
            return "no translated unit changed"
        for f in changed:
            shutil.copyfile(self.out / f, self.src / "generated" / f)
        return ""


def run_test(executable, timeout):
    """Runs one test executable, stopping at its first failure. Returns
    (failed, what, detail): the failing case, crash or hang, and the first
    lines of its message."""
    env = {k: v for k, v in os.environ.items() if k != "DORVEX_FORCE_SPANS_OFF"}
    # A test's trace may print raw bytes: they must not stop the worker.
    p = subprocess.Popen([str(executable), "--gtest_fail_fast"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True, errors="replace", env=env, start_new_session=True)
    try:
        out, _ = p.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.communicate()
        return True, f"hangs (killed after {timeout:.0f} s)", ""
    if p.returncode == 0:
        return False, "", ""
    lines = out.splitlines()
    first = next((k for k, l in enumerate(lines) if "Failure" in l or "error:" in l), None)
    detail = "\n".join(lines[first:first + 12]) if first is not None else "\n".join(lines[-12:])
    failed = re.findall(r"^\[  FAILED  \] (\S+?)(?:,|$| \()", out, re.M)
    if failed:
        return True, failed[0], detail
    running = re.findall(r"^\[ RUN      \] (\S+)", out, re.M)
    where = running[-1] if running else "start-up"
    return True, f"{where} ends with status {p.returncode}", detail


class Tests:
    """The test executables, in the order to try them: those that caught
    most mutations of the unit so far first, then the quickest."""

    def __init__(self, names, seconds):
        self.names = names
        self.seconds = seconds
        self.catches = {}
        self.lock = threading.Lock()

    def order(self, unit):
        with self.lock:
            c = self.catches.get(unit, {})
            return sorted(self.names, key=lambda n: (-c.get(n, 0), self.seconds[n]))

    def caught(self, unit, name):
        with self.lock:
            c = self.catches.setdefault(unit, {})
            c[name] = c.get(name, 0) + 1

    def timeout(self, name):
        return max(30.0, 10 * self.seconds[name])


def mutate_one(worker, tests, m):
    start = time.time()
    result = {"status": "", "test": "", "case": "", "note": ""}
    try:
        why = worker.apply(m)
        if why:
            result.update(status="not made", note=why)
            return result
        # Each test is relinked just before it runs: a mutation caught by
        # the first tests tried costs those links only, not all of them.
        for name in tests.order(m["unit"]):
            built = worker.compile([name])
            if built.returncode != 0:
                result.update(status="build failed", note=built.stdout[-2000:])
                return result
            failed, what, detail = run_test(worker.build / "tests" / name, tests.timeout(name))
            if failed:
                tests.caught(m["unit"], name)
                result.update(status="caught", test=name, case=what, detail=detail)
                return result
        result["status"] = "survived"
        return result
    finally:
        worker.restore()
        result["seconds"] = round(time.time() - start, 1)


def describe(m):
    return f"{m['file']}:{m['line']} {m['addr']} {m['kind']}: {m['before']} -> {m['after']}"


def table(units, results):
    lines = ["| unit | run | caught | survived | not run |", "| --- | ---: | ---: | ---: | ---: |"]
    for u in units:
        rs = [r for m, r in results if m["unit"] == u]
        n = lambda s: sum(1 for r in rs if r["status"] == s)
        ran = n("caught") + n("survived")
        lines.append(f"| {u} | {ran} | {n('caught')} | {n('survived')} | {len(rs) - ran} |")
    return "\n".join(lines)


def report(units, seed, results, skipped):
    out = [f"# Mutation run (seed {seed})", "", table(units, results), ""]
    for u in units:
        rs = [(m, r) for m, r in results if m["unit"] == u]
        out += [f"## {u}", ""]
        surv = [m for m, r in rs if r["status"] == "survived"]
        out += ["Survivors:" if surv else "No survivors."] + [f"- {describe(m)}" for m in surv] + [""]
        out += ["| # | mutation | result | test |", "| ---: | --- | --- | --- |"]
        for m, r in rs:
            test = f"{r['test']} ({r['case']})" if r["test"] else r["note"].splitlines()[0] if r["note"] else ""
            out.append(f"| {m['id']} | {describe(m).replace('|', '/')} | {r['status']} | {test.replace('|', '/')} |")
        if skipped.get(u):
            out += ["", "Draws the translator rejected:"] + [f"- {s}" for s in skipped[u]]
        out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("units", nargs="+", help="units of guest/ (bank00_main, bank02_low, ...)")
    ap.add_argument("--count", type=int, default=40, help="random mutations per unit (default 40)")
    ap.add_argument("--seed", type=int, help="seed of the draws (default: a random one, printed)")
    ap.add_argument("--jobs", type=int, default=4, help="mutations run side by side, one build tree each (default 4)")
    ap.add_argument("--mutation", action="append", default=[], metavar="FILE:ADDR=TEXT",
                    help="a given mutation as well: TEXT in place of the instruction at ADDR of the listing FILE")
    ap.add_argument("--files", nargs="+", metavar="FILE",
                    help="draw only in these listings of the units (paths under guest/, e.g. bank01/walking.sm83)")
    ap.add_argument("--exclude", default=DEFAULT_EXCLUDE, help="regular expression of test executables not run")
    ap.add_argument("--work", type=Path, default=ROOT / "build" / "mutate", help="folder of the build trees")
    ap.add_argument("--report", type=Path, help="also write the tables and every result as Markdown here")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 2**31)
    say(f"seed {seed}")
    work = args.work.resolve()

    # The translator and the picker, built from this checkout.
    tools = work / "tools"
    configure(ROOT, tools)
    must(["ninja", "-C", tools, "-j4", "dorvex-translate", "dorvex-mutate-pick"], "building the tools")
    translator = tools / "tools" / "translator" / "dorvex-translate"
    picker = tools / "tools" / "mutate" / "dorvex-mutate-pick"
    fresh = work / "generated-check"
    shutil.rmtree(fresh, ignore_errors=True)
    must([translator, "--listings", ROOT / "guest", "--out", fresh], "translating guest/")
    if filecmp.dircmp(fresh, ROOT / "generated").diff_files or set(os.listdir(fresh)) != set(os.listdir(ROOT / "generated")):
        sys.exit("mutate: generated/ is not the translation of guest/; regenerate it first")

    # The draws.
    known = must([picker, "--listings", ROOT / "guest", "--units"], "listing the units").split()
    for u in args.units:
        if u not in known:
            sys.exit(f"mutate: no unit {u} (the listings name {', '.join(known)})")
    mutations, skipped = [], {}
    scratch = work / "pick-scratch"
    if args.mutation:
        cmd = [picker, "--listings", ROOT / "guest", "--scratch", scratch]
        for g in args.mutation:
            cmd += ["--mutation", g]
        mutations += [json.loads(l) for l in must(cmd, "checking the given mutations").splitlines() if l.strip()]
    for u in args.units:
        if args.count <= 0:
            continue
        files = [a for f in (args.files or []) for a in ("--file", f)]
        r = subprocess.run([str(picker), "--listings", str(ROOT / "guest"), "--scratch", str(scratch), "--unit", u,
                            "--count", str(args.count), "--seed", str(seed)] + files, capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit(f"mutate: drawing mutations of {u} failed:\n{r.stderr}")
        for line in r.stderr.splitlines():
            say(f"{u}: {line}")
            if line.startswith("skipped "):
                skipped.setdefault(u, []).append(line[len("skipped "):])
        mutations += [json.loads(l) for l in r.stdout.splitlines() if l.strip()]
    units = list(dict.fromkeys(args.units + [m["unit"] for m in mutations]))
    for i, m in enumerate(mutations, 1):
        m["id"] = i

    # The build trees, and the tests as they pass before any mutation.
    jobs = max(1, min(args.jobs, len(mutations))) if mutations else 1
    workers = [Worker(work, i, []) for i in range(jobs)]
    say(f"setting up {jobs} build tree(s) in {work}")
    for w in workers:
        w.set_up(translator)
    targets = must(["ninja", "-C", workers[0].build, "-t", "targets", "all"], "listing targets")
    names = sorted(set(re.findall(r"^tests/(translated_\w+_test):", targets, re.M)))
    names = [n for n in names if not re.search(args.exclude, n)]
    for w in workers:
        w.tests = names
    errors = []
    threads = [threading.Thread(target=lambda w=w: errors.append(w.compile())) for w in workers]
    [t.start() for t in threads]
    [t.join() for t in threads]
    for e in errors:
        if e.returncode != 0:
            sys.exit(f"mutate: building the unmutated tests failed:\n{e.stdout[-4000:]}")
    seconds = {}
    for n in names:
        t0 = time.time()
        failed, what, _ = run_test(workers[0].build / "tests" / n, 600)
        seconds[n] = time.time() - t0
        if failed:
            sys.exit(f"mutate: {n} fails before any mutation ({what}); mend it first")
    say(f"{len(names)} test executables pass unmutated in {sum(seconds.values()):.0f} s: {' '.join(names)}")

    # The runs.
    tests = Tests(names, seconds)
    results = [None] * len(mutations)
    lock = threading.Lock()
    pending = list(range(len(mutations)))
    done = [0]

    def work_loop(w):
        while True:
            with lock:
                if not pending:
                    return
                i = pending.pop(0)
            m = mutations[i]
            try:
                r = mutate_one(w, tests, m)
            except Exception as e:  # the run goes on and the table says so
                r = {"status": "tool error", "test": "", "case": "", "note": f"{type(e).__name__}: {e}", "seconds": 0}
            results[i] = r
            with lock:
                done[0] += 1
                k = done[0]
            by = f" by {r['test']} ({r['case']})" if r["test"] else f": {r['note'].splitlines()[0]}" if r["note"] else ""
            say(f"[{k}/{len(mutations)}] {m['unit']} {describe(m)}: {r['status']}{by} [{r['seconds']} s]")

    threads = [threading.Thread(target=work_loop, args=(w,)) for w in workers]
    [t.start() for t in threads]
    [t.join() for t in threads]

    pairs = list(zip(mutations, results))
    say("")
    say(table(units, pairs))
    for u in units:
        surv = [m for m, r in pairs if m["unit"] == u and r["status"] == "survived"]
        if surv:
            say(f"\n{u} survivors:")
            for m in surv:
                say(f"  {describe(m)}")
    if args.report:
        args.report.write_text(report(units, seed, pairs, skipped))
        say(f"\nreport: {args.report}")
    (work / f"results-{seed}.json").write_text(json.dumps([{"mutation": m, "result": r} for m, r in pairs], indent=1))


if __name__ == "__main__":
    main()
