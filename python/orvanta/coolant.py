"""The primary coolants' property states, SI units, over NumPy arrays."""

from ._orvanta import coolant as _coolant

state = _coolant.state

__all__ = ["state"]
