#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "plugins/QLMTembal/src/QLMSteering.h"

namespace qlm::tembal {

/// Pans by the shadow of a head: a shelf from 1 kHz up that tends to +6 dB on the near side and to -32 dB on
/// the far one. It has no latency.
class QLMSpectralPan {
public:
    QLMSpectralPan(uint32_t maxFrames, double sampleRate);

    /// `pan` has been advanced over this block.
    void process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames);
    void reset();

private:
    struct Shelf {
        QLMFAMEQ<float> equaliser;
        std::optional<double> wantedGainDb; ///< until the equaliser is free to take it up
    };

    void updateCurve(Shelf& shelf);
    /// `startsBlock` unless the samples are a later part of a block.
    void filter(Shelf& shelf, std::span<double> samples, bool startsBlock = true);

    QLMSteering mSteering;
    std::array<Shelf, kNumChannels> mShelves;
    std::vector<double> mSpectralShape; ///< rises from 0 to 1 over the equaliser's frequencies
    std::vector<double> mCurve;
};

} // namespace qlm::tembal
