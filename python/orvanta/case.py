"""The calculation case from Python: the same keys, files and results as the
window and orvanta-calc, by the same calculation.

A case's keys are those of a case file (``orvanta-calc case --help`` lists
them): the options (CoolantCode, EvaporatorKind, SectionSet, ...), the
fourteen inputs in the window's units (D kg/s, pRT MPa, TtnB °C, ...),
PropertySet, and the tube geometry as ``geometry={"evaporator": {"pitch": ...}}``
or ``"geometry.evaporator.pitch"``. A key the case does not give keeps the
window's start value.
"""

import json

from ._orvanta import case as _case

__all__ = ["Case", "study", "solve"]


def _nested(keys):
    """The keys with "geometry.SECTION.KEY" folded into the geometry's object."""
    out = {}
    for key, value in keys.items():
        if key.startswith("geometry.") and key.count(".") == 2:
            _, section, name = key.split(".")
            out.setdefault("geometry", {}).setdefault(section, {})[name] = value
        elif key == "geometry" and isinstance(value, dict):
            geometry = out.setdefault("geometry", {})
            for section, values in value.items():
                if isinstance(values, dict):
                    geometry.setdefault(section, {}).update(values)
                else:
                    geometry[section] = values
        else:
            out[key] = value
    return out


def _merged(keys, changes):
    merged = _nested(keys)
    for key, value in _nested(changes).items():
        if key == "geometry" and isinstance(value, dict) and isinstance(merged.get(key), dict):
            for section, values in value.items():
                old = merged["geometry"].get(section)
                if isinstance(old, dict) and isinstance(values, dict):
                    merged["geometry"][section] = {**old, **values}
                else:
                    merged["geometry"][section] = values
        else:
            merged[key] = value
    return merged


def _text(keys):
    try:
        return json.dumps(keys, allow_nan=False)
    except (TypeError, ValueError) as e:
        from ._errors import CaseError

        raise CaseError(f"the case's keys are not all JSON values: {e}") from None


class Case:
    """One steam generator's case: options, inputs and tubes.

    Case(**keys), Case(dict), Case(dict, **keys) or Case.load(path); a key or a
    value the case cannot take raises orvanta.CaseError naming it, at once.

    >>> import orvanta
    >>> case = orvanta.Case(TtnB=322)
    >>> case["TtnB"], case.with_(TtnB=320)["TtnB"]
    (322.0, 320.0)
    """

    def __init__(self, keys=None, /, **more):
        self._keys = _merged(dict(keys or {}), more)
        self._text = _text(self._keys)
        self._file = _case.file(self._text)  # refuses what the case cannot take

    @classmethod
    def load(cls, path):
        """The case a case file holds, as the window opens it (orvanta.CaseError if it cannot)."""
        return cls(_case.load(str(path)))

    def save(self, path):
        """Writes the case file, as the window saves it: every option and input, its tubes."""
        with open(path, "w", encoding="utf-8") as f:
            f.write(_case.file_text(self._text))

    def to_dict(self):
        """The whole case as a case file holds it: every option and input, its tubes if given."""
        return json.loads(json.dumps(self._file))

    def keys(self):
        """The keys given, as given (geometry folded into one object)."""
        return dict(self._keys)

    def __getitem__(self, key):
        """A key's value in the whole case: "TtnB", "geometry.evaporator.pitch"."""
        if key.startswith("geometry."):
            _, section, name = key.split(".")
            geometry = self._file.get("geometry")
            if geometry is None:
                from ._errors import CaseError

                raise CaseError(f"{key}: the case has no tubes of its own")
            return geometry[section][name]
        return self._file[key]

    def with_(self, changes=None, /, **more):
        """A copy with the keys changed: with_(TtnB=320), with_({"geometry.evaporator.pitch": 0.03})."""
        return Case(_merged(self._keys, {**(changes or {}), **more}))

    def calculate(self):
        """The heat balance, as the window's Calk and orvanta-calc case compute it.

        Returns {"results": {name: value}, "warnings": [text]}: the results the
        case's scheme writes, in the window's units (flows kg/s, loads kW,
        temperatures °C). A stop raises orvanta.CalculationError with its kind,
        message and hint.
        """
        return _case.calculate(self._text)

    def diagram(self, points=101, sizing=False):
        """The temperature-heat diagram, as orvanta-calc diagram --format json gives it.

        Every section with its load (kW), coolant flow (kg/s), end temperatures
        (°C), smallest gap and its points [q kW, t_coolant °C, t_water °C]; with
        sizing=True each point also has U, alpha_coolant, alpha_water (W/(m²·K))
        and the outer heat flux (W/m²). A stop before the diagram is drawn raises
        orvanta.CalculationError; a stop in the heads after it is its "balance_error".
        """
        return _case.diagram(self._text, points, sizing)

    def size(self):
        """The thermal sizing, as orvanta-calc size --format json gives it.

        Every section's area (m²), tube length (m), mean U (W/(m²·K)), wall
        temperature (°C) and the rest; the totals and the warnings. A stop raises
        orvanta.CalculationError (the sizing's kinds: "geometry", "crossing",
        "correlation"). The rating of a given surface comes later.
        """
        return _case.size(self._text)

    def __repr__(self):
        return f"orvanta.Case({self._keys!r})"


