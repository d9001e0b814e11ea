#pragma once
// The floating-point status after a division: a fault raises the run time's floating-point error.

namespace forms {

/// Clears the exception flags; the run time does it before each event it delivers.
void clearFloatingPointFlags();

/// Tests the flags of invalid operation, division by zero and overflow after the division that
/// gave `quotient`, and raises the floating-point error if one is set. A quotient that is not a
/// finite number raises it too: quiet NaNs and infinities pass through a division without
/// setting any flag, and no window can be placed at such a position.
void checkQuotient(double quotient);

} // namespace forms
