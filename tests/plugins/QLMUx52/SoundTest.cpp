/*
 * Measures the equaliser's sound and compares it with the formulas in Formulas.h. Most tests go
 * through load, which builds a fresh rig with the given settings, and impulseResponse, which lets
 * the filters settle and then records an impulse. The response at the probe frequencies is then
 * compared, as complex numbers for the cuts and in decibels for the tilt. The remaining tests
 * render signals directly to check latency, clicks, the meter and stability. The whole suite runs
 * once with one channel and once with two.
 */
#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"
#include "tests/plugins/QLMUx52/Formulas.h"
#include "tests/support/RealTimeGuard.h"
#include "tests/support/host/PlugInRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

using Settings = std::vector<std::pair<std::string, double>>;
using Response = std::function<std::complex<double>(double hertz)>;

// The formula in warped divides by 96000, twice this rate, so expectResponse holds at this rate
// alone.
constexpr double kRate = 48000;
constexpr std::array kProbes{100.0, 300.0, 1000.0, 2000.0, 5000.0, 12000.0, 20000.0};

/// The filter's designer takes each point of a curve for the middle of its bin.
double halfBin(double sampleRate, int bins) {
    // The bins share the range up to half the sample rate, so one is sampleRate / (2 * bins) wide.
    // At 48000 Hz with 1024 bins, half of one is about 11.7 Hz.
    return sampleRate / (4 * bins);
}

// The mode is passed as its number, so the order of Tilt::Mode has to match the parameter's values
// 0 to 3.
Settings settingsFor(const Tilt& tilt, Tilt::Mode mode) {
    return {{"Tilt Gain", tilt.gain},
            {"Tilt Range Low", tilt.low},
            {"Tilt Range High", tilt.high},
            {"Tilt Loudness Mode", mode}};
}

/// The band that a cut of whole order plays while it is listened to.
std::complex<double> listened(double hertz, double corner, int order, bool highCut) {
    // The ratio is below 1, which moves the corner out into the removed band. A high cut of order
    // 8 at 2000 Hz has a ratio of 0.9647 and is heard from about 2073 Hz up; a low cut of order 2
    // at 300 Hz has 0.8706 and is heard from about 261 Hz down. The filter has twice the cut's
    // order, and the dip at its corner narrows as the order grows.
    const double ratio = (0.998233483438105 * order - 0.134115406456421) / (0.13906096677249 + order);
    const auto s = warped(hertz, highCut ? corner / ratio : corner * ratio);
    return butterworth(highCut ? 1.0 / s : s, 2 * order) *
           bell(s, -5.0451676535, 0.529306906113095 * order - 0.150584305521429);
}

/// Runs in mono and in stereo.
struct Corvalane : testing::TestWithParam<uint32_t> {
    // Each call replaces the rig, so nothing carries over from earlier settings, and a reference
    // from an earlier call is no longer valid. The other methods need a rig loaded first.
    PlugInRig& load(const Settings& settings = {}, double sampleRate = kRate) {
        rig.emplace("Corvalane", RigOptions{.sampleRate = sampleRate, .layout = {GetParam(), GetParam()}});
        for (const auto& [name, value] : settings)
            rig->set(name, value);
        return *rig;
    }

    /// Once the first curve has faded in. Every channel has to give the same.
    std::vector<float> impulseResponse() {
        // Without this wait, the impulse would be shaped partly by the filter that is still fading
        // out.
        rig->renderSilence(20000);
        const Channels out = rig->render({impulse(16384)});
        EXPECT_EQ(out.front(), out.back());
        return out.back();
    }

    // The difference is between complex numbers, so a wrong phase or an added delay fails as well
    // as a wrong level.
    void expectResponse(const Settings& settings, const Response& expected) {
        SCOPED_TRACE(testing::PrintToString(settings));
        load(settings);
        const auto response = impulseResponse();
        for (const double hertz : kProbes)
            EXPECT_LT(std::abs(responseAt(response, hertz, kRate) - expected(hertz)), 1e-5) << hertz << " Hz";
    }

    std::optional<PlugInRig> rig;
};

