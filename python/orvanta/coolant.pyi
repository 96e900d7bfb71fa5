from typing import Literal, Optional, Union

import numpy as np
import numpy.typing as npt

# Fields: rho, cp, lambda, mu, nu, Pr.
def state(
    code: Literal["W", "N", "K", "P", "H", "C", "B", "S"],
    t: npt.ArrayLike,
    p: Optional[npt.ArrayLike] = None,
    property_set: Literal["specified", "handbook"] = "specified",
    *,
    errors: Optional[Literal["nan", "raise"]] = None,
) -> Union[np.record, np.recarray]: ...
