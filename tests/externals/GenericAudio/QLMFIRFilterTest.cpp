#include "externals/GenericAudio/QLMFIRFilter.h"

#include "tests/support/RealTimeGuard.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr uint32_t kMaxFrames = 1024;

/// Taps that decay from about 1 / sqrt(length), so that noise comes out at about its own level and every
/// tap, the last included, counts.
std::vector<double> someTaps(size_t length, uint32_t seed) {
    auto taps = noise<double>(length, 1 / std::sqrt(double(length)), seed);
    for (size_t m = 0; m < length; ++m)
        taps[m] *= 1 - 0.5 * double(m) / double(length);
    taps.back() = taps.back() < 0 ? -0.01 : 0.01;
    return taps;
}

/// The convolution written out, in double precision, from sample `from` on.
std::vector<double> directSum(const std::vector<float>& input, const std::vector<double>& taps,
                              size_t from = 0) {
    std::vector<double> out(input.size() - from);
    for (size_t i = from; i < input.size(); ++i)
        for (size_t m = 0; m <= std::min(i, taps.size() - 1); ++m)
            out[i - from] += taps[m] * double(input[i - m]);
    return out;
}

struct Case {
    uint32_t filterLength;
    uint32_t blockSize;
    size_t firstTaps;  ///< the kernel heard from the start
    size_t secondTaps; ///< the one that joins it after `kJoin` samples, as in a crossfade
};

class QLMFIRFilterTest : public testing::TestWithParam<Case> {};

