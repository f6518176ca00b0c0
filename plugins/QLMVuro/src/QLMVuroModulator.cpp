/*
 * Turns the oscillator's signals into gains and multiplies them into the audio, either as a whole
 * or split into two parts. A change of type waits for the fade-out to end, and only then are the
 * recipe and the filter switched. In each block the gains are finished in place, one part is taken
 * out of the signal, and both parts are scaled and summed again. The oscillator must have advanced
 * by the same number of frames beforehand.
 */
#include "plugins/QLMVuro/src/QLMVuroModulator.h"

#include <cmath>

namespace qlm::vuro {
namespace {

constexpr double kTypeFadeMs = 50;
// Order 3, the steepest among the recipes, takes one second-order and one first-order section.
constexpr uint32_t kSplitSections = 2;

/// What is taken out of each channel. The rest is the high band, or the side with that channel's sign.
enum class Part { kNothing, kLowBand, kMid };
enum class Motion { kSteady, kPulses, kPulsesOpposite };

struct Recipe {
    Part part;
    Motion ofPart;
    Motion ofRest;
    double splitHertz = 350;
    double splitOrder = 1;
};

using enum Part;
using enum Motion;

// The rows stand in the order of VuroType's values, which recipeOf uses as the index. The
// assertion below compares only the count, so swapped rows would still compile.
constexpr std::array<Recipe, 9> kRecipes{{
    {kNothing, kSteady, kPulses},                 // Norm.
    {kLowBand, kPulsesOpposite, kPulses},         // Harmonic
    {kLowBand, kPulsesOpposite, kPulses, 350, 3}, // Deep Harm.
    {kLowBand, kPulses, kSteady},                 // Bass
    {kLowBand, kSteady, kPulses, 1600},           // Treble
    {kLowBand, kSteady, kPulses, 6000},           // Air
    {kMid, kPulses, kPulsesOpposite},             // Mid/Side
    {kMid, kPulses, kSteady},                     // Mid Only
    {kMid, kSteady, kPulses},                     // Side Only
}};
static_assert(kRecipes.size() == kParameters[kVuroType].labelCount);

const Recipe& recipeOf(VuroType type) {
    return kRecipes[static_cast<size_t>(type)];
}

/// Makes up for the power that the tremolo takes away.
float compensation(float depth, float amount) {
    // At full depth and amount this is 1 / sqrt(0.5), about 1.41; at half the amount, 1.21. While
    // depth stays within 0 ... 1, the root is taken of 0.5 at least.
    return 1 + amount * (1 / std::sqrt(1 - depth / 2) - 1);
}

} // namespace

QLMVuroModulator::QLMVuroModulator(const StageFormat& format)
    : mTypeFade(format.maxFrames, format.sampleRate, kTypeFadeMs, QLMFadeInFadeOut<float>::Start::kFadingIn),
      mBandSplit(kSplitSections, format.maxFrames, format.sampleRate, false, format.numCh),
      mPart(format.numCh, format.maxFrames), mVolCompEaser(format.limitedEaser(0, 1)),
      mVolCompGain(format.maxFrames) {}

void QLMVuroModulator::process(QLMAudioBuffer<float>& block, QLMVuroLFO& lfo,
                               const QLMParameterRecords& parameters, uint32_t frames) {
    followType(parameters, frames);

    QLMAudioBuffer<float>& gains = lfo.signals();
    // A signal of 0 gives 1 - depth and a signal of 1 gives 1: at a depth of 0.4 the gain moves
    // between 0.6 and 1.
    for (uint32_t index = 0; index < gains.numChannels(); ++index)
        vec::mix(gains.channel(index, frames), 1, gains.channel(index, frames), lfo.depth());
    gains.multiply(advanceVolComp(lfo.depth(), parameters, frames), frames);

    if (extractPart(block, frames))
        applyType(block, gains, frames);
    mTypeFade.process(block, frames);
}

/// The block in which the fade-out ends already has the new type.
void QLMVuroModulator::followType(const QLMParameterRecords& parameters, uint32_t frames) {
    if (parameters.changed(kVuroType))
        mTypeFade.requestSwitch();
    mTypeFade.advance(frames);
    if (!mTypeFade.takeSwitch())
        return;

    // The type is read now and not at the request, so the last of several changes during the
    // fade-out wins.
    mType = parameters.choice<VuroType>(kVuroType);
    const Recipe& recipe = recipeOf(mType);
    mBandSplit.setCoefFromSpecs(recipe.splitHertz, 0, 0, recipe.splitOrder, QLMBiquadType::kLowPass);
    mBandSplit.clear();
}

vec::Operand<float> QLMVuroModulator::advanceVolComp(const vec::Operand<float>& depth,
                                                     const QLMParameterRecords& parameters, uint32_t frames) {
    if (parameters.changed(kVolumeComp))
        mVolCompEaser.setDestWithMinPerc(parameters.value(kVolumeComp));
    mVolCompEaser.vRamp(frames);
    return mVolCompGain.derive(frames, compensation, depth, mVolCompEaser.operand());
}

bool QLMVuroModulator::extractPart(const QLMAudioBuffer<float>& block, uint32_t frames) {
    const Part part = recipeOf(mType).part;
    if (part == kLowBand) {
        mPart.fill(block, frames);
        mBandSplit.process(mPart, frames);
    } else if (part == kMid) {
        // Mid and side need two channels. Without them, process leaves the block as it is, apart
        // from the fade.
        if (block.numChannels() != 2)
            return false;
        vec::mix(mPart.channel(0, frames), block.channel(0, frames), block.channel(1, frames), 0.5F);
        vec::copy(mPart.channel(1, frames), mPart.channel(0, frames));
    }
    return true;
}

void QLMVuroModulator::applyType(QLMAudioBuffer<float>& block, const QLMAudioBuffer<float>& gains,
                                 uint32_t frames) {
    const Recipe& recipe = recipeOf(mType);
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        const auto gainFor = [&](Motion motion) -> vec::Operand<float> {
            if (motion == kSteady)
                return 1;
            // The twins follow the first n signals, so the block must have as many channels as the
            // oscillator was built for.
            return gains.channel(motion == kPulses ? ch : block.numChannels() + ch, frames);
        };
        const auto samples = block.channel(ch, frames);
        const auto part = mPart.channel(ch, frames);
        // The rest is what subtraction leaves, so two gains of 1 give back the input. For left 1
        // and right 0.5, the mid is 0.75 and the rests are 0.25 and -0.25.
        if (recipe.part != kNothing)
            vec::subtract(samples, samples, part);
        vec::multiply(samples, samples, gainFor(recipe.ofRest));
        if (recipe.part != kNothing)
            vec::multiplyAdd(samples, part, gainFor(recipe.ofPart), samples);
    }
}

} // namespace qlm::vuro
