#pragma once

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <string>

/// Turns a parameter's value into the text that the host shows.
template <typename T>
class AAX_IDisplayDelegate {
public:
    virtual ~AAX_IDisplayDelegate() = default;

    [[nodiscard]] virtual std::string ValueToString(T value) const = 0;
    /// The values that have a name.
    [[nodiscard]] virtual std::map<float, std::string> Labels() const { return {}; }
};

/// Shows the label of a value, and nothing for a value that has none.
template <typename T>
class AAX_CStringDisplayDelegate : public AAX_IDisplayDelegate<T> {
public:
    explicit AAX_CStringDisplayDelegate(std::map<T, std::string> labels) : mLabels(std::move(labels)) {}

    [[nodiscard]] std::string ValueToString(T value) const override {
        const auto found = mLabels.find(value);
        return found != mLabels.end() ? found->second : std::string();
    }
    [[nodiscard]] std::map<float, std::string> Labels() const override {
        return {mLabels.begin(), mLabels.end()};
    }

private:
    std::map<T, std::string> mLabels;
};

template <typename T>
class AAX_CBinaryDisplayDelegate final : public AAX_CStringDisplayDelegate<T> {
public:
    AAX_CBinaryDisplayDelegate(const char* falseText, const char* trueText)
        : AAX_CStringDisplayDelegate<T>({{false, falseText}, {true, trueText}}) {}
};

/// Shows a number with a fixed count of decimals, and blanks after it.
template <typename T, unsigned Decimals, unsigned SpacesAfter>
class AAX_CNumberDisplayDelegate final : public AAX_IDisplayDelegate<T> {
public:
    [[nodiscard]] std::string ValueToString(T value) const override {
        std::array<char, 64> text{};
        char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, Decimals).ptr;
        return std::string(text.data(), end).append(SpacesAfter, ' ');
    }
};

/// Appends a unit to what another delegate shows.
template <typename T>
class AAX_CUnitDisplayDelegateDecorator final : public AAX_IDisplayDelegate<T> {
public:
    AAX_CUnitDisplayDelegateDecorator(std::unique_ptr<AAX_IDisplayDelegate<T>> number, std::string unit)
        : mNumber(std::move(number)), mUnit(std::move(unit)) {}

    [[nodiscard]] std::string ValueToString(T value) const override {
        return mNumber->ValueToString(value) + mUnit;
    }

private:
    std::unique_ptr<AAX_IDisplayDelegate<T>> mNumber;
    std::string mUnit;
};
