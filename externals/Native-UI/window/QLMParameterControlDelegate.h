#pragma once

#include <string>

#include "externals/Native-UI/controls/QLMInteraction.h"
#include "platform/ui/View.h"

namespace qlm {

class QLMParameterControl;

/// Hears what happens in a cell, apart from changes of its value, which go to its action.
class QLMParameterControlDelegate {
public:
    /// `event` is the press or the release; null for a discrete change.
    virtual void didChangeInteractionState(QLMParameterControl& cell, QLMInteractionState state,
                                           const ui::MouseEvent* event) = 0;
    virtual void parameterControlHasRequestedDocumentation(QLMParameterControl& cell) = 0;
    /// A click that changes no value.
    virtual void parameterControlDidTapMeaninglessly(QLMParameterControl& cell) = 0;
    virtual void wantsToPerformStaticConversionNamed(QLMParameterControl& cell, const std::string& name) = 0;
    virtual void wantsToDisplayModal(QLMParameterControl& cell, ui::View& view) = 0;

protected:
    ~QLMParameterControlDelegate() = default;
};

} // namespace qlm
