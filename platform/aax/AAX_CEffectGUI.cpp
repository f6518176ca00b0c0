/*
 * Puts a view controller's view into the host's container and takes it out again. Initialize comes
 * first, as it has the derived class make the view that SetViewContainer attaches. From then on
 * mIsAttached decides whether there is anything to detach.
 */
#include "platform/aax/AAX_CEffectGUI.h"

#include <utility>

AAX_CEffectGUI::~AAX_CEffectGUI() {
    DetachView();
}

AAX_Result AAX_CEffectGUI::Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) {
    if (!controller || !parameters)
        return AAX_ERROR_NULL_OBJECT;
    mController = controller;
    mParameters = parameters;
    // The pointers are set by now, so an override can use them.
    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer(AAX_IViewContainer* container) {
    // This has to precede the assignment, because DetachView works on the old container.
    DetachView();
    mContainer = container;
    if (!container)
        return AAX_SUCCESS;

    CreateViewContainer();
    if (!mIsAttached)
        return AAX_ERROR_NULL_OBJECT;
    for (const AAX_IParameter* parameter : mParameters->Parameters())
        ParameterUpdated(parameter->Identifier());
    return AAX_SUCCESS;
}

void AAX_CEffectGUI::CreateViewContainer() {
    if (qlm::ui::View* view = mViewController ? mViewController->view() : nullptr) {
        mContainer->AttachView(*view);
        mIsAttached = true;
    }
}

void AAX_CEffectGUI::SetViewController(std::unique_ptr<AAX_IViewController> viewController) {
    mViewController = std::move(viewController);
}

void AAX_CEffectGUI::DetachView() {
    // Clearing the flag in the same step makes a second call do nothing.
    if (std::exchange(mIsAttached, false))
        mContainer->DetachView();
}
