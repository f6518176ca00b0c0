#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "externals/GenericAudio/QLMNoise.h"
#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMNDither/src/QLMAutoBlanker.h"
#include "plugins/QLMNDither/src/QLMRequantiser.h"
#include "plugins/QLMNDither/src/QLMShapingFilter.h"

#include <optional>

namespace qlm::ndither {

enum MeterSlot : uint32_t {
    kBlankedSlot, ///< 1 while the output is blanked, else 0
    kMeterSlotCount,
};

/// The dither: triangular noise, rounding to the chosen depth and noise shaping, in double precision.
/// Settings apply at once, and there is no latency.
class QLMNDitherDSP final : public QLMAbstractDSP {
public:
    QLMNDitherDSP() : QLMAbstractDSP(kParameters, kMeterSlotCount) {}

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override;
    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override;
    /// All that it remembers of the signal is noise.
    void reset() override {}

private:
    using Block = QLMAudioBuffer<double>;

    void followParameters();
    /// Returns how many frames at the start of the block it has silenced.
    uint32_t process_blanking(Block& block, uint32_t frames);
    void process_decimation(Block& block, uint32_t from, uint32_t frames);

    Block mDitherWork;
    Block mNoiseBuffer;
    std::optional<QLMNoise<double>> mNoise;
    std::optional<QLMAutoBlanker> mBlanker;
    std::optional<QLMShapingFilter> mShapingFilter;
    std::vector<QLMRequantiser> mRequantisers;            ///< by channel
    std::vector<QLMRequantiser::Channel> mShapedChannels; ///< room for a block's
};

} // namespace qlm::ndither
