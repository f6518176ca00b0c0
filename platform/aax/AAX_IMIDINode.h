#pragma once

#include "platform/aax/AAX_ITransport.h"

/// The real-time callbacks' way to the transport.
class AAX_IMIDINode {
public:
    virtual ~AAX_IMIDINode() = default;

    /// Null if the host has none.
    [[nodiscard]] virtual const AAX_ITransport* GetTransport() const = 0;
};
