#pragma once

#include "externals/GenericAudio/QLMBiquad.h"
#include "externals/GenericAudio/QLMNoise.h"
#include "plugins/QLMVuro/src/QLMVuroStage.h"

namespace qlm::vuro {

/// The tube's hiss: white noise that peaks at -60 dB, darkened by a 24 dB shelf. It follows "Tube Noise
/// Gain", and fades with "Tube Color" below 100 %.
class QLMVuroNoise {
public:
    explicit QLMVuroNoise(const StageFormat& format);

    /// Adds one noise to all channels, to pulse with the tremolo. Comes first in each block.
    void addShared(QLMAudioBuffer<float>& block, const QLMParameterRecords& parameters, uint32_t frames);
    /// Adds to each channel a noise of its own.
    void addSeparate(QLMAudioBuffer<float>& block, uint32_t frames);
    void reset() { mNoiseFilter.clear(); }

private:
    void generate(uint32_t frames);
    void addTo(std::span<float> samples) const;

    QLMNoise<float> mNoise;
    QLMAudioBuffer<float> mNoiseBlock;
    QLMBiquad<float> mNoiseFilter;
    QLMEasingFloat<float> mNoiseGainEaser;
};

} // namespace qlm::vuro
