/*
 * Runs the host's audio through the instance in force and moves between a normal and an
 * oversampled instance under a fade. `process` cuts a block into slices, and before each slice
 * `continueSwitch` looks at how far a switch has come. `requestHQMode` starts the fade and, if
 * need be, a background build; `changeCurrentHQMode` swaps the instances at silence and hands the
 * old one over to be freed. The atomic `mSpare` passes the instance not in use between the two
 * threads, so each side writes a new state only after it has finished with that instance.
 */
#include "externals/GenericAudio/QLMPublicDSP.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace {

constexpr double kHQFadeMs = 50;
constexpr float kLargestSample = 1e10F;

// NaN fails the comparison and so becomes 0 as well; the opposite test, `>`, would let it through.
float sane(float sample) {
    return std::abs(sample) <= kLargestSample ? sample : 0.0F;
}

} // namespace

void QLMPublicDSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut) {
    QLM_ASSERT(maxFrames > 0);
    mMaxFrames = maxFrames;
    mSampleRate = sampleRate;
    mNumChIn = numChIn;
    mNumChOut = numChOut;

    mInstances[false] = makeInstance(false);
    // The dry path's delay is sized once, for the slower of the two modes, so that a later switch
    // needs no new memory on the audio thread.
    uint32_t maxLatency = current().getMaxLatencyInSamps();

    if (mDescription.hqPid && !mOversampler.emplace(maxFrames, sampleRate, numChIn, numChOut).isUsable())
        mOversampler.reset();
    if (mOversampler) {
        // The oversampler has to exist by now, because `makeInstance(true)` asks it for the
        // factor.
        mInstances[true] = makeInstance(true);
        maxLatency =
            std::max(maxLatency, mOversampler->latencyAround(mInstances[true]->getMaxLatencyInSamps()));
        mSpare = Spare::kIdle;
        mSpareTask.emplace([this] { serveSpare(); });
    }
    mHQFade = QLMEasingFloat<float>(maxFrames, sampleRate, kHQFadeMs);
    mHQFade.jumpTo(1);

    mInput = QLMAudioBuffer<float>(numChIn, maxFrames);
    mOutput = QLMAudioBuffer<float>(numChOut);
    mOnOff.emplace(numChOut, maxFrames, maxLatency, sampleRate);
    current().setPropertyCallback(AbstractInstancePropertyChangeCallback, this);
}

void QLMPublicDSP::cleanup() {
    // The task goes first: until it has ended, it may still be writing to `mInstances`. Moving
    // each pointer out leaves null behind, so the destructor can call this again after an explicit
    // `cleanup`.
    mSpareTask.reset();
    for (auto& instance : mInstances)
        if (const auto dsp = std::move(instance))
            dsp->cleanup();
    mOversampler.reset();
    mOnOff.reset();
}

// An oversampled instance is told of longer blocks and a higher rate: with a factor of 2, 512
// frames at 48 kHz become 1024 at 96 kHz.
std::unique_ptr<QLMAbstractDSP> QLMPublicDSP::makeInstance(bool hq) {
    const uint32_t factor = hq ? mOversampler->factor() : 1;
    auto dsp = mDescription.createDSP();
    dsp->init(factor * mMaxFrames, factor * mSampleRate, mNumChIn, mNumChOut, factor);
    return dsp;
}

void QLMPublicDSP::setPropertyCallback(QLMPropertyProc proc, void* refCon) {
    mPropProc = proc;
    mPropProcRefCon = refCon;
}

int32_t QLMPublicDSP::AbstractInstancePropertyChangeCallback(void* refCon, uint32_t property) {
    if (property == kQLMPropertyLatency)
        static_cast<QLMPublicDSP*>(refCon)->reportLatency();
    return 0;
}

void QLMPublicDSP::reportLatency() const {
    if (mPropProc)
        mPropProc(mPropProcRefCon, kQLMPropertyLatency);
}

uint32_t QLMPublicDSP::latencyOf(bool hq) const {
    const uint32_t latency = mInstances[hq]->getLatencyInSamps();
    return hq ? mOversampler->latencyAround(latency) : latency;
}

// In `kReady` the spare is the coming mode and may be read from this thread. In `kBuilding` it
// belongs to the task, so the answer stays with the current mode.
uint32_t QLMPublicDSP::getLatencyInSamps() const {
    return latencyOf(mSpare == Spare::kReady ? !mCurrentIsHQ : mCurrentIsHQ);
}

