#pragma once

#include "externals/GenericAudio/QLMParameterLink.h"
#include "externals/Native-UI/model/QLMConfig.h"

namespace qlm {

/// The window's memory of every parameter, by pid, and of which have changed since the sketch last heard.
///
/// It always holds a parameter's own value, as the host has it. A link changes only what `inEffect` answers,
/// so nothing is lost while a follower shows its leader.
class QLMWindowValues {
public:
    /// Everything starts at its initial value, and as changed.
    QLMWindowValues(const QLMConfig& config, std::span<const QLMParameterLink> links);

    /// Whether `pid` names a parameter of the product. Every other function here needs that.
    [[nodiscard]] bool has(int64_t pid) const { return pid >= 0 && pid < std::ssize(mValues); }
    [[nodiscard]] float operator[](int64_t pid) const { return mValues[pid]; }
    [[nodiscard]] const std::vector<float>& all() const { return mValues; }

    /// What the sound is made with: the leader's value for a follower whose link is on.
    [[nodiscard]] float inEffect(int64_t pid) const;

    /// False if that is the value it had.
    bool set(int64_t pid, float value);

    struct Update {
        std::vector<float> values; ///< in effect
        std::vector<uint8_t> changes;
    };
    /// Also forgets the changes.
    [[nodiscard]] Update takeUpdate();

private:
    std::span<const QLMParameterLink> mLinks;
    std::vector<float> mValues;
    std::vector<uint8_t> mChanged;
};

} // namespace qlm
