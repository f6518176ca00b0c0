/*
 * Implements the parameter on top of its two delegates: the taper turns positions and requests
 * into legal values, the display delegate turns values into text. SetValueWithFloat stores first
 * and then tells the listener, which therefore reads the new value.
 */
#include "platform/aax/AAX_CParameter.h"

// Neither delegate may be null; the taper is already used here to make the default legal.
template <typename T>
AAX_CParameter<T>::AAX_CParameter(std::string identifier, std::string name, T defaultValue,
                                  std::unique_ptr<AAX_ITaperDelegate<T>> taper,
                                  std::unique_ptr<AAX_IDisplayDelegate<T>> display, bool automatable)
    : mIdentifier(std::move(identifier)), mName(std::move(name)), mTaper(std::move(taper)),
      mDisplay(std::move(display)), mDefault(mTaper->ConstrainRealValue(defaultValue)), mValue(mDefault),
      mAutomatable(automatable) {}

template <typename T>
float AAX_CParameter<T>::GetValueFromNormalized(double position) const {
    return mTaper->NormalizedToReal(position);
}

template <typename T>
std::string AAX_CParameter<T>::GetStringFromValue(float value) const {
    return mDisplay->ValueToString(static_cast<T>(value));
}

template <typename T>
bool AAX_CParameter<T>::GetValueAsFloat(float* value) const {
    *value = mValue.load();
    return true;
}

// A float parameter fails here and leaves `value` untouched, which is how
// GenerateSingleValuePacket picks the packet's format.
template <typename T>
bool AAX_CParameter<T>::GetValueAsBool(bool* value) const {
    constexpr bool isBoolean = std::is_same_v<T, bool>;
    if (isBoolean)
        *value = static_cast<bool>(mValue.load());
    return isBoolean;
}

template <typename T>
bool AAX_CParameter<T>::SetValueWithFloat(float value) {
    const bool isNumber = !std::isnan(value);
    // Stays true for NaN, so the listener hears of the refusal too.
    bool worthTelling = true;
    if (isNumber) {
        const T legal = mTaper->ConstrainRealValue(static_cast<T>(value));
        // An altered request is told even if nothing changes: at a maximum of 1, a request for 2
        // stores 1 again, but 1 differs from 2.
        worthTelling = mValue.exchange(legal) != legal || static_cast<float>(legal) != value;
    }
    if (worthTelling && mListener)
        mListener(*this);
    return isNumber;
}

// The templates are defined in this source file, so another T needs its own line here.
template class AAX_CParameter<bool>;
template class AAX_CParameter<float>;
