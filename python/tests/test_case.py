"""orvanta.Case, study and solve against the calculator's own output."""

import doctest
import json

import numpy as np
import pytest

import orvanta

# Cases as their keys: the start case, each scheme, each kind of coolant and
# property set, tubes of its own, and the stops of the balance and the sizing.
CASES = {
    "start": {},
    "natural circulation": {"EvaporatorKind": "E", "pRT": 6.3, "TtnE": 345, "Kz": 5},
    "reheater": {"SectionSet": 4, "ReheaterPlacement": 13, "TppB": 200, "TppE": 300, "Ppp": 0.4},
    "no superheater": {"SectionSet": 1},
    "handbook": {"PropertySet": "handbook"},
    "water coolant": {"CoolantCode": "W", "pTN": 16, "TtnB": 320, "TtnE": 290, "pRT": 6,
                      "Tpar": 280, "Tpw": 200},
    "carbon dioxide": {"CoolantCode": "C", "pTN": 4, "TtnB": 600, "TtnE": 300},
    "own tubes": {"geometry.evaporator.pitch": 1.5, "geometry.economizer.tubes": 4000},
    "refused tubes": {"geometry.evaporator.pitch": 0.9},
    "heads stop": {"TtnE": 200},
    "equal temperatures": {"TtnE": 525},
    "no pressure": {"pRT": 0},
}


def set_options(keys):
    return [f"--set={k}={v}" for k, v in keys.items()]


def calculator_json(calc, command, keys, *extra):
    done = calc.run(command, "--default", *set_options(keys), *extra, "--format", "json",
                    check=False)
    assert done.returncode in (0, 1), done.stderr
    return json.loads(done.stdout)


def assert_stop(raised, error):
    """The exception carries the calculator's stop: its kind, message and hint."""
    assert raised.kind == error["kind"]
    assert raised.message == error["message"]
    assert raised.hint == error.get("hint")


@pytest.mark.parametrize("name", CASES)
def test_calculate_gives_the_calculators_results_or_its_stop(calc, name):
    keys = CASES[name]
    expected = calculator_json(calc, "case", keys)
    case = orvanta.Case(keys)
    if "error" in expected:
        with pytest.raises(orvanta.CalculationError) as raised:
            case.calculate()
        assert_stop(raised.value, expected["error"])
    else:
        assert case.calculate() == expected


@pytest.mark.parametrize("name", CASES)
def test_size_and_diagram_give_the_calculators_records(calc, name):
    keys = CASES[name]
    case = orvanta.Case(keys)
    expected = calculator_json(calc, "size", keys)
    if "error" in expected:
        with pytest.raises(orvanta.CalculationError) as raised:
            case.size()
        assert_stop(raised.value, expected["error"])
    else:
        assert case.size() == expected
    for extra, kwargs in (((), {}), (("--points", "7", "--sizing"), {"points": 7, "sizing": True})):
        expected = calculator_json(calc, "diagram", keys, *extra)
        if "error" in expected and "sections" not in expected:
            with pytest.raises(orvanta.CalculationError) as raised:
                case.diagram(**kwargs)
            assert_stop(raised.value, expected["error"])
        else:
            assert case.diagram(**kwargs) == expected


def test_a_saved_case_is_the_file_the_calculator_reads(calc, tmp_path):
    case = orvanta.Case(CASES["reheater"], **{"geometry.evaporator.pitch": 1.5})
    path = tmp_path / "reheater.json"
    case.save(path)
    saved = json.loads(path.read_text(encoding="utf-8"))
    assert saved == case.to_dict() and saved["FormatVersion"] == 1
    assert saved["geometry"]["evaporator"]["pitch"] == 1.5
    done = calc.run("case", str(path), "--format", "json")
    assert json.loads(done.stdout) == case.calculate()
    loaded = orvanta.Case.load(path)
    assert loaded.to_dict() == saved and loaded.size() == case.size()
    assert loaded["TppE"] == 300 and loaded["geometry.evaporator.pitch"] == 1.5


def test_with_changes_a_copy_and_keeps_the_rest():
    case = orvanta.Case(TtnB=530, **{"geometry.evaporator.pitch": 1.5})
    changed = case.with_(TtnE=300, **{"geometry": {"evaporator": {"tubes": 3000}}})
    assert case["TtnE"] != 300 and changed["TtnE"] == 300 and changed["TtnB"] == 530
    assert changed["geometry.evaporator.pitch"] == 1.5
    assert changed["geometry.evaporator.tubes"] == 3000
    assert changed.with_({"TtnE": case["TtnE"], "geometry.evaporator.tubes":
                          case["geometry.evaporator.tubes"]}).to_dict() == case.to_dict()