QLMMeteringResult QLMPublicDSP::getMeteringResult() const {
    return isSwitchPending() ? QLMMeteringResult{} : current().meteringResult();
}

void QLMPublicDSP::setParameter(int pid, float value) {
    const QLMParameterSpec* row = findSpec(mDescription.parameters, pid);
    if (!row)
        return;
    current().setParameter(pid, row->restrict(value, mNumChIn, mNumChOut));
    if (mOversampler && pid == mDescription.hqPid)
        requestHQMode(current().parameters().isOn(pid));
}

void QLMPublicDSP::setBeatAndTempo(double beat, double tempo) {
    mBeat = beat;
    mTempo = tempo;
}

void QLMPublicDSP::reset() {
    // Cleared before the switch is settled, so that `fadeIn` jumps to full level instead of
    // ramping. A build still running is left alone and is picked up by a later slice.
    mProcessingStarted = false;
    if (mOversampler)
        mOversampler->reset();
    if (mSpare == Spare::kReady)
        changeCurrentHQMode();
    else if (mSpare == Spare::kNotBuilt)
        abandonSwitch();
    mOnOff->clear();
    current().reset();
}

void QLMPublicDSP::process(const AudioBufferList& in, AudioBufferList& out, uint32_t frames,
                           const AudioTimeStamp* timeStamp) {
    QLM_ASSERT(mMaxFrames > 0); // else the slices would never end
    // With a maximum of 512, a block of 1200 frames runs as 512, 512 and 176.
    for (uint32_t offset = 0; offset < frames; offset += mMaxFrames) {
        const uint32_t slice = std::min(mMaxFrames, frames - offset);
        // The slice is copied before the DSP writes any output, which is what lets the host pass
        // the same buffers for both. The fade is also applied to this copy and not to the host's
        // input.
        copyInput(in, offset, slice);
        for (uint32_t ch = 0; ch < mNumChOut; ++ch)
            mOutput.setChannel(ch, out.mBuffers[ch].mData + offset);

        mProcessingStarted = true;
        continueSwitch();
        // The host gives the beat at the start of its block, so later slices move it on: 24000
        // frames in, at 48 kHz and 120 beats per minute, is 0.5 s or 1 beat.
        current().setBeatAndTempo(mBeat + offset / mSampleRate * mTempo / 60, mTempo);
        current().setIsPlaying(mIsPlaying);
        processWithBuffersDefined(slice, timeStamp);
    }
}

void QLMPublicDSP::copyInput(const AudioBufferList& in, uint32_t offset, uint32_t frames) {
    const bool interleaved = in.mNumberBuffers == 1 && in.mBuffers[0].mNumberChannels > 1;
    for (uint32_t ch = 0; ch < mNumChIn; ++ch) {
        float* copy = mInput.data(ch);
        if (interleaved) {
            for (size_t i = 0; i < frames; ++i)
                copy[i] = sane(in.mBuffers[0].mData[(offset + i) * mNumChIn + ch]);
        } else if (ch < in.mNumberBuffers) {
            std::ranges::transform(std::span(in.mBuffers[ch].mData + offset, frames), copy, sane);
        }
    }
}

void QLMPublicDSP::processWithBuffersDefined(uint32_t frames, const AudioTimeStamp* timeStamp) {
    QLMAbstractDSP& dsp = current();
    QLMParameterRecords& parameters = dsp.parameters();
    // Changes are marked before anything asks for them and cleared after the last user, so the
    // whole slice sees the same set.
    parameters.markChanges();

    if (constexpr int kPower = QLMAbstractDSP::masterOnOffParameter(); parameters.changed(kPower))
        mOnOff->setOn(parameters.value(kPower));
    mOnOff->feedDry(mInput, frames);

    // One ramp scales both ends: the input, so that an instance starts from silence, and the
    // output, so that tails and the dry path are silent too when the instances change. The dry
    // path was fed before this and is therefore faded only once.
    mHQFade.vRamp(frames);
    const bool fading = !mHQFade.restsAt(1);
    if (fading)
        mInput.multiply(mHQFade.operand(), frames);

    if (mCurrentIsHQ)
        mOversampler->process(dsp, mInput, mOutput, frames, timeStamp);
    else
        dsp.process(mInput, mOutput, frames, timeStamp);
    dsp.postProcess(mOutput, frames, timeStamp);

    // The dry path keeps to the mode being heard, so its delay changes only in the silence of a switch.
    mOnOff->process(mOutput, frames, latencyOf(mCurrentIsHQ));
    if (fading)
        mOutput.multiply(mHQFade.operand(), frames);

    parameters.clearChanges();
}

