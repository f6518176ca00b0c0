#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "plugins/QLMTembal/src/QLMSteering.h"

namespace qlm::tembal {

/// Pans by the shadow of a head: a shelf from 1 kHz up that tends to +6 dB on the near side and to -32 dB on
/// the far one. It has no latency. The curves are worked out on the background queue, with their designs.
class QLMSpectralPan {
public:
    QLMSpectralPan(uint32_t maxFrames, double sampleRate);
    /// Its equalisers keep the addresses of their curve makers.
    QLMSpectralPan(const QLMSpectralPan&) = delete;
    QLMSpectralPan& operator=(const QLMSpectralPan&) = delete;

    /// `pan` has been advanced over this block.
    void process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames);
    void reset();

private:
    /// Works out a shelf's curve on the background queue: the magnitude is 1 + (gain - 1) * shape.
    struct Maker final : QLMCurveMaker {
        explicit Maker(std::span<const double> spectralShape) : shape(spectralShape) {}
        void keepSettings() override { keptGainDb = gainDb; }
        void makeCurve(std::span<double> curveDb) override;

        std::span<const double> shape;
        double gainDb = 0, keptGainDb = 0;
    };

    struct Shelf {
        explicit Shelf(std::span<const double> spectralShape) : maker(spectralShape) {}

        std::optional<double> wantedGainDb; ///< until the equaliser is free to take it up
        Maker maker;
        QLMFAMEQ<float> equaliser;
    };

    void updateCurve(Shelf& shelf);
    /// `startsBlock` unless the samples are a later part of a block.
    void filter(Shelf& shelf, std::span<double> samples, bool startsBlock = true);

    QLMSteering mSteering;
    std::vector<double> mSpectralShape; ///< rises from 0 to 1 over the equaliser's frequencies
    std::vector<double> mFlat;
    std::array<std::optional<Shelf>, kNumChannels> mShelves;
};

} // namespace qlm::tembal
