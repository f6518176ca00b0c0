#pragma once

#include "platform/ui/Event.h"

#include <cstdint>
#include <string>

namespace qlm {

class QLMGenericUI;

/// All that the window tells or asks the host. Every pid names a parameter of the product.
class QLMGenericUIDelegate {
public:
    struct Format {
        double sampleRate = 44100;
        uint32_t maxFrames = 1024;
    };

    /// The host is expected to report the value back, which is when the window's rules act on it.
    virtual void updatedParameterKeyed(QLMGenericUI& ui, int64_t pid, float value) = 0;
    /// `event` may be null.
    virtual void beganInteractionWithParameterKeyed(QLMGenericUI& ui, int64_t pid,
                                                    const ui::MouseEvent* event) = 0;
    virtual void endedInteractionWithParameterKeyed(QLMGenericUI& ui, int64_t pid) = 0;
    virtual void discretelyInteractedWithParameterKeyed(QLMGenericUI& ui, int64_t pid) = 0;
    virtual void didUpdateInterfacePreference(QLMGenericUI& ui, std::string_view key, int value) = 0;
    /// `name` is null for an index beyond the presets.
    virtual void didUpdateCurrentPresetToValueNamed(QLMGenericUI& ui, const std::string* name,
                                                    int64_t index) = 0;
    virtual void interfaceWantsToResetMetering(QLMGenericUI& ui) = 0;
    /// The A/B slot that has just been left, and its values, for `QLMGenericUI::restoreABState`.
    virtual void wantsToSaveAlternateState(QLMGenericUI& ui, int32_t state, const std::string& settings) = 0;
    [[nodiscard]] virtual Format wantsSampleRate(QLMGenericUI& ui) = 0;

protected:
    ~QLMGenericUIDelegate() = default;
};

} // namespace qlm
