#pragma once

#include "platform/aax/AAX_IComponentDescriptor.h"

/// Describes one effect: its names, its components and how its objects are made.
class AAX_IEffectDescriptor {
public:
    virtual ~AAX_IEffectDescriptor() = default;

    /// An empty component descriptor that this descriptor owns, or null.
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    /// Takes a copy of what `component` describes at present.
    virtual void AddComponent(const AAX_IComponentDescriptor* component) = 0;
    /// The full name first, then shorter ones for narrow places.
    virtual void AddName(const char* name) = 0;
    virtual void AddCategory(AAX_EPlugInCategory category) = 0;
    virtual void AddProcPtr(AAX_CCreateObjectProc create, AAX_EProcPtrID id) = 0;
};
