/*
 * Runs one plug-in: builds its objects, feeds it audio blocks, ticks its timers, restarts its
 * processing and answers the calls it makes on its controller. `process` takes no lock here; it
 * and `reset` keep apart through two atomic flags, while `mControlMutex` keeps resets from the
 * direct data's timer. The context is initialised on construction, again on each reset, and
 * finally on destruction with the action for removal.
 */
#include "host/Instance.h"

#include "host/Error.h"
#include "platform/audio/ScopedFlushDenormals.h"
#include "platform/system/Assert.h"

#include <algorithm>
#include <thread>

namespace qlm::host {

namespace {

AAX_EStemFormat stemFormat(uint32_t channels) {
    return channels == 1 ? AAX_eStemFormat_Mono : AAX_eStemFormat_Stereo;
}

/// Throws Error unless the callback succeeded.
void expectProcessing(const AAX_SPlugIn& plugIn, AAX_Result result) {
    if (result != AAX_SUCCESS)
        throw Error(plugIn.identity.names.front() + (result == AAX_ERROR_NO_MEMORY
                                                         ? " has too little memory to process"
                                                         : " does not start processing"));
}

} // namespace

// Members are built in the order the class declares them: the transport before the context that
// uses it, and the context before the effect. A layout that is not offered thus throws in
// `componentFor` before either of the plug-in's objects exists.
Instance::Instance(const AAX_SPlugIn& plugIn, double sampleRate, Layout layout)
    : mPlugIn(plugIn), mSampleRate(sampleRate), mLayout(layout),
      mContext(componentFor(plugIn, layout), static_cast<float>(sampleRate), mTransport),
      mEffect(createObject<AAX_IEffectParameters>(plugIn, kAAX_ProcPtrID_Create_EffectParameters)),
      mDirectData(createObject<AAX_IEffectDirectData>(plugIn, kAAX_ProcPtrID_Create_EffectDirectData)) {
    const bool hasStarted = mEffect && mDirectData && mEffect->Initialize(this) == AAX_SUCCESS &&
                            mDirectData->Initialize(this, mEffect.get()) == AAX_SUCCESS;
    if (!hasStarted)
        throw Error(plugIn.identity.names.front() + " does not start");
    // If this throws, the destructor does not run, so removal is announced only for an instance
    // that was added successfully.
    expectProcessing(plugIn, mContext.init(AAX_eComponentInstanceInitAction_AddingNewInstance));
}

Instance::~Instance() {
    mContext.init(AAX_eComponentInstanceInitAction_RemovingInstance);
}

void Instance::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                       uint32_t frames) {
    QLM_ASSERT(inputs.size() == mLayout.inputs && outputs.size() == mLayout.outputs);
    QLM_ASSERT(frames >= 1 && frames <= kMaxBlockFrames);

    // The flags are raised and read in sequentially consistent order. With a weaker one, a block
    // and a reset could each miss the other's flag and run together.
    mIsProcessing = true;
    if (mIsResetting) {
        for (float* channel : outputs)
            std::fill_n(channel, frames, 0.0F);
    } else {
        const audio::ScopedFlushDenormals flush;
        mContext.process(inputs, outputs, frames);
    }
    // Release order pairs with the load in `reset`, which so sees all that the block wrote.
    mIsProcessing.store(false, std::memory_order_release);
    mTransport.advance(frames / mSampleRate);
}

void Instance::tickTimers() {
    // Outside the lock: this one sets parameters, and so may wait for a window that is being told of others.
    mEffect->TimerWakeup();
    const std::scoped_lock lock(mControlMutex);
    mDirectData->TimerWakeup_PrivateDataAccess(&mContext);
}

void Instance::reset() {
    const std::scoped_lock lock(mControlMutex);
    mIsResetting = true;
    while (mIsProcessing)
        std::this_thread::yield();
    const AAX_Result result = mContext.init(AAX_eComponentInstanceInitAction_ResetInstance);
    // Lowered before the result is checked, or a failed reset would leave every later block
    // silent.
    mIsResetting = false;
    expectProcessing(mPlugIn, result);
}

AAX_Result Instance::GetSampleRate(float* hertz) const {
    *hertz = static_cast<float>(mSampleRate);
    return AAX_SUCCESS;
}

AAX_Result Instance::GetInputStemFormat(AAX_EStemFormat* format) const {
    *format = stemFormat(mLayout.inputs);
    return AAX_SUCCESS;
}

AAX_Result Instance::GetOutputStemFormat(AAX_EStemFormat* format) const {
    *format = stemFormat(mLayout.outputs);
    return AAX_SUCCESS;
}

AAX_Result Instance::SetSignalLatency(int32_t samples) {
    // A negative count would turn into a huge one in the cast, so it becomes 0 first.
    mLatency = static_cast<uint32_t>(std::max(samples, 0));
    return AAX_SUCCESS;
}

AAX_Result Instance::PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) {
    return mContext.postPacket(field, data, size);
}

void Instance::PostTouchRequest(AAX_CParamID id) {
    if (mGestureObserver)
        mGestureObserver(Gesture::kTouch, id);
}

void Instance::PostReleaseRequest(AAX_CParamID id) {
    if (mGestureObserver)
        mGestureObserver(Gesture::kRelease, id);
}

} // namespace qlm::host
