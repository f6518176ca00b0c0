/*
 * Keeps the planner's one mutex, made on the first call.
 */
#include "platform/audio/FftwPlanner.h"

namespace qlm::vec {

std::mutex& fftwPlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace qlm::vec
