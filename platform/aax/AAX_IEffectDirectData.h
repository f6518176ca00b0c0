#pragma once

#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IPrivateDataAccess.h"

/// The object that carries data between an instance's real-time context and the rest of it.
class AAX_IEffectDirectData : public AAX_CObject {
public:
    virtual AAX_Result Initialize(AAX_IController* controller, AAX_IEffectParameters* parameters) = 0;
    /// Called on the host's timer, by one thread at a time.
    virtual AAX_Result TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess* access) = 0;
};
