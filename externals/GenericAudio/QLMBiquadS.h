#pragma once

#include "externals/GenericAudio/QLMBiquadDesign.h"
#include "externals/GenericAudio/QLMEasingFloat.h"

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
    };

    void processSteady(QLMAudioBuffer<T>& block, uint32_t frames);
    void processMoving(QLMAudioBuffer<T>& block, uint32_t frames);
    [[nodiscard]] bool passesUnchanged() const;
    void keepPastOf(const QLMAudioBuffer<T>& block, uint32_t frames);
    void filter(QLMAudioBuffer<T>& block, uint32_t offset, uint32_t frames);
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
};

} // namespace qlm
