/*
 * Turns a property list into a tree of values that can be read without checking types first. File
 * bytes go through libplist, whose nodes are converted recursively and then freed. The accessors
 * never fail: a missing key, a wrong type or an unreadable file yields an empty value, zero or
 * false, so lookups can be chained.
 */
#include "platform/system/PropertyList.h"

#include "platform/system/Numbers.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <plist/plist.h>

namespace qlm::sys {
namespace {

/// Far deeper than any real file; what lies below is dropped, so a damaged one cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Lookups that find nothing return a reference to this one, so the reference outlives the call.
const PropertyList kAbsent;

/// libplist reads reals with the C library, which follows the thread's locale.
class ScopedPlainLocale {
public:
    ScopedPlainLocale() = default;
    // Restoring the previous locale returns the one in use until now, which is then no longer
    // current and can be freed.
    ~ScopedPlainLocale() { freelocale(uselocale(mPrevious)); }
    ScopedPlainLocale(const ScopedPlainLocale&) = delete;
    ScopedPlainLocale& operator=(const ScopedPlainLocale&) = delete;

private:
    locale_t mPrevious = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

template <typename T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

// Wraps libplist's getters, which write through a pointer. The value starts as zero or null in
// case a getter writes nothing.
template <typename T>
T valueOf(plist_t node, void (*getter)(plist_t, T*)) {
    T value{};
    getter(node, &value);
    return value;
}

PropertyList convert(plist_t node, int depth);

PropertyList convertArray(plist_t node, int depth) {
    PropertyList::Array items;
    for (uint32_t index = 0, count = plist_array_get_size(node); index < count; ++index)
        items.push_back(convert(plist_array_get_item(node, index), depth + 1));
    return items;
}

PropertyList convertDictionary(plist_t node, int depth) {
    PropertyList::Dictionary entries;
    const Allocated<void> cursor(valueOf(node, plist_dict_new_iter), std::free);
    while (true) {
        char* name = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, cursor.get(), &name, &value);
        // libplist allocates each name for the caller, so it is freed every round; the value still
        // belongs to the tree.
        const Allocated<char> key(name, std::free);
        // A null name or value marks the end of the entries.
        if (!key || !value)
            return entries;
        entries.emplace_back(key.get(), convert(value, depth + 1));
    }
}

PropertyList convert(plist_t node, int depth) {
    // The root has depth 0, so depth 64 is still converted and depth 65 becomes an empty value.
    if (depth > kMaxDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return valueOf(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
        // Negative integers arrive as their 64-bit two's complement, so the signed cast turns 2^64
        // - 1 back into -1. Beyond 2^53 the double rounds.
        return static_cast<double>(static_cast<int64_t>(valueOf(node, plist_get_uint_val)));
    case PLIST_REAL:
        return valueOf(node, plist_get_real_val);
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return text ? text : "";
    }
    case PLIST_ARRAY:
        return convertArray(node, depth);
    case PLIST_DICT:
        return convertDictionary(node, depth);
    default:
        return {};
    }
}

} // namespace

PropertyList PropertyList::parse(std::string_view bytes) {
    // libplist takes the length as 32 bits, and a longer one would be cut short by the cast below.
    if (bytes.size() > UINT32_MAX)
        return {};
    // The XML reader looks a little past the end of a cut-off text, so it gets a terminated copy.
    const std::string terminated(bytes);
    const ScopedPlainLocale locale;
    plist_t root = nullptr;
    plist_from_memory(terminated.c_str(), static_cast<uint32_t>(terminated.size()), &root);
    // Frees the tree after convert has run. Unreadable bytes leave the root null, which convert
    // turns into an empty value.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return convert(root, 0);
}

PropertyList PropertyList::read(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened adds no bytes, so parse gets empty text.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return parse(bytes.view());
}

template <typename T>
const T& PropertyList::valueOrEmpty() const {
    static const T kEmpty;
    const T* value = std::get_if<T>(&mValue);
    return value ? *value : kEmpty;
}

bool PropertyList::boolean() const {
    // Numeric text counts by its value, so "1" is true and "0" false; otherwise the first
    // character decides, as in "Yes" or "true".
    return number() != 0.0 || string().find_first_of("YyTt") == 0;
}

double PropertyList::number() const {
    if (const double* value = std::get_if<double>(&mValue))
        return std::isfinite(*value) ? *value : 0.0;
    if (const bool* value = std::get_if<bool>(&mValue))
        return *value ? 1.0 : 0.0;
    // Types other than text give an empty string here, and so 0.
    return leadingNumber(string());
}

int64_t PropertyList::integer() const {
    return truncated<int64_t>(number());
}

const std::string& PropertyList::string() const {
    return valueOrEmpty<std::string>();
}

const PropertyList::Array& PropertyList::array() const {
    return valueOrEmpty<Array>();
}

const PropertyList::Dictionary& PropertyList::dictionary() const {
    return valueOrEmpty<Dictionary>();
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // A linear search in file order; of duplicate keys the first wins.
    const auto entry = std::ranges::find(dictionary(), key, &Dictionary::value_type::first);
    return entry != dictionary().end() ? entry->second : kAbsent;
}

const PropertyList& PropertyList::at(size_t index) const {
    return index < array().size() ? array()[index] : kAbsent;
}

} // namespace qlm::sys
