/*
 * Runs the audio processors under a guard that counts forbidden operations, while their settings
 * change before every block. The buffers and processors are built first, outside the guarded
 * function, because construction may allocate. The processors then work in turn on one shared
 * block, so each receives what the one before it left there.
 */
#include "externals/GenericAudio/QLMBiquad.h"
#include "externals/GenericAudio/QLMBiquadS.h"
#include "externals/GenericAudio/QLMFAMEQ.h"
#include "externals/GenericAudio/QLMMidSide.h"
#include "externals/GenericAudio/QLMNoise.h"
#include "externals/GenericAudio/QLMPanner.h"

#include "tests/support/RealTimeGuard.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

TEST(RealTimeSafety, NoBlockAllocatesOrLocksWhileItsSettingsMove) {
    constexpr uint32_t kFrames = 512, kTaps = 1024;
    constexpr double kRate = 48000;

    QLMAudioBuffer<double> block(2, kFrames);
    QLMNoise<double> noise(kFrames);
    QLMBiquad<double> rigid(4, kFrames, kRate, false, 2), pliable(4, kFrames, kRate, true, 2);
    QLMBiquadS<double> smoothed(5, 2, kFrames, kRate);
    QLMPanner<double> panner(kFrames, kRate);
    QLMMidSide<double> encoder(kFrames, kRate);
    QLMFAMEQ<float> equaliser;
    equaliser.init(kFrames, kRate, 1, kTaps);
    std::vector<double> curve(kTaps / 2);

    const auto play = [&] {
        for (int step = 0; step < 40; ++step) {
            // Over the 40 steps the frequency climbs from 100 to 4000 Hz, while the order runs
            // through 1 to 8 five times.
            const double frequency = 100.0 * (1 + step), order = 1 + step % 8;
            noise.process(block, kFrames, false);
            for (auto* cascade : {&rigid, &pliable}) {
                cascade->setCoefFromSpecs(frequency, 0, 1, order, QLMBiquadType::kLowPass);
                cascade->process(block, kFrames);
            }
            smoothed.setFromSpecs(frequency, 3, 1, order, QLMBiquadSType::kHighPass);
            smoothed.process(block, kFrames);
            // The step is signed, so this gives -1, 0 and 1 in turn: far left, centre, far right.
            panner.setPosition(step % 3 - 1);
            panner.process(block, kFrames);
            encoder.setEncoding(step % 2);
            encoder.encode(block, kFrames);
            // One more point is raised on each step, so the equaliser gets a different curve every
            // time. The 40 steps stay well inside the 512 points.
            curve[step] = 6;
            equaliser.calcCurveWithKnownFreqs(curve);
            equaliser.performFir(block.channel(0, kFrames));
        }
        equaliser.reset();
    };
    EXPECT_EQ(test::violationsIn(play), test::kNoViolations);
}

} // namespace
} // namespace qlm
