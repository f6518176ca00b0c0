#include "host/Automation.h"

#include "host/Error.h"
#include "host/Settings.h"
#include "host/Text.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qlm::host {

namespace {

/// In frames. A time that falls on a frame must not miss it by the rounding of its decimals.
constexpr double kTolerance = 1e-4;
/// Spreadsheets begin their UTF-8 files with it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Removes the text up to the first `separator`, and the separator, and returns that text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

} // namespace

Automation::Automation(std::string_view text, const std::string& source, const Instance& instance) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    for (size_t number = 1; !text.empty(); ++number) {
        const std::string_view line = trimmed(takeUntil(text, '\n'));
        try {
            if (!line.empty())
                mEvents.push_back(parseLine(line, instance));
        } catch (const Error& error) {
            throw Error(source + ", line " + std::to_string(number) + ": " + error.what());
        }
    }
    std::ranges::stable_sort(mEvents, {}, &Event::frame);
}

Automation::Event Automation::parseLine(std::string_view line, const Instance& instance) {
    if (std::ranges::count(line, ',') != 2)
        throw Error("expected seconds,name,value");
    const auto seconds = sys::parseNumber(trimmed(takeUntil(line, ',')));
    if (!seconds || *seconds < 0)
        throw Error("expected seconds,name,value with seconds a number from 0 up");

    AAX_IParameter& parameter = findParameter(instance.effect(), takeUntil(line, ','));
    if (!parameter.Automatable())
        throw Error(parameter.Name() + " cannot be automated; give it one value with --set");
    return {sys::truncated<uint64_t>(std::ceil(*seconds * instance.sampleRate() - kTolerance)), &parameter,
            parseValue(parameter, line)};
}

void Automation::applyUpTo(uint64_t frame) {
    for (; mNext < mEvents.size() && mEvents[mNext].frame <= frame; ++mNext)
        mEvents[mNext].parameter->SetValueWithFloat(mEvents[mNext].value);
}

} // namespace qlm::host
