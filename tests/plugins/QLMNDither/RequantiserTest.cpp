/*
 * Checks the requantiser against error feedback written out sample by sample. Both get the same
 * samples, dither, filters and resets, and both carry their error history from block to block, so
 * a slip in one block can also surface in later ones. The plain model works on a copy, because the
 * requantiser overwrites its samples in place. Both results are whole multiples of the step, which
 * is why they can be compared for exact equality.
 */
#include "plugins/QLMNDither/src/QLMRequantiser.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr double kStep = 0x1p-15;

/// Error feedback as it is defined, one sample at a time.
struct PlainRequantiser {
    // The default for errors reads taps, so taps has to be declared first. A longer filter set
    // later could reach back past the start of the history.
    std::vector<double> taps;
    std::vector<double> errors = std::vector<double>(taps.size());
    double lastError = 0;

    // The stored error includes the dither, as it is taken against the value before dither was
    // added. Unshaped samples replace lastError without entering the history, so the next shaped
    // sample sees just the last of them.
    double process(double wanted, double dither, bool shaping) {
        if (shaping) {
            errors.push_back(lastError);
            // Age 1 is the error just pushed. taps[0] would weigh the sample's own error, which is
            // not known yet, so it is skipped.
            for (size_t age = 1; age < taps.size(); ++age)
                wanted += taps[age] * errors[errors.size() - age];
        }
        const double rounded = std::round((wanted + dither) / kStep) * kStep;
        lastError = rounded - wanted;
        return rounded;
    }
};

using Feedback = ndither::QLMRequantiser::Feedback;

struct Case {
    size_t length;
    size_t channels; ///< shaped together
    Feedback feedback;
};

class Requantiser : public testing::TestWithParam<Case> {};

/// Filters as long as at 48 kHz, all fed back directly or most of them through spectra, and as at 192 kHz,
/// through spectra; one channel, and two at once, each with its own signal.
TEST_P(Requantiser, AgreesWithPlainErrorFeedbackInBlocksOfAnySize) {
    // Taps this small keep the rounding of the sums from growing on its way round the loop.
    const auto [length, channels, feedback] = GetParam();
    // Keeps the sum of the squared taps equal at both lengths: 300 * 0.02² = 1200 * 0.01².
    const double size = 0.02 * std::sqrt(300.0 / double(length));
    const std::array taps{noise<double>(length, size, 1), noise<double>(length, size, 2)};
    const std::array filters{ndither::QLMRequantiser::Filter(taps[0], feedback),
                             ndither::QLMRequantiser::Filter(taps[1], feedback)};
    std::vector<PlainRequantiser> plain(channels, PlainRequantiser{taps[0]});
    std::vector<ndither::QLMRequantiser> requantisers;
    for (size_t ch = 0; ch < channels; ++ch) {
        requantisers.emplace_back(100, length, feedback);
        requantisers.back().setStep(kStep);
        requantisers.back().setFilter(filters[0]);
    }

    // Blocks grow from 1 to 100 frames while the special cases drift across them; block 91, for
    // one, changes the filter and is also rounded without shaping.
    for (uint32_t frames = 1; frames <= 100; ++frames) {
        const bool shaping = frames % 7 != 0;
        for (size_t ch = 0; ch < channels; ++ch) {
            if (frames % 13 == 0) { // in the middle of a segment, mostly
                plain[ch].taps = taps[frames / 13 % 2];
                requantisers[ch].setFilter(filters[frames / 13 % 2]);
            }
            if (frames % 10 == 0) {
                plain[ch].lastError = 0;
                requantisers[ch].forgetLastError();
            }
        }
        std::vector<std::vector<double>> samples, dither, expected;
        std::vector<ndither::QLMRequantiser::Channel> shaped;
        for (size_t ch = 0; ch < channels; ++ch) {
            const auto seed = static_cast<uint32_t>(frames + 100 * ch);
            samples.push_back(noise<double>(frames, 1, seed));
            dither.push_back(noise<double>(frames, kStep, 1000 + seed));
            expected.push_back(samples[ch]);
            for (size_t i = 0; i < frames; ++i)
                expected[ch][i] = plain[ch].process(samples[ch][i], dither[ch][i], shaping);
        }
        for (size_t ch = 0; ch < channels; ++ch) {
            if (shaping)
                shaped.push_back({requantisers[ch], samples[ch], dither[ch]});
            else
                requantisers[ch].round(samples[ch], dither[ch]);
        }
        // The flag is the same for all channels of a block, so the list is either complete or
        // empty.
        if (!shaped.empty())
            ndither::QLMRequantiser::shape(shaped);
        for (size_t ch = 0; ch < channels; ++ch)
            ASSERT_EQ(samples[ch], expected[ch]) << frames << " frames, channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, Requantiser,
                         testing::Values(Case{300, 1, Feedback::kDirect}, Case{300, 2, Feedback::kDirect},
                                         Case{300, 1, Feedback::kPartitioned},
                                         Case{300, 2, Feedback::kPartitioned},
                                         Case{1200, 1, Feedback::kPartitioned},
                                         Case{1200, 2, Feedback::kPartitioned}));

} // namespace
} // namespace qlm::test
