"""orvanta.water against the calculator's own output, over arrays and threads."""

import doctest
import json
import threading
import time

import numpy as np
import pytest

import orvanta
from orvanta import water

# (routine, calculator command, points): each region of IF97, the boundaries
# between them, and points every routine refuses.
ROUTINES = [
    (water.h_pt, ["h"], [(3, 26.85), (80, 26.85), (3, 226.85), (0.0035, 26.85), (0.0035, 426.85),
                       (30, 426.85), (25, 360), (22.064, 373.946), (20, 360), (0.5, 1226.85),
                       (30, 1726.85), (10, 311.0), (120, 20), (0.001, 5000), (1, -10)]),
    (water.t_ph, ["t"], [(3, 500), (80, 500), (80, 1500), (0.001, 3000), (3, 3500), (5, 3500),
                       (40, 2700), (25, 1800), (20, 2000), (100, 2100), (0.0009, 1000),
                       (50, 5000)]),
    (water.ts_p, ["ts"], [(0.1,), (1,), (10,), (22,), (22.064,), (0.000611657,), (0,), (-1,)]),
    (water.psat_t, ["psat", "--format", "json"], [(0,), (26.85,), (226.85,), (326.85,), (373.9,), (400,), (-10,)]),
]


def calculator_values(calc, command, points):
    """Each point's value (a float) or the calculator's error message (a str)."""
    values = []
    for line in calc.batch("water", *command, points=points):
        if line.startswith("error: "):
            values.append(line.split("): ", 1)[1])
        else:
            values.append(json.loads(line)["p"] if line.startswith("{") else float(line))
    return values


def same_value(mine, theirs):
    return mine == theirs or (np.isnan(mine) and np.isnan(theirs))


@pytest.mark.parametrize("routine, command, points", ROUTINES, ids=lambda x: getattr(x, "__name__", None))
def test_every_point_as_the_calculator_gives_it(calc, routine, command, points):
    expected = calculator_values(calc, command, points)
    columns = [np.array(c, dtype=float) for c in zip(*points)]
    over_arrays = routine(*columns)
    for point, theirs, from_array in zip(points, expected, over_arrays):
        if isinstance(theirs, float):
            mine = routine(*point)
            assert isinstance(mine, float)
            assert mine.hex() == theirs.hex(), point
            assert from_array.hex() == theirs.hex(), point
        else:
            # A point the calculator refuses: the same message, NaN in an array.
            with pytest.raises(orvanta.CalculationError) as raised:
                routine(*point)
            assert raised.value.message == theirs
            assert raised.value.point == dict(zip(raised.value.point, map(float, point)))
            assert raised.value.index is None
            assert np.isnan(from_array), point


def test_state_and_saturation_records_hold_the_calculators_fields(calc):
    points = [(3, 26.85), (0.0035, 426.85), (25, 360), (0.5, 700), (16, 320), (22.064, 373.946)]
    lines = calc.batch("water", "state", "--format", "json", points=points)
    records = water.state_pt(*map(np.array, zip(*points)))
    for point, line, from_array in zip(points, lines, records):
        expected = json.loads(line)
        single = water.state_pt(*point)
        for key, value in expected.items():
            assert single[key] == value, (point, key)
            assert from_array[key] == value, (point, key)

    pressures = [0.000611657, 0.1, 7, 16.5, 22]
    lines = calc.batch("water", "sat", "--format", "json", points=[(p,) for p in pressures])
    records = water.saturation_p(pressures)
    for line, sat in zip(lines, records):
        expected = json.loads(line)
        for key in ("p", "t", "r", "sigma"):
            assert sat[key] == expected[key]
        for phase in ("liquid", "vapour"):
            for key, value in expected[phase].items():
                assert sat[phase][key] == value, (phase, key)
    assert records.liquid.h.shape == (5,) and records.vapour.rho.shape == (5,)


