#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"

#include <array>
#include <optional>

namespace qlm {

/// What a ramp does to its values after each fill.
enum class QLMRampFunction : int32_t {
    kMultiply = 1,   ///< times the partner's values
    kDivide,         ///< over the partner's values
    kPower,          ///< to the power of the partner's values
    kDecibelsToGain, ///< needs no partner
    kExponential,    ///< needs no partner
};

/// Moves a value to its destination sample by sample, along a cubic that leaves with the slope the
/// value already has and arrives level. A change across the full range takes the ramp time; a
/// smaller one takes proportionally less, down to a minimum given with the change.
///
/// A ramp that is redirected in flight can overshoot. Where that would be illegal, use `setLimits`.
template <typename T>
class QLMEasingFloat {
public:
    static constexpr double kDefaultSampleRate = 44100;
    static constexpr double kDefaultRampTimeMs = 100;
    /// The shortest move that every stage allows, as a fraction of the ramp time.
    static constexpr double kUsualMinPerc = 0.25;

    /// A 100 ms ramp that rests at 0 and leaves from there.
    explicit QLMEasingFloat(uint32_t maxFrames = 0, double sampleRate = kDefaultSampleRate);
    /// A parameter's ramp: it takes its first destination at once.
    QLMEasingFloat(uint32_t maxFrames, double sampleRate, double rampTimeMs, double range = 1);

    /// Sets how long a change of `range` takes, at least one sample. A running move keeps its plan.
    void setRampTime(double milliseconds, double range = 1);
    /// Holds the values that `vRamp` produces within low ... high. The path itself is not bent.
    void setLimits(T low, T high) { mLimits = {low, high}; }
    /// Chains a function, four at most. A partner outlives this ramp and is advanced before it.
    void addRampFunction(QLMRampFunction function, const QLMEasingFloat* partner = nullptr);

    /// Starts a move that lasts at least `minPerc` of the ramp time.
    void setDestWithMinPerc(double dest, double minPerc = kUsualMinPerc);
    /// Starts a move that lasts at least `minSamples` + 1 samples.
    void setDestWithMin(double dest, uint32_t minSamples);
    /// Comes to rest at `value` at once; the next destination is ramped to.
    void jumpTo(double value);

    /// Advances by `frames` and returns their values.
    std::span<const T> vRamp(uint32_t frames);
    /// Advances, and multiplies every channel by the ramp.
    void vRampMult(QLMAudioBuffer<T>& audio, uint32_t frames);
    /// Advances, and writes a * r + b * (1 - r) for every channel of `a`. `out` may be `a` or `b`.
    void vRampCrossfade(const QLMAudioBuffer<T>& a, const QLMAudioBuffer<T>& b, QLMAudioBuffer<T>& out,
                        uint32_t frames);

    /// The values of the last `vRamp`, one per frame even at rest.
    [[nodiscard]] std::span<const T> values() const { return {mBuffer.data(), mFrames}; }
    /// The same for vector arithmetic: a constant when they are all alike.
    [[nodiscard]] vec::Operand<T> operand() const;

    /// Where the path stands, before limits and chained functions.
    [[nodiscard]] double current() const { return mCur; }
    [[nodiscard]] double destination() const { return mDest; }
    /// Stays true through the block in which a move ends; the next `vRamp` clears it.
    [[nodiscard]] bool isRamping() const { return mRamping; }
    [[nodiscard]] bool restsAt(double value) const { return !mRamping && mCur == value; }
    /// What is left of the move; 0 at rest.
    [[nodiscard]] double remainingSamples() const { return mRamping ? mRampLength - mRampPos : 0; }

    /// Set at construction and by every new destination, until the owner clears it.
    [[nodiscard]] bool destChanged() const { return mDestChanged; }
    void clearDestChanged() { mDestChanged = false; }

private:
    static constexpr size_t kMaxFuncs = 4;

    struct Limits {
        T low, high;
    };

    void setDest(double dest, double minLength);
    void followPath(std::span<T> out);
    void applyRampFunction(std::span<T> out) const;
    void fillWithRestingValue();
    [[nodiscard]] bool aPartnerMoves() const;

    double mSampleRate;
    double mRange = 1;
    double mMaxStep = 0; ///< per sample

    double mCur = 0;
    double mPrev = 0; ///< one sample before mCur, which gives the slope
    double mDest = 0;
    double mRampLength = 0; ///< samples
    double mRampPos = 0;
    std::array<double, 4> mCoef{}; ///< of the cubic over 0 ... 1, highest power first
    bool mRamping = false;
    bool mSnapNext = false;
    bool mDestChanged = true;

    std::optional<Limits> mLimits;
    std::array<QLMRampFunction, kMaxFuncs> mFuncType{};
    std::array<const QLMEasingFloat*, kMaxFuncs> mFunc{};
    size_t mNumFuncs = 0;

    std::vector<T> mBuffer;
    uint32_t mFrames = 0;
    uint32_t mFlatFrames = 0; ///< entries known to equal the first, which need not be written again
    bool mMoves = false;      ///< the last `vRamp` was worked out sample by sample
};

} // namespace qlm
