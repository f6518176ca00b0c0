/*
 * Works out the width of a cut's resonance and the ideal response of its slope.
 */
#include "plugins/QLMUx52/src/QLMCutShape.h"

#include "platform/audio/Vector.h"

#include <algorithm>

namespace qlm::ux52 {

double QLMCutShape::resonanceQ(double order) {
    // Orders 1 and 2 both give a Q of 2, and order 8 gives 1.25.
    return 2 / std::max(order, 2.0) + 1;
}

void QLMCutShape::powerResponse(std::span<double> power, std::span<const double> frequencies, double hertz,
                                double order) const {
    vec::divide(power, frequencies, hertz);
    vec::pow(power, power, 2 * order);
    // Here x is the frequency ratio to the power of twice the order. At the corner it is 1, so
    // either cut leaves half the power.
    for (double& x : power)
        x = (cutsHighs ? 1 : x) / (1 + x);
}

} // namespace qlm::ux52
