#pragma once

#include <span>

namespace qlm {

/// Works out a QLMFAMEQ's curves on the background queue, so that no block pays for them, from settings of
/// which it keeps a copy.
class QLMCurveMaker {
public:
    QLMCurveMaker() = default;
    /// The queue keeps its address while it makes a curve.
    QLMCurveMaker(const QLMCurveMaker&) = delete;
    QLMCurveMaker& operator=(const QLMCurveMaker&) = delete;
    virtual ~QLMCurveMaker() = default;

    /// On the thread that filters, while no curve is being made: copies what the next curve depends on.
    virtual void keepSettings() = 0;
    /// From the settings last kept: the curve in dB, of the equaliser's curve length.
    virtual void makeCurve(std::span<double> curveDb) = 0;
};

} // namespace qlm
