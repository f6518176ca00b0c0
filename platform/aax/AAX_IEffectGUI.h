#pragma once

#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IViewContainer.h"

/// The object behind one plug-in window. Main thread only.
class AAX_IEffectGUI : public AAX_CObject {
public:
    virtual AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) = 0;
    /// Moves the view into `container`, or with null takes it out. The container outlives its use.
    virtual AAX_Result SetViewContainer(AAX_IViewContainer* container) = 0;
    /// The parameter may have a new value.
    virtual AAX_Result ParameterUpdated(AAX_CParamID id) = 0;
};
