#pragma once

#include <array>
#include <span>

namespace qlm::vuro {

/// The tube's transfer curve. It has a slope of about 1 through the origin and flattens sooner above, at
/// 0.315, than below, at -0.588, which gives even harmonics. Inputs beyond -4 ... 0.64 give the value at that
/// end.
class QLMVuroTubeCurve {
public:
    /// Worked out on the first call, which is not for the audio thread.
    [[nodiscard]] static const QLMVuroTubeCurve& shared();

    /// In place, for any input at all.
    void apply(std::span<double> samples) const;

private:
    static constexpr size_t kEntries = 4752;

    QLMVuroTubeCurve();

    std::array<double, kEntries> mTubeTable{};
};

} // namespace qlm::vuro
