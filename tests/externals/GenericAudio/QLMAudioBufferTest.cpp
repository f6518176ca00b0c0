/*
 * Checks a block of channels both when it owns its samples and when it works through pointers to
 * the caller's. Both tests ask for fewer frames than the channels hold, so that a write outside
 * the requested range shows.
 */
#include "externals/GenericAudio/QLMAudioBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qlm::test {
namespace {

TEST(QLMAudioBuffer, FillsByTheChannelRulesFromTheTapOn) {
    const struct {
        uint32_t sourceChannels;
        // In turn: equal counts map one to one, mono goes to both channels, surplus source
        // channels are dropped, and a channel beyond a stereo source gets zeros.
        std::vector<double> expected; // source channel c holds c + 1
    } cases[] = {{2, {1, 2}}, {1, {1, 1}}, {2, {1}}, {3, {1, 2}}, {2, {1, 2, 0}}};

    for (const auto& [sourceChannels, expected] : cases) {
        QLMAudioBuffer<float> source(sourceChannels, 4);
        for (uint32_t ch = 0; ch < sourceChannels; ++ch)
            std::ranges::fill(source.channel(ch, 4), float(ch + 1));

        QLMAudioBuffer<double> block(uint32_t(expected.size()), 4);
        block.fillAtTap(source, 2, 1);
        for (uint32_t ch = 0; ch < expected.size(); ++ch)
            EXPECT_EQ(std::vector(block.data(ch), block.data(ch) + 4),
                      (std::vector<double>{0, expected[ch], expected[ch], 0}));
    }
}

TEST(QLMAudioBuffer, WorksInPlaceOnChannelsItOnlyPointsAt) {
    std::vector<float> left{1, 2, 9}, right{-3, 1, 9};
    QLMAudioBuffer<float> block(2);
    block.setChannel(0, left.data());
    block.setChannel(1, right.data());

    // The gains run along the frames, not the channels: left becomes 1 * 2 and 2 * 0.5, right -6
    // and 0.5, hence a peak of 6 in magnitude.
    block.multiply(std::vector<float>{2, 0.5}, 2);
    EXPECT_EQ(left, (std::vector<float>{2, 1, 9}));
    EXPECT_EQ(block.peak(2), 6);
    block.clear(2);
    EXPECT_EQ(right, (std::vector<float>{0, 0, 9}));
}

} // namespace
} // namespace qlm::test
