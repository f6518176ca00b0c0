/*
 * Creates the view controller, gives it the host's view container and forwards parameter changes
 * to it.
 */
#include "externals/AAX/GUI/QLMAAX_GUI.h"

#include "externals/AAX/GUI/QLMAAXViewController.h"

namespace qlm {

std::unique_ptr<AAX_IEffectGUI> QLMAAX_GUI::Create(QLMParameterTable table,
                                                   const QLMWindowDescription& description) {
    return std::make_unique<QLMAAX_GUI>(table, description);
}

void QLMAAX_GUI::CreateViewContents() {
    auto controller = std::make_unique<QLMAAXViewController>(*GetEffectParameters(), *GetController(), mTable,
                                                             mDescription);
    // The base class takes ownership below, so this keeps only a plain pointer, taken before the
    // move empties the unique_ptr.
    mViewController = controller.get();
    SetViewController(std::move(controller));
}

void QLMAAX_GUI::CreateViewContainer() {
    AAX_CEffectGUI::CreateViewContainer();
    // Needs the container made just above, and the controller that CreateViewContents() sets.
    mViewController->SetViewContainerOnViews(GetViewContainer());
}

AAX_Result QLMAAX_GUI::ParameterUpdated(AAX_CParamID id) {
    if (mViewController)
        mViewController->updateParameter(id);
    return AAX_SUCCESS;
}

} // namespace qlm
