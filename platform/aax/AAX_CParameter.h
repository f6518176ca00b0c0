/*
 * Keeps one parameter's value in an atomic and leaves its range to a taper and its text to a
 * display delegate, both of which it owns. Callers see floats through AAX_IParameter while T stays
 * inside, so a bool travels as 0 or 1. The steps, type and listener are set without a lock, so
 * they must be in place before other threads use the parameter.
 */
#pragma once

#include "platform/aax/AAX_DisplayDelegates.h"
#include "platform/aax/AAX_IParameter.h"
#include "platform/aax/AAX_TaperDelegates.h"

#include <atomic>

/// A parameter that holds a `float` or a `bool`. It is continuous until told otherwise.
template <typename T>
class AAX_CParameter final : public AAX_IParameter {
public:
    AAX_CParameter(std::string identifier, std::string name, T defaultValue,
                   std::unique_ptr<AAX_ITaperDelegate<T>> taper,
                   std::unique_ptr<AAX_IDisplayDelegate<T>> display, bool automatable);

    void SetNumberOfSteps(uint32_t steps) { mSteps = steps; }
    void SetType(AAX_EParameterType type) { mType = type; }

    // Points into mIdentifier, which AAX_CParameterManager also views as its map key, so the
    // string must not change.
    [[nodiscard]] AAX_CParamID Identifier() const override { return mIdentifier.c_str(); }
    [[nodiscard]] const std::string& Name() const override { return mName; }
    [[nodiscard]] bool Automatable() const override { return mAutomatable; }
    [[nodiscard]] AAX_EParameterType GetType() const override { return mType; }
    [[nodiscard]] uint32_t GetNumberOfSteps() const override { return mSteps; }

    // The range is not stored; its ends are the taper's values at positions 0 and 1.
    [[nodiscard]] float GetMinimumValue() const override { return GetValueFromNormalized(0); }
    [[nodiscard]] float GetMaximumValue() const override { return GetValueFromNormalized(1); }
    [[nodiscard]] float GetDefaultValue() const override { return mDefault; }
    [[nodiscard]] float GetValueFromNormalized(double position) const override;

    [[nodiscard]] std::string GetStringFromValue(float value) const override;
    [[nodiscard]] std::map<float, std::string> GetLabels() const override { return mDisplay->Labels(); }

    bool GetValueAsFloat(float* value) const override;
    bool GetValueAsBool(bool* value) const override;
    bool SetValueWithFloat(float value) override;

    void SetListener(Listener listener) override { mListener = std::move(listener); }

private:
    std::string mIdentifier;
    std::string mName;
    // Must stay declared before mDefault and mValue, as members are initialised in this order and
    // the default passes through the taper.
    std::unique_ptr<AAX_ITaperDelegate<T>> mTaper;
    std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplay;
    T mDefault;
    std::atomic<T> mValue;
    bool mAutomatable;
    uint32_t mSteps = 0;
    AAX_EParameterType mType = AAX_eParameterType_Continuous;
    // Runs on the thread that calls SetValueWithFloat; may be empty.
    Listener mListener;
};
