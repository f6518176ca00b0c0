#pragma once

namespace qlm {

/// Follows a level in decibels as a meter's bar would: up in 10 ms, down in 250 ms (time constants). Its clip
/// light stays on for half a second after the last level above 0 dB.
class QLMSlewMeter {
public:
    explicit QLMSlewMeter(float slewLevel) : mSlewLevel(slewLevel) {}

    /// Moves on by `duration` seconds. True while the clip light is on. A level that is not finite moves
    /// nothing.
    bool updateMeterWithValue(float value, float duration);

    [[nodiscard]] float slewLevel() const { return mSlewLevel; }
    void setSlewLevel(float level) { mSlewLevel = level; }

private:
    static constexpr float kClipHoldSeconds = 0.5F;

    float mSlewLevel;
    float mClipTime = kClipHoldSeconds; ///< Seconds since the last clip.
};

} // namespace qlm
