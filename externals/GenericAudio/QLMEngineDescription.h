#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"

#include <optional>

namespace qlm {

/// What a product hands the audio engine.
struct QLMEngineDescription {
    QLMParameterTable parameters;
    std::unique_ptr<QLMAbstractDSP> (*createDSP)() = nullptr;
    /// The switch that has the DSP run oversampled, if the product has one.
    std::optional<int> hqPid;
};

/// A `createDSP` for any DSP class.
template <typename DSP>
std::unique_ptr<QLMAbstractDSP> makeDSP() {
    return std::make_unique<DSP>();
}

} // namespace qlm