/// In stereo, from the first sample, and from an instant inside a segment for a kernel that joins later.
TEST_P(QLMFIRFilterTest, EqualsTheDirectSumForEveryKernelAndBlock) {
    const auto [filterLength, blockSize, firstTaps, secondTaps] = GetParam();
    const size_t frames = 2 * filterLength + 3000;
    const size_t join = filterLength + 1237;

    QLMFIRFilter<float> filter(2, kMaxFrames, filterLength);
    auto first = filter.makeKernel(), second = filter.makeKernel();
    const auto firstSet = someTaps(firstTaps, 1), secondSet = someTaps(secondTaps, 2);
    first.setTaps(firstSet, 0, filter.dft());
    second.setTaps(secondSet, 0, filter.dft());
    ASSERT_EQ(first.activeLength(), firstTaps);

    const std::array inputs{noise(frames, 1, 3), noise(frames, 1, 4)};
    std::array<std::vector<float>, 2> firstOut, secondOut;
    for (auto& out : firstOut)
        out.assign(frames, 0);
    for (auto& out : secondOut)
        out.assign(frames, 0);

    QLMAudioBuffer<float> in(2), out(2), otherOut(2);
    const auto play = [&] {
        inBlocks(frames, blockSize, [&](size_t offset, uint32_t count) {
            for (uint32_t ch = 0; ch < 2; ++ch) {
                in.setChannel(ch, const_cast<float*>(&inputs[ch][offset]));
                out.setChannel(ch, &firstOut[ch][offset]);
                otherOut.setChannel(ch, &secondOut[ch][offset]);
            }
            // The second kernel joins at the start of the block that holds `join`.
            if (offset + count <= join)
                filter.process(in, count, first, out);
            else
                filter.process(in, count, first, out, &second, &otherOut);
        });
    };
    EXPECT_EQ(violationsIn(play), kNoViolations);

    const size_t joined = join / blockSize * blockSize;
    for (uint32_t ch = 0; ch < 2; ++ch) {
        const auto expected = directSum(inputs[ch], firstSet);
        EXPECT_LT(largestDifference(firstOut[ch], expected), 1e-6) << "channel " << ch;
        const auto expectedSecond = directSum(inputs[ch], secondSet);
        EXPECT_LT(largestDifference(std::span(secondOut[ch]).subspan(joined),
                                    std::span(expectedSecond).subspan(joined)),
                  1e-6)
            << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, QLMFIRFilterTest,
                         testing::Values(Case{8192, 1, 1, 8192}, Case{8192, 61, 8192, 300},
                                         Case{8192, 64, 129, 2048}, Case{8192, 1024, 257, 1},
                                         Case{8192, 64, 8192, 8191}, Case{1024, 61, 1024, 65},
                                         Case{512, 1, 40, 512}, Case{16, 61, 16, 5},
                                         Case{1500, 61, 1500, 700}, Case{3000, 100, 40, 2999}),
                         [](const testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return "Length" + std::to_string(c.filterLength) + "Block" +
                                    std::to_string(c.blockSize) + "Taps" + std::to_string(c.firstTaps) +
                                    "Then" + std::to_string(c.secondTaps);
                         });

/// From `from` on, until the next change, the kernel has this many taps.
struct Change {
    size_t from;
    size_t taps;
};

struct Changes {
    uint32_t filterLength;
    uint32_t blockSize;
    std::vector<Change> changes;
};

class QLMFIRFilterChanges : public testing::TestWithParam<Changes> {};

/// A kernel that takes new taps between blocks, while in use, filters as if it had always had them, whether
/// it is applied directly or needs spectra of the past that the filter has not kept.
TEST_P(QLMFIRFilterChanges, AKernelGivenNewTapsFiltersAsIfItHadAlwaysHadThem) {
    const auto& [filterLength, blockSize, changes] = GetParam();
    const size_t frames = changes.back().from + filterLength + 1000;
    QLMFIRFilter<float> filter(1, kMaxFrames, filterLength);
    auto kernel = filter.makeKernel();
    std::vector<std::vector<double>> tapSets;
    for (const Change& change : changes)
        tapSets.push_back(someTaps(change.taps, static_cast<uint32_t>(tapSets.size() + 1)));

    const auto input = noise(frames, 1, 7);
    std::vector<float> output(frames);
    QLMAudioBuffer<float> in(1), out(1);
    size_t next = 0;
    const auto play = [&] {
        inBlocks(frames, blockSize, [&](size_t offset, uint32_t count) {
            for (; next < changes.size() && changes[next].from <= offset; ++next)
                kernel.setTaps(tapSets[next], 0, filter.dft());
            in.setChannel(0, const_cast<float*>(&input[offset]));
            out.setChannel(0, &output[offset]);
            filter.process(in, count, kernel, out);
        });
    };
    EXPECT_EQ(violationsIn(play), kNoViolations);

    for (size_t c = 0; c < changes.size(); ++c) {
        // The taps are taken up at the first block that starts at or after the change.
        const size_t from = (changes[c].from + blockSize - 1) / blockSize * blockSize;
        const size_t to =
            c + 1 < changes.size() ? (changes[c + 1].from + blockSize - 1) / blockSize * blockSize : frames;
        const auto expected = directSum(std::vector(input.begin(), input.begin() + to), tapSets[c], from);
        EXPECT_LT(largestDifference(std::span(output).subspan(from, to - from), expected), 1e-6)
            << changes[c].taps << " taps from " << from;
    }
}

// Split kernels that come after direct ones, with spectra to work out of segments missed and of segments
// further back than those kept; and direct ones in between, during which the spectra are not kept.
INSTANTIATE_TEST_SUITE_P(
    Kernels, QLMFIRFilterChanges,
    testing::Values(
        Changes{8192, 100, {{0, 1}, {9000, 600}, {10500, 8192}, {12000, 200}, {13000, 3000}, {14000, 8000}}},
        Changes{1024, 61, {{0, 1024}, {1500, 900}, {2500, 30}, {5000, 1024}}},
        Changes{1000, 1024, {{0, 100}, {3000, 999}, {5500, 1}}}));

TEST(QLMFIRFilter, AFlatKernelPassesAudioBitForBitAndAPureDelayDelaysIt) {
    QLMFIRFilter<float> filter(1, kMaxFrames, 2048);
    auto flat = filter.makeKernel(), delay = filter.makeKernel();
    delay.setIdentity(1024);
    const auto input = noise(5000);
    std::vector<float> passed(input.size()), delayed(input.size());
    QLMAudioBuffer<float> in(1), out(1), otherOut(1);
    inBlocks(input.size(), 100, [&](size_t offset, uint32_t count) {
        in.setChannel(0, const_cast<float*>(&input[offset]));
        out.setChannel(0, &passed[offset]);
        otherOut.setChannel(0, &delayed[offset]);
        filter.process(in, count, flat, out, &delay, &otherOut);
    });
    EXPECT_EQ(passed, input);
    EXPECT_EQ(std::vector(delayed.begin() + 1024, delayed.end()),
              std::vector(input.begin(), input.end() - 1024));
}

TEST(QLMFIRFilter, ForgetsThePastWhenCleared) {
    const auto taps = someTaps(4096, 5);
    // Before the clear, the split kernel itself plays, or one that reaches less far back, or one so short
    // that no spectra are kept.
    for (const size_t tapsBefore : {4096, 1500, 16}) {
        QLMFIRFilter<float> filter(1, kMaxFrames, 4096);
        auto kernel = filter.makeKernel(), before = filter.makeKernel();
        kernel.setTaps(taps, 0, filter.dft());
        before.setTaps(someTaps(tapsBefore, 5), 0, filter.dft());
        auto signal = noise(3000);
        QLMAudioBuffer<float> block(1);
        inBlocks(signal.size(), 700, [&](size_t offset, uint32_t count) {
            block.setChannel(0, &signal[offset]);
            filter.process(block, count, before, block);
        });

        filter.clear();
        auto after = noise(3000, 1, 6);
        const auto expected = directSum(after, taps);
        inBlocks(after.size(), 256, [&](size_t offset, uint32_t count) {
            block.setChannel(0, &after[offset]);
            filter.process(block, count, kernel, block);
        });
        EXPECT_LT(largestDifference(after, expected), 1e-6) << tapsBefore;
    }
}

} // namespace
} // namespace qlm::test
