#pragma once

#include "externals/GenericAudio/QLMEngineDescription.h"
#include "externals/GenericAudio/QLMOnOff.h"
#include "externals/GenericAudio/QLMOversampler.h"
#include "platform/system/BackgroundQueue.h"

namespace qlm {

/// A product's DSP as a host drives it: it marks the parameters that changed, crossfades the power switch
/// against a dry path that is in time, and reports latency and meters.
///
/// A product with an HQ switch has a second, oversampled instance. A switch fades to silence, changes
/// instance and fades in; the background queue builds the instance to come and frees the one that went. If
/// that build fails, the instance in force fades back in, and the switch waits for the setting to be asked
/// for again.
///
/// Everything but `init` and `cleanup` belongs to the audio thread, and neither allocates nor locks.
class QLMPublicDSP {
public:
    explicit QLMPublicDSP(const QLMEngineDescription& description) : mDescription(description) {}
    ~QLMPublicDSP() { cleanup(); }
    /// The queue keeps its address while it builds an HQ instance.
    QLMPublicDSP(const QLMPublicDSP&) = delete;
    QLMPublicDSP& operator=(const QLMPublicDSP&) = delete;

    /// Throws std::bad_alloc if it or a DSP instance cannot get its memory; only `cleanup` remains then.
    /// Without memory for the HQ converters there is simply no HQ.
    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut);
    /// Waits for the background queue to let go of the instances, and frees them.
    void cleanup();

    /// `proc` is called, on the audio thread, when the latency may have changed.
    void setPropertyCallback(QLMPropertyProc proc, void* refCon);

    void setParameter(int pid, float value);
    [[nodiscard]] float getParameter(int pid) const { return current().getParameter(pid); }
    void setBeatAndTempo(double beat, double tempo);
    void setIsPlaying(bool playing) { mIsPlaying = playing; }

    /// Takes any number of frames. The output is planar and may be the input. A sample that is not finite, or
    /// is beyond 1e10, counts as 0: it would stay in every recursive filter for good.
    void process(const AudioBufferList& in, AudioBufferList& out, uint32_t frames,
                 const AudioTimeStamp* timeStamp = nullptr);

    /// Forgets the signal so far, and completes an HQ switch that is only waiting for its fade.
    void reset();
    void resetNumericMeter() { current().resetNumericMeter(); }

    /// In the host's samples. During an HQ switch it is the coming mode's as soon as that is built.
    [[nodiscard]] uint32_t getLatencyInSamps() const;
    /// It has no slots during an HQ switch.
    [[nodiscard]] QLMMeteringResult getMeteringResult() const;

private:
    /// Who has the instance that is not current. Only that thread moves the state on, so it needs no lock.
    enum class Spare {
        kAbsent,   ///< the audio thread's, as are the next two
        kIdle,     ///< built, and not asked for
        kReady,    ///< built, and waiting for silence
        kBuilding, ///< the background task's, as is the next
        kTearingDown,
        kNotBuilt, ///< the audio thread's again: the build failed, and the switch is to be undone
    };

    static int32_t AbstractInstancePropertyChangeCallback(void* refCon, uint32_t property);

    [[nodiscard]] QLMAbstractDSP& current() const { return *mInstances[mCurrentIsHQ]; }
    [[nodiscard]] std::unique_ptr<QLMAbstractDSP> makeInstance(bool hq);
    [[nodiscard]] uint32_t latencyOf(bool hq) const;
    void reportLatency() const;

    void copyInput(const AudioBufferList& in, uint32_t offset, uint32_t frames);
    void processWithBuffersDefined(uint32_t frames, const AudioTimeStamp* timeStamp);

    // The HQ switch
    [[nodiscard]] bool isSwitchPending() const;
    void requestHQMode(bool hq);
    void continueSwitch();
    void changeCurrentHQMode();
    void abandonSwitch();
    void fadeIn();
    void serveSpare();

    QLMEngineDescription mDescription;
    QLMPropertyProc mPropProc = nullptr;
    void* mPropProcRefCon = nullptr;

    uint32_t mMaxFrames = 0;
    double mSampleRate = 0;
    uint32_t mNumChIn = 0;
    uint32_t mNumChOut = 0;

    double mBeat = 0;
    double mTempo = 0;
    bool mIsPlaying = false;
    bool mProcessingStarted = false;

    std::array<std::unique_ptr<QLMAbstractDSP>, 2> mInstances; ///< the normal one and the oversampled one
    QLMAudioBuffer<float> mInput;
    QLMAudioBuffer<float> mOutput; ///< points into the host's buffers
    std::optional<QLMOnOff<float>> mOnOff;

    std::optional<QLMOversampler> mOversampler; ///< only with an HQ switch
    QLMEasingFloat<float> mHQFade;
    bool mCurrentIsHQ = false;
    bool mComingLatencyReported = false;
    bool mBuildFailed = false; ///< no more tries until the HQ setting comes back to the current mode
    std::atomic<Spare> mSpare{Spare::kAbsent};
    std::optional<sys::BackgroundTask> mSpareTask;
};

} // namespace qlm
