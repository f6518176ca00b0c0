#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"
#include "externals/GenericAudio/QLMMeterStore.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "platform/audio/AudioBufferList.h"

namespace qlm {

/// Told when a property of a DSP has changed.
using QLMPropertyProc = int32_t (*)(void* refCon, uint32_t property);
inline constexpr uint32_t kQLMPropertyLatency = 12;

/// The base of every product's signal processing. It keeps the format, the parameters, the transport and the
/// meters; `QLMPublicDSP` drives it.
///
/// `init` is called once and makes everything. Between it and `cleanup` nothing allocates or locks.
class QLMAbstractDSP {
public:
    virtual ~QLMAbstractDSP() = default;

    /// `maxFrames` and `sampleRate` include the oversampling. An override calls this first. Throws
    /// std::bad_alloc if it cannot get its memory.
    virtual void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                      uint32_t oversampling);
    virtual void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                         const AudioTimeStamp* timeStamp) = 0;
    /// Follows `process`, at the host's rate.
    virtual void postProcess(QLMAudioBuffer<float>& /*out*/, uint32_t /*frames*/, const AudioTimeStamp*) {}
    /// Forgets the signal so far.
    virtual void reset() = 0;
    virtual void resetNumericMeter() {}
    /// An override frees what its `init` made, and calls this last.
    virtual void cleanup();

    /// In samples at this instance's rate.
    [[nodiscard]] virtual uint32_t getMaxLatencyInSamps() const { return mLatency; }
    [[nodiscard]] virtual uint32_t getLatencyInSamps() const { return mLatency; }

    [[nodiscard]] static constexpr int masterOnOffParameter() { return 0; }
    [[nodiscard]] uint32_t parameterCount() const { return static_cast<uint32_t>(mTable.size()); }
    [[nodiscard]] float coerceParameterValue(int pid, float value) const {
        return coerceParameter(mTable, pid, value);
    }
    /// Stores the nearest legal value. A pid that names no parameter is ignored.
    void setParameter(int pid, float value);
    [[nodiscard]] float getParameter(int pid) const;
    [[nodiscard]] QLMParameterRecords& parameters() { return mParams; }

    /// Quarter notes since the start of the song, and per minute.
    void setBeatAndTempo(double beat, double tempo);
    void setIsPlaying(bool playing) { mIsPlaying = playing; }

    [[nodiscard]] const QLMMeteringResult& meteringResult() const { return mMeteringResult; }
    void setPropertyCallback(QLMPropertyProc proc, void* refCon);

protected:
    explicit QLMAbstractDSP(QLMParameterTable table, uint32_t numMeters = 0)
        : mNumMeters(numMeters), mTable(table) {}

    /// For a latency that changes after `init`: stores it and tells the owner.
    void changeLatency(uint32_t samples);

    uint32_t mMaxFrames = 0;
    uint32_t mHostMaxFrames = 0;
    double mSampleRate = 0;
    double mHostSampleRate = 0;
    uint32_t mNumChIn = 0;
    uint32_t mNumChOut = 0;
    uint32_t mOversampling = 1;
    uint32_t mLatency = 0;

    double mBeat = 0;
    double mTempo = 0;
    bool mIsPlaying = false;

    QLMParameterRecords mParams;

    const uint32_t mNumMeters;
    std::shared_ptr<QLMMeterStore> mMeterStore; ///< null without meters
    QLMMeteringResult mMeteringResult;

private:
    QLMParameterTable mTable;
    QLMPropertyProc mPropProc = nullptr;
    void* mPropProcRefCon = nullptr;
};

} // namespace qlm