INSTANTIATE_TEST_SUITE_P(Channels, Corvalane, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(Corvalane, DefaultsPassTheInputWithoutLatency) {
    Channels input{noise(9000, 0.5, 1), noise(9000, 0.5, 2)};
    input.resize(GetParam());
    const Channels out = load().render(input);
    for (size_t ch = 0; ch < input.size(); ++ch)
        EXPECT_LT(largestDifference(out[ch], input[ch]), 1e-6);
    EXPECT_EQ(rig->latency(), 0U);
}

TEST_P(Corvalane, TiltFollowsItsCurveInEveryLoudnessMode) {
    // The bins grow with the sample rate, which keeps half a bin near 11 Hz. The last case has its
    // low end above its high end; the formula then takes 2 * 1400 = 2800 for the top.
    const struct {
        Tilt tilt;
        double sampleRate;
        int bins;
    } cases[]{{{3, 20, 20000}, 48000, 1024},
              {{12, 300, 3000}, 44100, 1024},
              {{-9, 500, 8000}, 96000, 2048},
              {{-4, 1400, 900}, 192000, 4096}};
    for (const auto& [tilt, sampleRate, bins] : cases) {
        for (const Tilt::Mode mode : {Tilt::kAuto, Tilt::kNorm, Tilt::kTreble, Tilt::kBass}) {
            load(settingsFor(tilt, mode), sampleRate);
            const auto response = impulseResponse();
            const double offset = tilt.offsetDb(mode, bins, sampleRate / 2);
            // The curve's value at a frequency is found half a bin higher in the filter, so the
            // response is read there.
            for (const double hertz : kProbes)
                EXPECT_NEAR(responseDbAt(response, hertz + halfBin(sampleRate, bins), sampleRate),
                            tilt.curveDb(hertz) + offset, 0.02)
                    << tilt.gain << " dB, mode " << mode << ", " << hertz << " Hz";
        }
    }
}

TEST_P(Corvalane, AutoLoudnessAllowsForACutThatMoves) {
    const Tilt tilt{9, 200, 5000};
    // The tilt is already running when the cuts move, so its loudness has to be worked out anew.
    load(settingsFor(tilt, Tilt::kAuto)).renderSilence(512);
    rig->set("Filter Range High", 1000).set("Filter Range Low", 150).set("Filter Slope Low", 24);
    rig->renderSilence(48000);

    const auto cuts = [](double hertz) { return idealCut(hertz / 1000, 12) * idealCut(150 / hertz, 24); };
    // The response is read at 400 Hz itself, so here the curve is taken half a bin lower. The cuts
    // are filters of their own and need no such shift.
    EXPECT_NEAR(responseDbAt(impulseResponse(), 400, kRate),
                tilt.curveDb(400 - halfBin(kRate, 1024)) + tilt.autoDb(1024, 24000, cuts) + toDb(cuts(400)),
                0.02);
}

TEST_P(Corvalane, CutsAreButterworthFiltersOfTheirSlope) {
    for (const int order : {1, 2, 3, 8}) {
        expectResponse({{"Filter Range High", 2000}, {"Filter Slope High", 6 * order}},
                       [=](double hertz) { return butterworth(warped(hertz, 2000), order); });
        expectResponse({{"Filter Range Low", 300}, {"Filter Slope Low", 6 * order}},
                       [=](double hertz) { return butterworth(1.0 / warped(hertz, 300), order); });
    }
    // A slope of 15 lies midway between 12 and 18, so the filters of order 2 and 3 are mixed in
    // equal parts.
    expectResponse({{"Filter Range High", 2000}, {"Filter Slope High", 15}}, [](double hertz) {
        return (butterworth(warped(hertz, 2000), 2) + butterworth(warped(hertz, 2000), 3)) / 2.0;
    });
}

TEST_P(Corvalane, ResonanceIsAPeakThatBroadensWithTheSlope) {
    // At the corner the bell gives its full 18 dB and the cut takes 3, which leaves about 15. Its
    // q is 2 at a slope of 6 and 1.25 at 48.
    expectResponse({{"Filter Range Low", 300}, {"Filter Slope Low", 6}, {"Filter Resonance Low", 18}},
                   [](double hertz) {
                       return butterworth(1.0 / warped(hertz, 300), 1) * bell(warped(hertz, 300), 18, 2);
                   });
    expectResponse({{"Filter Range High", 2000}, {"Filter Slope High", 48}, {"Filter Resonance High", 9}},
                   [](double hertz) {
                       return butterworth(warped(hertz, 2000), 8) * bell(warped(hertz, 2000), 9, 1.25);
                   });
    // Neither cut is on, so the resonances have nothing to work on.
    expectResponse({{"Filter Resonance Low", 18}, {"Filter Resonance High", 18}}, [](double) { return 1; });
}

TEST_P(Corvalane, ListenPlaysWhatTheCutsRemove) {
    const auto highs = [](double hertz) { return listened(hertz, 2000, 8, true); };
    const auto lows = [](double hertz) { return listened(hertz, 300, 2, false); };
    // The low slope is not set, so its default of 12 gives the order 2 used in lows.
    const auto with = [](Settings listens) {
        listens.insert(listens.end(),
                       {{"Filter Range Low", 300}, {"Filter Range High", 2000}, {"Filter Slope High", 48}});
        return listens;
    };
    // Listening to one cut leaves the other at work. Listening to both plays the two removed bands
    // added together, with neither cut applied.
    expectResponse(with({{"Filter Listen High", 1}}),
                   [&](double hertz) { return highs(hertz) * butterworth(1.0 / warped(hertz, 300), 2); });
    expectResponse(with({{"Filter Listen Low", 1}}),
                   [&](double hertz) { return lows(hertz) * butterworth(warped(hertz, 2000), 8); });
    expectResponse(with({{"Filter Listen Low", 1}, {"Filter Listen High", 1}}),
                   [&](double hertz) { return lows(hertz) + highs(hertz); });

    // A cut that is off removes nothing.
    expectResponse({{"Filter Listen Low", 1}}, [](double) { return 0; });
    expectResponse({{"Filter Listen High", 1}}, [](double) { return 0; });
    // Only the low cut is on, so the high one adds nothing to what is heard.
    expectResponse({{"Filter Listen Low", 1}, {"Filter Listen High", 1}, {"Filter Range Low", 300}}, lows);
}

TEST_P(Corvalane, SwitchesDoNotClick) {
    const Settings steps{{"Filter Range High", 900}, {"Filter Listen High", 1}, {"Filter Listen High", 0},
                         {"Filter Range Low", 150},  {"Filter Listen Low", 1},  {"Filter Listen Low", 0},
                         {"Filter Range Low", 4},    {"Tilt Gain", 6},          {"Output Gain", -20}};
    // Whole cycles that start at their crest.
    const auto tone = sine(24000, 100, kRate, 0.5, kTwoPi / 4);
    load().render({tone});
    // At its defaults the plug-in passes the input on, so this is also the last sample it has put
    // out.
    float last = tone.back();
    for (const auto& [name, value] : steps) {
        auto out = rig->set(name, value).render({tone}).back();
        // Puts the last sample of the previous render in front and keeps this one's for the next
        // step, so the border between them is checked too.
        out.insert(out.begin(), std::exchange(last, out.back()));
        // The tone's own largest step is about 0.0065, whereas an abrupt drop of 20 dB at the
        // crest would be 0.45. The settings add up from step to step, as the rig is not loaded
        // again.
        EXPECT_LT(largestStep(out), 2 * largestStep(tone)) << name << " to " << value;
    }
}

TEST_P(Corvalane, MetersTheLoudestChannelAfterTheOutputGain) {
    const struct {
        double amplitude, gainDb, meterDb;
    } cases[]{{0.5, -6, toDb(0.5) - 6}, {2, 12, 12}, {0.5, -96, -96}, {0, 0, -96}};
    // The meter runs from -96 to 12 dB: an amplitude of 2 with 12 dB of gain makes 18 and reads
    // 12, and 0.5 at -96 dB reads -96. Only the last channel sounds, so in stereo a meter that
    // looked at the first alone would fail.
    for (const auto& [amplitude, gainDb, meterDb] : cases) {
        Channels input(GetParam(), std::vector<float>(4096));
        input.back() = sine(4096, 1000, kRate, amplitude);
        const Channels out = load({{"Output Gain", gainDb}}).render(input);
        // The sound itself has no such limits: it goes beyond 12 dB, and a gain of -96 dB still
        // lets it through.
        EXPECT_NEAR(peak(out.back()) / fromDb(gainDb), amplitude, 1e-4);
        EXPECT_NEAR(*rig->meterSlot(0), meterDb, 0.01);
    }
}

TEST_P(Corvalane, StaysBoundedAndRealTimeSafeWhateverMoves) {
    const auto signal = noise(512, 0.01);
    // The channels share one input buffer. The outputs start as two and are cut to the layout's
    // count.
    const std::vector<const float*> inputs(GetParam(), signal.data());
    Channels out(2, signal);
    std::vector outputs{out[0].data(), out[1].data()};
    outputs.resize(GetParam());

    for (const double sampleRate : {32000.0, 96000.0}) {
        load({}, sampleRate);
        std::mt19937 random(7);
        for (int block = 0; block < 1000; ++block) {
            // Index 0 is left out, and the value moves in quarters of the range, ends included.
            // The seed is fixed, so a failing block can be reproduced.
            const QLMParameterSpec& row = ux52::kParameters[1 + random() % (ux52::kPidCount - 1)];
            rig->set(row.name, row.valueAt(float(random() % 5) / 4)).renderSilence(1);
            ASSERT_EQ(violationsIn([&] { rig->instance().process(inputs, outputs, 512); }), kNoViolations);
            // Tilt, both resonances and the output gain can add up to 72 dB.
            ASSERT_LT(peak(out[0]), 0.01 * fromDb(72)) << sampleRate << " Hz, block " << block;
        }
    }
}

} // namespace
} // namespace qlm::test
