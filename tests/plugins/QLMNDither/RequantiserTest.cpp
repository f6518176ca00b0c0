#include "plugins/QLMNDither/src/QLMRequantiser.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr double kStep = 0x1p-15;

/// Error feedback as it is defined, one sample at a time.
struct PlainRequantiser {
    std::vector<double> taps;
    std::vector<double> errors = std::vector<double>(taps.size());
    double lastError = 0;

    double process(double wanted, double dither, bool shaping) {
        if (shaping) {
            errors.push_back(lastError);
            for (size_t age = 1; age < taps.size(); ++age)
                wanted += taps[age] * errors[errors.size() - age];
        }
        const double rounded = std::round((wanted + dither) / kStep) * kStep;
        lastError = rounded - wanted;
        return rounded;
    }
};

class Requantiser : public testing::TestWithParam<size_t> {};

/// Filters as long as at 48 kHz, all fed back directly, and as at 192 kHz, most of them through spectra.
TEST_P(Requantiser, AgreesWithPlainErrorFeedbackInBlocksOfAnySize) {
    // Taps this small keep the rounding of the sums from growing on its way round the loop.
    const size_t length = GetParam();
    const double size = 0.02 * std::sqrt(300.0 / double(length));
    const std::array taps{noise<double>(length, size, 1), noise<double>(length, size, 2)};
    const std::array filters{ndither::QLMRequantiser::Filter(taps[0]),
                             ndither::QLMRequantiser::Filter(taps[1])};
    PlainRequantiser plain{taps[0]};
    ndither::QLMRequantiser requantiser(100, plain.taps.size());
    requantiser.setStep(kStep);
    requantiser.setFilter(filters[0]);

    for (uint32_t frames = 1; frames <= 100; ++frames) {
        const bool shaping = frames % 7 != 0;
        if (frames % 13 == 0) { // in the middle of a segment, mostly
            plain.taps = taps[frames / 13 % 2];
            requantiser.setFilter(filters[frames / 13 % 2]);
        }
        if (frames % 10 == 0) {
            plain.lastError = 0;
            requantiser.forgetLastError();
        }
        auto samples = noise<double>(frames, 1, frames);
        const auto dither = noise<double>(frames, kStep, 1000 + frames);
        auto expected = samples;
        for (size_t i = 0; i < frames; ++i)
            expected[i] = plain.process(samples[i], dither[i], shaping);

        shaping ? requantiser.shape(samples, dither) : requantiser.round(samples, dither);
        ASSERT_EQ(samples, expected) << frames << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, Requantiser, testing::Values(300, 1200));

} // namespace
} // namespace qlm::test
