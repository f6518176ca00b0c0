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

uint32_t piecesAfterFirstSegment(size_t filterLength) {
    const size_t segment = QLMRequantiser::kSegment;
    return static_cast<uint32_t>(filterLength > segment ? (filterLength - 1) / segment : 0);
}

} // namespace

QLMRequantiser::Filter::Filter(std::span<const double> taps)
    : mTaps(taps.begin(), taps.end()), mHead(kChunk - 1 + kHeadOrder),
      mPartitions(kSegment, piecesAfterFirstSegment(taps.size())) {
    QLM_ASSERT(taps.size() >= kChunk);
    const auto head = taps.subspan(1, std::min(taps.size() - 1, kHeadOrder));
    std::ranges::copy(head, mHead.rbegin());
    if (taps.size() > kSegment) {
        vec::RealDft<double> dft(2 * kSegment);
        mPartitions.setTaps(taps.subspan(kSegment), dft);
    }
}

QLMRequantiser::QLMRequantiser(uint32_t maxFrames, size_t filterLength)
    : mOrder(filterLength - 1), mErrorHistory(kKeep + maxFrames),
      mSpectra(kSegment, std::max(piecesAfterFirstSegment(filterLength), 1u)), mFromFar(kSegment) {
    QLM_ASSERT(filterLength >= kChunk);
}

void QLMRequantiser::setFilter(const Filter& filter) {
    QLM_ASSERT(filter.taps().size() == mOrder + 1);
    mFilter = &filter;
    mFromFarIsStale = true;
}

void QLMRequantiser::round(std::span<double> samples, std::span<const double> noise) {
    const double stepsPerUnit = 1 / mStep;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double wanted = samples[i];
        samples[i] = std::round((wanted + noise[i]) * stepsPerUnit) * mStep;
        mErrorHistory[kKeep - 1] = samples[i] - wanted;
    }
}

void QLMRequantiser::shape(std::span<double> samples, std::span<const double> noise) {
    QLM_ASSERT(mFilter);
    double* const history = mErrorHistory.data() + kKeep; // where this block's errors go
    for (size_t first = 0; first < samples.size();) {
        if (mPhase == 0)
            startSegment(history + first);
        else if (mFromFarIsStale)
            mSpectra.convolve(mFilter->mPartitions, mFromFar, mDft);
        mFromFarIsStale = false;

        const size_t count = std::min({kChunk, samples.size() - first, size_t{kSegment - mPhase}});
        shapeChunk(samples.subspan(first, count), &noise[first], history + first, &mFromFar[mPhase]);
        mPhase = (mPhase + count) % kSegment;
        first += count;
    }

    const std::span all(mErrorHistory);
    vec::copy(all.first(kKeep), all.subspan(samples.size(), kKeep));
}

/// The segment that ended at `segmentEnd` joins the spectra, which then give what every error before it adds
/// to the segment that starts.
void QLMRequantiser::startSegment(const double* segmentEnd) {
    mSpectra.push({segmentEnd - 2 * kSegment, 2 * kSegment}, mDft);
    mSpectra.convolve(mFilter->mPartitions, mFromFar, mDft);
}

/// `history` is where the chunk's errors go, after those of before. The filter slides along the errors, not
/// they along it, so the results come last sample first.
void QLMRequantiser::shapeChunk(std::span<double> samples, const double* noise, double* history,
                                const double* fromFar) const {
    std::array<double, kChunk> fromBefore;
    const size_t unused = kChunk - samples.size();
    vec::convolve(std::span(fromBefore).subspan(unused), std::span(mFilter->mHead).subspan(unused),
                  {history - kHeadOrder, kHeadOrder});

    const double bias = kRoundingBias * mStep;
    const double* tapsEnd = mFilter->mHead.data() + mFilter->mHead.size();
    std::array<double, kChunk> errors;
#pragma GCC unroll kChunk
    for (size_t i = 0; i < kChunk; ++i) {
        if (i == samples.size())
            return;
        double wanted = samples[i] + fromBefore[kChunk - 1 - i] + fromFar[i];
#pragma GCC unroll kChunk
        for (size_t age = i; age > 0; --age)
            wanted += *(tapsEnd - age) * errors[i - age];

        const double rounded = (wanted + noise[i] + bias) - bias;
        samples[i] = rounded;
        history[i] = errors[i] = rounded - wanted;
    }
}

} // namespace qlm::ndither
