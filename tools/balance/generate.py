#!/usr/bin/env python3
"""Writes the balance files in assets/data/ from the numbers in tuning.py."""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True

import tuning
from minerals import SLOTS
from tables import Tables, faults

DATA = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data"


def as_text(rows):
    """One row a line, so that a change of tuning makes a readable diff."""
    return "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"


def print_schedule(tables):
    print(f"{'minute':>6} {'gold a minute':>18} {'storage':>15}  floors in opening order")
    for minute in sorted({1, 5, 15, 30, 60, 120, *tuning.PLANET_OPENS[1:], tuning.GAME_ENDS}):
        floors = " ".join(f"{tables.player.floor(slot, minute):5}" for slot in SLOTS)
        print(f"{minute:6} {tables.player.income(minute):18,.0f} {tables.storage(minute):15,} {floors}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is out of date")
    arguments = parser.parse_args()

    tables = Tables()
    texts = {DATA / name: as_text(rows) for name, rows in tables.files().items()}
    stale = [path for path, text in texts.items() if not path.exists() or path.read_text() != text]
    problems = faults(tables)
    for problem in problems:
        print(problem, file=sys.stderr)
    if arguments.check:
        for path in stale:
            print(f"{path.name} does not match tuning.py", file=sys.stderr)
        return 1 if stale or problems else 0
    for path in stale:
        path.write_text(texts[path])
    print_schedule(tables)
    return 0


if __name__ == "__main__":
    sys.exit(main())
