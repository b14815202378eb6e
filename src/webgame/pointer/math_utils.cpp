/*
 * Maps one random draw onto a range: from 10 to 20, a draw of 0.25 gives 12.5.
 */
#include "webgame/pointer/math_utils.h"

#include "runtime/runtime.h"

namespace brimlo {

double MathUtils::getBetween(double start, double end) {
    return start + (end - start) * runtime().random();
}

} // namespace brimlo
