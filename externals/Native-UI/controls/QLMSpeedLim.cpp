/*
 * Spaces calls out by timing each request against the last one let through, then scheduling,
 * postponing or dropping it.
 */
#include "externals/Native-UI/controls/QLMSpeedLim.h"

#include <algorithm>

namespace qlm {

void QLMSpeedLim::fireWithLimit(double limit, double delay, sys::Call call) {
    const double now = sys::monotonicSeconds();
    // A trailing call whose time has passed counts as the last one let through, from the moment it
    // was due.
    if (mAirborne && *mAirborne < now)
        mLast = *mAirborne;

    const double elapsed = now - mLast;
    if (elapsed >= limit) {
        mLast = now;
        mAirborne.reset();
        mPending = sys::callAfter(delay, std::move(call));
    } else if (mTrailing) {
        const double wait = std::max(limit - elapsed, delay);
        mAirborne = now + wait;
        mPending = sys::callAfter(wait, std::move(call));
    }
}

} // namespace qlm
