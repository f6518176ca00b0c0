#pragma once

#include "platform/aax/AAX.h"
#include "platform/aax/AAX_CObject.h"

#include <functional>
#include <memory>

/// The real-time context of one instance: one pointer for each declared field, in field order.
using AAX_CContext = void* const*;

/// Processes one block for each context in [begin, end), on the real-time thread.
using AAX_CProcessProc = std::function<void(const AAX_CContext* begin, const AAX_CContext* end)>;

/// Called when an instance is added, reset or removed, never while it processes.
using AAX_CInstanceInitProc = std::function<int32_t(AAX_CContext, AAX_EComponentInstanceInitAction)>;

/// Makes an object of the kind that its AAX_EProcPtrID names.
using AAX_CCreateObjectProc = std::function<std::unique_ptr<AAX_CObject>()>;
