#pragma once

#include "externals/GenericAudio/QLMBiquadDesign.h"
#include "externals/GenericAudio/QLMEasingFloat.h"

#include <optional>

namespace qlm {

enum class QLMBiquadSType : uint32_t {
    kLowPass = 1, ///< Butterworth; the gain is its resonance
    kHighPass,    ///< likewise
    kPeak,
    kLowShelf, ///< Q is its slope
    kHighShelf,
    kLowPassQ, ///< second order
};

/// A filter whose frequency, gain, Q and order glide, with a new design on every sample of the way.
/// The first specifications are taken at once.
///
/// The order may be fractional: two cascades, of the even and the odd order on either side of it,
/// run together and are mixed. When the order passes a whole number, the cascade that changes is the
/// one that is not being heard.
///
/// While the order rests on a whole number, the cascade that is not heard keeps its input instead of running,
/// if it forgets what it remembers within the third of a second (at 48 kHz) that it keeps. Before it is heard
/// again it runs through that input: all of it, or enough that what it remembered when it stopped counts for
/// less than -180 dB.
template <typename T>
class QLMBiquadS {
public:
    QLMBiquadS() = default;
    /// Orders reach up to twice `maxStages`.
    QLMBiquadS(uint32_t maxStages, uint32_t maxCh, uint32_t maxFrames, double sampleRate);

    /// The type changes at once. A glide takes 500 ms from 1 Hz to 20 kHz or for 18 of gain or Q, and
    /// 1 s for 16 orders; never less than a quarter of that.
    void setFromSpecs(double frequency, double gainDb, double q, double order, QLMBiquadSType type);

    /// Designs both cascades now, for the type last given. The next glide overrides it.
    void calcAllCoefForSpecs(double frequency, double gainDb, double q, double order);
    /// Makes a glide cheaper: it designs only on every `samples`-th sample of a block.
    void setCoefInterval(uint32_t samples) { mCoefInterval = samples; }

    /// Filters every channel in place.
    void process(QLMAudioBuffer<T>& block, uint32_t frames);
    /// Filters one channel in place, as channel 0.
    void process(std::span<T> samples);

    /// Forgets the signal so far; specifications and their glides stay.
    void clear();

private:
    struct Specs {
        double frequency = 0, gainDb = 0, q = 0, order = 0;
        QLMBiquadSType type{};
        bool operator==(const Specs&) const = default;
    };

    struct biquadStruct {
        std::vector<biquad::Section> sections; ///< unity beyond `numSections`
        std::vector<double> states;            ///< one channel after another
        uint32_t numSections = 1;
        Specs specs;
        /// Samples after which what the sections remember is forgotten; 0 if too many to keep.
        std::optional<uint32_t> forgetting;
    };
    /// One of the two cascades, or none, in a way that survives a copy.
    using Cascade = biquadStruct QLMBiquadS::*;

    void processSteady(QLMAudioBuffer<T>& block, uint32_t frames);
    void processMoving(QLMAudioBuffer<T>& block, uint32_t frames);
    [[nodiscard]] bool passesUnchanged() const;
    void keepPastOf(const QLMAudioBuffer<T>& block, uint32_t frames);
    void filter(QLMAudioBuffer<T>& block, uint32_t offset, uint32_t frames);
    void filterInPlace(biquadStruct& cascade, std::span<T* const> channels, uint32_t frames);

    /// The cascade of no weight, if it may rest: none while the order moves or lies between whole numbers.
    [[nodiscard]] Cascade restingCascade();
    void keepIdleInput(const QLMAudioBuffer<T>& block, uint32_t frames);
    /// Brings the resting cascade to where it would be had it run, and ends its rest.
    void wake();
    void mixCascades(QLMAudioBuffer<T>& block, uint32_t frames, const vec::Operand<T>& weightOfA);

    void calcCoefForSpecs(biquadStruct& cascade, const Specs& specs) const;
    uint32_t design(std::span<biquad::Section> sections, const Specs& specs) const;

    uint32_t mMaxStages = 0;
    double mSampleRate = 0;

    Specs mSpecs;
    bool mSpecsMoving = false;
    uint32_t mCoefInterval = 0;
    QLMEasingFloat<double> mLogFreqRamp, mGainRamp, mQRamp, mOrderRamp;

    biquadStruct mA; ///< the even order
    biquadStruct mB; ///< the odd order
    T mMix = 1;      ///< the weight of mA
    std::vector<T> mMixBuffer;
    QLMAudioBuffer<T> mOutputOfB;
    QLMAudioBuffer<T> mMono{1}; ///< points at a channel given on its own
    std::vector<vec::BiquadLane<T>> mLanes;

    Cascade mIdle = nullptr;      ///< the cascade at rest
    uint32_t mIdleChannels = 0;   ///< that it has kept the input of
    uint64_t mIdleFrames = 0;     ///< since it last ran, or was cleared
    QLMAudioBuffer<T> mIdleInput; ///< the last kIdleRoom samples of each channel, a ring
    uint32_t mIdleNext = 0;       ///< where the ring writes next
};

} // namespace qlm
