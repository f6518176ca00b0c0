#pragma once

#include <span>

namespace qlm {

/// Filters after a tilt, which its Auto loudness mode allows for. A tilt works its curve out on the
/// background queue, so a passband keeps a copy of the settings it depends on.
class QLMPassband {
public:
    QLMPassband() = default;
    /// The queue keeps its address while a tilt's curve is made.
    QLMPassband(const QLMPassband&) = delete;
    QLMPassband& operator=(const QLMPassband&) = delete;
    virtual ~QLMPassband() = default;

    /// On the thread that filters, while no curve is being made.
    virtual void keepSettings() = 0;
    /// From the settings last kept: the power response at each of `frequencies`.
    virtual void powerResponse(std::span<double> power, std::span<const double> frequencies) = 0;
};

} // namespace qlm
