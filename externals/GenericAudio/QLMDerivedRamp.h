#pragma once

#include "platform/audio/Vector.h"

#include <vector>

namespace qlm {

/// A function of ramps, worked out once a block while they all rest and sample by sample while any moves.
template <typename T>
class QLMDerivedRamp {
public:
    explicit QLMDerivedRamp(uint32_t maxFrames) : mValues(maxFrames) {}

    /// `function` takes one value of each ramp. The result holds until the next call.
    vec::Operand<T> derive(uint32_t frames, auto function,
                           const std::same_as<vec::Operand<T>> auto&... ramps) {
        if ((ramps.isConstant() && ...))
            return function(ramps.constant()...);

        const auto values = std::span(mValues).first(frames);
        for (size_t i = 0; i < frames; ++i)
            values[i] = function((ramps.isConstant() ? ramps.constant() : ramps.run()[i])...);
        return values;
    }

private:
    std::vector<T> mValues;
};

} // namespace qlm
