/*
 * Copies the product-wide entries of the configuration into typed fields, each read independently
 * of the others. Missing entries become zero, false or empty text, and the three lengths are also
 * kept within bounds. The whole dictionary is stored beside them in `source`.
 */
#include "externals/Native-UI/model/QLMMetadata.h"

#include "externals/Native-UI/model/QLMObjectifiedData.h"

namespace qlm {
namespace {

/// A length that a window can have, so that a damaged file cannot ask for gigabytes of pixels.
float windowLength(const sys::PropertyList& value) {
    constexpr float kLongest = 4096;
    // A width of -5 becomes 0 and one of 10000 becomes 4096. An absent length reads as 0, so
    // callers must cope with a window of no size.
    return std::clamp(objectify::real(value), 0.0F, kLongest);
}

} // namespace

QLMMetadata::QLMMetadata(const sys::PropertyList& dictionary) : source(dictionary) {
    classPrefix = dictionary["classPrefix"].string();
    version = dictionary["version"].string();
    sha = dictionary["sha"].string();
    versionInteger = dictionary["versionInteger"].integer();
    logo = dictionary["logo"].string();
    pluginLongName = dictionary["pluginLongName"].string();
    pluginURLSlug = dictionary["pluginURLSlug"].string();
    width = windowLength(dictionary["width"]);
    height = windowLength(dictionary["height"]);
    inset = windowLength(dictionary["inset"]);
    color = objectify::color(dictionary["color"]);
    hasParameterSketch = dictionary["hasParameterSketch"].boolean();
    hasNumericMeter = dictionary["hasNumericMeter"].boolean();
    hasVizFields = dictionary["hasVizFields"].boolean();
    hasGenericHQMode = dictionary["hasGenericHQMode"].boolean();
    genericHQParameter = dictionary["genericHQParameter"].string();
    tabOrder = objectify::strings(dictionary["tabOrder"]);
}

} // namespace qlm
