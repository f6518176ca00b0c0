/*
 * Checks the parameters as the host sees them and the data that it saves and restores through
 * them. Values pass through rounding and clamping. Saved state comes in two chunks, one of name
 * and value lines for the parameters and one that holds the A/B slot as a number, a plus sign and
 * the settings. The fixture's helpers go through the effect's own interface, so sizes, ids and
 * result codes are tested along with the content.
 */
#include "externals/AAX/QLMAAX_Parameters.h"

#include "host/Settings.h"
#include "host/State.h"
#include "platform/system/Log.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gmock/gmock.h>

namespace qlm::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct QLMAAX_ParametersTest : testing::Test {
    std::pair<int32_t, std::string> abState() {
        std::string settings;
        // The struct carries a pointer to the caller's string, and the effect fills in what it
        // points to. The state starts at -1 so that a call that leaves it alone is noticed.
        SQLMAAX_ABData data{-1, &settings};
        EXPECT_EQ(effect.GetCustomData(kABDataID, 16, &data, nullptr), AAX_SUCCESS);
        return {data.state, settings};
    }

    void saveAB(int32_t state, std::string settings) {
        const SQLMAAX_ABData data{state, &settings};
        EXPECT_EQ(effect.SetCustomData(kABDataID, 16, &data), AAX_SUCCESS);
    }

    bool restore(AAX_CTypeID id, const std::string& data) {
        return host::restoreChunks(rig.instance(), std::array{host::Chunk{id, 0, data}});
    }

    AAX_IParameter& parameter(std::string_view name) { return host::findParameter(effect, name); }

    // The order of these members matters: the capture writes into the log and has to be destroyed
    // before it, and both outlive the rig, whose lines they collect.
    std::vector<std::string> log;
    sys::LogCapture capture{[this](std::string_view line) { log.emplace_back(line); }};
    PlugInRig rig{probe::product()};
    // This refers into the rig and so has to be declared after it.
    AAX_IEffectParameters& effect = rig.instance().effect();
};

TEST_F(QLMAAX_ParametersTest, BypassComesFirstThenTheTableThenThePreset) {
    const auto all = effect.Parameters();
    // The two extra parameters are the bypass at the front and the preset at the back.
    ASSERT_EQ(all.size(), probe::kPidCount + 2U);
    EXPECT_STREQ(all.front()->Identifier(), "MasterBypassID");
    EXPECT_THAT(all.front()->GetLabels(), ElementsAre(Pair(0, "bypass"), Pair(1, "on")));
    EXPECT_STREQ(all.back()->Identifier(), "Preset");

    const auto traits = [&](std::string_view name) {
        // The text of the highest value shows the range, the decimals and the unit at once. A
        // parameter without a unit keeps the space in front of it, as in "1.0 ".
        const AAX_IParameter& one = parameter(name);
        return std::tuple(one.GetStringFromValue(one.GetMaximumValue()), one.GetNumberOfSteps(),
                          one.GetType(), one.Automatable());
    };
    using testing::FieldsAre;
    EXPECT_THAT(traits("Master Bypass"), FieldsAre("on", 2U, 0, true));
    EXPECT_THAT(traits("Gain"), FieldsAre("4.0 x", 1000U, 1, true));
    EXPECT_THAT(traits("Mode"), FieldsAre("Air", 3U, 0, true));
    EXPECT_THAT(traits("Link"), FieldsAre("1.0 ", 2U, 0, false));
    EXPECT_THAT(traits("Preset"), FieldsAre("9.0 ", 9U, 1, false));
    // The square root of 15 times 24000 is 600, so Cutoff runs on a logarithmic scale.
    EXPECT_EQ(parameter("Cutoff").GetValueFromNormalized(0.5), 600) << "the geometric mean of 15 and 24000";
    EXPECT_EQ(parameter("Tempo").GetValueFromNormalized(0.5), 165);
}

