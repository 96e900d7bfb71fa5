"""The exceptions and warnings of orvanta; the compiled part raises them."""


class Error(Exception):
    """The base of every error the module raises."""

    def __init__(self, message):
        super().__init__(message)
        self.message = message


class CalculationError(Error):
    """A calculation stopped: a diagnostic stop or an arithmetic fault.

    kind: "calc" (a diagnostic stop), "arith" (an arithmetic fault: a division
    by zero, an invalid operation, an overflow), or one of the sizing's own
    stops, "geometry", "crossing", "correlation".
    message: the stop's own text, as the window and orvanta-calc show it.
    hint: the inputs to look at, or None.
    point, index: for a routine over arrays, the arguments at the point that
    failed (a dict) and its index in the broadcast arrays (None for scalars).
    """

    def __init__(self, kind, message, hint=None, where=None, point=None, index=None):
        super().__init__(message)
        self.args = (f"{where}: {message}" if where else message,)
        self.kind = kind
        self.hint = hint
        self.point = point
        self.index = index

    def __str__(self):
        text = self.args[0]
        return f"{text}\nhint: {self.hint}" if self.hint else text


class CaseError(Error, ValueError):
    """A case key, value or file the case cannot take; the message names it."""


class PropertyRangeWarning(UserWarning):
    """A coolant property taken outside the range its source states."""
