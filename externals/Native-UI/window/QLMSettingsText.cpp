/*
 * Turns settings into a link and reads them back. encodeSettingsText() leaves out values that
 * equal the initial ones, and decodeSettingsText() gives a cell that the link does not name its
 * initial value, so the two have to change together. Reading goes from isLink() through queryOf()
 * to readQuery(), which take views of the text apart without copying it.
 */
#include "externals/Native-UI/window/QLMSettingsText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/system/Numbers.h"

namespace qlm {
namespace {

constexpr int64_t kPowerPid = 0;
constexpr std::string_view kKeepMark = "x";

/// What a query says about one parameter: a value, or without one that it is to be kept.
struct Entry {
    const QLMParameter* parameter;
    std::optional<float> value;
};

std::optional<float> parseValue(std::string_view text) {
    const std::optional<double> number = sys::parseNumber(text);
    // Checked while the number is still a double: 1e39 is refused, since converting it to float
    // would be undefined.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

/// Whether the text is made of the characters of RFC 3986, with two hexadecimal digits after each "%".
bool isLink(std::string_view text) {
    constexpr std::string_view kAllowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";
    constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";
    if (text.empty() || text.find_first_not_of(kAllowed) != std::string_view::npos)
        return false;
    // At the end of the text substr() gives a short or empty piece, so a final "%4" fails just as
    // "%zz" does.
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        const std::string_view digits = text.substr(at + 1, 2);
        if (digits.size() < 2 || digits.find_first_not_of(kHexDigits) != std::string_view::npos)
            return false;
    }
    return true;
}

/// Removes and returns what comes before the first `separator`; the separator goes too.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator the whole text is the head, and min() keeps remove_prefix() within
    // bounds. Taking "a:1/b:2" up to "/" returns "a:1" and leaves "b:2".
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string_view queryOf(std::string_view link) {
    // The fragment goes first, so that a "?" inside it does not count as the start of the query.
    // Without a "?" the query is empty.
    std::string_view query = takeUntil(link, '#');
    takeUntil(query, '?');
    return query;
}

/// One entry for each parameter that the query names; the last mention holds.
std::vector<Entry> readQuery(std::string_view query, const QLMConfig& config) {
    // One ":" anywhere selects the form that encodeSettingsText() writes; otherwise pairs are read
    // as name=value, split by "&".
    const bool isOwnForm = query.find(':') != std::string_view::npos;
    const char afterPair = isOwnForm ? '/' : '&';
    const char afterName = isOwnForm ? ':' : '=';

    std::vector<Entry> entries;
    while (!query.empty()) {
        std::string_view pair = takeUntil(query, afterPair);
        const QLMParameter* parameter = config.parameterForCodename(takeUntil(pair, afterName));
        const std::string_view valueText = takeUntil(pair, afterName);
        const std::optional<float> value = parseValue(valueText);
        // Skipped before the erase below, so an unreadable mention leaves an earlier good one in
        // force.
        if (!parameter || (!value && valueText != kKeepMark))
            continue;
        std::erase_if(entries, [&](const Entry& entry) { return entry.parameter == parameter; });
        entries.push_back({parameter, value});
    }
    return entries;
}

} // namespace

std::string_view siteURL() {
    return QLM_SITE_URL;
}

std::string baseURLForPluginVersion(const QLMMetadata& metadata) {
    return std::string(siteURL()) + "/" + metadata.pluginURLSlug + "/" + metadata.version;
}

std::string encodeSettingsText(const QLMMetadata& metadata, std::span<const QLMSetting> cells) {
    std::string pairs;
    for (const auto& [parameter, value] : cells) {
        // Pid 0 never goes into the link, whatever its value.
        if (parameter->pid != kPowerPid && value != parameter->initialValue)
            pairs +=
                (pairs.empty() ? "" : "/") + parameter->shortestName() + ":" + sys::formatSignificant(value);
    }
    return baseURLForPluginVersion(metadata) + "/?" + pairs;
}

std::optional<std::vector<QLMSetting>> decodeSettingsText(std::string_view text, const QLMConfig& config,
                                                          std::span<const QLMSetting> cells) {
    if (!isLink(text))
        return std::nullopt;
    std::vector<Entry> named = readQuery(queryOf(text), config);

    std::vector<QLMSetting> settings;
    const auto add = [&](const Entry& entry) {
        const QLMParameter& p = *entry.parameter;
        // An entry marked "x" adds nothing, so its parameter is missing from the result rather
        // than reset. Numbers are held to the range: with 0 to 10, 12 becomes 10.
        if (entry.value)
            settings.push_back({&p, std::min(std::max(*entry.value, p.minValue), p.maxValue)});
    };
    for (const QLMSetting& cell : cells) {
        if (const auto entry = std::ranges::find(named, cell.parameter, &Entry::parameter);
            entry != named.end()) {
            // Used before erase() invalidates the iterator. Entries still in `named` after the
            // loop belong to no cell and are appended.
            add(*entry);
            named.erase(entry);
        } else {
            add({cell.parameter, cell.parameter->initialValue});
        }
    }
    std::ranges::for_each(named, add);
    return settings;
}

} // namespace qlm
