/*
 * Loads a small configuration from a property list and checks the tree, the lookups and the
 * presets that come out of it. Most tests go through load(), which writes the text to a file and
 * reads it back by name; the damage test parses the text once and builds configurations straight
 * from altered copies of the list. Parameters are resolved against kTable, whose rows are compared
 * by address.
 */
#include "externals/Native-UI/model/QLMConfig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "tests/support/DamagedPropertyList.h"
#include "tests/support/TemporaryFolder.h"

namespace qlm {
namespace {

using sys::PropertyList;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Row order counts: pid 1 in the file is expected to find row 1, "Cut", while pid 9 lies beyond
// the two rows and gets no spec.
constexpr std::array kTable{rows::toggle("Power", rows::kOn), rows::frequency("Cut", 10, 440)};

// The tests rely on the odd cases in this text: a colour with and without '#', a clump type in
// lower case, the name "c" used twice, three border flags instead of four, and fewer preset value
// sets than preset names.
constexpr std::string_view kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>metadata</key><dict>
  <key>width</key><integer>618</integer><key>height</key><real>448</real><key>color</key><string>#FF8000</string>
</dict>
<key>clumps</key><array>
  <dict>
    <key>metadata</key><dict><key>clumpType</key><string>advanced</string></dict>
    <key>parameters</key><array><dict>
      <key>pid</key><integer>1</integer><key>name</key><string>Cut</string><key>aaxName</key><string>Cut</string>
      <key>codesafeName</key><string>Cut</string><key>minimalName</key><string>c</string>
      <key>unit</key><string>Hertz</string><key>controlType</key><string>Number</string>
      <key>scope</key><string>clump</string><key>color</key><string>FF8000</string>
      <key>minValue</key><real>10</real><key>maxValue</key><real>24000</real><key>granularity</key><real>1</real>
      <key>border</key><array><integer>1</integer><integer>0</integer><integer>2</integer></array>
      <key>dims</key><dict><key>0.5</key><array><string>Power</string></array></dict>
      <key>disables</key><array><array/><array><string>Power</string></array></array>
      <key>links</key><array><array><string>Power</string><string>other</string></array></array>
      <key>range</key><dict><key>low</key><true/><key>limit</key><real>12000</real></dict>
      <key>channelLayoutRules</key><array><dict>
        <key>map</key><array><integer>1</integer><integer>2</integer></array>
        <key>disabled</key><false/><key>immutable</key><integer>0</integer>
      </dict></array>
    </dict></array>
  </dict>
  <dict>
    <key>metadata</key><dict><key>cid</key><integer>7</integer><key>clumpType</key><string>Advanced</string></dict>
    <key>parameters</key><array>
      <dict><key>codesafeName</key><string>Power</string><key>hidden</key><true/></dict>
      <dict><key>pid</key><integer>9</integer><key>codesafeName</key><string>c</string>
            <key>aaxName</key><string>90°</string></dict>
    </array>
  </dict>
</array>
<key>categorizedPresets</key><dict><key>sections</key><array><dict>
  <key>section</key><string>Basic</string><key>channelRestrictions</key><array/>
  <key>presets</key><array><dict><key>name</key><string>Dark</string><key>presetID</key><integer>1</integer></dict></array>
</dict></array></dict>
<key>presets</key><dict>
  <key>stringValues</key><array><string>Plain</string><string>Dark</string><string>Dark</string></array>
  <key>values</key><array><dict/><dict><key>Cut</key><real>1.23456789</real></dict></array>
</dict>
</dict></plist>)";

std::unique_ptr<QLMConfig> load(std::string_view bytes) {
    // The folder object lives only until the return, so the tests see what configNamed() has read
    // by then.
    const test::TemporaryFolder folder;
    folder.write("config.plist", bytes);
    return QLMConfig::configNamed("config", sys::Bundle(folder.path()), kTable);
}

TEST(QLMConfig, BuildsTheTree) {
    const auto config = load(kFile);
    EXPECT_EQ(config->preferredSize(), (ui::Size{618, 448}));
    // In #FF8000 the parts are 0xFF = 255, 0x80 = 128 and 0, each divided by 255.
    EXPECT_EQ(config->metadata().color, (ui::Color{1, 128 / 255.0, 0, 1}));
    EXPECT_EQ(config->numParameters(), 3);
    ASSERT_EQ(config->clumps().size(), 2U);
    // The file says cid 7, but the clump's index in the array is what counts.
    EXPECT_EQ(config->clumps()[1].cid, 1);
    // The first clump's "advanced" does not match, as case matters.
    EXPECT_THAT(config->clumpsOfType(QLMClumpType::kAdvanced), ElementsAre(&config->clumps()[1]));
    EXPECT_TRUE(config->hasAdvancedControls());

    const QLMParameter* cut = config->parameterForPid(1);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->clump, &config->clumps()[0]);
    EXPECT_EQ(cut->spec, &kTable[1]);
    EXPECT_STREQ(cut->C_codename(), "Cut");
    EXPECT_EQ(config->parameterForName("Cut"), cut);
    EXPECT_EQ(config->parameterForCodename("c"), cut)
        << "an earlier minimal name beats a later codesafe name";
    EXPECT_EQ(config->parameterForCodename(""), nullptr) << "an absent name matches nothing";
    EXPECT_EQ(config->parameterForPid(2), nullptr);
    EXPECT_EQ(config->parameterForPid(9)->spec, nullptr);
    // The codename comes from the table row, so it is null here although the file gives this
    // parameter a codesafe name.
    EXPECT_EQ(config->parameterForPid(9)->C_codename(), nullptr);

