/*
 * Reads one clump's metadata through the objectify helpers, so a missing key leaves a zero or
 * empty field and does not fail.
 */
#include "externals/Native-UI/model/QLMClump.h"

#include "externals/Native-UI/model/QLMObjectifiedData.h"

namespace qlm {

QLMClump::QLMClump(const sys::PropertyList& dictionary) : source(dictionary) {
    using namespace objectify;
    name = dictionary["name"].string();
    codesafeName = dictionary["codesafeName"].string();
    label = dictionary["label"].string();
    inset = {real(dictionary["inset"]["x"]), real(dictionary["inset"]["y"])};
    // The place in this list is cast to the enumerator, so both must keep the same order. Unlisted
    // text gives kNormal, not kUnknown.
    clumpType =
        enumeration<QLMClumpType>(dictionary["clumpType"], {"Normal", "Advanced", "PowerBox", "Unknown"});
    showInteriorBorders = dictionary["showInteriorBorders"].boolean();
    labelBorder = border(dictionary["labelBorder"]);
    for (const auto& [tag, image] : dictionary["taggedLabels"].dictionary())
        taggedLabels.push_back({tag, image["base64"].string()});
}

} // namespace qlm
