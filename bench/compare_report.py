#!/usr/bin/env python3
"""Reads the JSON runs bench/compare wrote and prints, for each benchmark,
the median time of the base and of the current build, the ratio of the two
medians and the spread of the ratios of the rounds; then the ratio of the
median CPU times, which a loaded machine moves less.

usage: compare_report.py OUTPUT_FOLDER [BASE_NAME=CURRENT_NAME ...]
"""
import json
import re
import statistics
import sys
from collections import defaultdict
from pathlib import Path

LIMIT = 1.05  # current over base beyond this is flagged
RUN_FILE = re.compile(r"(base|current)-(.+)-(\d+\.\d+)\.json")  # round.argument


def read_runs(folder):
    """{side: {(program, benchmark): {round: (real, CPU) seconds}}}, the median of
    a round's repetitions, and each benchmark's unit."""
    times = {"base": defaultdict(lambda: defaultdict(list)), "current": defaultdict(lambda: defaultdict(list))}
    units = {}
    for path in sorted(Path(folder).glob("*.json")):
        match = RUN_FILE.fullmatch(path.name)
        if not match:
            continue
        side, program, round_ = match.groups()
        try:
            runs = json.loads(path.read_text())["benchmarks"]
        except (json.JSONDecodeError, KeyError):
            print(f"{path.name}: not a whole run, left out", file=sys.stderr)
            continue
        for run in runs:
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            key = (program, run["name"])
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
            times[side][key][round_].append((run["real_time"] * scale, run["cpu_time"] * scale))
            units[key] = run["time_unit"]
    medians = {side: {key: {round_: tuple(map(statistics.median, zip(*runs))) for round_, runs in rounds.items()}
                      for key, rounds in keys.items()}
               for side, keys in times.items()}
    return medians, units


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q1, _, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q3


def show(seconds, unit):
    scale = {"ns": 1e9, "us": 1e6, "ms": 1e3, "s": 1.0}[unit]
    return f"{seconds * scale:10.3f} {unit}"


def main():
    folder, renames = sys.argv[1], dict(pair.split("=", 1) for pair in sys.argv[2:])
    times, units = read_runs(folder)
    base = {(program, renames.get(name, name)): rounds for (program, name), rounds in times["base"].items()}
    current = times["current"]
    print(f"\n{'benchmark':58} {'base':>13} {'current':>13}  ratio  round ratios q1-q3 (min-max)  rounds  CPU ratio")
    for key in sorted(base.keys() & current.keys()):
        paired = sorted(base[key].keys() & current[key].keys())
        ratios = sorted(current[key][r][0] / base[key][r][0] for r in paired)
        base_median, base_cpu = (statistics.median(t) for t in zip(*(base[key][r] for r in paired)))
        current_median, current_cpu = (statistics.median(t) for t in zip(*(current[key][r] for r in paired)))
        ratio = current_median / base_median
        q1, q3 = quartiles(ratios)
        flag = "  SLOWER by over 5 %" if ratio > LIMIT else ""
        name = f"{key[0]} {key[1]}"
        unit = units[key]
        print(f"{name:58} {show(base_median, unit)} {show(current_median, unit)}  {ratio:5.3f}"
              f"  {q1:.3f}-{q3:.3f} ({ratios[0]:.3f}-{ratios[-1]:.3f})  {len(paired):6}  {current_cpu / base_cpu:9.3f}{flag}")
    for side, only in (("base", base.keys() - current.keys()), ("current", current.keys() - base.keys())):
        for program, name in sorted(only):
            print(f"only in {side}: {program} {name} (pair it with RENAME=base_name=current_name)")


if __name__ == "__main__":
    main()
