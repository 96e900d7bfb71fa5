from typing import Any, Optional

from . import coolant as coolant
from .case import Case as Case, solve as solve, study as study
from . import water as water

class Error(Exception):
    message: str
    def __init__(self, message: str) -> None: ...

class CalculationError(Error):
    kind: str
    hint: Optional[str]
    point: Optional[dict[str, float]]
    index: Optional[tuple[int, ...]]
    def __init__(
        self,
        kind: str,
        message: str,
        hint: Optional[str] = None,
        where: Optional[str] = None,
        point: Optional[dict[str, float]] = None,
        index: Optional[tuple[int, ...]] = None,
    ) -> None: ...

class CaseError(Error, ValueError): ...
class PropertyRangeWarning(UserWarning): ...
