/*
 * Works out a tilt's curve in decibels. The constructor turns gain and corners into the depth,
 * span and exponent of a falling power curve; evaluate() computes that fall in place and scales it
 * to the gain asked for, and fixedOffsetDb() reads the level to be held from the same shape.
 */
#include "plugins/common/QLMTiltCurve.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <limits>

namespace qlm {
namespace {

constexpr double kLeastDepthDb = 12;
constexpr double kBassPivotHertz = 20000;

} // namespace

QLMTiltCurve::QLMTiltCurve(double gainDb, double lowHertz, double highHertz)
    : mGainDb(gainDb), mLowHertz(lowHertz), mDepthDb(std::max(std::abs(2 * gainDb), kLeastDepthDb)),
      mSpan(std::pow(10, mDepthDb / 10) - 1) {
    // Chosen so that (high / low)^e equals the span, which lets evaluate() do without the high
    // corner.
    mExponent = std::log(mSpan) / std::log(std::max(highHertz / lowHertz, 2.0));
}

void QLMTiltCurve::evaluate(std::span<double> decibels, std::span<const double> frequencies) const {
    vec::clip(decibels, frequencies, 1, std::numeric_limits<double>::max());
    vec::divide(decibels, decibels, mLowHertz);
    vec::pow(decibels, decibels, mExponent);

    const double floor = 1 / (mSpan + 1);
    // Here x is (f / low)^e, so (high / f)^e is mSpan / x and b becomes x / (x + mSpan).
    for (double& x : decibels)
        x = 1 / (x + 1) + floor * std::sqrt(x / (x + mSpan));

    vec::log(decibels, decibels);
    // Turns the natural logarithm of power into decibels and scales the fall: a gain of 3 has a
    // depth of 12, so the factor 6 / -12 makes a fall of 12 dB a rise of 6.
    vec::multiply(decibels, decibels, kDecibelsPerNeper / 2 * (2 * mGainDb / -mDepthDb));
}

double QLMTiltCurve::fixedOffsetDb(QLMLoudnessMode mode) const {
    if (mode == QLMLoudnessMode::kTreble)
        return 0;
    if (mode != QLMLoudnessMode::kBass)
        return -mGainDb;
    double atPivot = 0;
    evaluate({&atPivot, 1}, {&kBassPivotHertz, 1});
    return -atPivot;
}

} // namespace qlm
