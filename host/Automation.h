#pragma once

#include "host/Instance.h"

#include <string_view>

namespace qlm::host {

/// Parameter changes at set times.
class Automation {
public:
    Automation() = default;
    /// From lines of "seconds,name,value" in any order; empty lines are passed over. Throws an Error that
    /// names `source` and the line. The instance outlives the automation.
    Automation(std::string_view text, const std::string& source, const Instance& instance);

    /// Makes the changes that are due for a block that starts at `frame`. Frames never go back.
    void applyUpTo(uint64_t frame);

private:
    struct Event {
        uint64_t frame;
        AAX_IParameter* parameter;
        float value;
    };

    static Event parseLine(std::string_view line, const Instance& instance);

    std::vector<Event> mEvents;
    size_t mNext = 0;
};

} // namespace qlm::host
