#pragma once

#include "tests/support/Signals.h"
#include "tests/support/host/PlugInRig.h"

#include <gtest/gtest.h>

namespace qlm::test {

/// The panner's bundle, with an impulse response to hand.
class PannerRig : public PlugInRig {
public:
    static constexpr double kRate = 48000;
    static constexpr size_t kLatency = 5;

    explicit PannerRig(const RigOptions& options = {}) : PlugInRig("Tembal", options) {}

    /// Pans by one stage alone, in full.
    PlugInRig& panBy(const std::string& stage, double position) {
        return set("Level Pan Amt", 0).set(stage + " Pan Amt", 100).set("Master Pan", position);
    }

    /// Taken once the filters have glided to their first design.
    Channels impulseResponse(size_t frames = 2048) {
        renderSilence(4096);
        return render({impulse(frames)});
    }
};

} // namespace qlm::test
