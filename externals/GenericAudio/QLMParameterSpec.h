#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qlm {

/// Everything that is fixed about one parameter. A product states its parameters once, as an array of these
/// rows in pid order, made with the builders in `qlm::rows`; host, DSP and window all read that array.
struct QLMParameterSpec {
    /// What is done to a value before it is rounded.
    enum class Cast {
        kNone,
        kSwitch, ///< 0 stays 0; anything else, NaN included, is 1.
        kWhole,  ///< Truncated toward zero.
    };
    /// How the range is spread along a control.
    enum class Scale {
        kLinear,
        kLogarithmic, ///< Also the host's taper. The window shows such values in Hz or kHz.
        kFader,       ///< A mixing desk's law for decibels. The host's taper stays linear.
    };

    static constexpr size_t kMaxLabels = 16;
    static constexpr uint32_t kContinuousSteps = 1000;

    std::string_view name{}; ///< Display name and host identifier.
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
    int precision = 1; ///< Legal values per unit: 1 keeps whole numbers, 10 keeps tenths.
    Cast cast = Cast::kNone;
    Scale scale = Scale::kLinear;
    bool discrete = false; ///< The host's parameter type.
    bool automatable = true;
    bool zeroInMono = false; ///< Held at 0 with one channel in and one out.

    std::array<std::string_view, kMaxLabels> labelStore{}; ///< Read through `labels()`.
    size_t labelCount = 0;
    std::string_view unit{};        ///< Follows the number when there are no labels.
    int decimals = 0;               ///< Of the number in the window.
    std::string_view minimumText{}; ///< If set, the window shows it in place of the lowest value.
    std::string_view maximumText{}; ///< Likewise for the highest.

    /// The names of the values 0, 1, ...; empty for a parameter that shows a number.
    [[nodiscard]] constexpr std::span<const std::string_view> labels() const {
        return {labelStore.data(), labelCount};
    }
    /// The number of steps declared to the host.
    [[nodiscard]] constexpr uint32_t steps() const {
        return discrete ? static_cast<uint32_t>(maximum - minimum) + 1 : kContinuousSteps;
    }

    /// The legal value for any input: cast, rounded to the precision (halves away from zero) and clamped.
    /// NaN gives 1 for a switch and otherwise the minimum. Safe on the audio thread.
    [[nodiscard]] float coerce(float value) const;
    /// The cast alone.
    [[nodiscard]] float applyCast(float value) const;
    /// The value that a channel layout allows.
    [[nodiscard]] constexpr float restrict(float value, uint32_t channelsIn, uint32_t channelsOut) const {
        return zeroInMono && channelsIn == 1 && channelsOut == 1 ? 0.0F : value;
    }
    /// Where a value lies along a control: 0 at the minimum, 1 at the maximum, not clamped.
    [[nodiscard]] float position(float value) const;
    /// The inverse of `position`, neither rounded nor clamped.
    [[nodiscard]] float valueAt(float position) const;

    // Each of these returns a copy with one thing changed, so that a row reads as a sentence.

    template <typename T>
    [[nodiscard]] constexpr QLMParameterSpec with(T QLMParameterSpec::*field, T value) const {
        QLMParameterSpec copy = *this;
        copy.*field = value;
        return copy;
    }
    [[nodiscard]] constexpr QLMParameterSpec notAutomatable() const {
        return with(&QLMParameterSpec::automatable, false);
    }
    [[nodiscard]] constexpr QLMParameterSpec stereoOnly() const {
        return with(&QLMParameterSpec::zeroInMono, true);
    }
    [[nodiscard]] constexpr QLMParameterSpec truncated() const {
        return with(&QLMParameterSpec::cast, Cast::kWhole);
    }
    [[nodiscard]] constexpr QLMParameterSpec inWholeNumbers() const {
        return with(&QLMParameterSpec::precision, 1);
    }
    [[nodiscard]] constexpr QLMParameterSpec showingDecimals(int count) const {
        return with(&QLMParameterSpec::decimals, count);
    }
    [[nodiscard]] constexpr QLMParameterSpec atMinimum(std::string_view text) const {
        return with(&QLMParameterSpec::minimumText, text);
    }
    [[nodiscard]] constexpr QLMParameterSpec atMaximum(std::string_view text) const {
        return with(&QLMParameterSpec::maximumText, text);
    }
    /// A choice that the host treats as a slider, landing on the nearest label.
    [[nodiscard]] constexpr QLMParameterSpec continuous() const {
        return with(&QLMParameterSpec::discrete, false).with(&QLMParameterSpec::cast, Cast::kNone);
    }
    /// A switch with other words than "Off" and "On".
    [[nodiscard]] constexpr QLMParameterSpec labelled(std::initializer_list<std::string_view> texts) const {
        QLMParameterSpec copy = with(&QLMParameterSpec::labelCount, size_t{0});
        for (const std::string_view text : texts)
            copy.labelStore.at(copy.labelCount++) = text;
        return copy;
    }
};

