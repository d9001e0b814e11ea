/*
 * Turns the processor's floating-point exception flags into run-time errors; the flags are sticky,
 * so checkQuotient sees whatever has been set since the last clear.
 */
#include "forms/floating_point.h"

#include "forms/runtime_error.h"

#include <cfenv>
#include <cmath>

namespace forms {

void clearFloatingPointFlags() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void checkQuotient(double quotient) {
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // 1.0 / 0.0 stops here, while 0.0 / 0.0 sets FE_INVALID instead and reaches the last test.
    if (flags & FE_DIVBYZERO)
        throw RuntimeError(ErrorNumber::DivisionByZero, "деление на ноль");
    if (flags & FE_OVERFLOW)
        throw RuntimeError(ErrorNumber::Overflow, "переполнение");
    if ((flags & FE_INVALID) || !std::isfinite(quotient))
        throw RuntimeError(ErrorNumber::InvalidOperation,
                           "недопустимая операция с плавающей точкой");
}

} // namespace forms
