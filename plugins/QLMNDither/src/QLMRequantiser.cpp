#include "plugins/QLMNDither/src/QLMRequantiser.h"

#include "platform/audio/Vector.h"
#include "platform/system/Assert.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlm::ndither {
namespace {

/// Doubles of this size are spaced by 1, so adding it and taking it away again rounds to a whole number. That
/// is the quickest way, and differs from std::round only at exact halves, which dither all but rules out.
constexpr double kRoundingBias = 0x1.8p52;

} // namespace

QLMRequantiser::QLMRequantiser(uint32_t maxFrames, size_t filterLength)
    : mOrder(filterLength - 1), mFeedback(kChunk - 1 + mOrder), mErrorHistory(mOrder + maxFrames) {
    QLM_ASSERT(filterLength >= kChunk);
}

void QLMRequantiser::setFilter(std::span<const double> taps) {
    QLM_ASSERT(taps.size() == mOrder + 1);
    std::ranges::copy(taps.subspan(1), mFeedback.rbegin());
}

void QLMRequantiser::round(std::span<double> samples, std::span<const double> noise) {
    const double stepsPerUnit = 1 / mStep;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double wanted = samples[i];
        samples[i] = std::round((wanted + noise[i]) * stepsPerUnit) * mStep;
        mErrorHistory[mOrder - 1] = samples[i] - wanted;
    }
}

void QLMRequantiser::shape(std::span<double> samples, std::span<const double> noise) {
    for (size_t first = 0; first < samples.size(); first += kChunk)
        shapeChunk(samples.subspan(first, std::min(kChunk, samples.size() - first)), &noise[first],
                   &mErrorHistory[first]);

    const std::span history(mErrorHistory);
    vec::copy(history.first(mOrder), history.subspan(samples.size(), mOrder));
}

/// `history` holds the mOrder errors before the chunk; the chunk's own go behind them.
void QLMRequantiser::shapeChunk(std::span<double> samples, const double* noise, double* history) const {
    // The filter slides along the errors, not they along it, so the results come last sample first.
    std::array<double, kChunk> fromBefore;
    const size_t unused = kChunk - samples.size();
    vec::convolve(std::span(fromBefore).subspan(unused), std::span(mFeedback).subspan(unused),
                  {history, mOrder});

    const double bias = kRoundingBias * mStep;
    const double* tapsEnd = mFeedback.data() + mFeedback.size();
    std::array<double, kChunk> errors;
#pragma GCC unroll kChunk
    for (size_t i = 0; i < kChunk; ++i) {
        if (i == samples.size())
            return;
        double wanted = samples[i] + fromBefore[kChunk - 1 - i];
#pragma GCC unroll kChunk
        for (size_t age = i; age > 0; --age)
            wanted += *(tapsEnd - age) * errors[i - age];

        const double rounded = (wanted + noise[i] + bias) - bias;
        samples[i] = rounded;
        history[mOrder + i] = errors[i] = rounded - wanted;
    }
}

} // namespace qlm::ndither
