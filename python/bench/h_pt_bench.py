"""orvanta.water.h_pt over 10^6 points against the plain C++ loop over the same
points (h_pt_loop), best of fifteen each in the thread's CPU time, which a
shared machine's load disturbs less than the wall clock's; the goal is at
most 1.5 times the loop.

Usage: h_pt_bench.py PATH/TO/h_pt_loop (PYTHONPATH naming the package's folder).
"""

import subprocess
import sys
import time

import numpy as np

from orvanta import water

N = 1_000_000
GOAL = 1.5


def best_of(runs, call):
    best = float("inf")
    for _ in range(runs):
        start = time.thread_time()
        call()
        best = min(best, time.thread_time() - start)
    return best


def main():
    # The same points as h_pt_loop: p from 1 to 20 MPa, t from 20 to 600 °C.
    p = np.linspace(1, 20, N)
    t = np.linspace(20, 600, N)
    # Interleaved, the best of each: on a shared machine the two see the same load.
    python = loop = float("inf")
    for _ in range(3):
        python = min(python, best_of(5, lambda: water.h_pt(p, t)))
        done = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True)
        loop = min(loop, float(done.stdout))
    ratio = python / loop
    print(f"water.h_pt, {N} points: {python * 1e3:.1f} ms; the C++ loop: {loop * 1e3:.1f} ms; "
          f"ratio {ratio:.2f} (goal <= {GOAL})")
    return 0 if ratio <= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
