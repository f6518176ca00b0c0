#pragma once

#include "plugins/QLMTembal/src/QLMTembalStage.h"

#include <algorithm>

namespace qlm::tembal {

/// Tells a filtering stage when to redesign, and for what position: the master pan times the stage's amount.
/// While that moves there is a design about every 5 ms; at rest there is none.
class QLMSteering {
public:
    /// A stretch of a block, over which the stage glides to the design for `position`.
    struct SubBlock {
        uint32_t offset;
        uint32_t frames;
        double position; ///< at its last frame
        double glideMs;
    };

    /// The amount is held within `maxAmount` of 0.
    QLMSteering(uint32_t maxFrames, double sampleRate, double maxAmount);

    void setAmount(double amount) { mAmount.setDestWithMinPerc(amount); }

    /// Whether the present design still holds. `pan` has been advanced over this block.
    [[nodiscard]] bool rests(const Ramp& pan) const;

    /// Advances over a block that does not rest, and calls `process(subBlock)` for each stretch of it.
    void follow(const Ramp& pan, uint32_t frames, auto process) {
        mAmount.vRamp(frames);
        for (uint32_t offset = 0; offset < frames; offset += mSubBlock)
            process(subBlock(pan, offset, std::min(mSubBlock, frames - offset)));
        mAmount.clearDestChanged();
    }

private:
    [[nodiscard]] SubBlock subBlock(const Ramp& pan, uint32_t offset, uint32_t frames) const;

    double mSampleRate;
    uint32_t mSubBlock; ///< frames
    Ramp mAmount;
};

} // namespace qlm::tembal
