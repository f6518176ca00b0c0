/*
 * Tests the kernel that runs several lanes through their own cascades of second-order sections at
 * once. Random stable sections and noise go through it block by block, with the state kept between
 * calls, and the result is held against a plain double-precision filter run over the whole signal.
 * Further cases cover lanes that share a buffer and the decay of a long tail to zero.
 */
#include "platform/audio/Biquad.h"

#include "tests/platform/audio/InstructionSets.h"
#include "tests/support/Signals.h"

#include <array>

namespace qlm::test {
namespace {

/// A stable section, different for every seed.
vec::BiquadSection someSection(uint32_t seed) {
    // Feedback terms within 0.45 of zero keep the poles inside the unit circle: stability needs
    // |a1| < 1 + a2, and the worst case is 0.45 against 0.55.
    const auto r = noise<double>(5, 0.45, seed);
    return {1 + r[0], r[1], r[2], r[3], r[4]};
}

/// Transposed direct form II: another structure with the same response.
std::vector<double> filtered(std::vector<double> signal, std::span<const vec::BiquadSection> sections) {
    for (const auto& c : sections) {
        double first = 0, second = 0;
        for (double& sample : signal) {
            // The input must be kept, since its place is overwritten by the output and both state
            // updates need the two of them.
            const double x = sample;
            sample = c.b0 * x + first;
            first = c.b1 * x - c.a1 * sample + second;
            second = c.b2 * x - c.a2 * sample;
        }
    }
    return signal;
}

template <typename T>
void expectLanesFilteredApart(uint32_t numLanes, uint32_t numSections, double tolerance) {
    constexpr size_t kFrames = 100;
    struct Channel {
        std::vector<vec::BiquadSection> sections;
        std::vector<double> state, expected;
        std::vector<T> samples;
    };
    std::vector<Channel> channels(numLanes);
    // One counter seeds all the sections and signals, so no two channels are alike and a lane that
    // used a neighbour's coefficients, state or samples would show up as an error.
    uint32_t seed = 0;
    for (Channel& channel : channels) {
        while (channel.sections.size() < numSections)
            channel.sections.push_back(someSection(++seed));
        channel.state.resize(vec::biquadStateSize(numSections));
        channel.samples = noise<T>(kFrames, 1, ++seed);
        channel.expected = filtered({channel.samples.begin(), channel.samples.end()}, channel.sections);
    }

    // 100 frames do not divide evenly by 33, so a shorter block is covered as well. Each lane
    // filters in place, and its state must carry over from one call to the next.
    inBlocks(kFrames, 33, [&](size_t offset, uint32_t frames) {
        std::vector<vec::BiquadLane<T>> lanes;
        for (Channel& c : channels)
            lanes.push_back({c.sections.data(), c.state.data(), &c.samples[offset], &c.samples[offset]});
        vec::filterBiquads(lanes, numSections, frames);
    });

    for (const Channel& channel : channels)
        EXPECT_LT(largestDifference(channel.samples, channel.expected), tolerance * peak(channel.expected))
            << numLanes << " lanes of " << numSections << " sections";
}

TEST(BiquadKernel, FiltersEachLaneByItsOwnCascadeAcrossBlocks) {
    onEveryInstructionSet([] {
        for (const uint32_t numLanes : {1, 2, 3, 4, 7}) {
            for (const uint32_t numSections : {1, 2, 3, 4, 5, 9}) {
                expectLanesFilteredApart<float>(numLanes, numSections, 1e-7);
                expectLanesFilteredApart<double>(numLanes, numSections, 1e-13);
            }
        }
    });
}

TEST(BiquadKernel, ALaneThatWritesOverTheInputOfAnEarlierOneLeavesItsInputAlone) {
    constexpr size_t kFrames = 50;
    const std::array first{someSection(1), someSection(2)}, second{someSection(3), someSection(4)};
    const auto signal = noise<double>(kFrames, 1, 5);
    onEveryInstructionSet([&] {
        std::vector<double> shared = signal, apart(kFrames);
        std::vector<double> firstState(vec::biquadStateSize(2)), secondState(vec::biquadStateSize(2));
        inBlocks(kFrames, 13, [&](size_t offset, uint32_t frames) {
            // Both lanes read `shared`, and the second also writes its output there. The first
            // must still see the unfiltered input, so a kernel that finished the second lane's
            // writes before the first lane's reads would fail.
            const std::array<vec::BiquadLane<double>, 2> lanes{{
                {first.data(), firstState.data(), &shared[offset], &apart[offset]},
                {second.data(), secondState.data(), &shared[offset], &shared[offset]},
            }};
            vec::filterBiquads(lanes, 2, frames);
        });
        EXPECT_LT(largestDifference(apart, filtered(signal, first)), 1e-13 * peak(apart));
        EXPECT_LT(largestDifference(shared, filtered(signal, second)), 1e-13 * peak(shared));
    });
}

TEST(BiquadKernel, ATailEndsInExactSilenceBeforeItTurnsSubnormal) {
    // The pole radius is the square root of 0.98, about 0.99. After 20000 samples the tail has
    // shrunk to roughly 1e-88, which a double still holds as a normal number, so the state is
    // exactly zero only if the kernel clears it.
    const vec::BiquadSection resonator{1, 0, 0, -1.97, 0.98};
    std::vector<double> state(vec::biquadStateSize(1));
    auto signal = impulse(20000);
    inBlocks(signal.size(), 64, [&](size_t offset, uint32_t frames) {
        const vec::BiquadLane<float> lane{&resonator, state.data(), &signal[offset], &signal[offset]};
        vec::filterBiquads(std::span(&lane, 1), 1, frames);
    });
    EXPECT_EQ(peak(state), 0);
    EXPECT_TRUE(std::ranges::none_of(signal, [](float x) { return std::fpclassify(x) == FP_SUBNORMAL; }));
}

} // namespace
} // namespace qlm::test
