#pragma once

#include "externals/AAX/QLMProductDescription.h"
#include "platform/aax/AAX_Callbacks.h"

// The real-time callbacks, for <1, 1>, <1, 2> and <2, 2> channels in and out. Registration binds the product.

namespace qlm {

/// The longest block that a host hands over.
inline constexpr uint32_t kMaxHostFrames = 1024;

/// Processes one block for each context. Allocates nothing and takes no lock.
template <uint32_t In, uint32_t Out>
void QLMAAX_AlgorithmProcessFunction(const QLMProductDescription& product, const AAX_CContext* begin,
                                     const AAX_CContext* end);

/// Builds the instance's engine, frees it, or for a reset does both. AAX_ERROR_NO_MEMORY if the engine cannot
/// get its memory: the instance then passes its input through.
template <uint32_t In, uint32_t Out>
int32_t QLMAAX_AlgorithmInitFunction(const QLMProductDescription& product, AAX_CContext fields,
                                     AAX_EComponentInstanceInitAction action);

} // namespace qlm
