"""cmake --install: the package in the interpreter's site-packages, importable from there."""

import os
import subprocess
import sys
import sysconfig

import pytest


def test_the_installed_package_imports_where_the_interpreter_looks(tmp_path):
    build, cmake = os.environ.get("ORVANTA_BUILD"), os.environ.get("ORVANTA_CMAKE")
    if not build or not cmake:
        pytest.skip("ORVANTA_BUILD and ORVANTA_CMAKE name the build to install (ctest sets them)")
    stage = tmp_path / "stage"
    subprocess.run([cmake, "--install", build], env={**os.environ, "DESTDIR": str(stage)},
                   check=True, capture_output=True)
    site = str(stage) + sysconfig.get_path("platlib")
    package = os.path.join(site, "orvanta")
    for name in ("__init__.py", "water.pyi", "case.pyi", "py.typed"):
        assert os.path.isfile(os.path.join(package, name)), name
    # Only the installed copy on the path, from a folder that holds no other.
    env = {**os.environ, "PYTHONPATH": site}
    done = subprocess.run(
        [sys.executable, "-c",
         "import orvanta; print(orvanta.__file__); print(orvanta.water.h_pt(3, 26.85))"],
        cwd=tmp_path, env=env, capture_output=True, text=True, check=True)
    where, value = done.stdout.splitlines()
    assert where == os.path.join(package, "__init__.py")
    assert round(float(value), 6) == 115.331273  # IF97's check value at 300 K, 3 MPa
