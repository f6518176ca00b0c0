#pragma once

#include <functional>

#include "platform/system/Token.h"

namespace qlm::ui {

/// Calls back on the main thread once per display frame while it runs. No frame follows `stop`
/// or destruction, either of which may happen inside the callback.
class DisplayLink {
public:
    /// Frames per second.
    static constexpr double kRefreshRate = 60;

    /// `onFrame` receives the length of a frame in seconds.
    explicit DisplayLink(std::function<void(double duration)> onFrame);

    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return mIsRunning; }

private:
    std::function<void(double)> mOnFrame;
    sys::Token mFrames;
    bool mIsRunning = false;
};

} // namespace qlm::ui
