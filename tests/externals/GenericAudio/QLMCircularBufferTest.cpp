/*
 * Checks a multichannel history in its two modes, chosen by the constructor's flag. As a delay
 * line it is full from the start, with zeros, and drops its oldest samples for new ones. Otherwise
 * it starts empty, grows up to its capacity and ignores input that doesn't fit.
 */
#include "externals/GenericAudio/QLMCircularBuffer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace qlm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Channel c counts up from first + 100000 c.
template <typename T>
QLMAudioBuffer<T> counting(uint32_t numCh, uint32_t frames, T first) {
    QLMAudioBuffer<T> block(numCh, frames);
    for (uint32_t ch = 0; ch < numCh; ++ch)
        std::iota(block.data(ch), block.data(ch) + frames, first + 100000 * ch);
    return block;
}

// Spans have no equality operator, so the held samples are compared as vectors.
template <typename T>
std::vector<T> copyOf(std::span<T> samples) {
    return {samples.begin(), samples.end()};
}

TEST(QLMCircularBuffer, AsADelayLineHoldsTheNewestSamplesInOneRunAcrossEveryWrap) {
    // 333 doesn't divide 700, so the 20 blocks wrap at different places.
    constexpr uint32_t kCapacity = 700, kFrames = 333;
    QLMCircularBuffer<double> line(2, kCapacity, true);
    // The zeros stand for the silence the line starts with: after the first block it holds 367 of
    // them and 333 samples.
    std::vector<double> expected(kCapacity);
    for (int block = 0; block < 20; ++block) {
        const auto input = counting<double>(2, kFrames, block * kFrames);
        line.fillAndTap(input, kFrames, true);
        expected.insert(expected.end(), input.data(1), input.data(1) + kFrames);
        ASSERT_THAT(copyOf(line.held(1)), ElementsAreArray(expected.end() - kCapacity, expected.end()));
    }
    // The newest sample is 6659, so a delay of 5 ends at 6654.
    EXPECT_EQ(line.delayed(0, kFrames, 5).back(), 20 * kFrames - 1 - 5);

    line.clear();
    EXPECT_EQ(copyOf(line.held(1)), std::vector<double>(kCapacity));
}

TEST(QLMCircularBuffer, TakesMonoIntoEveryChannelAndRefusesWhatDoesNotFit) {
    QLMCircularBuffer<float> history(2, 4, false);
    EXPECT_EQ(history.held(0).data(), nullptr);

    history.fillWithZeros(1);
    history.fillAndTap(counting<float>(1, 2, 7), 2, false);
    // Refused for its three channels, though one more frame would fit.
    history.fillAndTap(counting<float>(3, 1, 50), 1, true);
    // With 3 of 4 frames taken, two more are refused whole rather than cut to one; the same goes
    // for the zeros below.
    history.fillAndTap(counting<float>(2, 2, 60), 2, false);
    history.fillWithZeros(2);
    EXPECT_THAT(copyOf(history.held(0)), ElementsAre(0, 7, 8));
    EXPECT_THAT(copyOf(history.held(1)), ElementsAre(0, 7, 8));

    history.clear();
    EXPECT_EQ(history.fill(), 0u);
}

} // namespace
} // namespace qlm
