#pragma once

#include <mutex>

namespace qlm::vec {

/// FFTW plans under one planner per process, and only running a plan is safe from several threads.
[[nodiscard]] std::mutex& fftwPlannerMutex();

} // namespace qlm::vec
