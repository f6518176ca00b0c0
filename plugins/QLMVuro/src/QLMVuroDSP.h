#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "plugins/QLMVuro/src/QLMVuroModulator.h"
#include "plugins/QLMVuro/src/QLMVuroNoise.h"
#include "plugins/QLMVuro/src/QLMVuroTube.h"

namespace qlm::vuro {

/// The tremolo: input trim, hiss, modulation, tube, more hiss, output trim. It has no latency and no meters.
/// Every stage works from the rate it is given, so the oversampled instance makes the same effect.
class QLMVuroDSP final : public QLMAbstractDSP {
public:
    QLMVuroDSP() : QLMAbstractDSP(kParameters) {}

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override;
    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp* timeStamp) override;
    /// Clears the filters. Ramps, fades and the cycle carry on.
    void reset() override;
    void cleanup() override;

private:
    struct Stages {
        explicit Stages(const StageFormat& format);

        QLMEasingFloat<float> inputTrim;
        QLMVuroNoise noise;
        QLMVuroLFO lfo;
        QLMVuroModulator modulator;
        QLMVuroTube tube;
        QLMEasingFloat<float> outputTrim;
    };

    void applyTrim(QLMEasingFloat<float>& easer, Pid pid, QLMAudioBuffer<float>& block,
                   uint32_t frames) const;

    std::optional<Stages> mStages;
};

} // namespace qlm::vuro