def sweep_steps(calc, keys, vary):
    done = calc.run("sweep", "--default", *set_options(keys), "--vary", vary, "--format", "json")
    return json.loads(done.stdout)["steps"]


@pytest.mark.parametrize("keys, vary, values", [
    ({}, "TtnE", [290 + 10.0 * i for i in range(4)] + [525]),
    (CASES["natural circulation"], "Kz", [3, 4, 5]),
    ({}, "geometry.evaporator.pitch", [1.2 + 0.2 * i for i in range(3)] + [0.9]),
], ids=["input", "whole input", "geometry key"])
def test_a_study_gives_each_step_as_the_calculators_sweep(calc, keys, vary, values):
    steps = []
    for value in values:
        steps += sweep_steps(calc, keys, f"{vary}={value!r}:{value!r}:1")
    rows = orvanta.study(orvanta.Case(keys), {vary: values}, threads=3)
    assert list(rows[vary]) == [step[vary] for step in steps]
    for i, step in enumerate(steps):
        numbers = {**step.get("results", {}), **step.get("sizing", {})}
        for name, value in numbers.items():
            assert rows[name][i] == value, (i, name)
        error = step.get("error") or step.get("sizing_error")
        if error is None:
            assert rows["error"][i] is None
        else:
            prefix = "" if "error" in step else error["kind"] + ": "
            assert rows["error"][i] == prefix + error["message"]
            if "error" in step:
                assert all(np.isnan(rows[name][i]) for name in steps[0]["results"])


def test_a_study_over_a_product_and_over_rows_is_each_steps_case():
    case = orvanta.Case()
    vary = {"TtnE": [290, 300, 310], "geometry.evaporator.pitch": [1.3, 1.6]}
    rows = orvanta.study(case, vary, targets=["Gtn", "size.total.area"])
    assert list(zip(rows["TtnE"], rows["geometry.evaporator.pitch"])) == [
        (t, s) for t in vary["TtnE"] for s in vary["geometry.evaporator.pitch"]]
    for i in range(6):
        step = case.with_(TtnE=rows["TtnE"][i], **{"geometry.evaporator.pitch":
                                                   rows["geometry.evaporator.pitch"][i]})
        assert rows["Gtn"][i] == step.calculate()["results"]["Gtn"]
        assert rows["size.total.area"][i] == step.size()["total"]["area"]
    given = orvanta.study(case, {"TtnE": [310, 290], "D": [200, 250]}, targets=["Qpg"],
                          product=False, threads=1)
    assert list(given["Qpg"]) == [case.with_(TtnE=310, D=200).calculate()["results"]["Qpg"],
                                  case.with_(TtnE=290, D=250).calculate()["results"]["Qpg"]]


@pytest.mark.parametrize("arguments", [
    ("pRT=5:12", "Ts=300"),
    ("D=1,5:500", "Qpg=300000"),
    ("TtnE=300:330", "size.total.area=780"),
    ("geometry.evaporator.pitch=1.2:1.8", "size.total.area=780"),
    ("D=100:200", "Qpg=1e9"),
    ("D=-100:100", "Qpg=0"),
    ("TtnE=300:525", "Gtn=1000"),
])
def test_solve_gives_the_calculators_solution_or_its_stop(calc, arguments):
    vary, target = arguments
    done = calc.run("solve", "--default", "--vary", vary, "--target", target, "--format", "json",
                    check=False)
    expected = json.loads(done.stdout)
    name, span = vary.split("=")
    lo, hi = (float(x.replace(",", ".")) for x in span.split(":"))
    result, value = target.split("=")
    if "error" in expected:
        with pytest.raises(orvanta.CalculationError) as raised:
            orvanta.solve(orvanta.Case(), name, result, float(value), bracket=(lo, hi))
        assert raised.value.kind == expected["error"]["kind"]
        assert raised.value.message == expected["error"]["message"]
    else:
        solved = orvanta.solve(orvanta.Case(), name, result, float(value), bracket=(lo, hi))
        assert solved == {**expected, "bracket": [lo, hi]}


