#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/RunLoop.h"
#include "platform/ui/Layer.h"

namespace qlm::ui {

[[nodiscard]] Animation::Value valueOf(const LayerState& state, Property property);
void assign(LayerState& state, Property property, const Animation::Value& value);

/// How often a layer has to be looked at again. Endless animations are slow ornaments, and must
/// not keep a window that is otherwise at rest busy.
enum class Pace { kStill, kSlow, kEveryFrame };

/// The running animations of one layer: glides, one to a property, that follow a change of its
/// value, and on top of them the animations that were added under a key.
class Animator {
public:
    explicit Animator(Layer& layer) : mLayer(layer) {}

    void add(const std::string& key, Animation animation);
    void remove(std::string_view key);
    void removeAll();
    [[nodiscard]] const Animation* find(std::string_view key) const;

    void glide(Animation animation);
    void stopGlide(Property property);
    /// Where the property's glide has got to, or its own value if it has none.
    [[nodiscard]] Animation::Value glidingValue(Property property) const;

    [[nodiscard]] LayerState presentation() const;
    [[nodiscard]] Pace pace() const;

private:
    struct Running {
        /// Nothing for a glide.
        std::optional<std::string> key;
        Animation animation;
        uint64_t id;
        uint64_t startTicks;
        sys::Token end;

        [[nodiscard]] Animation::Value value() const;
    };

    void start(std::optional<std::string> key, Animation animation);
    void finish(uint64_t id);
    void interrupt(const std::function<bool(const Running&)>& matches);

    Layer& mLayer;
    std::vector<Running> mRunning;
    uint64_t mLastId = 0;
    std::optional<sys::MainQueue> mInterruptions;
};

} // namespace qlm::ui
