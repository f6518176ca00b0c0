/*
 * Keeps a process-wide list of weak references to meter memory, so that the bare slot pointer in a
 * result can be turned back into shared ownership.
 */
#include "externals/GenericAudio/QLMMeterStore.h"

#include <mutex>

namespace qlm {
namespace {

std::mutex gMutex;
std::vector<std::weak_ptr<QLMMeterStore>> gStores;

} // namespace

QLMMeterStore::QLMMeterStore(uint32_t numMeters) : mValues(numMeters) {
    // mValues must not be resized after this, as the slots point into it.
    for (float& value : mValues)
        mSlots.push_back(&value);
}

std::shared_ptr<QLMMeterStore> QLMMeterStore::create(uint32_t numMeters) {
    auto store = std::make_shared<QLMMeterStore>(numMeters);
    const std::scoped_lock lock(gMutex);
    std::erase_if(gStores, [](const auto& known) { return known.expired(); });
    gStores.push_back(store);
    return store;
}

std::shared_ptr<QLMMeterStore> QLMMeterStore::retain(const QLMMeteringResult& result) {
    const std::scoped_lock lock(gMutex);
    // Locking before the comparison keeps the store alive while its slots are looked at.
    for (const auto& known : gStores)
        if (auto store = known.lock(); store && store->slots() == result.mMeters)
            return store;
    return nullptr;
}

} // namespace qlm