def study(case, vary, targets=None, threads=None, product=True, frame=False):
    """A parametric study: the case calculated at every step, on every core.

    vary: {name: values}, each name an input ("TtnB") or a geometry key
    ("geometry.evaporator.pitch"); product=True takes the Cartesian product of
    the values (the first name varying slowest), product=False takes them as
    rows (equal lengths). targets: result names ("Gtn", "Qpg") or sizing
    numbers ("size.total.area", "size.evaporator.length"); None gives every
    result the scheme writes and, in a study that sizes, its sizing numbers.
    A study sizes when it varies a geometry key, when the case has tubes of
    its own or when a target is a sizing number.

    Returns a dict of arrays, one entry a step: each varied name's values,
    each target's values (NaN where the step gives none) and "error", the
    step's stop or None; a pandas DataFrame of the same columns with
    frame=True. A name the study cannot take raises orvanta.CaseError.

    >>> import orvanta
    >>> rows = orvanta.study(orvanta.Case(), {"TtnE": [290, 300]}, targets=["Gtn"])
    >>> [round(g, 1) for g in rows["Gtn"]]
    [818.1, 854.5]
    """
    import numpy as np

    names = list(vary)
    columns = [np.asarray(vary[name], dtype=float).ravel() for name in names]
    if product:
        columns = [c.ravel() for c in np.meshgrid(*columns, indexing="ij")] if columns else []
    elif len({c.size for c in columns}) > 1:
        from ._errors import CaseError

        raise CaseError("vary: rows of unequal lengths " + str([c.size for c in columns]))
    if not isinstance(case, Case):
        case = Case(case)
    done = _case.study(
        case._text,
        names,
        [c.tolist() for c in columns],
        None if targets is None else list(targets),
        _case.threads() if threads is None else int(threads),
    )
    rows = {name: c for name, c in zip(names, columns)}
    for k, target in enumerate(done["targets"]):
        rows[target] = done["values"][:, k]
    rows["error"] = np.array(done["errors"], dtype=object)
    if frame:
        import pandas

        return pandas.DataFrame(rows)
    return rows


def solve(case, vary, target, value, bracket=None):
    """Goal seek: the value of one real input or geometry key at which a result
    or a sizing number takes `value`, by Brent's method inside the bracket.

    bracket: (lo, hi) in the input's unit; None takes the window's: the
    present value ±20 %, drawn in where the case fails, else the sign change
    of a scan over the input's span. Returns {"solution": {vary: x},
    "results": ..., "sizing": ... (for a sizing target), "evaluations": n,
    "bracket": [lo, hi]}, as orvanta-calc solve --format json. A search that
    fails raises orvanta.CalculationError (kinds "not_bracketed", "calc",
    "arith", "no_convergence", "discontinuous" and the sizing's); a name it
    cannot take, orvanta.CaseError.

    >>> import orvanta
    >>> s = orvanta.solve(orvanta.Case(), "pRT", "Ts", 300, bracket=(5, 12))
    >>> round(s["solution"]["pRT"], 4)
    8.5877
    """
    if not isinstance(case, Case):
        case = Case(case)
    lo_hi = None if bracket is None else (float(bracket[0]), float(bracket[1]))
    return _case.solve(case._text, vary, lo_hi, target, float(value))