def test_solve_finds_its_own_bracket_as_the_window_does():
    solved = orvanta.solve(orvanta.Case(), "pRT", "Ts", 300)
    assert abs(solved["results"]["Ts"] - 300) < 1e-9
    lo, hi = solved["bracket"]
    assert lo < solved["solution"]["pRT"] < hi
    with pytest.raises(orvanta.CalculationError) as raised:
        orvanta.solve(orvanta.Case(), "D", "Qpg", -5)
    assert raised.value.kind == "not_bracketed" and raised.value.hint


@pytest.mark.parametrize("call, message", [
    (lambda: orvanta.Case(Tpr=1), 'unknown key "Tpr"'),
    (lambda: orvanta.Case(SectionSet=3), "SectionSet: 3 is not 1, 2 or 4"),
    (lambda: orvanta.Case(D="many"), "D: "),
    (lambda: orvanta.Case(SectionSet=1, SuperheaterFlag="Y"), "SuperheaterFlag: "),
    (lambda: orvanta.Case(**{"geometry.core.pitch": 1.5}), "unknown section"),
    (lambda: orvanta.Case(D=float("nan")), "not all JSON values"),
    (lambda: orvanta.Case()["geometry.evaporator.pitch"], "no tubes of its own"),
    (lambda: orvanta.Case.load("no/such/case.json"), "no/such/case.json: cannot be read"),
    (lambda: orvanta.study(orvanta.Case(), {"Tpr": [1]}), '"Tpr" is not a numeric input'),
    (lambda: orvanta.study(orvanta.Case(), {"Kz": [1.5]}), "Kz takes whole numbers only"),
    (lambda: orvanta.study(orvanta.Case(), {"TtnE": [300]}, targets=["Gxx"]),
     '"Gxx" is not a result'),
    (lambda: orvanta.study(orvanta.Case(SectionSet=1), {"TtnE": [300]}, targets=["size.reheater.area"]),
     "does not compute"),
    (lambda: orvanta.study(orvanta.Case(), {"TtnE": [300], "D": [1, 2]}, product=False),
     "unequal lengths"),
    (lambda: orvanta.study(orvanta.Case(SectionSet=1), {"geometry.reheater.pitch": [1.5]}),
     "reheater"),
    (lambda: orvanta.solve(orvanta.Case(), "Kz", "Gtn", 1, bracket=(1, 2)),
     '"Kz" is not a real input'),
    (lambda: orvanta.solve(orvanta.Case(), "D", "Gxx", 1, bracket=(1, 2)), '"Gxx" is not a result'),
    (lambda: orvanta.solve(orvanta.Case(), "D", "Gtn", 1, bracket=(2, 1)), ""),
])
def test_every_refusal_is_a_case_error_naming_what_it_refuses(call, message):
    with pytest.raises(orvanta.CaseError, match=None) as raised:
        call()
    assert message in str(raised.value)
    assert isinstance(raised.value, ValueError) and isinstance(raised.value, orvanta.Error)


def test_a_bad_case_file_is_refused_with_its_reason(tmp_path):
    path = tmp_path / "bad.json"
    path.write_text('{"D": 100, "D": 200}', encoding="utf-8")
    with pytest.raises(orvanta.CaseError, match="duplicate key \"D\""):
        orvanta.Case.load(path)
    path.write_text("[1, 2]", encoding="utf-8")
    with pytest.raises(orvanta.CaseError, match="the case must be a JSON object"):
        orvanta.Case.load(path)
    with pytest.raises(ValueError, match="points: 2 to 100000"):
        orvanta.Case().diagram(points=1)


def test_the_examples_of_the_docstrings_hold():
    runner = doctest.DocTestRunner()
    for test in doctest.DocTestFinder().find(orvanta.case):
        runner.run(test)
    assert runner.tries >= 4 and runner.failures == 0


def test_a_study_as_a_data_frame_has_the_same_columns():
    pandas = pytest.importorskip("pandas")
    rows = orvanta.study(orvanta.Case(), {"TtnE": [290, 300]}, targets=["Gtn"])
    frame = orvanta.study(orvanta.Case(), {"TtnE": [290, 300]}, targets=["Gtn"], frame=True)
    assert isinstance(frame, pandas.DataFrame) and list(frame.columns) == list(rows)
    assert list(frame["Gtn"]) == list(rows["Gtn"])
