/*
 * Runs the animations of one layer and works out the state it shows. The layer's own state holds
 * the final values; presentation copies it and lays each running animation's current value over
 * it, in the order of mRunning. Glides stand before keyed animations there, so the keyed ones win.
 * An animation leaves the list through finish, when its timer fires, or through interrupt, and its
 * completion is told true or false accordingly.
 */
#include "platform/ui/detail/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Assert.h"

namespace qlm::ui {
namespace {

/// Calls `use` with the field that holds a property. The scale has none of its own.
template <typename State, typename Use>
void withField(State& state, Property property, Use use) {
    switch (property) {
    case Property::kOpacity:
        return use(state.opacity);
    case Property::kPosition:
        return use(state.position);
    case Property::kBounds:
        return use(state.bounds);
    case Property::kTransform:
        return use(state.transform);
    // The scale is derived from the transform, so `use` is not called; valueOf and assign deal
    // with it themselves.
    case Property::kScale:
        return;
    case Property::kTranslationX:
        return use(state.transform.tx);
    case Property::kCornerRadius:
        return use(state.cornerRadius);
    case Property::kBackgroundColor:
        return use(state.backgroundColor);
    case Property::kBorderColor:
        return use(state.borderColor);
    case Property::kBorderWidth:
        return use(state.borderWidth);
    case Property::kShadowOpacity:
        return use(state.shadowOpacity);
    case Property::kStrokeColor:
        return use(state.strokeColor);
    case Property::kDashPhase:
        return use(state.dashPhase);
    }
}

// Rebuilds the transform from an even scale, the old rotation and the old translation, so skew or
// uneven scaling is lost. With a = 0 and b = 2, a new scale of 3 gives a = 0 and b = 3.
Transform withScale(const Transform& transform, double scale) {
    return Transform::scale(scale, scale)
        .then(Transform::rotation(std::atan2(transform.b, transform.a)))
        .then(Transform::translation(transform.tx, transform.ty));
}

} // namespace

Animation::Value valueOf(const LayerState& state, Property property) {
    // The length of the transformed x axis: a = 3 and b = 4 give 5, whatever the rotation.
    if (property == Property::kScale)
        return std::hypot(state.transform.a, state.transform.b);
    Animation::Value value;
    withField(state, property, [&](const auto& field) { value = field; });
    return value;
}

void assign(LayerState& state, Property property, const Animation::Value& value) {
    if (property == Property::kScale)
        state.transform = withScale(state.transform, std::get<double>(value));
    // Does nothing for the scale, which was set above. For the others std::get throws if the value
    // is of another type than the field, hence the assertion in add.
    withField(state, property, [&]<typename T>(T& field) { field = std::get<T>(value); });
}

Animation::Value Animator::Running::value() const {
    return animation.valueAt(static_cast<double>(sys::monotonicTicks() - startTicks) * sys::kSecondsPerTick);
}

void Animator::add(const std::string& key, Animation animation) {
    const size_t type = valueOf(mLayer.mState, animation.property).index();
    QLM_ASSERT(animation.from.index() == type && animation.to.index() == type);
    // A key names one animation at a time, so the one it replaces is interrupted and its
    // completion gets false.
    remove(key);
    start(key, std::move(animation));
}

void Animator::remove(std::string_view key) {
    // A glide has no key and an empty optional equals no string, so glides are left alone.
    interrupt([key](const Running& running) { return running.key == key; });
}

void Animator::removeAll() {
    interrupt([](const Running&) { return true; });
}

const Animation* Animator::find(std::string_view key) const {
    // The pointer returned is into mRunning, and is good only until an animation starts or ends.
    const auto found = std::ranges::find_if(mRunning, [key](const Running& r) { return r.key == key; });
    return found == mRunning.end() ? nullptr : &found->animation;
}

void Animator::glide(Animation animation) {
    // Keeps to one glide per property, which lets glidingValue stop at the first match.
    stopGlide(animation.property);
    start(std::nullopt, std::move(animation));
}

void Animator::stopGlide(Property property) {
    interrupt([property](const Running& r) { return !r.key && r.animation.property == property; });
}

Animation::Value Animator::glidingValue(Property property) const {
    for (const Running& running : mRunning)
        if (!running.key && running.animation.property == property)
            return running.value();
    return valueOf(mLayer.mState, property);
}

LayerState Animator::presentation() const {
    LayerState shown = mLayer.mState;
    // Later entries overwrite earlier ones: with a stored opacity of 1, a glide at 0.5 and a keyed
    // animation at 0.2, the layer shows 0.2.
    for (const Running& running : mRunning)
        assign(shown, running.animation.property, running.value());
    return shown;
}

Pace Animator::pace() const {
    Pace pace = Pace::kStill;
    // Relies on the order of the enumerators, from still to busiest.
    for (const Running& running : mRunning)
        pace = std::max(pace, running.animation.repeatsForever ? Pace::kSlow : Pace::kEveryFrame);
    return pace;
}

void Animator::start(std::optional<std::string> key, Animation animation) {
    const uint64_t id = ++mLastId;
    sys::Token end;
    // An endless animation gets no timer and so never reaches finish. One of 0.25 seconds that
    // reverses ends after 0.5.
    if (!animation.repeatsForever)
        end =
            sys::callAfter(animation.duration * (animation.autoreverses ? 2 : 1), [this, id] { finish(id); });
    // Chosen before the key is moved from. Glides go to the front and keyed animations to the end.
    const auto place = key ? mRunning.end() : mRunning.begin();
    mRunning.insert(place, {std::move(key), std::move(animation), id, sys::monotonicTicks(), std::move(end)});
    mLayer.markChanged();
}

void Animator::finish(uint64_t id) {
    // There is no branch for a missing id: this relies on the timer going away with its entry,
    // through `end`.
    const auto ended = std::ranges::find(mRunning, id, &Running::id);
    // Taken out first, since erasing the entry destroys it.
    const auto completion = std::move(ended->animation.completion);
    mRunning.erase(ended);
    mLayer.markChanged();
    // Last, because it may destroy the layer.
    if (completion)
        completion(true);
}

void Animator::interrupt(const std::function<bool(const Running&)>& matches) {
    for (Running& running : mRunning) {
        if (!matches(running) || !running.animation.completion)
            continue;
        if (!mInterruptions)
            mInterruptions.emplace();
        // Posted, because a completion called here could change mRunning under the loop.
        mInterruptions->post([completion = std::move(running.animation.completion)] { completion(false); });
    }
    // The test runs a second time, so it must not depend on the completion, which may have been
    // moved out above.
    if (std::erase_if(mRunning, matches) > 0)
        mLayer.markChanged();
}

} // namespace qlm::ui
