/*
 * Checks each bundle's resources against its parameter table and against the running plug-in. The
 * first test reads the configuration and the icon font directly and looks for names, values and
 * symbols that do not match up. The other two drive a window: one steps through every preset, the
 * other makes sure that merely opening the window changes nothing. The helpers at the top decode
 * the font's character map and gather the names that a parameter's rules refer to.
 */
#include "tests/bundles/EveryBundle.h"

#include "platform/system/Bundle.h"
#include "tests/support/TemporaryFolder.h"

#include <set>

namespace qlm::test {
namespace {

using ::testing::Contains;

/// The characters of an OpenType font, in UTF-8, from the segments of its first character map.
std::set<std::string> charactersOf(const std::string& font) {
    // OpenType numbers are big-endian. A font that is cut short makes at throw instead of reading
    // past the end.
    const auto word = [&](size_t at) { return size_t{uint8_t(font.at(at))} << 8 | uint8_t(font.at(at + 1)); };
    const auto longWord = [&](size_t at) { return word(at) << 16 | word(at + 2); };
    // In the table directory, a tag is followed by four bytes of checksum and then the offset,
    // hence 8 from the start of the tag. This relies on the first match being the directory's
    // entry.
    const size_t table = longWord(font.find("cmap") + 8);
    const size_t map = table + longWord(table + 8);
    // The offsets here are those of a format 4 map: the segment count doubled at 6, the end codes
    // from 14, two bytes of padding, then the start codes. Each code takes two bytes, so the loop
    // steps by 2.
    const size_t segmentBytes = word(map + 6);

    std::set<std::string> characters;
    for (size_t segment = 0; segment < segmentBytes; segment += 2) {
        // The counter must be wider than 16 bits: the closing segment of such a map ends at
        // 0xFFFF, which a 16-bit counter could never pass.
        for (size_t c = word(map + 16 + segmentBytes + segment); c <= word(map + 14 + segment); ++c) {
            // Makes a continuation byte from six bits. For 0x20AC the lead byte is 0xE2, tail(6)
            // is 0x82 and tail(0) is 0xAC. Three bytes are enough, as the codes have 16 bits.
            const auto tail = [c](int shift) { return char(0x80 | (c >> shift & 0x3F)); };
            characters.insert(c < 0x80    ? std::string{char(c)}
                              : c < 0x800 ? std::string{char(0xC0 | c >> 6), tail(0)}
                                          : std::string{char(0xE0 | c >> 12), tail(6), tail(0)});
        }
    }
    return characters;
}

std::vector<std::string> splitIntoCharacters(const std::string& text) {
    std::vector<std::string> characters;
    // A byte of the form 10xxxxxx joins the character before it and any other starts a new one, so
    // C3 A9 61 becomes two characters. The text must not begin with a continuation byte, as there
    // would be nothing to join.
    for (const char byte : text)
        ((byte & 0xC0) == 0x80 ? characters.back() : characters.emplace_back()) += byte;
    return characters;
}

QLMNames namesInRulesOf(const QLMParameter& parameter) {
    std::vector<QLMNames> lists{parameter.scalarExfluences, parameter.links};
    for (const auto* byValue : {&parameter.disables, &parameter.hides})
        lists.insert(lists.end(), byValue->begin(), byValue->end());
    for (const auto* rules : {&parameter.highlights, &parameter.dims})
        for (const QLMValueRule& rule : *rules)
            lists.push_back(rule.names);
    // An empty name means no partner; if it were added, the caller would look for it among the
    // known names.
    if (!parameter.rangeWith.empty())
        lists.push_back({parameter.rangeWith});

    QLMNames names;
    for (const QLMNames& list : lists)
        names.insert(names.end(), list.begin(), list.end());
    return names;
}

TEST_P(EveryBundle, ItsConfigurationAgreesWithItsTable) {
    const sys::Bundle bundle(resources());
    const auto config = QLMConfig::configNamed("config", bundle, GetParam().table);
    const auto glyphs = charactersOf(contentsOf(resources() / "QLM-Icons-Regular.otf"));
    EXPECT_EQ(config->preferredSize(), GetParam().windowSize);
    EXPECT_TRUE(bundle.resource(config->metadata().classPrefix + "_Manual", "pdf"));
    // Stops on a mismatch, since the loop below pairs rows with parameters by counting pids from
    // 0.
    ASSERT_EQ(config->parameters().size(), GetParam().table.size());

    std::set<std::string> known;
    std::set<std::string> minimalNames;
    // All names are collected before any rule is checked, because a rule may name a parameter that
    // comes later, or a clump.
    config->enumerateParametersWithBlock([&](const QLMParameter& parameter, const QLMClump& clump) {
        known.insert({parameter.codesafeName, clump.codesafeName});
    });
    for (int64_t pid = 0; const QLMParameterSpec& row : GetParam().table) {
        SCOPED_TRACE(row.name);
        const QLMParameter* parameter = config->parameterForPid(pid++);
        ASSERT_TRUE(parameter);
        EXPECT_EQ(std::tuple(parameter->name, parameter->aaxName), std::tuple(row.name, row.name));
        EXPECT_EQ(std::tuple(parameter->minValue, parameter->maxValue, parameter->initialValue),
                  std::tuple(row.minimum, row.maximum, row.defaultValue));
        EXPECT_TRUE(minimalNames.insert(parameter->minimalName).second)
            << "two parameters share a minimal name";
        EXPECT_THAT(config->metadata().tabOrder, Contains(parameter->codesafeName));
        for (const std::string& named : namesInRulesOf(*parameter))
            EXPECT_THAT(known, Contains(named));
        for (const std::string& symbol : parameter->cueSymbols)
            for (const std::string& character : splitIntoCharacters(symbol))
                EXPECT_TRUE(glyphs.contains(character)) << character;
        // A mark must come through coerce unchanged, which means that the parameter can take
        // exactly that value.
        for (const auto* marks :
             {&parameter->tickmarks, &parameter->minorTickmarks, &parameter->cueSymbolValues})
            for (const float mark : *marks)
                EXPECT_EQ(row.coerce(mark), mark);
    }
}

TEST_P(EveryBundle, EveryPresetLoadsExactlyAndShowsAsUnmodified) {
    PlugInRig rig(name());
    // Taken before the window opens and any preset is loaded, for the comparison at the end.
    const auto defaults = hostValues(rig);
    WindowRig window(rig);
    const QLMConfig& config = window.ui().config();
    const auto& presets = config.presets()->presetValues;
    EXPECT_GE(presets.size(), GetParam().leastPresets);

    // A preset left out of the sections, or listed in one too many, shows up as a different total.
    size_t listed = 0;
    for (const QLMPresetSection& section : config.categorizedPresets())
        listed += section.presets.size();
    EXPECT_EQ(listed, presets.size());

    for (size_t step = 1; step <= presets.size(); ++step) {
        // Starts at 1 and wraps round to 0 at the end: 20 presets run 1 to 19, then 0. The first
        // preset is thus loaded over another one, and its values are in place for the last check.
        const int index = static_cast<int>(step % presets.size());
        SCOPED_TRACE(*config.presets()->presetNameForValue(index));
        window.stepToPreset(index);
        window.advance(0.6);
        EXPECT_FALSE(window.ui().presetBar().dirty());
        EXPECT_EQ(rig.get("Preset"), index);
        for (const auto& [codename, value] : presets[index])
            EXPECT_FLOAT_EQ(rig.get(config.parameterForCodename(codename)->name), value) << codename;
    }
    EXPECT_EQ(hostValues(rig), defaults) << "the first preset is the defaults";
}

TEST_P(EveryBundle, OpeningItsWindowChangesNoParameter) {
    Automator automator(5);
    for (const host::Layout layout : layouts()) {
        PlugInRig rig(name(), {.layout = layout});
        for (int round = 0; round < 4; ++round) {
            for (int move = 0; move < 100; ++move)
                automator.moveOne(rig.instance());
            // Read after the moves and before the window opens, so that any difference comes from
            // the window.
            const auto before = hostValues(rig);
            WindowRig window(rig);
            window.advance(1.1);
            EXPECT_EQ(hostValues(rig), before);
            // Catches a parameter that was touched but ended up at the same value, which the
            // comparison above would miss.
            EXPECT_THAT(window.takeGestures(), ::testing::IsEmpty());
        }
    }
}

} // namespace
} // namespace qlm::test
