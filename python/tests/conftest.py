"""What the tests share: the calculator orvanta-calc, run on the same points."""

import os
import subprocess

import pytest


def _calculator_environment():
    # The sanitizers' settings of the interpreter under test are not the
    # calculator's: it is linked with its runtime and checks its leaks.
    env = dict(os.environ)
    for name in ("LD_PRELOAD", "ASAN_OPTIONS"):
        env.pop(name, None)
    return env


class Calculator:
    def __init__(self, path):
        self.path = path

    def run(self, *args, input_lines=None, check=True):
        """orvanta-calc ARGS; with input_lines, one line of input each. Returns the output lines."""
        stdin = None if input_lines is None else "".join(line + "\n" for line in input_lines)
        done = subprocess.run(
            [self.path, *args],
            input=stdin,
            capture_output=True,
            text=True,
            env=_calculator_environment(),
        )
        if check and done.returncode != 0:
            raise AssertionError(f"orvanta-calc {' '.join(args)}: exit {done.returncode}\n{done.stderr}")
        return done

    def batch(self, *args, points):
        """One output line per point, the numbers written as the calculator reads them."""
        lines = [" ".join(repr(float(x)) for x in point) for point in points]
        return self.run(*args, "-", input_lines=lines).stdout.splitlines()


@pytest.fixture(scope="session")
def calc():
    path = os.environ.get("ORVANTA_CALC")
    if not path:
        pytest.skip("ORVANTA_CALC names the calculator to compare with (ctest sets it)")
    return Calculator(path)
