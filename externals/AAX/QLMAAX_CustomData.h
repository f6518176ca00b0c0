#pragma once

#include "platform/aax/AAX.h"

#include <string>

// What an instance's objects exchange through GetCustomData and SetCustomData.

namespace qlm {

/// An SQLMAAX_ABData.
inline constexpr AAX_CTypeID kABDataID = AAX_FourCharCode("qlmb");
/// The latest QLMMeteringResult. Its slots stay in memory until the next tick of the timer; a reader on
/// another thread holds on to them with QLMMeterStore::retain.
inline constexpr AAX_CTypeID kMeteringResultDataID = AAX_FourCharCode("qlmt");
/// An `int32_t`. Setting it, to anything, asks for a meter reset; it reads 1 until that has been passed on.
inline constexpr AAX_CTypeID kMeterResetDataID = AAX_FourCharCode("qlmz");

/// The A/B state before any slot has been saved; the slots are 0 and 1.
inline constexpr int32_t kNoABState = 2;

struct SQLMAAX_ABData {
    int32_t state = kNoABState;
    /// The values of the inactive slot. The text is always the caller's own, copied from by a set and
    /// filled in by a get, so no other thread can take it away.
    std::string* settings = nullptr;
};

} // namespace qlm
