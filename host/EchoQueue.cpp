/*
 * Gathers parameter identifiers and passes them to the receiver from the main queue, holding each
 * waiting identifier once.
 */
#include "host/EchoQueue.h"

#include <algorithm>
#include <utility>

namespace qlm::host {

void EchoQueue::setReceiver(Receiver receiver) {
    const std::scoped_lock lock(mMutex);
    mReceiver = std::move(receiver);
    mWaiting.clear();
}

void EchoQueue::post(AAX_CParamID id) {
    const std::scoped_lock lock(mMutex);
    if (!mReceiver || std::ranges::find(mWaiting, id) != mWaiting.end())
        return;
    // Only the first identifier in an empty list posts a delivery; later ones go along with it.
    if (mWaiting.empty())
        mMainQueue.post([this] { deliver(); });
    mWaiting.push_back(id);
}

void EchoQueue::postAllAfter(const std::function<void()>& change,
                             std::span<AAX_IParameter* const> parameters) {
    // The lock is still held when post takes it again below, so the mutex has to be recursive.
    const std::scoped_lock lock(mMutex);
    change();
    // Whatever was waiting, including posts made by the change itself, gives way to the given
    // parameters in their order.
    mWaiting.clear();
    for (const AAX_IParameter* parameter : parameters)
        post(parameter->Identifier());
}

void EchoQueue::deliver() {
    // The lock is held throughout, so that a restored state cannot begin in the middle of a pass.
    const std::scoped_lock lock(mMutex);
    for (const AAX_CParamID id : std::exchange(mWaiting, {}))
        if (mReceiver)
            mReceiver(id);
}

} // namespace qlm::host
