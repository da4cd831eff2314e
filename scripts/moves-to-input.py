#!/usr/bin/env python3
"""Turns a move list into an input file of the headless runner.

A move list is a line of words: a direction letter and a cell count ("R5" holds right for five
cells, "D" alone for one), or "W" and a number of steps to stand still ("W30"). The digger
walks one cell in ten steps, so "R5" is a press at some step and a release fifty steps later.
A lower-case letter counts steps instead of cells: "u4" holds up for four steps (enough to
step into a mirror, which sends the digger on at once).

    scripts/moves-to-input.py "R5 D3 W20 L2" [--seed S] [--note TEXT] [-o FILE]

The output starts with "# seed S" when a seed other than 1 is given, then the note, then the
move list itself as a comment (so the file can be regenerated), then the press/release lines.
"""
import argparse
import re
import sys

STEPS_PER_CELL = 10
DIRECTIONS = {"L": "left", "R": "right", "U": "up", "D": "down"}


def to_lines(moves):
    lines, step = [], 0
    for word in moves.split():
        m = re.fullmatch(r"([LRUDWlrud])(\d*)", word)
        if not m:
            sys.exit(f"moves-to-input: bad move '{word}' (use L, R, U, D or W with a count)")
        kind, count = m.group(1), int(m.group(2) or 1)
        if kind == "W":
            step += count
            continue
        direction = DIRECTIONS[kind.upper()]
        lines.append(f"{step} press {direction}")
        step += count * (STEPS_PER_CELL if kind.isupper() else 1)
        lines.append(f"{step} release {direction}")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("moves")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--note", action="append", default=[])
    parser.add_argument("-o", "--output")
    args = parser.parse_args()
    out = []
    if args.seed != 1:
        out.append(f"# seed {args.seed}")
    out += [f"# {note}" for note in args.note]
    out.append(f"# moves: {' '.join(args.moves.split())}")
    out += to_lines(args.moves)
    text = "\n".join(out) + "\n"
    if args.output:
        with open(args.output, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
