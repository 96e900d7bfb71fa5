"""orvanta.study over 10^5 steps of one input against orvanta-calc sweep over
the same steps (its CSV thrown away), wall time, best of three each; the
goal is a study no slower than the sweep.

Usage: study_bench.py PATH/TO/orvanta-calc (PYTHONPATH naming the package's folder).
"""

import subprocess
import sys
import time

import orvanta

STEPS = 100_000
START, STEP = 290.0, 0.0003  # TtnE, °C: 290 … 319.9997


def best_of(runs, call):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - start)
    return best


def main():
    calc = sys.argv[1]
    values = [START + i * STEP for i in range(STEPS)]  # the sweep's own steps
    stop = values[-1]
    sweep = [calc, "sweep", "--default", "--vary", f"TtnE={START!r}:{stop!r}:{STEP!r}"]

    def run_sweep():
        subprocess.run(sweep, stdout=subprocess.DEVNULL, check=True)

    study = best_of(3, lambda: orvanta.study(orvanta.Case(), {"TtnE": values}))
    calculator = best_of(3, run_sweep)
    print(f"orvanta.study, {STEPS} steps on {orvanta.case._case.threads()} threads: "
          f"{study:.2f} s; orvanta-calc sweep: {calculator:.2f} s (goal: the study no slower)")
    return 0 if study <= calculator else 1


if __name__ == "__main__":
    sys.exit(main())
