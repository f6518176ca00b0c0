#pragma once

#include "host/Context.h"
#include "host/EchoQueue.h"
#include "host/Layout.h"
#include "host/Transport.h"
#include "platform/aax/AAX_IEffectDirectData.h"

#include <memory>
#include <mutex>

namespace qlm::host {

inline constexpr uint32_t kMaxBlockFrames = 1024;
inline constexpr uint32_t kDefaultBlockFrames = 512;
/// The time from one call of the timers to the next: shorter than a display frame, so meters move smoothly.
inline constexpr double kTimerSeconds = 0.01;

/// One running plug-in. It is made and destroyed on the main thread while no other uses it. In between,
/// one audio thread calls `process`, and any other threads may call the rest.
class Instance final : private AAX_IController {
public:
    enum class Gesture { kTouch, kRelease };
    using GestureObserver = std::function<void(Gesture, std::string_view id)>;

    /// `plugIn` outlives the instance. Throws Error if it lacks the layout or does not start, its processing
    /// included.
    Instance(const AAX_SPlugIn& plugIn, double sampleRate, Layout layout);
    ~Instance() override;

    /// One block of 1 to kMaxBlockFrames frames, with denormals flushed; then the transport moves on.
    /// Never waits or allocates: a block that meets a reset is silent.
    void process(std::span<const float* const> inputs, std::span<float* const> outputs, uint32_t frames);
    /// Calls the plug-in's timers once.
    void tickTimers();
    /// Has the plug-in build its processing afresh. Parameters keep their values. Throws Error if it cannot.
    void reset();

    /// In frames, as the plug-in last reported it on a timer.
    [[nodiscard]] uint32_t latency() const { return mLatency; }
    [[nodiscard]] double sampleRate() const { return mSampleRate; }
    [[nodiscard]] Layout layout() const { return mLayout; }
    [[nodiscard]] const AAX_SPlugIn& plugIn() const { return mPlugIn; }
    [[nodiscard]] Transport& transport() { return mTransport; }
    [[nodiscard]] AAX_IEffectParameters& effect() const { return *mEffect; }
    [[nodiscard]] AAX_IController& controller() { return *this; }
    [[nodiscard]] EchoQueue& echoes() { return mEchoes; }

    /// Main thread. Hears of the window's gestures, as a recorder of automation would.
    void setGestureObserver(GestureObserver observer) { mGestureObserver = std::move(observer); }

private:
    AAX_Result GetSampleRate(float* hertz) const override;
    AAX_Result GetInputStemFormat(AAX_EStemFormat* format) const override;
    AAX_Result GetOutputStemFormat(AAX_EStemFormat* format) const override;
    [[nodiscard]] const AAX_ITransport* GetTransport() const override { return &mTransport; }
    AAX_Result SetSignalLatency(int32_t samples) override;
    AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) override;
    void PostTouchRequest(AAX_CParamID id) override;
    void PostReleaseRequest(AAX_CParamID id) override;
    void PostCurrentValue(AAX_CParamID id) override { mEchoes.post(id); }

    const AAX_SPlugIn& mPlugIn;
    double mSampleRate;
    Layout mLayout;
    Transport mTransport;
    Context mContext;
    EchoQueue mEchoes;
    GestureObserver mGestureObserver;
    std::atomic<uint32_t> mLatency{0};

    /// Keeps timers and resets apart.
    std::mutex mControlMutex;
    // Each side raises its own flag and then looks at the other's, so a block and a reset never overlap.
    std::atomic<bool> mIsProcessing{false};
    std::atomic<bool> mIsResetting{false};

    std::unique_ptr<AAX_IEffectParameters> mEffect;
    std::unique_ptr<AAX_IEffectDirectData> mDirectData;
};

/// Makes the plug-in's object of one kind; null if it has none.
template <typename Interface>
[[nodiscard]] std::unique_ptr<Interface> createObject(const AAX_SPlugIn& plugIn, AAX_EProcPtrID id) {
    const auto found = plugIn.factories.find(id);
    if (found == plugIn.factories.end())
        return nullptr;
    return std::unique_ptr<Interface>(static_cast<Interface*>(found->second().release()));
}

} // namespace qlm::host
