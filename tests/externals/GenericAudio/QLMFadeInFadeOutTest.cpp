/*
 * Plays a constant 1 through the fader block by block, so that the output is the gain itself, and
 * notes the millisecond at which each switch is taken.
 */
#include "externals/GenericAudio/QLMFadeInFadeOut.h"

#include "tests/support/Signals.h"

#include <gmock/gmock.h>

namespace qlm {
namespace {

using testing::ElementsAre;

/// In blocks of 1 ms.
class QLMFadeInFadeOutTest : public testing::Test {
protected:
    static constexpr uint32_t kFrames = 48;

    void run(int milliseconds) {
        QLMAudioBuffer<double> block(1, kFrames);
        for (int i = 0; i < milliseconds; ++i) {
            // Asked before the block is processed, so the gains gathered so far give the time of
            // the switch.
            if (mFade.takeSwitch())
                mSwitchTimes.push_back(mGains.size() / kFrames);
            std::fill_n(block.data(0), kFrames, 1);
            mFade.advance(kFrames);
            mFade.process(block, kFrames);
            mGains.insert(mGains.end(), block.data(0), block.data(0) + kFrames);
        }
    }

    QLMFadeInFadeOut<double> mFade{kFrames, 48000};
    std::vector<double> mGains;
    std::vector<size_t> mSwitchTimes;
};

TEST_F(QLMFadeInFadeOutTest, SwitchesAtTheStartAndThenOnceInSilenceHoweverOftenAsked) {
    run(10);
    EXPECT_THAT(mGains, testing::Each(1));
    mFade.requestSwitch();
    run(40);
    // This request, at 50 ms, falls into the fade-out that began at 10 ms and ends at 110, so it
    // adds no second switch.
    mFade.requestSwitch();
    run(160);
    EXPECT_THAT(mSwitchTimes, ElementsAre(0, 110));
    EXPECT_EQ(mGains[110 * kFrames - 1], 0);
    EXPECT_EQ(mGains.back(), 1);
    EXPECT_LT(test::largestStep(mGains), 4e-4);
}

TEST_F(QLMFadeInFadeOutTest, TurnsRoundDuringTheFadeIn) {
    run(10);
    mFade.requestSwitch();
    run(150);
    // At 160 ms the fade-in is half done, so the way back to silence takes 50 ms instead of 100
    // and ends at 210.
    mFade.requestSwitch();
    run(150);
    EXPECT_THAT(mSwitchTimes, ElementsAre(0, 110, 210));
    EXPECT_LT(test::largestStep(mGains), 5e-4);
}

} // namespace
} // namespace qlm
