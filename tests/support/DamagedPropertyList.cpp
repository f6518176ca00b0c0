/*
 * Copies a property list recursively, drawing at each value, the root included, whether to put a
 * random piece of rubbish in its place.
 */
#include "tests/support/DamagedPropertyList.h"

namespace qlm::test {

using sys::PropertyList;

PropertyList damaged(const PropertyList& value, unsigned oneIn, std::mt19937& random) {
    const PropertyList rubbish[] = {
        {}, 0, -1, 99, 1e300, -1e300, 1e-40, "nan", PropertyList::Array{}, PropertyList::Dictionary{}};
    // The divisor must not be zero. A container replaced here is not descended into, so its
    // entries use up no draws.
    if (random() % oneIn == 0)
        return rubbish[random() % std::size(rubbish)];
    PropertyList::Array array;
    for (const PropertyList& entry : value.array())
        array.push_back(damaged(entry, oneIn, random));
    PropertyList::Dictionary dictionary;
    for (const auto& [key, entry] : value.dictionary())
        dictionary.emplace_back(key, damaged(entry, oneIn, random));
    return value.isArray() ? PropertyList(array) : value.isDictionary() ? PropertyList(dictionary) : value;
}

} // namespace qlm::test
