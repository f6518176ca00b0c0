/*
 * Stores each parameter's own value and resolves links only on the way out, in inEffect and
 * takeUpdate. Changes gather as flags from set until takeUpdate hands them over and clears them.
 */
#include "externals/Native-UI/window/QLMWindowValues.h"

#include <utility>

namespace qlm {

QLMWindowValues::QLMWindowValues(const QLMConfig& config, std::span<const QLMParameterLink> links)
    : mLinks(links), mChanged(config.table().size(), true) {
    for (const QLMParameterSpec& row : config.table())
        mValues.push_back(row.defaultValue);
    for (const QLMParameter* parameter : config.parameters())
        if (has(parameter->pid))
            mValues[parameter->pid] = parameter->spec->coerce(parameter->initialValue);
}

float QLMWindowValues::inEffect(int64_t pid) const {
    for (const QLMParameterLink& link : mLinks)
        if (link.follower == pid && mValues[link.toggle] > 0)
            return mValues[link.leader];
    return mValues[pid];
}

bool QLMWindowValues::set(int64_t pid, float value) {
    if (mValues[pid] == value)
        return false;
    mValues[pid] = value;
    mChanged[pid] = true;
    return true;
}

QLMWindowValues::Update QLMWindowValues::takeUpdate() {
    // The new vector has the same size and holds zeros, so the flags start again cleared.
    Update update{mValues, std::exchange(mChanged, std::vector<uint8_t>(mChanged.size()))};
    for (const auto& [toggle, leader, follower] : mLinks) {
        update.values[follower] = inEffect(follower);
        // A follower counts as changed when its link is switched either way, or when its leader
        // changes while the link is on.
        update.changes[follower] |= update.changes[toggle] | (mValues[toggle] > 0 && update.changes[leader]);
    }
    return update;
}

} // namespace qlm
