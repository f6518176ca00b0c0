#pragma once

#include "platform/aax/AAX_IParameter.h"
#include "platform/system/RunLoop.h"

#include <mutex>
#include <vector>

namespace qlm::host {

/// Carries the news that a parameter has changed from any thread to the main thread. A parameter that
/// is already waiting keeps its place, and is reported once.
class EchoQueue {
public:
    using Receiver = std::function<void(AAX_CParamID)>;

    /// Main thread. Without a receiver nothing is kept.
    void setReceiver(Receiver receiver);

    /// `id` stays valid for as long as the queue.
    void post(AAX_CParamID id);

    /// Runs `change`, then has all of `parameters` reported in one pass of the run loop, changed or not.
    /// A window never sees half of such a change.
    void postAllAfter(const std::function<void()>& change, std::span<AAX_IParameter* const> parameters);

private:
    void deliver();

    std::recursive_mutex mMutex;
    Receiver mReceiver;
    std::vector<AAX_CParamID> mWaiting;
    sys::MainQueue mMainQueue;
};

} // namespace qlm::host
