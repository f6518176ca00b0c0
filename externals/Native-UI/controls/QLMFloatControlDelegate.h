#pragma once

#include <string>

#include "externals/Native-UI/controls/QLMEvent.h"
#include "externals/Native-UI/controls/QLMInteraction.h"

namespace qlm {

class QLMFloatControl;

/// Hears what happens to a control, apart from changes of its value, which go to its action.
class QLMFloatControlDelegate {
public:
    /// `event` is the press or the release; null for a discrete change.
    virtual void interactionDidChangeTo(QLMFloatControl& control, QLMInteractionState state,
                                        const ui::MouseEvent* event) = 0;
    virtual void floatControlHasRequestedDocumentation(QLMFloatControl& control) = 0;
    /// A click that changes no value.
    virtual void floatControlDidTapMeaninglessly(QLMFloatControl& control) = 0;
    virtual void wantsToPerformStaticConversionNamed(QLMFloatControl& control, const std::string& name) = 0;
    virtual void wantsToDisplayModal(QLMFloatControl& control, ui::View& view) = 0;
    /// `event` is null for a reset.
    virtual void didPerformMetaAction(QLMFloatControl& control, QLMMetaAction action,
                                      const QLMEvent* event) = 0;

protected:
    ~QLMFloatControlDelegate() = default;
};

} // namespace qlm
