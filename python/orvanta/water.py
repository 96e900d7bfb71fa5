"""Water and steam after IAPWS-IF97: p MPa, t °C, h kJ/kg, over NumPy arrays."""

from ._orvanta import water as _water

h_pt = _water.h_pt
t_ph = _water.t_ph
ts_p = _water.ts_p
state_pt = _water.state_pt
saturation_p = _water.saturation_p
psat_t = _water.psat_t

__all__ = ["h_pt", "t_ph", "ts_p", "state_pt", "saturation_p", "psat_t"]
