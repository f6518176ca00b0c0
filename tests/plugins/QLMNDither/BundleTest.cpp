/*
 * Runs the built dither plug-in through a rig and examines its output as a measuring device would.
 * One part checks that samples sit on the grid of the chosen bit depth and that the added noise
 * has the right level and spectrum; the spectrum comes from subtracting the input and averaging
 * windowed segments. Another checks the automatic blanking, which silences the output after half a
 * second of silence. The last watches for work that is not allowed on an audio thread.
 */
#include "plugins/QLMNDither/src/QLMNDitherDSP.h"
#include "tests/support/RealTimeGuard.h"
#include "tests/support/Signals.h"
#include "tests/support/host/PlugInRig.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qlm::test {
namespace {

constexpr double kStep16 = 0x1p-15;
constexpr size_t kBlock = 512;

bool isOnGrid(std::span<const float> signal, double step) {
    // Steps are powers of two, so the remainder is exact and can be compared with zero.
    return std::ranges::all_of(signal, [=](float sample) { return std::fmod(sample, step) == 0; });
}

/// What the plug-in adds to a signal, in steps, by channel.
std::vector<std::vector<double>> addedNoise(PlugInRig& rig, double step, size_t frames) {
    const auto in = noise(frames, 100 * step);
    std::vector<std::vector<double>> added;
    for (const auto& channel : rig.render({in})) {
        added.emplace_back(frames);
        for (size_t i = 0; i < frames; ++i)
            added.back()[i] = (double(channel[i]) - in[i]) / step;
    }
    return added;
}

/// The power about one frequency, in dB; for white noise, its mean square.
double densityDb(std::span<const double> signal, double hz, double rate, size_t segment) {
    std::vector<std::complex<double>> probe(segment);
    // A raised cosine window times a turning phase picks out one frequency. The mean square of 1 -
    // cos is 1.5, so dividing by 1.5 * segment makes white noise read as its own mean square.
    for (size_t i = 0; i < segment; ++i)
        probe[i] =
            std::polar(1 - std::cos(kTwoPi * double(i) / double(segment)), kTwoPi * hz * double(i) / rate);

    std::vector<double> powers;
    for (size_t start = 0; start + segment <= signal.size(); start += segment / 2)
        powers.push_back(std::norm(
            std::inner_product(probe.begin(), probe.end(), &signal[start], std::complex<double>())));
    return 10 * std::log10(mean(powers) / (1.5 * double(segment)));
}

TEST(DitherBundle, EverySampleIsOnTheGridOfItsDepthAndNoCoarser) {
    for (const uint32_t channels : {1, 2}) {
        for (const int bits : {8, 12, 16, 20, 24}) {
            for (const char* shaping : {"None", "High"}) {
                PlugInRig rig("NimbDither", {.layout = {channels, channels}, .blockFrames = 333});
                rig.set("Bit Depth", std::to_string(bits) + " Bit").set("Noise Shaping", shaping);
                for (const auto& channel : rig.render({noise(2000, 0.5)})) {
                    EXPECT_TRUE(isOnGrid(channel, std::ldexp(1, 1 - bits))) << bits << shaping;
                    // The next coarser grid must not fit, or a bit would be wasted: for 8 bits the
                    // step is 1/128, and 1/64 has to fail.
                    EXPECT_FALSE(isOnGrid(channel, std::ldexp(1, 2 - bits))) << bits << shaping;
                }
                EXPECT_EQ(rig.latency(), 0);
            }
        }
    }
    // One channel in and two out is not a layout the plug-in accepts.
    EXPECT_ANY_THROW(PlugInRig("NimbDither", {.layout = {1, 2}}));
}

TEST(DitherBundle, WithoutDitherItRoundsHalvesAwayFromZeroAndDoesNotClip) {
    constexpr float kStep = 1.0F / 128;
    PlugInRig rig("NimbDither");
    rig.set("Bit Depth", "8 Bit").set("Dither Amount", "None").set("Noise Shaping", "High");
    // Rounding halves to even would turn 2.5 into 2, not 3. The two values of 0.49 show that no
    // error is carried over despite the shaping: 0.49 + 0.49 would otherwise tip the second one up
    // to a full step.
    EXPECT_EQ(rig.render({{0.5F * kStep, -0.5F * kStep, 2.5F * kStep, 0.49F * kStep, 0.49F * kStep, 3}})[1],
              (std::vector<float>{kStep, -kStep, 3 * kStep, 0, 0, 3}));
}

TEST(DitherBundle, TheNoiseIsTriangularAtTheChosenLevelAndDiffersBetweenChannels) {
    for (const auto& [amount, gain] : {std::pair{"Low", 0.6}, {"Optimal", 0.8}, {"High", 1.0}}) {
        PlugInRig rig("NimbDither");
        rig.set("Bit Depth", "16 Bit").set("Noise Shaping", "None").set("Dither Amount", amount);
        const auto added = addedNoise(rig, kStep16, 100000);
        // Triangular noise reaching one step either way has a variance of 1/6 and rounding adds
        // 1/12, so full gain gives sqrt(0.25), half a step. The highest possible peak is the gain
        // plus the half step of rounding.
        EXPECT_NEAR(rms(added[0]), std::sqrt(gain * gain / 6 + 1.0 / 12), 0.006) << amount;
        EXPECT_NEAR(mean(added[0]), 0, 0.01) << amount;
        EXPECT_NEAR(peak(added[0]), gain + 0.4, 0.1) << amount;

        // Less than full dither leaves a trace of the signal, which both channels share.
        if (gain == 1) {
            EXPECT_NEAR(std::inner_product(added[0].begin(), added[0].end(), added[1].begin(), 0.0) / 1e5, 0,
                        0.005);
        }
    }
}

TEST(DitherBundle, TheNoiseFollowsTheShapingCurve) {
    const struct {
        double rate;
        int bits;
        const char* shaping;
        double factor, highCorner, lowDb;
    } cases[] = {
        {44100, 16, "Optimal", 0.75, 17100, 21.07}, {44100, 24, "Optimal", 0.5, 17100, 21.07},
        {48000, 16, "None", 0, 18400, 21.07},       {48000, 20, "Low", 0.5, 18400, 21.07},
        {48000, 12, "High", 1.1, 18400, 21.07},     {96000, 24, "Medium", 0.75, 20000, 15.05},
        {192000, 16, "High", 1.1, 20000, 15.05},
    };
    for (const auto& [rate, bits, shaping, factor, highCorner, lowDb] : cases) {
        const auto curveDb = [&](double hz) {
            // The curve is flat at 0 dB in between, rises to lowDb well below 230 Hz and to 32.11
            // dB well above the corner. The factor scales it in decibels, so 0 gives white noise.
            return factor * toDb((fromDb(lowDb) - 1) / std::sqrt(std::pow(hz / 230, 5.2) + 1) +
                                 (fromDb(32.11) - 1) / (std::pow(highCorner / hz, 40) + 1) + 1);
        };
        // Error feedback can only move noise about: the average of its shaping in decibels over
        // all frequencies is zero. The curve's own average, taken at 1000 points up to half the
        // rate, therefore has to come off.
        double meanDb = 0;
        for (double point = 0.5; point < 1000; ++point)
            meanDb += curveDb(point * rate / 2000) / 1000;

        PlugInRig rig("NimbDither", {.sampleRate = rate, .layout = {1, 1}});
        // A block is rendered before the settings change, so the filter is reached by a redesign
        // in a running plug-in.
        rig.renderSilence(kBlock);
        rig.set("Bit Depth", std::to_string(bits) + " Bit").set("Noise Shaping", shaping);
        const auto added =
            addedNoise(rig.set("Dither Amount", "High"), std::ldexp(1, 1 - bits), size_t(8 * rate));

        // Full dither and the rounding come to half a step. The window blurs the narrow bass bump a little.
        for (const double hz : {100.0, 3000.0, 12000.0, highCorner, 21000.0})
            EXPECT_NEAR(densityDb(added[0], hz, rate, size_t(rate / (hz < 1000 ? 50 : 200))),
                        toDb(0.5) + curveDb(hz) - meanDb, hz < 1000 ? 2 : 0.6)
                << hz << " Hz at " << rate << ", " << bits << " bits, " << shaping;
    }
}

class DitherBlanking : public testing::Test {
protected:
    /// Half a second is 46.875 blocks.
    static constexpr size_t kBlocksUntilBlank = 47;

