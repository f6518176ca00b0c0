#pragma once

#include "platform/aax/AAX.h"

/// Reaches the private fields of an instance's real-time context without making a block wait.
/// Offsets and sizes are in bytes, and multiples of four.
class AAX_IPrivateDataAccess {
public:
    virtual ~AAX_IPrivateDataAccess() = default;

    /// Reads the field as the latest finished block left it.
    virtual AAX_Result ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* data) = 0;
    /// Writes the field before the next block.
    virtual AAX_Result WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size,
                                       const void* data) = 0;
};
