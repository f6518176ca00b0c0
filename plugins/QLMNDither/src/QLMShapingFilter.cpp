#include "plugins/QLMNDither/src/QLMShapingFilter.h"

#include "externals/GenericAudio/QLMKaiser.h"
#include "platform/audio/Vector.h"
#include "plugins/QLMNDither/src/QLMShapingCurve.h"
#include "plugins/common/QLMFIRLength.h"

namespace qlm::ndither {
namespace {

constexpr uint32_t kFFTLength = 2048;
constexpr uint32_t kFilterLength = 300;
constexpr double kKaiserBeta = 5;

} // namespace

QLMShapingFilter::QLMShapingFilter(double sampleRate)
    : mFR2FIR(firLengthFor(sampleRate, kFFTLength)), mShapeCurve(mFR2FIR.length() / 2),
      mShapeFilter(mFR2FIR.length()), mKaiser(firLengthFor(sampleRate, kFilterLength)) {
    std::vector<double> frequencies(mShapeCurve.size());
    for (uint32_t bin = 0; bin < frequencies.size(); ++bin)
        frequencies[bin] = bin * sampleRate / mFR2FIR.length();
    mUnitCurve = shapingCurveDb(frequencies, sampleRate);

    for (uint32_t tap = 0; tap < length(); ++tap)
        mKaiser[tap] = kaiserWindow((tap + 1) / static_cast<double>(length()), kKaiserBeta);
}

std::span<const double> QLMShapingFilter::calcFilter(double factor) {
    vec::multiply(mShapeCurve, mUnitCurve, factor);
    mFR2FIR.setCurveDb(mShapeCurve);
    mFR2FIR.calc(mShapeFilter);

    const auto taps = std::span(mShapeFilter).first(length());
    vec::divide(taps, taps, taps[0]);
    vec::multiply(taps, taps, mKaiser);
    taps[0] = 1;
    return taps;
}

} // namespace qlm::ndither
