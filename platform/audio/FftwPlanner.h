#pragma once

// What this folder's transforms share. It includes FFTW's header, so it stays out of every public one.

#include <fftw3.h>

#include <memory>
#include <mutex>
#include <type_traits>

namespace qlm::vec {

/// FFTW plans under one planner per process, and only running a plan is safe from several threads.
[[nodiscard]] std::mutex& fftwPlannerMutex();

/// An estimated plan is the same on every run, and an unbuffered one never allocates.
inline constexpr unsigned kFftwFlags = FFTW_ESTIMATE | FFTW_NO_BUFFERING;

/// The calls of FFTW's single and double precision libraries, by sample type.
template <typename T>
struct Fftw;

template <>
struct Fftw<float> {
    using Plan = fftwf_plan;
    using Complex = fftwf_complex;
    static constexpr auto plan = fftwf_plan_dft_1d;
    static constexpr auto destroy = fftwf_destroy_plan;
    static constexpr auto execute = fftwf_execute;
};

template <>
struct Fftw<double> {
    using Plan = fftw_plan;
    using Complex = fftw_complex;
    static constexpr auto plan = fftw_plan_dft_1d;
    static constexpr auto destroy = fftw_destroy_plan;
    static constexpr auto execute = fftw_execute;
};

template <typename T>
struct FftwPlanDeleter {
    void operator()(typename Fftw<T>::Plan plan) const {
        const std::scoped_lock lock(fftwPlannerMutex());
        Fftw<T>::destroy(plan);
    }
};

/// A plan that is destroyed under the planner's lock.
template <typename T>
using FftwPlan = std::unique_ptr<std::remove_pointer_t<typename Fftw<T>::Plan>, FftwPlanDeleter<T>>;

} // namespace qlm::vec
