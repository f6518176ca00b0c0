/*
 * Checks how a parameter turns raw numbers into legal values: rounding to a step, mapping to and
 * from a slider position, cycling, and finding the text to show. The local parameterFor() takes
 * range and scale from a table row, and the tests then alter single fields of the result. NaN and
 * numbers outside the range must end at a legal value too.
 */
#include "externals/Native-UI/model/QLMParameter.h"

#include <gtest/gtest.h>

#include <limits>

namespace qlm {
namespace {

using enum QLMGranularityType;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr QLMParameterSpec kFrequency = rows::frequency("Cut", 10, 440);
constexpr QLMParameterSpec kGain = rows::fader("Gain");
constexpr QLMParameterSpec kSpread = rows::choice("Spread", {"None", "Some", "All"}, 0).stereoOnly();

QLMParameter parameterFor(const QLMParameterSpec& spec, QLMUnit unit) {
    QLMParameter parameter;
    parameter.spec = &spec;
    parameter.unit = unit;
    parameter.logarithmic = spec.scale == QLMParameterSpec::Scale::kLogarithmic;
    parameter.minValue = spec.minimum;
    parameter.maxValue = spec.maximum;
    parameter.granularity = 1;
    parameter.fineGranularity = 0.1F;
    parameter.coarseGranularity = 3;
    return parameter;
}

TEST(QLMParameter, NormalisesToTheStepAndTheRange) {
    const QLMParameter gain = parameterFor(kGain, QLMUnit::kDecibels);
    const QLMParameter indexed = parameterFor(kGain, QLMUnit::kIndexed);
    const QLMParameter hertz = parameterFor(kFrequency, QLMUnit::kHertz);
    QLMParameter linearHertz = hertz;
    linearHertz.logarithmic = false;
    QLMParameter options = gain;
    // Listed options replace the coarse step. 3 is as far from 2 as from 4, and the lower one
    // wins.
    options.coarseGranularity = 1;
    options.coarseGranularityOptions = {1, 2, 4};
    QLMParameter stepless = gain;
    stepless.granularity = 0;

    // Halves round away from zero, so -2.5 gives -3, and a coarse 4.6 goes to 2 * 3 = 6. An
    // indexed parameter keeps to whole steps whatever granularity is asked for. On the logarithmic
    // row the fine step is far wider than 0.1 at high values: 12060 goes to 12100. NaN gives the
    // minimum.
    const struct {
        const QLMParameter& parameter;
        QLMGranularityType type;
        float from, to;
    } cases[] = {
        {gain, kDefault, -2.5F, -3},  {gain, kFine, 9.93F, 9.9F},          {gain, kCoarse, 4.6F, 6},
        {gain, kDefault, 40, 12},     {gain, kDefault, kNaN, -96},         {indexed, kFine, 2.5F, 3},
        {indexed, kCoarse, 1.2F, 1},  {hertz, kDefault, 444.4F, 444},      {hertz, kFine, 2004, 2000},
        {hertz, kFine, 12060, 12100}, {linearHertz, kDefault, 2004, 2004}, {options, kCoarse, 3, 2},
        {options, kDefault, 3, 3},    {options, kCoarse, kNaN, -96},       {stepless, kDefault, 1.25F, 1.25F},
    };
    for (const auto& [parameter, type, from, to] : cases)
        EXPECT_EQ(parameter.normalizeFloatValue(from, type), to) << from;

    size_t index = 0;
    EXPECT_EQ(options.closestCoarseGranularityOptionToValue(9, &index), 4);
    EXPECT_EQ(index, 2U);
}

TEST(QLMParameter, EveryFineStepIsTheValueThatTheHostSendsBack) {
    // Counting whole tenths keeps rounding errors from adding up, as they would if 0.1F were added
    // each time; the comparison below is exact.
    for (int tenths = -960; tenths <= 120; ++tenths) {
        const auto value = static_cast<float>(tenths / 10.0);
        ASSERT_EQ(kGain.coerce(value), value);
    }
}

TEST(QLMParameter, PositionsGiveLegalValues) {
    const QLMParameter gain = parameterFor(kGain, QLMUnit::kDecibels);
    // The plain midpoint of -96 and 12 is -42, so -10.5 shows that the position goes through the
    // fader's curve.
    EXPECT_EQ(gain.normalizedFloatValueFromPercent(0.5F, kFine), -10.5F);
    EXPECT_EQ(gain.normalizedFloatValueFromPercent(-1, kDefault), -96);
    EXPECT_EQ(gain.normalizedFloatValueFromPercent(2, kDefault), 12);

    QLMParameter unknown = gain;
    unknown.spec = nullptr;
    EXPECT_EQ(unknown.normalizedFloatValueFromPercent(1, kDefault), 0);
    EXPECT_EQ(unknown.percentageFromFloatValue(12), 0);
    EXPECT_EQ(unknown.valueString(12), QLMValueString{});
}

TEST(QLMParameter, Cycles) {
    QLMParameter spread = parameterFor(kSpread, QLMUnit::kIndexed);
    EXPECT_EQ(spread.floatValueAfter(1, true), 2);
    EXPECT_EQ(spread.floatValueAfter(2, true), 0);
    EXPECT_EQ(spread.floatValueAfter(1, false), 0);
    EXPECT_EQ(spread.floatValueAfter(0, false), 2);
    // A Boolean flips whichever direction is asked for, and 0.5 still counts as off.
    EXPECT_EQ(parameterFor(kSpread, QLMUnit::kBoolean).floatValueAfter(0.5F, false), 1);
    EXPECT_EQ(parameterFor(kSpread, QLMUnit::kBoolean).floatValueAfter(1, true), 0);
    EXPECT_EQ(parameterFor(kGain, QLMUnit::kDecibels).floatValueAfter(3, true), 3);

    // With one channel in and out, the stereo-only row leaves nothing but 0 to land on.
    spread.chanIn = spread.chanOut = 1;
    EXPECT_EQ(spread.floatValueAfter(0, true), 0) << "restricted values are passed over";
    spread.granularity = 0;
    EXPECT_EQ(spread.floatValueAfter(1, true), 0) << "a cycle that goes nowhere still ends";
}

TEST(QLMParameter, CueSymbolsStandInForTheTextWhenThereIsOneForEachValue) {
    QLMParameter spread = parameterFor(kSpread, QLMUnit::kIndexed);
    spread.stringValues = {"None", "Some", "All"};
    spread.cueSymbols = {"a", "b", "c"};
    for (const auto& [value, symbol] : {std::pair{1.9F, "b"}, {1e30F, "c"}, {-4.0F, "a"}, {kNaN, "a"}})
        EXPECT_EQ(spread.valueString(value).text, symbol) << value;
    // Symbols are counted from minValue, so 2 finds entry 2 - 1 = 1, "b". The text below is not
    // shifted: 1 finds "Some", entry 1 of its own list. It is used once two symbols face three
    // strings.
    spread.minValue = 1;
    EXPECT_EQ(spread.valueString(2).text, "b");
    spread.cueSymbols.pop_back();
    EXPECT_EQ(spread.valueString(1).text, "Some");
}

} // namespace
} // namespace qlm