TEST_F(QLMAAX_ParametersTest, AValueIsRoundedToItsGrainAndClampedButNotStepped) {
    // Halves are rounded away from zero, so -3.25 becomes -3.3 and 6.5 becomes 7. Infinities and
    // huge numbers stop at the ends of the range, and a NaN becomes the minimum.
    const std::tuple<const char*, double, float> cases[]{
        {"Gain", -3.25, -3.3F}, {"Gain", 1e30, 4},  {"Gain", -HUGE_VAL, -4},
        {"Gain", NAN, -4},      {"Leader", 6.5, 7}, {"Cutoff", 12345.64, 12345.6F},
        {"Preset", 3.7, 4},     {"Preset", 9, 9},
    };
    for (const auto& [name, given, held] : cases)
        EXPECT_EQ(rig.set(name, given).get(name), held) << name << " = " << given;
    // -0.01 rounds to zero and must lose its sign. An equality check would miss this, as -0 equals
    // 0.
    EXPECT_FALSE(std::signbit(rig.set("Gain", -0.01).get("Gain")));
}

TEST(QLMAAX_ParametersTempo, TheTempoFollowsTheHostOnlyWhileSyncedAndBothParametersExist) {
    using probe::kPidCount;
    // kPidCount is one past the last parameter and -1 lies before the first, so neither names one,
    // and the tempo stays at 100 even with Sync on.
    const std::tuple<int, int, float> cases[]{
        {probe::kSync, probe::kTempo, 90.5F}, {kPidCount, probe::kTempo, 100}, {-1, probe::kTempo, 100},
        {probe::kSync, kPidCount, 100},       {probe::kSync, -1, 100},
    };
    for (const auto& [sync, tempo, followed] : cases) {
        SCOPED_TRACE(testing::Message() << "sync " << sync << ", tempo " << tempo);
        QLMProductDescription product = probe::product();
        product.tempoFollow = QLMTempoFollow{.sync = sync, .tempo = tempo};
        PlugInRig rig(product);
        rig.transport().setTempo(90.5);
        rig.instance().tickTimers();
        EXPECT_EQ(rig.get("Tempo"), 100) << "not synced";
        // The tempo is taken over on a tick, not when Sync is set.
        rig.set("Sync", 1).instance().tickTimers();
        EXPECT_EQ(rig.get("Tempo"), followed);
    }
}

TEST_F(QLMAAX_ParametersTest, BothChunksComeBackWithoutTheBypass) {
    EXPECT_THAT(abState(), Pair(2, "NAH"));
    // A new instance has no slot saved, which is written as state 2 with a placeholder text.
    EXPECT_EQ(host::saveChunks(rig.instance()).at(1), (host::Chunk{AAX_FourCharCode("qlms"), 2, "2+NAH"}));

    rig.set("Gain", -1.7).set("Preset", 5).setBypassed(true);
    // The settings hold characters outside ASCII to show that such text comes back byte for byte.
    saveAB(1, "90° → 0.5");
    EXPECT_THAT(log, ElementsAre("Setting AB State 1 90° → 0.5"));
    const auto chunks = host::saveChunks(rig.instance());
    EXPECT_EQ(chunks.at(0).id, AAX_FourCharCode("elck"));

    PlugInRig other(probe::product());
    ASSERT_TRUE(host::restoreChunks(other.instance(), chunks));
    EXPECT_EQ(other.get("Preset"), 5);
    EXPECT_EQ(other.get("Master Bypass"), 0);
    // Rendering shows that the restored gain reaches the engine. A restored bypass would give 1
    // here instead of -1.7.
    EXPECT_EQ(other.render({std::vector(4800, 1.0F)})[0].back(), -1.7F);
    EXPECT_EQ(host::saveChunks(other.instance()).at(1).data, "1+90° → 0.5");
}

TEST_F(QLMAAX_ParametersTest, OnlyAnOwnChunkWithASavedSlotChangesAnything) {
    // The slot number is read leniently: " 1x" counts as 1 and an empty number as 0. The settings
    // end at a second plus sign. A missing plus, a state other than 0 or 1, or malformed UTF-8
    // leaves the kept slot alone. The last four are a byte that UTF-8 does not use, a cut-off
    // sequence, an overlong zero and a surrogate.
    const std::tuple<std::string, int32_t, std::string> cases[]{
        {"0+a+b", 0, "a"},     {" 1x+", 1, ""},           {"+b", 0, "b"},
        {"2+NAH", 1, "kept"},  {"0", 1, "kept"},          {"", 1, "kept"},
        {"7+a", 1, "kept"},    {"-1+a", 1, "kept"},       {"0+\xFF", 1, "kept"},
        {"0+\xC3", 1, "kept"}, {"0+\xC0\x80", 1, "kept"}, {"0+\xED\xA0\x80", 1, "kept"},
    };
    for (const auto& [data, state, settings] : cases) {
        saveAB(1, "kept");
        // The restore reports success even for text that it ignores, so the state has to be read
        // back to tell the cases apart.
        EXPECT_TRUE(restore(kABChunkID, data));
        EXPECT_THAT(abState(), Pair(state, settings)) << data;
    }
}

