#pragma once

#include "platform/aax/AAX.h"

#include <functional>
#include <map>
#include <string>

/// One host parameter. Once it has been added to its manager it is safe on any thread but the
/// real-time thread, which gets its values as packets.
class AAX_IParameter {
public:
    /// Hears of each request that changed the value, or that could not be taken as it stood.
    using Listener = std::function<void(const AAX_IParameter&)>;

    virtual ~AAX_IParameter() = default;

    [[nodiscard]] virtual AAX_CParamID Identifier() const = 0;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual bool Automatable() const = 0;
    [[nodiscard]] virtual AAX_EParameterType GetType() const = 0;
    /// How finely a control surface steps through the range. It does not quantise the value.
    [[nodiscard]] virtual uint32_t GetNumberOfSteps() const = 0;

    [[nodiscard]] virtual float GetMinimumValue() const = 0;
    [[nodiscard]] virtual float GetMaximumValue() const = 0;
    [[nodiscard]] virtual float GetDefaultValue() const = 0;
    /// The value at a position from 0 to 1 along the taper.
    [[nodiscard]] virtual float GetValueFromNormalized(double position) const = 0;

    [[nodiscard]] virtual std::string GetStringFromValue(float value) const = 0;
    /// The values that have a name; none for a parameter that is shown as a number.
    [[nodiscard]] virtual std::map<float, std::string> GetLabels() const = 0;

    /// Always succeeds: a boolean reads as 0 or 1.
    virtual bool GetValueAsFloat(float* value) const = 0;
    /// Succeeds only for a boolean parameter.
    virtual bool GetValueAsBool(bool* value) const = 0;
    /// Rounds to the taper's grain and clamps. Fails, and keeps the value, for NaN.
    virtual bool SetValueWithFloat(float value) = 0;

    virtual void SetListener(Listener listener) = 0;
};
