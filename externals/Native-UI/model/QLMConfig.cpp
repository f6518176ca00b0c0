/*
 * Turns a product's property list into clumps, parameters and presets, and answers lookups over
 * them. The constructor first builds every clump with its parameters, then links them by address:
 * each parameter points to its clump, and mParameters points into the clumps' own vectors. The
 * name, codename and pid lookups scan that flat list from the front. Nothing may add, remove or
 * move clumps or parameters after construction, or these pointers would dangle.
 */
#include "externals/Native-UI/model/QLMConfig.h"

#include "externals/Native-UI/model/QLMObjectifiedData.h"

namespace qlm {
namespace {

using sys::PropertyList;

// An absent key gives no list at all, which stays distinct from a list that is present but empty.
QLMChannelRestrictions restrictionsOf(const PropertyList& item) {
    return objectify::optionalList(item["channelRestrictions"], objectify::channelLayout);
}

QLMPresetSection::Preset presetRow(const PropertyList& row) {
    const PropertyList& id = row["presetID"];
    // A row without a presetID gets no number, so that it can't be confused with a preset whose ID
    // is 0.
    return {row["name"].string(), id.isPresent() ? std::optional(id.integer()) : std::nullopt,
            restrictionsOf(row)};
}

QLMPresetSection presetSection(const PropertyList& section) {
    return {section["section"].string(), objectify::list(section["presets"], presetRow),
            restrictionsOf(section)};
}

// The clump's own constructor sees only the "metadata" part; the parameters lie beside it in the
// entry and are added here. Its cid and the links back to it follow in the QLMConfig constructor.
QLMClump clumpWithParameters(const PropertyList& entry, QLMParameterTable table) {
    QLMClump clump(entry["metadata"]);
    clump.parameters = objectify::list(
        entry["parameters"], [&](const PropertyList& dictionary) { return QLMParameter(dictionary, table); });
    return clump;
}

template <typename Predicate>
const QLMParameter* firstMatch(const std::vector<const QLMParameter*>& parameters, Predicate matches) {
    const auto found = std::ranges::find_if(parameters, [&](const QLMParameter* p) { return matches(*p); });
    return found == parameters.end() ? nullptr : *found;
}

} // namespace

std::unique_ptr<QLMConfig> QLMConfig::configNamed(std::string_view name, const sys::Bundle& bundle,
                                                  QLMParameterTable table) {
    const auto file = bundle.resource(name, "plist");
    return std::make_unique<QLMConfig>(file ? PropertyList::read(*file) : PropertyList(), table);
}

QLMConfig::QLMConfig(const PropertyList& dictionary, QLMParameterTable table)
    : mTable(table), mMetadata(dictionary["metadata"]) {
    for (const PropertyList& entry : dictionary["clumps"].array())
        mClumps.push_back(clumpWithParameters(entry, table));

    // Only now that the list has stopped growing are its addresses final.
    int64_t cid = 0;
    for (QLMClump& clump : mClumps) {
        // Clumps are numbered in file order, so three of them get 0, 1 and 2.
        clump.cid = cid++;
        for (QLMParameter& parameter : clump.parameters) {
            parameter.clump = &clump;
            mParameters.push_back(&parameter);
        }
    }

    // Categorized presets are read only if the product has presets, and otherwise stay empty.
    if (const PropertyList& presets = dictionary["presets"]; presets.isPresent()) {
        mPresets.emplace(presets);
        mCategorizedPresets = objectify::list(dictionary["categorizedPresets"]["sections"], presetSection);
    }
}

void QLMConfig::enumerateParametersWithBlock(
    const std::function<void(const QLMParameter&, const QLMClump&)>& block) const {
    for (const QLMParameter* parameter : mParameters)
        block(*parameter, *parameter->clump);
}

const QLMParameter* QLMConfig::parameterForPid(int64_t pid) const {
    return firstMatch(mParameters, [&](const QLMParameter& p) { return p.pid == pid; });
}

const QLMParameter* QLMConfig::parameterForName(std::string_view name) const {
    // A missing name reads as empty text, so without the check an empty name would match the first
    // unnamed parameter.
    return firstMatch(mParameters, [&](const QLMParameter& p) { return !name.empty() && p.name == name; });
}

const QLMParameter* QLMConfig::parameterForCodename(std::string_view codename) const {
    return firstMatch(mParameters, [&](const QLMParameter& p) {
        return !codename.empty() && (p.codesafeName == codename || p.minimalName == codename);
    });
}

std::vector<const QLMClump*> QLMConfig::clumpsOfType(QLMClumpType type) const {
    std::vector<const QLMClump*> matching;
    enumerateClumpsOfType(type, [&](const QLMClump& clump) { matching.push_back(&clump); });
    return matching;
}

void QLMConfig::enumerateClumpsOfType(QLMClumpType type,
                                      const std::function<void(const QLMClump&)>& block) const {
    for (const QLMClump& clump : mClumps) {
        if (clump.clumpType == type)
            block(clump);
    }
}

bool QLMConfig::hasAdvancedControls() const {
    return !clumpsOfType(QLMClumpType::kAdvanced).empty();
}

void QLMConfig::setChannels(uint32_t chanIn, uint32_t chanOut) {
    mChannels = {chanIn, chanOut};
    const auto write = [&](QLMParameter& parameter) {
        parameter.chanIn = chanIn;
        parameter.chanOut = chanOut;
    };
    // The pointers in mParameters are const, so the writes go through the clumps that own the
    // parameters.
    for (QLMClump& clump : mClumps)
        std::ranges::for_each(clump.parameters, write);
    // The presets object takes the same counts but belongs to no clump, so the loop above doesn't
    // reach it.
    if (mPresets)
        write(*mPresets);
}

} // namespace qlm
