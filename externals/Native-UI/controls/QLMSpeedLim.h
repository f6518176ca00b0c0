#pragma once

#include <limits>
#include <optional>

#include "platform/system/RunLoop.h"

namespace qlm {

/// Lets a call through at most once per time limit, always from the run loop and never from inside
/// the request. At most one call is pending, and it dies with the throttle. Main thread only.
class QLMSpeedLim {
public:
    /// Asks for `call`, in place of one still pending, no sooner than `delay` from now. In seconds.
    void fireWithLimit(double limit, double delay, sys::Call call);
    void fireWithLimit(double limit, sys::Call call) { fireWithLimit(limit, 0, std::move(call)); }

    /// Whether a request that comes too early runs when the limit is up (the default) or is dropped.
    [[nodiscard]] bool trailing() const { return mTrailing; }
    void setTrailing(bool trailing) { mTrailing = trailing; }

private:
    /// When the last call got through.
    double mLast = -std::numeric_limits<double>::infinity();
    /// When the trailing call is due.
    std::optional<double> mAirborne;
    bool mTrailing = true;
    sys::Token mPending;
};

} // namespace qlm
