/*
 * Runs FFTW's one-dimensional complex transform from one aligned buffer to another, both owned by
 * the object. A caller fills input(), runs forward() or inverse(), and reads output(); both
 * directions read the same input and overwrite the same output.
 */
#include "platform/audio/Dft.h"

#include "platform/audio/FftwPlanner.h"

#include "platform/system/Assert.h"

#include <hwy/aligned_allocator.h>

#include <algorithm>

namespace qlm::vec {

namespace {

using Complex = std::complex<double>;

using Plan = FftwPlan<double>;

Plan makePlan(size_t length, Complex* in, Complex* out, int sign) {
    const std::scoped_lock lock(fftwPlannerMutex());
    return Plan(fftw_plan_dft_1d(static_cast<int>(length), reinterpret_cast<fftw_complex*>(in),
                                 reinterpret_cast<fftw_complex*>(out), sign, kFftwFlags));
}

} // namespace

// The plans hold the buffers' addresses, so the buffers are declared before them: they are
// allocated first and freed last.
struct Dft::Plans {
    size_t length;
    hwy::AlignedFreeUniquePtr<Complex[]> in = hwy::AllocateAligned<Complex>(length);
    hwy::AlignedFreeUniquePtr<Complex[]> out = hwy::AllocateAligned<Complex>(length);
    Plan forward = makePlan(length, in.get(), out.get(), FFTW_FORWARD);
    Plan inverse = makePlan(length, in.get(), out.get(), FFTW_BACKWARD);
};

Dft::Dft(size_t length) : mPlans(std::make_unique<Plans>(length)) {
    QLM_ASSERT(mPlans->forward && mPlans->inverse);
    std::ranges::fill(input(), Complex());
}

// A move hands over the pointer to the plans, so the buffers stay where they are. The object moved
// from has none left and can only be assigned to or destroyed.
Dft::Dft(Dft&&) noexcept = default;
Dft& Dft::operator=(Dft&&) noexcept = default;
Dft::~Dft() = default;

std::span<Complex> Dft::input() {
    return {mPlans->in.get(), mPlans->length};
}
std::span<const Complex> Dft::output() const {
    return {mPlans->out.get(), mPlans->length};
}

void Dft::forward() {
    fftw_execute(mPlans->forward.get());
}
void Dft::inverse() {
    fftw_execute(mPlans->inverse.get());
}

} // namespace qlm::vec
