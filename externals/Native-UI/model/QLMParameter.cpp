/*
 * Builds a parameter from its dictionary in five passes, for identity, values, control, markings
 * and rules, and then looks up its spec in the product's table. The passes write to separate
 * fields and share no state, but the lookup needs the pid from the first. Most keys fall back to
 * zero, empty or the first enumerator when absent. A few are optional or count by mere presence,
 * so that absence has a meaning of its own.
 */
#include "externals/Native-UI/model/QLMParameter.h"

#include "externals/Native-UI/model/QLMObjectifiedData.h"
#include "platform/system/Numbers.h"

namespace qlm {
namespace {

using namespace objectify;
using sys::PropertyList;

/// From a dictionary whose keys are values written as text.
std::vector<QLMValueRule> valueRules(const PropertyList& rules) {
    std::vector<QLMValueRule> result;
    // Each key becomes the rule's number, and the list under it becomes the names the rule applies
    // to.
    for (const auto& [value, names] : rules.dictionary())
        result.push_back({real(value), strings(names)});
    return result;
}

QLMChannelLayoutRule channelLayoutRule(const PropertyList& rule) {
    const PropertyList& immutable = rule["immutable"];
    // "disabled" counts by being there, so even a value of false disables. "immutable" keeps its
    // number, and a present 0 differs from an absent key.
    return {channelLayout(rule["map"]), rule["disabled"].isPresent(),
            immutable.isPresent() ? std::optional(real(immutable)) : std::nullopt};
}

void readIdentity(QLMParameter& p, const PropertyList& d) {
    p.pid = d["pid"].integer();
    p.name = d["name"].string();
    p.codesafeName = d["codesafeName"].string();
    p.minimalName = d["minimalName"].string();
    p.aaxName = d["aaxName"].string();
    // These are only the counts from the file; QLMConfig::setChannels overwrites them later.
    p.chanIn = sys::truncated<uint32_t>(d["chanIn"].number());
    p.chanOut = sys::truncated<uint32_t>(d["chanOut"].number());
}

void readValues(QLMParameter& p, const PropertyList& d) {
    // The place of the text is cast to QLMUnit, so "Hertz", at place 5, becomes the enumerator
    // with the value 5. A text added in the middle would shift every later unit unless the enum
    // changes with it.
    p.unit = enumeration<QLMUnit>(d["unit"],
                                  {"Indexed", "Percent", "Boolean", "Degrees", "Decibels", "Hertz", "BPM",
                                   "Pan", "Milliseconds", "Generic", "Note", "DecibelsPerOctave", "Octave"});
    p.logarithmic = d["logarithmic"].boolean();
    p.minValue = real(d["minValue"]);
    p.maxValue = real(d["maxValue"]);
    p.initialValue = real(d["initialValue"]);
    p.presetWildcard = d["presetWildcard"].boolean();
    p.granularity = real(d["granularity"]);
    p.fineGranularity = real(d["fineGranularity"]);
    p.coarseGranularity = real(d["coarseGranularity"]);
    p.coarseGranularityOptions = list(d["coarseGranularityOptions"], real);
    p.coarseGranularityShouldPreround = d["coarseGranularityShouldPreround"].boolean();
    p.stringValues = strings(d["stringValues"]);
    // Stays without a value if the key is absent, unlike the lists above, where an absent key and
    // an empty array look the same.
    p.textEntryNumbers = optionalList(d["textEntryNumbers"], real);
}

void readControl(QLMParameter& p, const PropertyList& d) {
    p.hidden = d["hidden"].boolean();
    p.horizontal = d["horizontal"].boolean();
    p.includeCrementers = d["includeCrementers"].boolean();
    // Only the presence of the key is read, not its value.
    p.displacedFrame = d["displacedFrame"].isPresent();
    p.showsScalar = d["showsScalar"].boolean();
    p.color = color(d["color"]);
    p.controlType =
        enumeration<QLMControlType>(d["controlType"], {"Slider", "Boolean", "Cycle", "Itemized", "Number",
                                                       "Toggle", "NoteSlider", "Grid", "Preset"});
    p.controlStyle = enumeration<QLMControlStyle>(d["controlStyle"],
                                                  {"Default", "Pilled", "Filled", "Shadowed", "Symbolic"});
    p.controlFocusShape = enumeration<QLMControlFocusShape>(d["controlFocusShape"],
                                                            {"Default", "RoundedCorners", "RoundedButts"});
    p.controlScale = real(d["controlScale"]);
    p.highlightInsetX = real(d["highlightInsetX"]);
    p.label = d["label"].string();
    // Matching is exact, capitals included: "Hidden" would not be found here and would read as
    // "below".
    p.labelDisplay = enumeration<QLMLabelDisplay>(d["labelDisplay"], {"below", "closeBelow", "hidden"});
    p.border = border(d["border"]);
}

void readMarkings(QLMParameter& p, const PropertyList& d) {
    p.flatHierarchy = list(d["flatHierarchy"], [](const PropertyList& cell) {
        return QLMGridCell{color(cell["color"]), cell["vector"].string()};
    });
    p.tickmarks = list(d["tickmarks"], real);
    p.minorTickmarks = list(d["minorTickmarks"], real);
    p.displayTickmarks = list(d["displayTickmarks"], real);
    p.cueSymbols = strings(d["cueSymbols"]);
    // Each entry is a pair of x and y, and a coordinate that is missing reads as 0.
    p.cueSymbolPositions = list(d["cueSymbolPositions"], [](const PropertyList& pair) {
        return ui::Point{real(pair.at(0)), real(pair.at(1))};
    });
    p.cueSymbolValues = list(d["cueSymbolValues"], real);
    p.cueSymbolDisplay =
        enumeration<QLMCueSymbolDisplay>(d["cueSymbolDisplay"], {"below", "above", "hidden", "inline"});
}

void readRules(QLMParameter& p, const PropertyList& d) {
    // A parameter that names no scope gets the first, "self".
    p.scope = enumeration<QLMScope>(d["scope"], {"self", "global", "clump"});
    p.channelLayoutRules = list(d["channelLayoutRules"], channelLayoutRule);
    p.highlights = valueRules(d["highlights"]);
    p.dims = valueRules(d["dims"]);
    // Both are lists of lists: entry i holds the names that belong to index i.
    p.disables = list(d["disables"], strings);
    p.hides = list(d["hides"], strings);
    p.scalarExfluences = strings(d["scalarExfluences"]);
    // Only the first element of each link is kept; the rest can still be found in `source`.
    p.links = list(d["links"], [](const PropertyList& link) { return link.at(0).string(); });
    p.tap = d["tap"].isPresent();
    p.staticConversions = list(d["staticConversions"], [](const PropertyList& conversion) {
        return QLMStaticConversion{conversion["name"].string(), conversion["text"].string()};
    });
    p.rangeWith = d["rangeWith"].string();
    // The presence of "range" alone makes the parameter a range end. If "low" is missing it counts
    // as false, and a missing "limit" as 0.
    if (const PropertyList& range = d["range"]; range.isPresent())
        p.range = QLMRangeEnd{range["low"].boolean(), real(range["limit"])};
}

} // namespace

QLMParameter::QLMParameter(const PropertyList& dictionary, QLMParameterTable table) : source(dictionary) {
    readIdentity(*this, dictionary);
    readValues(*this, dictionary);
    readControl(*this, dictionary);
    readMarkings(*this, dictionary);
    readRules(*this, dictionary);
    // Has to follow readIdentity, which sets pid. A dictionary without a pid is looked up as 0.
    spec = findSpec(table, pid);
}

// Gives aaxName only if it is plain ASCII, and null if it is empty or holds any other byte. The
// pointer leads into the member string, so it lasts only as long as this parameter and its aaxName
// stay unchanged.
const char* QLMParameter::C_codename() const {
    constexpr unsigned char kLastASCII = 0x7F;
    // The bytes are compared as unsigned, because where char is signed those above 0x7F would be
    // negative and pass. all_of is true for empty text, hence the separate check below.
    const bool isASCII = std::ranges::all_of(aaxName, [](unsigned char c) { return c <= kLastASCII; });
    return isASCII && !aaxName.empty() ? aaxName.c_str() : nullptr;
}

} // namespace qlm
