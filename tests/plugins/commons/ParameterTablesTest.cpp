/*
 * Pins down the parameter tables of five products: their order and defaults, and how a value is
 * coerced, cast, shown as text and turned into a control position. The tests walk either the whole
 * tables or lists of single cases. Overloads of one lookup function turn each product's own
 * parameter enum into a pointer to its row, so that cases from different products share a list.
 * Where a check needs a parameter object and not just its row, a helper wraps the row in one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "externals/Native-UI/model/QLMParameter.h"
#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"

namespace qlm {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// The order matters: the expected values in the first test are matched to these tables by index.
constexpr std::array<QLMParameterTable, 5> kTables{vuro::kParameters, ux40::kParameters, tembal::kParameters,
                                                   ux52::kParameters, ndither::kParameters};

// The type of the pid picks the overload, and with it the product's table. The pointer leads to
// the row in that table, not to a copy.
const QLMParameterSpec* row(vuro::Pid pid) {
    return &vuro::kParameters.at(pid);
}
const QLMParameterSpec* row(ux40::Pid pid) {
    return &ux40::kParameters.at(pid);
}
const QLMParameterSpec* row(tembal::Pid pid) {
    return &tembal::kParameters.at(pid);
}
const QLMParameterSpec* row(ux52::Pid pid) {
    return &ux52::kParameters.at(pid);
}
const QLMParameterSpec* row(ndither::Pid pid) {
    return &ndither::kParameters.at(pid);
}

// Sets nothing but the row; the channel counts keep their defaults, so a test that depends on them
// sets them itself.
QLMParameter parameterFor(const QLMParameterSpec* spec) {
    QLMParameter parameter;
    parameter.spec = spec;
    return parameter;
}

// The meaning of the pair depends on the test: an input and its coerced or cast result, or a value
// and its position.
struct Mapping {
    const QLMParameterSpec* spec;
    float from;
    float to;
};

// Returns the indices of the matching rows in ascending order. An index in the table is the pid,
// so the lists can be compared directly with the expected pids.
template <typename Predicate>
std::vector<int> pidsWhere(QLMParameterTable table, Predicate matches) {
    std::vector<int> pids;
    for (size_t pid = 0; pid < table.size(); ++pid) {
        if (matches(table[pid]))
            pids.push_back(static_cast<int>(pid));
    }
    return pids;
}

// Adding or removing a row changes the length of the defaults and fails here, even if the new row
// is otherwise valid; the lists of pids also show a row whose kind has changed.
TEST(ParameterTables, KeepTheOrderAndKindsThatSavedSessionsRelyOn) {
    struct Expected {
        std::vector<float> defaults;
        std::vector<int> switches, truncated, tenths, notAutomatable;
    };
    // Each entry gives the defaults by pid, then four lists of pids in the order of the fields
    // above. The last product, for example, has five parameters: 0 and 3 are switches, 1, 2 and 4
    // are truncated, none has tenths and all can be automated.
    const std::array<Expected, kTables.size()> products{{
        {{1, 1, 6, 120, 1, 4, 2, 100, 50, 50, 50, 100, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         {0, 18},
         {1, 3, 4, 6, 12, 20},
         {3, 5, 16, 17, 19},
         {}},
        {{1, 0, 0, 0, 0, 0,   0,     0, 0,     100, 0, 100, 4,     0, 0,     0,
          0, 0, 0, 0, 0, 250, 20000, 1, 20000, 2,   1, 250, 20000, 1, 20000, 2},
         {0, 3, 4, 7, 8, 14, 19, 23, 26, 29},
         {10, 15, 16, 17, 25, 31},
         {1, 2, 5, 6, 21, 22, 24, 27, 28, 30},
         {23, 24, 29, 30}},
        {{1, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1},
         {0, 18},
         {3, 5, 6, 8, 10, 11, 14, 15, 16, 17},
         {12, 13},
         {}},
        {{1, 0, 20, 20000, 1, 20000, 0, 0, 0, 4, 24000, 1, 24000, 0, 12, 0, 0, 6, 0, 0, 0, 12, 0},
         {0, 4, 11, 13, 16, 18, 20},
         {6, 8},
         {1, 2, 3, 5, 7, 9, 10, 12, 15, 22},
         {4, 5, 8, 11, 12, 16, 17, 18, 19}},
        {{1, 4, 2, 1, 0}, {0, 3}, {1, 2, 4}, {}, {}},
    }};
    using Cast = QLMParameterSpec::Cast;
    for (size_t i = 0; i < kTables.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<float> defaults;
        for (const QLMParameterSpec& spec : kTables[i])
            defaults.push_back(spec.defaultValue);
        EXPECT_EQ(defaults, products[i].defaults);
        EXPECT_EQ(pidsWhere(kTables[i], [](auto& s) { return s.cast == Cast::kSwitch; }),
                  products[i].switches);
        EXPECT_EQ(pidsWhere(kTables[i], [](auto& s) { return s.cast == Cast::kWhole; }),
                  products[i].truncated);
        // Precision is independent of the cast: pid 3 of the first table is in both the truncated
        // list and this one.
        EXPECT_EQ(pidsWhere(kTables[i], [](auto& s) { return s.precision == 10; }), products[i].tenths);
        EXPECT_EQ(pidsWhere(kTables[i], [](auto& s) { return !s.automatable; }), products[i].notAutomatable);
    }
    EXPECT_EQ(row(vuro::kNote)->steps(), 1000U);
    EXPECT_EQ(row(vuro::kVuroType)->steps(), 9U);
    EXPECT_EQ(row(ux52::kTiltRangeLink)->steps(), 2U);
}

TEST(ParameterTables, Coerce) {
    // Some rows truncate (120.9 gives 120), on/off rows turn a nonzero input into 1 (-0.1 gives
    // 1), and the others round to their precision with halves going away from zero (-3.25 gives
    // -3.3). The result also stays within the row's range: 12.06 is nearest to 12.1 but ends at
    // 12, and 29.5 ends at 30.
    const Mapping cases[] = {
        {row(vuro::kTempo), 120.9F, 120},
        {row(vuro::kTempo), 29.5F, 30},
        {row(vuro::kTempo), 301, 300},
        {row(vuro::kInputTrim), -3.25F, -3.3F},
        {row(vuro::kRate), 2.25F, 2.3F},
        {row(vuro::kNote), 6.5F, 7},
        {row(vuro::kRateMode), 0.9F, 0},
        {row(vuro::kHQMode), 0.9F, 0},
        {row(vuro::kMasterOnOff), -0.1F, 1},
        {row(ux40::kMidGain), 0.55F, 0.6F},
        {row(ux40::kMidGain), 12.06F, 12},
        {row(ux40::kMonoBelowFreq), 100.5F, 101},
        {row(ux40::kStereoWidthMode), 2.7F, 2},
        {row(tembal::kMasterPan), -12.5F, -13},
        {row(tembal::kRightTrim), 0.35F, 0.4F},
        {row(tembal::kLevelPanLaw), 7, 4},
        {row(ux52::kTiltRangeLow), 1000.06F, 1000.1F},
        {row(ux52::kFilterSlopeLow), 12.5F, 13},
        {row(ux52::kFilterResonanceLinkRatio), 7.5F, 8},
        {row(ndither::kBitDepth), 3.9F, 3},
    };
    // The comparison is exact, so a rounded result must be the very float that a literal such as
    // -3.3F denotes.
    for (const auto& [spec, from, to] : cases)
        EXPECT_EQ(spec->coerce(from), to) << spec->name << " " << from;
}

TEST(ParameterTables, AnyInputBecomesLegal) {
    for (const QLMParameterTable table : kTables) {
        // A pid just below or just past the table has no row to coerce with, and yields 0.
        EXPECT_EQ(coerceParameter(table, -1, 1), 0);
        EXPECT_EQ(coerceParameter(table, std::ssize(table), 1), 0);
        for (const QLMParameterSpec& spec : table) {
            SCOPED_TRACE(spec.name);
            // A switch is on for whatever differs from zero, as NaN and minus infinity both do, so
            // its answer here is 1 and not its minimum. For the other rows both inputs end at the
            // minimum.
            const float lowest = spec.cast == QLMParameterSpec::Cast::kSwitch ? 1 : spec.minimum;
            EXPECT_EQ(spec.coerce(kNaN), lowest);
            EXPECT_EQ(spec.coerce(-kInfinity), lowest);
            // This input overflows to infinity if it is multiplied by a precision of 10, and must
            // still end at the maximum.
            EXPECT_EQ(spec.coerce(std::numeric_limits<float>::max()), spec.maximum);
            // A default has to be a legal value already, or restoring it would change it.
            EXPECT_EQ(spec.coerce(spec.defaultValue), spec.defaultValue);
        }
    }
}

TEST(ParameterTables, Texts) {
    // Rows with named choices truncate the value to pick a name, so 1.9 shows the second one, and
    // a value outside the names, such as -1 or infinity, gives an empty text. Some rows name an
    // end of their range instead: -96 is "Off" while -95.9 is a number in dB.
    const struct {
        const QLMParameterSpec* spec;
        float value;
        const char* text;
        const char* suffix;
    } cases[] = {
        {row(vuro::kMasterOnOff), 0.5F, "Off", ""},
        {row(vuro::kHQMode), 1.9F, "On", ""},
        {row(vuro::kVolumeComp), 2, "", ""},
        {row(vuro::kNote), 6, "1/4", ""},
        {row(vuro::kNote), -1, "", ""},
        {row(vuro::kNote), kInfinity, "", ""},
        {row(vuro::kTempo), 120, "120.0", "BPM"},
        {row(vuro::kRate), 4, "4.0", "Hz"},
        {row(vuro::kTubeNoiseGain), -96, "Off", ""},
        {row(vuro::kTubeNoiseGain), -95.9F, "-95.9", "dB"},
        {row(vuro::kPhaseOffset), 90, "90", "°"},
        {row(vuro::kSwing), -0.0F, "0", "%"},
        {row(ux40::kSideGain), -96, "-Inf", ""},
        {row(ux40::kMidTiltRangeLow), 999.6F, "1000", "Hz"},
        {row(ux40::kMidTiltRangeLow), 1000, "1.00", "kHz"},
        {row(ux40::kMidTiltRangeLow), 9999, "10.00", "kHz"},
        {row(ux40::kSideTiltRangeHigh), 24000, "24.0", "kHz"},
        {row(ux40::kMonoBelowFreq), 4, "Off", ""},
        {row(ux40::kMonoBelowFreq), 24000, "Mono", ""},
        {row(ux40::kMidTiltLoudnessMode), 2.7F, "Treble", ""},
        {row(ux40::kSideSolo), 0, "SOLO", ""},
        {row(tembal::kMasterPan), 37.6F, "38", "%"},
        {row(tembal::kLevelPanLaw), 4.7F, "-6 dB", ""},
        {row(tembal::kDelayPanMult), -0.5F, "1x", ""},
        {row(tembal::kFlipLR), 1, "Right | Left", ""},
        {row(ux52::kFilterRangeLow), 4.005F, "Off", ""},
        {row(ux52::kFilterRangeHigh), 23999, "24.0", "kHz"},
        {row(ux52::kFilterRangeLinkRatio), 24000, "Off", ""},
        {row(ux52::kTiltRangeLink), 1, "1", ""},
        {row(ux52::kFilterSlopeHigh), 12, "12.0", "dB/Oct"},
        {row(ux52::kFilterSlopeLinkRatio), 12, "12", "%"},
        {row(ndither::kNoiseShaping), 1, "None", ""},
        {row(ndither::kDitherAmount), 3.7F, "High", ""},
    };
    for (const auto& [spec, value, text, suffix] : cases) {
        // The unit and the number of decimals follow from the value before rounding: 999.6 shows
        // as 1000 Hz and not as 1.00 kHz, and 9999 shows as 10.00 kHz where 24000 shows as 24.0
        // kHz.
        const QLMValueString shown = parameterFor(spec).valueString(value);
        EXPECT_EQ(shown.text, text) << spec->name << " " << value;
        EXPECT_EQ(shown.suffix, suffix) << spec->name << " " << value;
    }
}

TEST(ParameterTables, PositionsBothWays) {
    // The tempo is linear from 30 to 300, so 120 lies at 90 / 270, a third. The mono frequency is
    // logarithmic from 4 to 24000, so its middle is the square root of 4 * 24000, about 309.84. A
    // position may exceed 1, as the depth of 150 shows.
    const Mapping cases[] = {
        {row(vuro::kTempo), 120, 1.0F / 3},
        {row(vuro::kInputTrim), 0, 2.0F / 3},
        {row(vuro::kTubeNoiseGain), -36, 0.5F},
        {row(vuro::kDepth), 150, 1.5F},
        {row(ux40::kMidGain), -96, 0},
        {row(ux40::kMidGain), 0, 0.6932847F},
        {row(ux40::kMidGain), 12, 1},
        {row(ux40::kMonoBelowFreq), 309.8387F, 0.5F},
        {row(tembal::kMasterPan), -50, 0.25F},
        {row(ux52::kOutputGain), -12, 0.4765032F},
        {row(ux52::kTiltRangeLow), 20, 0.0890566F},
        {row(ux52::kTiltRangeLow), 1000, 0.591679F},
        {row(ux52::kFilterRangeLow), 20, 0.1850032F},
        {row(ux52::kFilterSlopeLow), 12, 1.0F / 7},
        {row(ndither::kDitherAmount), 1.5F, 0.5F},
    };
    for (const auto& [spec, value, position] : cases) {
        EXPECT_NEAR(parameterFor(spec).percentageFromFloatValue(value), position, 1e-6) << spec->name;
        // The tolerance grows with the value, from 0.00001 at 0 to about 0.01 at 1000, because on
        // a logarithmic scale a small error in position becomes a larger one in hertz.
        EXPECT_NEAR(spec->valueAt(position), value, 1e-5 * (1 + std::abs(value))) << spec->name;
    }
    // A negative frequency has no logarithm, and must give the lowest position and not NaN.
    EXPECT_EQ(parameterFor(row(ux52::kTiltRangeLow)).percentageFromFloatValue(-1), 0);
}

TEST(ParameterTables, CastsAndTheMonoRestriction) {
    // Casting does less than coercing: it truncates and settles switches, but leaves other values
    // unrounded, so the note stays at 6.5 here where coerce gives 7.
    const Mapping cases[] = {
        {row(vuro::kTempo), 99.99F, 99},        {row(vuro::kDepth), 33.3F, 33.3F},
        {row(vuro::kNote), 6.5F, 6.5F},         {row(ux52::kMeterMode), 7.9F, 7},
        {row(ndither::kAutoBlanking), 0.2F, 1},
    };
    for (const auto& [spec, from, to] : cases)
        EXPECT_EQ(parameterFor(spec).castValue(from), to) << spec->name;

    QLMParameter phase = parameterFor(row(vuro::kStereoPhase));
    // Only one channel in and one out forces the stereo phase to 0; with two channels out the
    // value passes unchanged.
    phase.chanIn = phase.chanOut = 1;
    EXPECT_EQ(phase.castValue(180), 0);
    phase.chanOut = 2;
    EXPECT_EQ(phase.castValue(180), 180);
    // The restriction belongs to the row, so another phase parameter keeps its value even in mono.
    EXPECT_EQ(row(vuro::kPhaseOffset)->restrict(180, 1, 1), 180);
}

} // namespace
} // namespace qlm