bool QLMPublicDSP::isSwitchPending() const {
    // Read once, since the task may move the state on between the two comparisons. `kTearingDown`
    // counts as pending, so a new switch waits until the old instance is gone.
    const Spare spare = mSpare;
    return spare != Spare::kAbsent && spare != Spare::kIdle;
}

/// A request during a switch is dropped; the host repeats it before every block.
void QLMPublicDSP::requestHQMode(bool hq) {
    // Without this latch, the host's repeated request would start another fade and build after
    // each failure.
    if (hq == mCurrentIsHQ)
        mBuildFailed = false;
    if (hq == mCurrentIsHQ || mBuildFailed || isSwitchPending())
        return;
    const bool built = mSpare == Spare::kIdle;
    // Nothing has been heard yet, so the instances can change at once, without a fade.
    if (built && !mProcessingStarted) {
        changeCurrentHQMode();
        return;
    }
    mHQFade.setDestWithMinPerc(0);
    mComingLatencyReported = false;
    // The state is set before the task is queued, because `serveSpare` decides by it what to do.
    // Fade and build then run side by side.
    mSpare = built ? Spare::kReady : Spare::kBuilding;
    if (!built)
        mSpareTask->enqueue();
}

void QLMPublicDSP::continueSwitch() {
    if (mSpare == Spare::kNotBuilt)
        abandonSwitch();
    if (mSpare != Spare::kReady)
        return;
    // The swap waits for both a built instance and complete silence. Until then the coming latency
    // is announced once, giving the host the length of the fade to adapt.
    if (mHQFade.current() == 0)
        changeCurrentHQMode();
    else if (!std::exchange(mComingLatencyReported, true))
        reportLatency();
}

void QLMPublicDSP::changeCurrentHQMode() {
    // This reference stays valid while the parameters are copied, because the old instance is not
    // given up until `mSpare` changes below.
    const QLMAbstractDSP& previous = current();
    mCurrentIsHQ = !mCurrentIsHQ;
    for (int pid = 0; pid < static_cast<int>(previous.parameterCount()); ++pid)
        current().setParameter(pid, previous.getParameter(pid));
    current().setPropertyCallback(AbstractInstancePropertyChangeCallback, this);
    mOversampler->reset();
    fadeIn();

    mSpare = Spare::kTearingDown;
    mSpareTask->enqueue();
    // Reported only after `mSpare` has left `kReady`; before that, `getLatencyInSamps` would
    // negate the flipped mode and return the old latency.
    reportLatency();
}

/// The current instance fades back in and goes on.
void QLMPublicDSP::abandonSwitch() {
    mBuildFailed = true;
    mSpare = Spare::kAbsent;
    fadeIn();
}

/// Before the first block there is nothing to fade.
void QLMPublicDSP::fadeIn() {
    if (mProcessingStarted)
        mHQFade.setDestWithMinPerc(1);
    else
        mHQFade.jumpTo(1);
}

/// On the background queue. `mCurrentIsHQ` holds still for as long as the spare is this task's.
void QLMPublicDSP::serveSpare() {
    const Spare spare = mSpare;
    if (spare == Spare::kBuilding) {
        try {
            mInstances[!mCurrentIsHQ] = makeInstance(!mCurrentIsHQ);
        } catch (...) {
            mSpare = Spare::kNotBuilt;
            throw; // for the queue to report
        }
        // Published after the pointer is stored, so an audio thread that reads `kReady` finds a
        // complete instance.
        mSpare = Spare::kReady;
    } else if (spare == Spare::kTearingDown) {
        // The temporary pointer dies at the end of this statement, so the instance is freed before
        // the slot is declared absent.
        std::exchange(mInstances[!mCurrentIsHQ], nullptr)->cleanup();
        mSpare = Spare::kAbsent;
    }
}

} // namespace qlm
