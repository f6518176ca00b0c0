#pragma once

#include "platform/aax/AAX_PlugInRecord.h"

/// Every bundle defines this: it tells the collection what the bundle holds.
AAX_Result GetEffectDescriptions(AAX_ICollection* collection);

// A bundle's only exports, in the order in which a host uses them. What they hand out stays valid
// until the last ACFShutdown.
#pragma GCC visibility push(default)
extern "C" {

AAX_Result ACFGetSDKVersion(uint64_t* version);
/// Comes before everything below. Calls nest, each matched by an ACFShutdown.
AAX_Result ACFStartup();
/// Has the bundle describe itself, and says what it is.
AAX_Result ACFRegisterPlugin(const AAX_SPlugInIdentity** identity);
/// One of the registered components; AAX_ERROR_INVALID_INDEX beyond the last.
AAX_Result ACFRegisterComponent(uint32_t index, const AAX_SComponent** component);
/// The procedure that makes one kind of object; AAX_ERROR_INVALID_INDEX if there is none.
AAX_Result ACFGetClassFactory(AAX_EProcPtrID id, const AAX_CCreateObjectProc** factory);
/// AAX_ERROR_IN_USE if the caller is the bundle's last user and one of its objects still lives.
AAX_Result ACFCanUnloadNow();
AAX_Result ACFShutdown();
}
#pragma GCC visibility pop
