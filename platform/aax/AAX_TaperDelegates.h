#pragma once

#include <algorithm>
#include <cmath>

/// Says which values a parameter can hold, and how they spread over a control's travel.
template <typename T>
class AAX_ITaperDelegate {
public:
    virtual ~AAX_ITaperDelegate() = default;

    /// The legal value nearest to `value`.
    [[nodiscard]] virtual T ConstrainRealValue(T value) const = 0;
    /// The legal value at a position from 0 to 1.
    [[nodiscard]] virtual T NormalizedToReal(double position) const = 0;
};

/// False over the lower half of the travel and true over the upper.
template <typename T>
class AAX_CBinaryTaperDelegate final : public AAX_ITaperDelegate<T> {
public:
    [[nodiscard]] T ConstrainRealValue(T value) const override { return value; }
    [[nodiscard]] T NormalizedToReal(double position) const override { return position >= 0.5; }
};

/// Holds the multiples of 1 / Precision between two bounds. Halves round away from zero.
template <typename T, int Precision>
class AAX_CRangeTaperDelegate : public AAX_ITaperDelegate<T> {
public:
    AAX_CRangeTaperDelegate(T minimum, T maximum) : mMinimum(minimum), mMaximum(maximum) {}

    [[nodiscard]] T ConstrainRealValue(T value) const override { return Constrain(value); }

protected:
    [[nodiscard]] T Constrain(double value) const {
        // Adding zero turns -0 into 0, which would otherwise be shown with its sign.
        const double rounded = std::round(value * Precision) / Precision + 0.0;
        return static_cast<T>(std::clamp(rounded, mMinimum, mMaximum));
    }

    double mMinimum;
    double mMaximum;
};

/// Equal travel gives equal differences.
template <typename T, int Precision>
class AAX_CLinearTaperDelegate final : public AAX_CRangeTaperDelegate<T, Precision> {
public:
    using AAX_CRangeTaperDelegate<T, Precision>::AAX_CRangeTaperDelegate;

    [[nodiscard]] T NormalizedToReal(double position) const override {
        return this->Constrain(std::lerp(this->mMinimum, this->mMaximum, position));
    }
};

/// Equal travel gives equal ratios. Both bounds are above zero.
template <typename T, int Precision>
class AAX_CLogTaperDelegate final : public AAX_CRangeTaperDelegate<T, Precision> {
public:
    using AAX_CRangeTaperDelegate<T, Precision>::AAX_CRangeTaperDelegate;

    [[nodiscard]] T NormalizedToReal(double position) const override {
        return this->Constrain(this->mMinimum * std::pow(this->mMaximum / this->mMinimum, position));
    }
};