TEST_F(QLMAAX_ParametersTest, ADamagedParameterChunkIsRefusedWhole) {
    for (const char* rest : {"Leader=5", "Leader=nan\n", "Leader=\n", "Leader\n", "Leader=5x\n"}) {
        // The good Gain line comes first, so a reader that applied lines as it went would leave 2
        // behind. Gain staying at 1 shows that the chunk is checked whole beforehand. "Leader=5"
        // fails because its line break is missing.
        EXPECT_FALSE(restore(kAAX_ParameterChunkID, std::string("Gain=2\n") + rest)) << rest;
        EXPECT_EQ(rig.get("Gain"), 1);
    }
    // A well-formed chunk is more forgiving: 99 is clamped to 4, an unknown name is skipped and
    // the bypass is ignored.
    EXPECT_TRUE(restore(kAAX_ParameterChunkID, "Gain=99\nNewer=1\nMasterBypassID=1\n"));
    EXPECT_EQ(rig.get("Gain"), 4);
    EXPECT_EQ(rig.get("Master Bypass"), 0);
}

TEST_F(QLMAAX_ParametersTest, OnlyTheParameterChunkIsComparedWithTheActiveState) {
    auto chunks = host::saveChunks(rig.instance());
    const auto isActive = [&](host::Chunk& saved) {
        // The chunk only points at the saved text, so that text has to outlive the comparison.
        const AAX_SPlugInChunk chunk{.fSize = static_cast<uint32_t>(saved.data.size()), .fData = saved.data};
        bool isEqual = false;
        effect.CompareActiveChunk(saved.id, &chunk, &isEqual);
        return isEqual;
    };
    EXPECT_TRUE(isActive(chunks[0]));
    rig.set("Gain", 2);
    saveAB(0, "other");
    EXPECT_FALSE(isActive(chunks[0]));
    // The A/B chunk is reported as equal although its slot was changed just above, so switching
    // slots alone does not count as a difference.
    EXPECT_TRUE(isActive(chunks[1]));
}

TEST_F(QLMAAX_ParametersTest, NothingIsWrittenPastWhatWasReserved) {
    uint32_t announced = 0;
    // The size is asked for while the slot still holds its short starting text. The text then
    // grows, so the chunk no longer fits the room that was reserved and has to be refused.
    effect.GetChunkSize(kABChunkID, &announced);
    saveAB(0, "much longer than before");
    // The dots reveal any byte written, and the last check finds all 64 in place.
    std::string room(64, '.');
    AAX_SPlugInChunk chunk{.fData = std::span(room).first(announced)};
    EXPECT_EQ(effect.GetChunk(kABChunkID, &chunk), AAX_ERROR_BUFFER_TOO_SMALL);

    // These are the exact sizes of the three kinds of data. One byte less is refused in both
    // directions, and so is a null pointer with the right size.
    for (const auto& [id, size] :
         {std::pair(kABDataID, 16U), {kMeteringResultDataID, 24U}, {kMeterResetDataID, 4U}}) {
        EXPECT_EQ(effect.GetCustomData(id, size - 1, room.data(), nullptr), AAX_ERROR_BUFFER_TOO_SMALL);
        EXPECT_EQ(effect.SetCustomData(id, size - 1, room.data()), AAX_ERROR_BUFFER_TOO_SMALL);
        EXPECT_EQ(effect.GetCustomData(id, size, nullptr, nullptr), AAX_ERROR_NULL_OBJECT);
        EXPECT_EQ(effect.SetCustomData(id, size, nullptr), AAX_ERROR_NULL_OBJECT);
    }
    // An id that is not known counts as success but writes nothing.
    EXPECT_EQ(effect.GetCustomData(AAX_FourCharCode("what"), 64, room.data(), nullptr), AAX_SUCCESS);
    EXPECT_EQ(room, std::string(64, '.'));
}

} // namespace
} // namespace qlm::test
