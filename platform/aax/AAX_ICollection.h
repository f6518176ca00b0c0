#pragma once

#include "platform/aax/AAX_IEffectDescriptor.h"

/// What a bundle describes itself to.
class AAX_ICollection {
public:
    virtual ~AAX_ICollection() = default;

    /// An empty effect descriptor that the collection owns, or null.
    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual AAX_Result AddEffect(const char* effectID, const AAX_IEffectDescriptor* effect) = 0;
    virtual void SetManufacturerName(const char* name) = 0;
    virtual void AddPackageName(const char* name) = 0;
    virtual void SetPackageVersion(uint32_t version) = 0;
};
