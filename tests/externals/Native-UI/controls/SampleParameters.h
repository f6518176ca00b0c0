#pragma once

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "externals/Native-UI/model/QLMParameter.h"

namespace qlm::test {

inline constexpr QLMParameterSpec kPercentRow = rows::percent("Depth", 0, 100, 50);
inline constexpr QLMParameterSpec kFrequencyRow = rows::frequency("Cutoff", 20, 1000);
inline constexpr ui::Color kSampleColor = ui::Color::rgb(0x2F86C4);

/// A vertical slider's parameter for a row, in steps of 1, 0.1 and 10. The row must outlive it.
inline QLMParameter parameterFor(const QLMParameterSpec& row, QLMUnit unit = QLMUnit::kPercent) {
    QLMParameter parameter;
    parameter.spec = &row;
    parameter.name = parameter.codesafeName = row.name;
    parameter.unit = unit;
    parameter.logarithmic = row.scale == QLMParameterSpec::Scale::kLogarithmic;
    parameter.minValue = row.minimum;
    parameter.maxValue = row.maximum;
    parameter.initialValue = row.defaultValue;
    parameter.granularity = 1;
    parameter.fineGranularity = 0.1F;
    parameter.coarseGranularity = 10;
    parameter.stringValues.assign(row.labels().begin(), row.labels().end());
    parameter.color = kSampleColor;
    return parameter;
}

/// Switches to the dark theme, and back when it dies.
struct DarkTheme {
    DarkTheme() { QLMUITheme::toggleThemeForWindow(nullptr); }
    ~DarkTheme() { QLMUITheme::toggleThemeForWindow(nullptr); }
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;
};

} // namespace qlm::test
