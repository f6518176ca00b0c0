#pragma once

#include <functional>
#include <variant>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace qlm::ui {

/// Seconds that a change takes unless something says otherwise.
inline constexpr double kDefaultDuration = 0.25;
inline constexpr double kNoAnimation = 0;

enum class Easing { kLinear, kEaseIn, kEaseOut, kDefault };

/// What can be animated. The value is a number unless another type is named.
enum class Property {
    kOpacity,
    kPosition,  ///< Point
    kBounds,    ///< Rect
    kTransform, ///< Transform
    kScale,     ///< the transform's scale, on both axes
    kTranslationX,
    kCornerRadius,
    kBackgroundColor, ///< Color
    kBorderColor,     ///< Color
    kBorderWidth,
    kShadowOpacity,
    kStrokeColor, ///< Color
    kDashPhase,
};

/// Shows a property moving from one value to another. The layer's own value is left alone, and is
/// what shows once the animation has ended and removed itself.
struct Animation {
    using Value = std::variant<double, Point, Rect, Color, Transform>;

    Property property = Property::kOpacity;
    Value from;
    Value to;
    /// Seconds, one way.
    double duration = kDefaultDuration;
    Easing easing = Easing::kLinear;
    bool autoreverses = false;
    bool repeatsForever = false;
    /// Called from the run loop: `finished` is false if the animation was removed or replaced.
    /// Never called once the layer has been destroyed.
    std::function<void(bool finished)> completion;

    /// The value shown `seconds` after the start.
    [[nodiscard]] Value valueAt(double seconds) const;
};

/// While it lives, changes to layers take `duration` seconds, or jump for `kNoAnimation`.
/// The innermost transaction decides; outside any, changes take `kDefaultDuration`.
class Transaction {
public:
    [[nodiscard]] explicit Transaction(double duration);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    [[nodiscard]] static double currentDuration();

private:
    double mOuterDuration;
};

} // namespace qlm::ui
