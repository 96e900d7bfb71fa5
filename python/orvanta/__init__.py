"""Orvanta from Python: water and steam, the primary coolants, the calculation case.

Submodules: orvanta.water (IAPWS-IF97 over NumPy arrays), orvanta.coolant
(the coolants' property states). The case: orvanta.Case (calculate, diagram,
size), orvanta.study, orvanta.solve. Errors: orvanta.Error, the base;
orvanta.CalculationError, a stop with its kind, message and hint;
orvanta.CaseError, a case key, value or file the case cannot take.
"""

from ._errors import CalculationError, CaseError, Error, PropertyRangeWarning
from . import coolant, water
from .case import Case, solve, study

__all__ = [
    "Case",
    "study",
    "solve",
    "CalculationError",
    "CaseError",
    "Error",
    "PropertyRangeWarning",
    "coolant",
    "water",
]
