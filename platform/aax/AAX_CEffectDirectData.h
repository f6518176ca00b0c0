/*
 * Keeps the controller and the parameters that an instance is initialised with, so that derived
 * classes can reach them; both are null until then.
 */
#pragma once

#include "platform/aax/AAX_IEffectDirectData.h"

/// Remembers the instance for a plug-in's direct-data object.
class AAX_CEffectDirectData : public AAX_IEffectDirectData {
public:
    AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) final {
        mController = controller;
        mParameters = parameters;
        // Both pointers are stored even when one is null and the call fails.
        return controller && parameters ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
    }

protected:
    [[nodiscard]] AAX_IController* Controller() const { return mController; }
    [[nodiscard]] AAX_IEffectParameters* EffectParameters() const { return mParameters; }

private:
    AAX_IController* mController = nullptr;
    AAX_IEffectParameters* mParameters = nullptr;
};