    void SetUp() override { mRig.set("Bit Depth", "16 Bit"); }
    void fallSilent() { mRig.renderSilence(kBlocksUntilBlank * kBlock); }
    float blanked() { return *mRig.meterSlot(ndither::kBlankedSlot); }

    PlugInRig mRig{"NimbDither", {.blockFrames = kBlock}};
};

TEST_F(DitherBlanking, StartsAfterHalfASecondOfUnbrokenSilence) {
    mRig.renderSilence(30 * kBlock);
    mRig.render({impulse(kBlock)});
    // Without the impulse 30 + 46 blocks would be far more than half a second. It starts the count
    // afresh, so the last of the 46 still carries noise.
    EXPECT_GT(peak(tail(mRig.renderSilence((kBlocksUntilBlank - 1) * kBlock)[0], kBlock)), 0);
    EXPECT_EQ(blanked(), 0);

    for (const auto& channel : mRig.render({std::vector(4 * kBlock, 1e-10F)}))
        EXPECT_EQ(peak(channel), 0);
    EXPECT_EQ(blanked(), 1);
}

TEST_F(DitherBlanking, EndsAtTheFirstLoudSampleWithTheRestOnTheGrid) {
    for (const size_t first : {size_t{100}, kBlock - 1}) {
        fallSilent();
        Channels in(2, std::vector<float>(kBlock));
        // Only the second channel becomes loud, yet both must return to the grid. The second round
        // puts the first loud sample at the very end of a block.
        std::fill(in[1].begin() + first, in[1].end(), 0.3F);
        const Channels out = mRig.render(in);
        EXPECT_NEAR(out[1][first], 0.3, 100 * kStep16);
        for (const auto& channel : out) {
            EXPECT_EQ(peak(std::span(channel).first(first)), 0);
            EXPECT_TRUE(isOnGrid(channel, kStep16));
        }
        EXPECT_EQ(blanked(), 0);
    }
}

TEST_F(DitherBlanking, EndsWhenOnlyTheSumOfTheChannelsIsLoud) {
    fallSilent();
    // 1e-10 in each channel passes for silence in the test above, while 1.4e-10 in each adds up to
    // 2.8e-10 and ends it. The noise has to be back within 32 samples.
    EXPECT_GT(peak(std::span<const float>(mRig.render({std::vector(kBlock, 1.4e-10F)})[0]).first(32)), 0);
    EXPECT_EQ(blanked(), 0);
}

TEST_F(DitherBlanking, TheSwitchActsAtOnce) {
    mRig.set("Auto Blanking", "Off");
    // The silence is counted even while blanking is off, so switching it on blanks the very next
    // block.
    fallSilent();
    for (const bool on : {false, true, false}) {
        EXPECT_EQ(peak(mRig.set("Auto Blanking", on).renderSilence(kBlock)[0]) == 0, on);
        EXPECT_EQ(blanked(), on);
    }
}

TEST(DitherBundle, RedesignsAreRealTimeSafeAndHugeInputLeavesNoTrace) {
    PlugInRig rig("NimbDither", {.layout = {1, 1}});
    const auto huge = noise(kBlock, 1e10);
    std::vector<float> result(kBlock);
    const std::array in{huge.data()};
    const std::array out{result.data()};
    for (int setting = 4; setting >= 0; --setting) {
        // The two settings run in opposite directions, so each pass changes both and forces a new
        // design inside the guarded call.
        rig.set("Noise Shaping", setting).set("Bit Depth", 4 - setting);
        EXPECT_EQ(violationsIn([&] { rig.instance().process(in, out, kBlock); }), kNoViolations);
    }
    // Floats near 1e10 lie 1024 apart, so a remembered rounding error would dwarf full scale.
    // After 312 samples of silence at most 100 steps of 24 bits may remain.
    EXPECT_LT(peak(tail(rig.renderSilence(kBlock)[0], 200)), 100 * 0x1p-23);
}

} // namespace
} // namespace qlm::test
