/*
 * Counts live objects in one atomic, so threads can create and destroy them concurrently.
 */
#include "platform/aax/AAX_CObject.h"

#include <atomic>

namespace {
std::atomic<int> gLiveObjects{0};
}

AAX_CObject::AAX_CObject() {
    ++gLiveObjects;
}

AAX_CObject::~AAX_CObject() {
    --gLiveObjects;
}

bool AAX_CObject::AnyAlive() {
    return gLiveObjects > 0;
}