/// A product's rows, indexed by pid. The rows are constants and outlive everything that points at them.
using QLMParameterTable = std::span<const QLMParameterSpec>;

/// The row of `pid`, or null if the table has none.
[[nodiscard]] constexpr const QLMParameterSpec* findSpec(QLMParameterTable table, int64_t pid) {
    return pid >= 0 && static_cast<size_t>(pid) < table.size() ? &table[static_cast<size_t>(pid)] : nullptr;
}

/// The row's `coerce`; 0 for a pid outside the table.
[[nodiscard]] float coerceParameter(QLMParameterTable table, int64_t pid, float value);

/// The words that parameter tables are written in.
namespace rows {

inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
inline constexpr float kHighestFrequency = 24000; ///< Hz

/// One of a list; the value is the label's index, and `initial` an index or an enumerator.
template <typename Index>
constexpr QLMParameterSpec choice(std::string_view name, std::initializer_list<std::string_view> labels,
                                  Index initial) {
    return QLMParameterSpec{.name = name,
                            .maximum = static_cast<float>(labels.size() - 1),
                            .defaultValue = static_cast<float>(static_cast<int>(initial)),
                            .cast = QLMParameterSpec::Cast::kWhole,
                            .discrete = true}
        .labelled(labels);
}

/// Off or on.
constexpr QLMParameterSpec toggle(std::string_view name, int initial) {
    return choice(name, {"Off", "On"}, initial)
        .with(&QLMParameterSpec::cast, QLMParameterSpec::Cast::kSwitch);
}

/// The switch that couples the two ends of a pair. The host saves it, as a bare number, but cannot automate
/// it.
constexpr QLMParameterSpec pairLink(std::string_view name, int initial) {
    return toggle(name, initial).labelled({}).notAutomatable();
}

/// A quantity in whole numbers of `unit`.
constexpr QLMParameterSpec whole(std::string_view name, float minimum, float maximum, float initial,
                                 std::string_view unit) {
    return {.name = name, .minimum = minimum, .maximum = maximum, .defaultValue = initial, .unit = unit};
}

/// A quantity in tenths of `unit`.
constexpr QLMParameterSpec tenths(std::string_view name, float minimum, float maximum, float initial,
                                  std::string_view unit) {
    return whole(name, minimum, maximum, initial, unit)
        .with(&QLMParameterSpec::precision, 10)
        .showingDecimals(1);
}

constexpr QLMParameterSpec percent(std::string_view name, float minimum, float maximum, float initial) {
    return whole(name, minimum, maximum, initial, "%");
}

/// A gain in tenths of a decibel, starting at 0 dB.
constexpr QLMParameterSpec decibels(std::string_view name, float minimum, float maximum) {
    return tenths(name, minimum, maximum, 0, "dB");
}

/// A level from silence (-96 dB) to +12 dB, starting at 0 dB.
constexpr QLMParameterSpec fader(std::string_view name) {
    return decibels(name, -96, 12)
        .with(&QLMParameterSpec::scale, QLMParameterSpec::Scale::kFader)
        .atMinimum("-Inf");
}

/// A frequency from `minimum` to 24 kHz, in tenths of a hertz, on a logarithmic scale.
constexpr QLMParameterSpec frequency(std::string_view name, float minimum, float initial) {
    return tenths(name, minimum, kHighestFrequency, initial, "Hz")
        .with(&QLMParameterSpec::scale, QLMParameterSpec::Scale::kLogarithmic)
        .showingDecimals(0);
}

} // namespace rows
} // namespace qlm
