/*
 * Pans by tone, with a high shelf on each channel that lifts the near side and cuts the far one.
 * While the pan moves, the steering splits the block into parts, and each part's position becomes
 * a wanted gain. updateCurve hands that gain to the equaliser when it is free. During a crossfade
 * the gain waits, a newer one may replace it, and a later call to filter picks it up.
 */
#include "plugins/QLMTembal/src/QLMSpectralPan.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "plugins/common/QLMRateScaling.h"

namespace qlm::tembal {
namespace {

constexpr uint32_t kFIRLength = 512;
constexpr double kCornerHz = 1000;
constexpr double kNearGainDb = 6;
constexpr double kFarGainDb = -32;
/// The shelf's gains count 6 dB as a factor of exactly 2.
constexpr double kDbPerDoubling = 6;

double shelfGainDb(Channel ch, double position) {
    // A position of 0.5 gives the right channel 3 dB and the left -16 dB. At 0 both gains are 0,
    // whichever side counts as near.
    const bool near = (ch == kRight) == (position > 0);
    return std::abs(position) * (near ? kNearGainDb : kFarGainDb);
}

} // namespace

QLMSpectralPan::QLMSpectralPan(uint32_t maxFrames, double sampleRate) : mSteering(maxFrames, sampleRate, 1) {
    const uint32_t firLength = firLengthFor(sampleRate, kFIRLength);
    // The shelf's rise from 0 at 0 Hz towards 1 in the treble, with about 0.29 at the corner. The
    // shelves are constructed from it below, so it has to be complete by then.
    for (uint32_t bin = 0; bin < firLength / 2; ++bin)
        mSpectralShape.push_back(1 - 1 / std::hypot(1.0, bin * sampleRate / firLength / kCornerHz));
    mFlat.resize(mSpectralShape.size());
    for (auto& shelf : mShelves)
        shelf.emplace(mSpectralShape).equaliser.init(maxFrames, sampleRate, 1, firLength);
}

void QLMSpectralPan::process(const QLMParameterRecords& params, const Ramp& pan, Block& block,
                             uint32_t frames) {
    if (params.changed({kSpectralPanAmt, kSpectralPanFlip}))
        mSteering.setAmount(signedAmount(params, kSpectralPanAmt, kSpectralPanFlip));

    // Filtering goes on at rest, which also lets a gain still waiting for a crossfade to end be
    // taken up.
    if (mSteering.rests(pan)) {
        for (const Channel ch : {kLeft, kRight})
            filter(*mShelves[ch], block.channel(ch, frames));
        return;
    }
    mSteering.follow(pan, frames, [&](const QLMSteering::SubBlock& part) {
        for (const Channel ch : {kLeft, kRight}) {
            Shelf& shelf = *mShelves[ch];
            shelf.wantedGainDb = shelfGainDb(ch, part.position);
            shelf.equaliser.setCrossfadeTime(part.glideMs);
            filter(shelf, block.channel(ch, frames).subspan(part.offset, part.frames), part.offset == 0);
        }
    });
}

void QLMSpectralPan::reset() {
    for (auto& shelf : mShelves) {
        updateCurve(*shelf);
        shelf->equaliser.reset();
    }
}

void QLMSpectralPan::filter(Shelf& shelf, std::span<double> samples, bool startsBlock) {
    updateCurve(shelf);
    shelf.equaliser.performFir(samples, startsBlock);
}

/// A shelf of no gain is flat, and needs no time on the queue.
void QLMSpectralPan::updateCurve(Shelf& shelf) {
    if (!shelf.wantedGainDb || shelf.equaliser.isCrossfading())
        return;
    if (*shelf.wantedGainDb == 0) {
        shelf.equaliser.calcCurveWithKnownFreqs(mFlat);
    } else {
        shelf.maker.gainDb = *shelf.wantedGainDb;
        shelf.equaliser.requestCurve(shelf.maker);
    }
    // Cleared only once handed over, so each wanted gain sets one curve.
    shelf.wantedGainDb.reset();
}

void QLMSpectralPan::Maker::makeCurve(std::span<double> curveDb) {
    // The shape blends linear gains from 1 to the shelf's full gain, and only then come decibels.
    // At 6 dB the factor is 2, so the corner gets 1.29, or about 2.2 dB. Even at -32 dB the factor
    // is about 0.025, so the logarithm's argument stays above 0.
    vec::multiplyAdd(curveDb, shape, std::exp2(keptGainDb / kDbPerDoubling) - 1, 1);
    vec::log(curveDb, curveDb);
    vec::multiply(curveDb, curveDb, kDecibelsPerNeper);
}

} // namespace qlm::tembal