    // cut was fetched before this call, so the new channels must be written into the existing
    // parameters, and into the presets too.
    config->setChannels(1, 2);
    EXPECT_EQ(cut->chanOut, 2U);
    EXPECT_EQ(config->presets()->chanIn, 1U);
}

TEST(QLMConfig, ReadsAParametersRules) {
    const auto config = load(kFile);
    const QLMParameter& cut = *config->parameterForPid(1);
    EXPECT_EQ(cut.unit, QLMUnit::kHertz);
    EXPECT_EQ(cut.controlType, QLMControlType::kNumber);
    EXPECT_EQ(cut.scope, QLMScope::kClump);
    EXPECT_EQ(cut.color, config->metadata().color);
    // The numbers 1, 0 and 2 become flags, with 2 counting as true, and the missing fourth is
    // false.
    EXPECT_THAT(cut.border, ElementsAre(true, false, true, false));
    EXPECT_THAT(cut.dims, ElementsAre(FieldsAre(0.5F, ElementsAre("Power"))));
    EXPECT_THAT(cut.disables, ElementsAre(IsEmpty(), ElementsAre("Power")));
    EXPECT_THAT(cut.links, ElementsAre("Power"));
    EXPECT_THAT(cut.range, Optional(FieldsAre(true, 12000.0F)));
    // The file's disabled = false appears as true in the second field, and immutable = 0 is a
    // present 0, not an absent value.
    EXPECT_THAT(cut.channelLayoutRules, ElementsAre(FieldsAre(QLMChannelLayout{1, 2}, true, Optional(0.0F))));

    const QLMParameter& bare = *config->parameterForCodename("Power");
    EXPECT_EQ(bare.color, ui::Color::black());
    EXPECT_FALSE(bare.range || bare.textEntryNumbers || bare.tap || bare.displacedFrame);
}

TEST(QLMConfig, ReadsPresets) {
    const auto config = load(kFile);
    const QLMPresets& presets = *config->presets();
    EXPECT_EQ(presets.spec, nullptr) << "the selector is not the parameter of pid 0";
    // "Dark" stands at 1 and 2, and the first wins. A name without a match gives 0, which is also
    // the index of "Plain".
    EXPECT_EQ(presets.presetKeyForPresetName("Dark"), 1);
    EXPECT_EQ(presets.presetKeyForPresetName("dark"), 0);
    EXPECT_EQ(*presets.presetNameForValue(2), "Dark");
    EXPECT_EQ(presets.presetNameForValue(-1), nullptr);
    // A float could not hold these nine digits, so the value must stay a double all the way from
    // the file.
    EXPECT_DOUBLE_EQ(presets.presetValueSetForValue(1)->at("Cut"), 1.23456789);
    EXPECT_EQ(presets.presetValueSetForValue(2), nullptr);
    EXPECT_THAT(config->categorizedPresets(),
                ElementsAre(FieldsAre("Basic", ElementsAre(FieldsAre("Dark", Optional(1), std::nullopt)),
                                      Optional(IsEmpty()))));

    // The last "presets" in the text is the top-level key, and renaming it hides that dictionary.
    // The categorised presets must go with it, though their own key is intact.
    std::string without(kFile);
    without[without.rfind("presets")] = '_';
    EXPECT_EQ(load(without)->presets(), nullptr);
    EXPECT_THAT(load(without)->categorizedPresets(), IsEmpty());
}

TEST(QLMConfig, MissingOrMalformedFileGivesTheEmptyConfiguration) {
    // Each failure must still give an object, since the loop dereferences it. The last text is
    // well formed, but its root is an array instead of a dictionary.
    const std::unique_ptr<QLMConfig> configs[] = {
        QLMConfig::configNamed("config", sys::Bundle("no such folder"), kTable), load(""),
        load("bplist00 rubbish"), load(kFile.substr(0, kFile.size() / 2)), load("<plist><array/></plist>")};
    for (const auto& config : configs) {
        EXPECT_THAT(config->clumps(), IsEmpty());
        EXPECT_EQ(config->numParameters(), 0);
        EXPECT_EQ(config->presets(), nullptr);
        EXPECT_EQ(config->preferredSize(), ui::Size{});
        EXPECT_EQ(config->metadata().color, ui::Color::black());
    }
}

TEST(QLMConfig, DamagedValuesNeverLeadToAnIllegalOne) {
    const PropertyList sound = PropertyList::parse(kFile);
    std::mt19937 random(1);
    int checked = 0;
    for (int round = 0; round < 2000; ++round) {
        const QLMConfig config(test::damaged(sound, 12, random), kTable);
        ASSERT_GE(config.preferredSize().width, 0);
        ASSERT_LE(config.preferredSize().width, 4096);
        for (const QLMParameter* p : config.parameters()) {
            const float value = p->normalizedFloatValueFromPercent(0.5F, QLMGranularityType::kDefault);
            // Damage may leave minValue above maxValue. With 5 and 3 both bounds become 3, so only
            // maxValue passes.
            ASSERT_GE(value, std::min(p->minValue, p->maxValue));
            ASSERT_LE(value, p->maxValue);
            ASSERT_TRUE(std::isfinite(p->percentageFromFloatValue(value)));
            ASSERT_TRUE(std::isfinite(p->floatValueAfter(value, true)));
            ASSERT_THAT(p->valueString(value).text, testing::Not(testing::ContainsRegex("nan|inf")));
            ++checked;
        }
    }
    // Guards against a pass in which hardly any parameter was looked at: the undamaged list has
    // three, which would make 6000 in 2000 rounds.
    EXPECT_GT(checked, 2000);
}

} // namespace
} // namespace qlm
