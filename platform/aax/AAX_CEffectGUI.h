#pragma once

#include "platform/aax/AAX_IEffectGUI.h"
#include "platform/aax/AAX_IViewController.h"

#include <memory>

/// Shows a view controller's view in the host's container. Once the view is there, every parameter
/// is reported once through ParameterUpdated.
class AAX_CEffectGUI : public AAX_IEffectGUI {
public:
    /// Detaches the view, then destroys the view controller.
    ~AAX_CEffectGUI() override;

    AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) final;
    /// AAX_ERROR_NULL_OBJECT if there is a container but no view to put in it.
    AAX_Result SetViewContainer(AAX_IViewContainer* container) final;

protected:
    /// Called by Initialize: makes the view controller and hands it to SetViewController.
    virtual void CreateViewContents() = 0;
    /// Called when the host supplies a container: attaches the view. An override calls this first.
    virtual void CreateViewContainer();

    void SetViewController(std::unique_ptr<AAX_IViewController> viewController);

    [[nodiscard]] AAX_IController* GetController() const { return mController; }
    [[nodiscard]] AAX_IEffectParameters* GetEffectParameters() const { return mParameters; }
    [[nodiscard]] AAX_IViewContainer* GetViewContainer() const { return mContainer; }

private:
    void DetachView();

    AAX_IController* mController = nullptr;
    AAX_IEffectParameters* mParameters = nullptr;
    AAX_IViewContainer* mContainer = nullptr;
    std::unique_ptr<AAX_IViewController> mViewController;
    bool mIsAttached = false;
};
