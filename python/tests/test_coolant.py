"""orvanta.coolant.state against the calculator's own output."""

import doctest
import json
import warnings

import numpy as np
import pytest

import orvanta
from orvanta import coolant

FIELDS = ("rho", "cp", "lambda", "mu", "nu", "Pr")

# (code, property set, points (t,) or (t, p)): every coolant in both sets,
# and points a correlation or a handbook refuses.
CASES = [
    ("W", "specified", [(300, 16), (20, 0.1), (350, 10), (300, 120)]),
    ("N", "specified", [(400,), (550,), (98,)]),
    ("N", "handbook", [(400,), (550,), (5000,)]),
    ("K", "specified", [(500,), (700,)]),
    ("K", "handbook", [(500,), (700,)]),
    ("P", "specified", [(450,), (600,)]),
    ("P", "handbook", [(450,), (600,), (100,)]),
    ("H", "specified", [(500, 7), (750, 4), (500, 0)]),
    ("H", "handbook", [(500, 7), (750, 4), (500, -1)]),
    ("C", "specified", [(400, 4), (600, 8)]),
    ("B", "specified", [(300,), (500,)]),
    ("B", "handbook", [(300,), (500,)]),
    ("S", "specified", [(200,), (500,)]),
]


@pytest.mark.parametrize("code, property_set, points", CASES, ids=lambda x: x if isinstance(x, str) else None)
def test_every_state_as_the_calculator_gives_it(calc, code, property_set, points):
    lines = calc.batch(
        "coolant", "state", code, "--format", "json", "--set", f"PropertySet={property_set}",
        points=points,
    )
    columns = [np.array(c, dtype=float) for c in zip(*points)]
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", orvanta.PropertyRangeWarning)
        records = coolant.state(code, *columns, property_set=property_set)
        for point, line, from_array in zip(points, lines, records):
            if line.startswith("error: "):
                with pytest.raises(orvanta.CalculationError) as raised:
                    coolant.state(code, *point, property_set=property_set)
                assert raised.value.message == line.split("): ", 1)[1]
                assert all(np.isnan(from_array[f]) for f in FIELDS)
                continue
            expected = json.loads(line)
            single = coolant.state(code, *point, property_set=property_set)
            for field in FIELDS:
                assert single[field] == expected[field], (point, field)
                assert from_array[field] == expected[field], (point, field)


def test_a_property_outside_its_source_warns_once_for_each_sentence(calc):
    stderr = calc.run("coolant", "state", "B", "100").stderr
    expected = sorted(line.split("): ", 1)[1] for line in stderr.splitlines())
    assert expected, "the calculator warns at 100 °C for lead-bismuth"
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        coolant.state("B", [100, 100, 100])
    assert sorted(str(w.message) for w in caught) == expected
    assert all(w.category is orvanta.PropertyRangeWarning for w in caught)


def test_arguments_it_cannot_take_are_refused():
    with pytest.raises(ValueError, match="code: a coolant's letter, one of W N K P H C B S, not 'X'"):
        coolant.state("X", 400)
    with pytest.raises(ValueError, match="code: .* not 'n'"):
        coolant.state("n", 400)
    with pytest.raises(ValueError, match="property_set: \"specified\" or \"handbook\", not 'own'"):
        coolant.state("N", 400, property_set="own")
    with pytest.raises(ValueError, match="p: coolant H needs its pressure, MPa"):
        coolant.state("H", 400)
    # A liquid metal takes no pressure, and a pressure given still broadcasts.
    assert coolant.state("N", [400, 500], [1, 2, 3][:2]).shape == (2,)
    assert coolant.state("N", 400, 7).rho == coolant.state("N", 400).rho


def test_the_docstring_gives_units_and_its_example_holds():
    doc = coolant.state.__doc__
    assert "kg/m³" in doc and "°C" in doc and "MPa" in doc
    runner = doctest.DocTestRunner()
    for test in doctest.DocTestFinder().find(orvanta._orvanta.coolant):
        runner.run(test)
    assert runner.tries > 0 and runner.failures == 0
