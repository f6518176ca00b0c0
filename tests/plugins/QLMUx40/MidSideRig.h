#pragma once

#include "tests/support/Signals.h"
#include "tests/support/host/PlugInRig.h"

#include <gtest/gtest.h>

namespace qlm::test {

inline constexpr double kRate = 48000;
inline constexpr size_t kSecond = 48000;

/// Values by the host's names.
using Settings = std::vector<std::pair<std::string, double>>;

/// The mid/side processor's bundle.
class MidSideRig : public PlugInRig {
public:
    explicit MidSideRig(const Settings& settings = {}, double sampleRate = kRate)
        : PlugInRig("Ostvale", {.sampleRate = sampleRate}) {
        apply(settings);
    }

    void apply(const Settings& settings) {
        for (const auto& [name, value] : settings)
            set(name, value);
    }

    /// The impulse responses of the mid and of the side path, with the encoder and the decoder left out.
    Channels responses() {
        apply({{"Input Mode", 1}, {"Output Mode", 1}});
        renderSilence(kSecond / 2);
        return render({impulse(kSecond / 4)});
    }
};

} // namespace qlm::test
