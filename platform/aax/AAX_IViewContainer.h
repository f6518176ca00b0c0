#pragma once

#include "platform/aax/AAX.h"

namespace qlm::ui {
class View;
}

/// The host's place for a plug-in's view. Main thread only.
class AAX_IViewContainer {
public:
    virtual ~AAX_IViewContainer() = default;

    /// Shows the view at the size of its frame. The plug-in goes on owning it.
    virtual void AttachView(qlm::ui::View& view) = 0;
    /// Lets go of the attached view.
    virtual void DetachView() = 0;
    /// Offers the host a click on a parameter's control; `modifiers` holds AAX_EModifiers bits.
    virtual AAX_Result HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) = 0;
};
