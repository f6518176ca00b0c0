#pragma once

#include "externals/GenericAudio/QLMBiquadDesign.h"
#include "externals/GenericAudio/QLMEasingFloat.h"

namespace qlm {

enum class QLMBiquadType : uint32_t {
    kLowPass = 1, ///< Butterworth; the gain is its resonance
    kHighPass,    ///< likewise
    kLowShelf,
    kHighShelf,
};

/// A cascade of second-order sections, for one channel or a bank of them that run side by side, each
/// with its own memory. As constructed it passes audio unchanged.
///
/// A rigid cascade takes a new design at the next block and starts it from silence. A pliable one
/// runs the old and the new design together and crossfades between them; a design that arrives
/// meanwhile waits for that glide to end.
template <typename T>
class QLMBiquad {
public:
    static constexpr double kDefaultGlideMs = 150;

    QLMBiquad() = default;
    QLMBiquad(uint32_t maxSections, uint32_t maxFrames, double sampleRate, bool pliable, uint32_t numCh = 1);

    /// Designs every channel alike, and returns false if that is the design already. Shelves ignore
    /// the order; the others ignore the slope, and take the highest order there are sections for
    /// if asked for more.
    bool setCoefFromSpecs(double frequency, double gainDb, double slope, double order, QLMBiquadType type);
    /// Gives one section of one channel a design of the owner's making.
    void setSection(uint32_t ch, uint32_t index, const biquad::Section& section);
    /// Applies to the glides that start from now on.
    void setGlideTime(double milliseconds) { mGlideRamp.setRampTime(milliseconds); }

    /// Filters `frames` samples in place, from frame `offset` on, in each of the cascade's channels.
    void process(QLMAudioBuffer<T>& block, uint32_t frames, uint32_t offset = 0);
    /// The same for a cascade of one channel.
    void process(std::span<T> samples);

    /// Forgets the signal so far; designs and a running glide stay.
    void clear();

private:
    struct Specs {
        double frequency = 0, gainDb = 0, slope = 0, order = 0;
        QLMBiquadType type{};
        bool operator==(const Specs&) const = default;
    };

    /// The sections of all channels, mMaxSections to each. Those beyond `numSections` are unity.
    struct Design {
        std::vector<biquad::Section> sections;
        uint32_t numSections = 1;
    };

    struct Cascade {
        Design design;
        std::vector<double> state;
    };

    uint32_t design(std::span<biquad::Section> sections) const;
    void processNonPliable(uint32_t frames);
    void processPliable(uint32_t frames);
    void startGlide();
    void filter(uint32_t frames);
    vec::BiquadLane<T> lane(Cascade& cascade, uint32_t ch, T* out);

    uint32_t mMaxSections = 0;
    double mSampleRate = 0;
    bool mPliable = false;

    Specs mSpecs;
    Design mTarget;
    bool mChanged = false; ///< mTarget has yet to be taken over
    Cascade mCurrent;
    Cascade mIncoming;
    QLMEasingFloat<T> mGlideRamp;

    QLMAudioBuffer<T> mAudio; ///< points at what is being filtered
    QLMAudioBuffer<T> mWork;  ///< the output of mIncoming
    std::vector<vec::BiquadLane<T>> mLanes;
};

} // namespace qlm
