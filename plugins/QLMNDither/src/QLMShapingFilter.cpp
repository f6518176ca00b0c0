/*
 * Scales one decibel curve by each shaping factor, designs an impulse response from the result,
 * then cuts and windows it into a short filter. The constructor does all of this work, and
 * filterFor only looks up a finished filter.
 */
#include "plugins/QLMNDither/src/QLMShapingFilter.h"

#include "externals/GenericAudio/QLMFR2FIR.h"
#include "externals/GenericAudio/QLMKaiser.h"
#include "platform/audio/Vector.h"
#include "platform/system/Assert.h"
#include "plugins/QLMNDither/src/QLMShapingCurve.h"
#include "plugins/common/QLMRateScaling.h"

#include <algorithm>

namespace qlm::ndither {
namespace {

constexpr uint32_t kFFTLength = 2048;
constexpr uint32_t kFilterLength = 300;
constexpr double kKaiserBeta = 5;

} // namespace

QLMShapingFilter::QLMShapingFilter(double sampleRate, std::span<const double> factors)
    : mLength(firLengthFor(sampleRate, kFilterLength)), mFactors(factors.begin(), factors.end()) {
    QLMFR2FIR<double> designer(firLengthFor(sampleRate, kFFTLength));
    std::vector<double> frequencies(designer.length() / 2);
    for (uint32_t bin = 0; bin < frequencies.size(); ++bin)
        frequencies[bin] = bin * sampleRate / designer.length();
    const std::vector<double> unitCurve = shapingCurveDb(frequencies, sampleRate);

    std::vector<double> window(mLength);
    for (size_t tap = 0; tap < mLength; ++tap)
        window[tap] = kaiserWindow(static_cast<double>(tap + 1) / static_cast<double>(mLength), kKaiserBeta);

    std::vector<double> shapeCurve(unitCurve.size()), design(designer.length());
    for (const double factor : mFactors) {
        // The factor scales decibels, so it acts as a power of the magnitude: 0.5 turns -20 dB
        // into -10 dB, and 0 gives a flat curve.
        vec::multiply(shapeCurve, unitCurve, factor);
        designer.setCurveDb(shapeCurve);
        designer.calc(design);

        const auto taps = std::span(design).first(mLength);
        vec::divide(taps, taps, taps[0]);
        vec::multiply(taps, taps, window);
        // The window has scaled the first tap too, so it is put back to exactly 1.
        taps[0] = 1;
        mFilters.emplace_back(taps);
    }
}

const QLMRequantiser::Filter& QLMShapingFilter::filterFor(double factor) const {
    const auto found = std::ranges::find(mFactors, factor);
    // The match is exact, so the factor must equal one given to the constructor. mFilters has the
    // same order as mFactors.
    QLM_ASSERT(found != mFactors.end());
    return mFilters[static_cast<size_t>(found - mFactors.begin())];
}

} // namespace qlm::ndither
