#pragma once

#include "platform/aax/AAX_PlugInRecord.h"

#include <optional>

namespace qlm::host {

/// How many channels go in and come out: 1 or 2 each.
struct Layout {
    uint32_t inputs = 2;
    uint32_t outputs = 2;

    bool operator==(const Layout&) const = default;
};

[[nodiscard]] Layout layoutOf(const AAX_SComponent& component);

/// As in "mono to stereo".
[[nodiscard]] std::string nameOf(Layout layout);

/// The names of all that the plug-in offers, with commas between them.
[[nodiscard]] std::string layoutNames(const AAX_SPlugIn& plugIn);

/// Throws Error if the plug-in does not offer the layout.
[[nodiscard]] const AAX_SComponent& componentFor(const AAX_SPlugIn& plugIn, Layout layout);

/// The layout for a source of `sourceChannels`. Without a wish for `outputs` it keeps the source's count
/// if the plug-in can, and else gives two. It has two inputs for a mono source if there is no other way;
/// the source then feeds both.
[[nodiscard]] Layout chooseLayout(const AAX_SPlugIn& plugIn, uint32_t sourceChannels,
                                  std::optional<uint32_t> outputs);

} // namespace qlm::host
