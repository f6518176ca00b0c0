/*
 * Counts the bundle's users and keeps one record of what the bundle describes, both under one
 * mutex. After ACFStartup, ACFRegisterPlugin fills the record; ACFRegisterComponent and
 * ACFGetClassFactory then hand out pointers into it, until the last ACFShutdown drops it.
 */
#include "platform/aax/AAX_Exports.h"

#include <mutex>
#include <optional>

namespace {

std::mutex gMutex;
int gUsers = 0;
std::optional<AAX_SPlugIn> gPlugIn;

} // namespace

AAX_Result ACFGetSDKVersion(uint64_t* version) {
    *version = kAAX_SDKVersion;
    return AAX_SUCCESS;
}

AAX_Result ACFStartup() {
    const std::scoped_lock lock(gMutex);
    ++gUsers;
    return AAX_SUCCESS;
}

AAX_Result ACFRegisterPlugin(const AAX_SPlugInIdentity** identity) {
    const std::scoped_lock lock(gMutex);
    if (gUsers == 0)
        return AAX_ERROR_NOT_STARTED;
    // Described once, since replacing the record would break pointers already handed out. A failed
    // description is not kept, so the next call tries again.
    if (!gPlugIn) {
        AAX_SPlugIn plugIn;
        if (const AAX_Result result = AAXRecordPlugIn(GetEffectDescriptions, &plugIn); result != AAX_SUCCESS)
            return result;
        gPlugIn = std::move(plugIn);
    }
    *identity = &gPlugIn->identity;
    return AAX_SUCCESS;
}

AAX_Result ACFRegisterComponent(uint32_t index, const AAX_SComponent** component) {
    const std::scoped_lock lock(gMutex);
    // Before ACFRegisterPlugin has succeeded there is no record, and every index is refused.
    if (!gPlugIn || index >= gPlugIn->components.size())
        return AAX_ERROR_INVALID_INDEX;
    *component = &gPlugIn->components[index];
    return AAX_SUCCESS;
}

AAX_Result ACFGetClassFactory(AAX_EProcPtrID id, const AAX_CCreateObjectProc** factory) {
    const std::scoped_lock lock(gMutex);
    if (!gPlugIn || !gPlugIn->factories.contains(id))
        return AAX_ERROR_INVALID_INDEX;
    *factory = &gPlugIn->factories.at(id);
    return AAX_SUCCESS;
}

AAX_Result ACFCanUnloadNow() {
    const std::scoped_lock lock(gMutex);
    // With two users, live objects do not matter, because one user remains after the caller
    // leaves.
    return gUsers <= 1 && AAX_CObject::AnyAlive() ? AAX_ERROR_IN_USE : AAX_SUCCESS;
}

AAX_Result ACFShutdown() {
    const std::scoped_lock lock(gMutex);
    if (gUsers == 0)
        return AAX_ERROR_NOT_STARTED;
    if (--gUsers == 0)
        gPlugIn.reset();
    return AAX_SUCCESS;
}
