#!/usr/bin/env python3
"""Plays whole games on many seeds, a few side by side, and prints the spread of each milestone.

For each milestone: the earliest, median and latest play time over the seeds; for each planet, the lowest ratio of what
the mines earned in the hour after it opened to the hour before; the longest waits; and every seed that failed.
"""

import argparse
import concurrent.futures
import os
import pathlib
import re
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
LINE = re.compile(r"^\s*(\d+)h (\d\d)m (\d\d)s  (.*)$")
INCOME = re.compile(r"planet (\d): the mines yielded (\S+) gold a minute in the hour before it opened, (\S+) in the hour")
WAIT = re.compile(r"^\s+(\d+)h (\d\d)m (\d\d)s  from\s+(\d+)h (\d\d)m (\d\d)s$")
MILESTONES = ["lesson 1", "floor 50 of the first planet"] + [f"planet {n}" for n in range(2, 9)]
MILESTONES += ["laboratory", "refinery", "quest step 28"]
NAMES = {"lesson 1": "selling lesson", "quest step 28": "the end"}


def seconds(h, m, s):
    return int(h) * 3600 + int(m) * 60 + int(s)


def play_time(total):
    total = int(total)
    return f"{total // 3600:3}h {total // 60 % 60:02}m {total % 60:02}s"


# The saves are written at every purchase; memory spares the disk.
SAVES = {"TMPDIR": "/dev/shm"} if os.path.isdir("/dev/shm") else {}


def play(program, seed, extra):
    done = subprocess.run([program, "--seed", str(seed), *extra], capture_output=True, text=True,
                          env={**os.environ, **SAVES})
    return seed, done.returncode, done.stdout + done.stderr


def parse(output):
    found = {"times": {}, "ratios": {}, "waits": {"early": 0, "late": 0}, "faults": []}
    part = None
    for line in output.splitlines():
        if line.startswith("longest waits"):
            part = "early"
        elif line.startswith("and later"):
            part = "late"
        elif "faults of the balance" in line:
            part = "faults"
        elif part in ("early", "late") and (wait := WAIT.match(line)):
            found["waits"][part] = max(found["waits"][part], seconds(*wait.groups()[:3]))
        elif part == "faults" and line.startswith("  "):
            found["faults"].append(line.strip())
        elif match := LINE.match(line):
            what = match.group(4)
            found["times"].setdefault(what, seconds(*match.groups()[:3]))
            if income := INCOME.match(what):
                planet, before, after = income.groups()
                found["ratios"][int(planet)] = float(after) / float(before) if float(before) > 0 else float("inf")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default=str(ROOT / "build/release/gravensole-playthrough"))
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3, help="games played side by side")
    parser.add_argument("--keep", type=pathlib.Path, help="a directory for each seed's whole output")
    parser.add_argument("extra", nargs="*", help="further options of the play-through, after --")
    arguments = parser.parse_args()

    seeds = range(arguments.first_seed, arguments.first_seed + arguments.seeds)
    games = {}
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for seed, code, output in pool.map(lambda s: play(arguments.program, s, arguments.extra), seeds):
            games[seed] = (code, parse(output))
            if arguments.keep:
                arguments.keep.mkdir(parents=True, exist_ok=True)
                (arguments.keep / f"seed-{seed}.txt").write_text(output)
            print(f"seed {seed}: exit {code}", file=sys.stderr, flush=True)

    print(f"{len(games)} seeds, {seeds.start} to {seeds.stop - 1}")
    print(f"{'milestone':30} {'earliest':>12} {'median':>12} {'latest':>12}  seeds")
    for milestone in MILESTONES:
        times = [found["times"][milestone] for _, found in games.values() if milestone in found["times"]]
        if times:
            spread = (min(times), statistics.median(times), max(times))
            print(f"{NAMES.get(milestone, milestone):30} {'':1}" + " ".join(f"{play_time(t):>12}" for t in spread),
                  f" {len(times)}")
    for part, title in (("early", "longest wait, first five hours"), ("late", "longest wait, later")):
        waits = [found["waits"][part] for _, found in games.values()]
        print(f"{title:30}  {play_time(max(waits)):>12} (median {play_time(statistics.median(waits)).strip()})")
    print("income in the hour after a planet opened over the hour before, the lowest of the seeds:")
    for planet in range(2, 9):
        ratios = [(found["ratios"][planet], seed) for seed, (_, found) in games.items() if planet in found["ratios"]]
        if ratios:
            worst, seed = min(ratios)
            print(f"  planet {planet}: {worst:.3g} (seed {seed})")
    failed = [(seed, code, found["faults"]) for seed, (code, found) in games.items() if code or found["faults"]]
    for seed, code, faults in failed:
        print(f"seed {seed}: exit {code}", *faults, sep="\n  ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
