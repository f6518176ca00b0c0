/*
 * Computes what an animation shows at a given moment: seconds become a fraction of the duration,
 * repeats and reversals fold that into one pass, an easing curve turns it into progress, and the
 * mix overload for the value's type blends the two ends. Apart from that, transactions nest
 * through one global duration: each puts back the value it displaced, so they must end in the
 * reverse order of their making.
 */
#include "platform/ui/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qlm::ui {
namespace {

double gTransactionDuration = kDefaultDuration;

/// A cubic Bézier curve from (0, 0) to (1, 1): time along x, progress along y.
struct TimingCurve {
    Point first;
    Point second;

    // Time and progress both depend on the curve's parameter, so the parameter for the time is
    // found first, by bisection. That needs x to rise with the parameter, as it does while both
    // control points have x from 0 to 1.
    [[nodiscard]] double progressAt(double time) const {
        constexpr int kBisections = 24;
        double low = 0;
        double high = 1;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (low + high) / 2;
            (along(first.x, second.x, middle) < time ? low : high) = middle;
        }
        return along(first.y, second.y, (low + high) / 2);
    }

    static double along(double a, double b, double t) {
        return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
    }
};

constexpr TimingCurve kEaseInCurve{{0.42, 0}, {1, 1}};
constexpr TimingCurve kEaseOutCurve{{0, 0}, {0.58, 1}};
constexpr TimingCurve kDefaultCurve{{0.25, 0.1}, {0.25, 1}};

double eased(Easing easing, double time) {
    if (easing == Easing::kLinear || time <= 0 || time >= 1)
        return std::clamp(time, 0.0, 1.0);
    if (easing == Easing::kDefault)
        return kDefaultCurve.progressAt(time);
    return (easing == Easing::kEaseIn ? kEaseInCurve : kEaseOutCurve).progressAt(time);
}

double mix(double a, double b, double t) {
    return std::lerp(a, b, t);
}

Point mix(Point a, Point b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}

Rect mix(const Rect& a, const Rect& b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.width, b.width, t), mix(a.height, b.height, t)};
}

/// Weighted by alpha, so that a fade from clear does not pass through black.
Color mix(Color a, Color b, double t) {
    const double alpha = mix(a.alpha, b.alpha, t);
    // Halfway from clear to opaque red, alpha is 0.5 and share is 0.5 * 1 / 0.5 = 1, so the colour
    // is already full red at half strength.
    const double share = alpha > 0 ? t * b.alpha / alpha : t;
    return {mix(a.red, b.red, share), mix(a.green, b.green, share), mix(a.blue, b.blue, share), alpha};
}

/// The angle is mixed apart from the rest, so that a turning layer keeps its size.
Transform mix(const Transform& a, const Transform& b, double t) {
    const double fromAngle = std::atan2(a.b, a.a);
    const double toAngle = std::atan2(b.b, b.a);
    const Transform from = a.then(Transform::rotation(-fromAngle));
    const Transform to = b.then(Transform::rotation(-toAngle));
    // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes a turn of 20.
    const double angle = fromAngle + t * std::remainder(toAngle - fromAngle, 2 * std::numbers::pi);
    return Transform{mix(from.a, to.a, t), 0, mix(from.c, to.c, t), mix(from.d, to.d, t), 0, 0}
        .then(Transform::rotation(angle))
        .then(Transform::translation(mix(a.tx, b.tx, t), mix(a.ty, b.ty, t)));
}

} // namespace

Animation::Value Animation::valueAt(double seconds) const {
    double time = duration > 0 ? seconds / duration : 1;
    if (repeatsForever)
        time = std::fmod(time, autoreverses ? 2 : 1);
    // With a duration of 0.25, 0.4 seconds give a time of 1.6, which turns back to 0.4.
    if (autoreverses && time > 1)
        time = 2 - time;
    const double progress = eased(easing, time);
    // Both ends must hold the same type; std::get throws otherwise.
    return std::visit(
        [&]<typename T>(const T& start) { return Value(mix(start, std::get<T>(to), progress)); }, from);
}

Transaction::Transaction(double duration) : mOuterDuration(std::exchange(gTransactionDuration, duration)) {}

Transaction::~Transaction() {
    gTransactionDuration = mOuterDuration;
}

double Transaction::currentDuration() {
    return gTransactionDuration;
}

} // namespace qlm::ui
