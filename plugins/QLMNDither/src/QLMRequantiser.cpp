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

using enum QLMRequantiser::Feedback;

size_t headOrderFor(size_t filterLength, QLMRequantiser::Feedback feedback) {
    return feedback == kDirect ? filterLength - 1 : QLMRequantiser::kSegment - 1;
}

uint32_t piecesFor(size_t filterLength, QLMRequantiser::Feedback feedback) {
    return feedback == kDirect ? 0 : static_cast<uint32_t>((filterLength - 1) / QLMRequantiser::kSegment);
}

} // namespace

QLMRequantiser::Feedback QLMRequantiser::feedbackFor(size_t length) {
    return length <= kMostDirectTaps ? kDirect : kPartitioned;
}

QLMRequantiser::Filter::Filter(std::span<const double> taps, Feedback feedback)
    : mTaps(taps.begin(), taps.end()), mFeedback(feedback),
      mHead(kChunk - 1 + headOrderFor(taps.size(), feedback)),
      mPartitions(kSegment, piecesFor(taps.size(), feedback)) {
    QLM_ASSERT(taps.size() >= kChunk && (feedback == kDirect || taps.size() > kSegment));
    std::ranges::copy(taps.subspan(1, headOrderFor(taps.size(), feedback)), mHead.rbegin());
    if (feedback == kPartitioned) {
        vec::RealDft<double> dft(2 * kSegment);
        mPartitions.setTaps(taps.subspan(kSegment), dft);
    }
}

QLMRequantiser::QLMRequantiser(uint32_t maxFrames, size_t filterLength, Feedback feedback)
    : mFeedback(feedback), mOrder(filterLength - 1), mHeadOrder(headOrderFor(filterLength, feedback)),
      mKeep(feedback == kDirect ? mHeadOrder : 2 * kSegment), mErrorHistory(mKeep + maxFrames),
      mSpectra(kSegment, std::max(piecesFor(filterLength, feedback), 1u)), mFromFar(kSegment) {
    QLM_ASSERT(filterLength >= kChunk && (feedback == kDirect || filterLength > kSegment));
}

void QLMRequantiser::setFilter(const Filter& filter) {
    QLM_ASSERT(filter.taps().size() == mOrder + 1 && filter.feedback() == mFeedback);
    mFilter = &filter;
    mFromFarIsStale = true;
}

void QLMRequantiser::round(std::span<double> samples, std::span<const double> noise) {
    const double stepsPerUnit = 1 / mStep;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double wanted = samples[i];
        samples[i] = std::round((wanted + noise[i]) * stepsPerUnit) * mStep;
        mErrorHistory[mKeep - 1] = samples[i] - wanted;
    }
}

void QLMRequantiser::shape(std::span<double> samples, std::span<const double> noise) {
    const Channel channel{*this, samples, noise};
    shape(std::span(&channel, 1));
}

void QLMRequantiser::shape(std::span<const Channel> channels) {
    const QLMRequantiser& lead = channels[0].requantiser;
    const size_t frames = channels[0].samples.size();
    for (const Channel& channel : channels) {
        QLM_ASSERT(channel.requantiser.mFilter && channel.samples.size() == frames);
        QLM_ASSERT(channel.requantiser.mHeadOrder == lead.mHeadOrder &&
                   channel.requantiser.mPhase == lead.mPhase);
    }

    // In chunks that do not cross from one segment into the next.
    std::array<Lane, 2> lanes;
    for (size_t first = 0; first < frames;) {
        size_t count = std::min(kChunk, frames - first);
        if (!lead.isDirect())
            count = std::min(count, size_t{kSegment - lead.mPhase});
        for (size_t ch = 0; ch < channels.size(); ch += lanes.size()) {
            const size_t together = std::min(lanes.size(), channels.size() - ch);
            for (size_t lane = 0; lane < together; ++lane)
                channels[ch + lane].requantiser.startChunk(lanes[lane], channels[ch + lane], first, count);
            if (together == 2)
                shapeChunk<2>(lanes, count);
            else
                shapeChunk<1>(lanes, count);
        }
        for (const Channel& channel : channels)
            channel.requantiser.mPhase = (channel.requantiser.mPhase + count) % kSegment;
        first += count;
    }

    for (const Channel& channel : channels) {
        const std::span all(channel.requantiser.mErrorHistory);
        vec::copy(all.first(channel.requantiser.mKeep), all.subspan(frames, channel.requantiser.mKeep));
    }
}

/// Readies `lane` for the chunk `count` samples from `first` on, with what the errors from before it add to
/// each of its samples. The filter slides along the errors, not they along it, so those come last sample
/// first.
void QLMRequantiser::startChunk(Lane& lane, const Channel& channel, size_t first, size_t count) {
    // Field by field, since what `fromBefore` holds outside the chunk is never read and need not be cleared.
    lane.samples = &channel.samples[first];
    lane.noise = &channel.noise[first];
    lane.history = mErrorHistory.data() + mKeep + first;
    lane.fromFar = mFromFar.data();
    lane.tapsEnd = mFilter->mHead.data() + mFilter->mHead.size();
    lane.bias = kRoundingBias * mStep;
    if (!isDirect()) {
        if (mPhase == 0)
            mSpectra.push({lane.history - 2 * kSegment, 2 * kSegment}, mDft);
        if (mPhase == 0 || mFromFarIsStale)
            mSpectra.convolve(mFilter->mPartitions, mFromFar, mDft);
        mFromFarIsStale = false;
        lane.fromFar += mPhase;
    }

    const size_t unused = kChunk - count;
    vec::convolve(std::span(lane.fromBefore).subspan(unused), std::span(mFilter->mHead).subspan(unused),
                  {lane.history - mHeadOrder, mHeadOrder});
}

/// Feeds back the errors made within a chunk, one by one, for kLanes channels at once: while one channel
/// waits for a rounding, the other's runs.
template <size_t kLanes>
void QLMRequantiser::shapeChunk(std::array<Lane, 2>& lanes, size_t count) {
    std::array<std::array<double, kChunk>, kLanes> errors;
#pragma GCC unroll kChunk
    for (size_t i = 0; i < kChunk; ++i) {
        if (i == count)
            return;
#pragma GCC unroll 2
        for (size_t c = 0; c < kLanes; ++c) {
            const Lane& lane = lanes[c];
            double wanted = lane.samples[i] + lane.fromBefore[kChunk - 1 - i] + lane.fromFar[i];
#pragma GCC unroll kChunk
            for (size_t age = i; age > 0; --age)
                wanted += *(lane.tapsEnd - age) * errors[c][i - age];

            const double rounded = (wanted + lane.noise[i] + lane.bias) - lane.bias;
            lane.samples[i] = rounded;
            lane.history[i] = errors[c][i] = rounded - wanted;
        }
    }
}

} // namespace qlm::ndither