def test_arguments_broadcast_as_numpy_broadcasts():
    p = np.array([[0.1], [3.0], [16.0]])
    t = np.array([20.0, 150.0, 340.0, 500.0])
    h = water.h_pt(p, t)
    assert h.shape == (3, 4)
    for i in range(3):
        for j in range(4):
            assert h[i, j] == water.h_pt(p[i, 0], t[j], errors="nan") or np.isnan(h[i, j])
    # A strided and a transposed view, integers, a list and a 0-d array.
    grid = np.linspace(10, 300, 24).reshape(4, 6)
    assert np.array_equal(water.h_pt(5, grid[:, ::2].T), water.h_pt(5.0, grid[:, ::2].T.copy()))
    assert water.h_pt(np.int64(3), 100) == water.h_pt(3.0, 100.0)
    assert np.array_equal(water.ts_p([0.1, 1]), water.ts_p(np.array([0.1, 1.0])))
    assert isinstance(water.ts_p(np.array(1.0)), float)
    assert water.t_ph(np.zeros((0, 3)), 100).shape == (0, 3)
    records = water.state_pt(p, t)
    assert records.shape == (3, 4) and records.rho.shape == (3, 4)
    with pytest.raises(ValueError, match=r"could not be broadcast together with shapes \(2,\) \(3,\)"):
        water.h_pt([1, 2], [10, 20, 30])
    with pytest.raises(TypeError, match="t: a number or an array of numbers"):
        water.h_pt(1, "hot")


def test_a_point_that_fails_is_nan_or_raised_with_its_index():
    p = np.array([[3.0, 120.0], [0.1, 3.0]])
    h = water.h_pt(p, 20)
    assert np.isnan(h[0, 1]) and not np.isnan(h).sum() > 1
    assert h[1, 1] == water.h_pt(3, 20)
    with pytest.raises(orvanta.CalculationError) as raised:
        water.h_pt(p, 20, errors="raise")
    e = raised.value
    assert e.index == (0, 1) and e.point == {"p": 120.0, "t": 20.0} and e.kind == "calc"
    assert str(e).startswith("h_pt(p=120, t=20) at index (0, 1): ")
    assert isinstance(e, orvanta.Error)
    # The arithmetic fault of TS_P(0) has its own kind.
    with pytest.raises(orvanta.CalculationError) as raised:
        water.ts_p([1, 0], errors="raise")
    assert raised.value.kind == "arith" and raised.value.index == (1,)
    # A scalar raises unless asked for NaN; a record has NaN and region 0.
    assert np.isnan(water.t_ph(0.0009, 1000, errors="nan"))
    failed = water.state_pt([3, 120], 20)[1]
    assert failed.region == 0 and np.isnan(failed.h) and np.isnan(failed["lambda"])
    assert np.isnan(water.saturation_p([0.1, 30]).vapour.h[1])
    with pytest.raises(ValueError, match="errors: \"nan\" or \"raise\", not 'ignore'"):
        water.h_pt([1], 20, errors="ignore")


def test_the_loop_runs_without_the_gil():
    # While one thread is inside h_pt, another runs Python: were the GIL held
    # through the call, no Python of this thread could run in its middle.
    p = np.full(2_000_000, 3.0)
    t = np.linspace(20, 500, p.size)
    span = {}

    def call():
        span["start"] = time.perf_counter()
        water.h_pt(p, t)
        span["end"] = time.perf_counter()

    worker = threading.Thread(target=call)
    samples = []
    worker.start()
    while worker.is_alive():
        samples.append(time.perf_counter())
    worker.join()
    start, end = span["start"], span["end"]
    middle = [s for s in samples if start + 0.25 * (end - start) < s < start + 0.75 * (end - start)]
    assert middle, "no Python ran while h_pt was computing"


def test_docstrings_give_units_and_their_examples_hold():
    for name in water.__all__:
        doc = getattr(water, name).__doc__
        assert "MPa" in doc or "°C" in doc, name
    finder = doctest.DocTestFinder()
    runner = doctest.DocTestRunner()
    tests = [t for t in finder.find(orvanta._orvanta.water) if t.examples]
    assert {t.name.rsplit(".", 1)[1] for t in tests} == set(water.__all__)
    for test in tests:
        runner.run(test)
    assert runner.failures == 0
