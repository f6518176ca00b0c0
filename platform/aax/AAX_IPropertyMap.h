#pragma once

#include "platform/aax/AAX.h"

/// The properties that identify a component to the host.
class AAX_IPropertyMap {
public:
    virtual ~AAX_IPropertyMap() = default;

    virtual void AddProperty(AAX_EProperty property, uint32_t value) = 0;
};
