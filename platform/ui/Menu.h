#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qlm::ui {

struct MenuItem {
    std::string title;
    /// An item without an action only informs.
    std::function<void()> action;
    bool enabled = true;
    bool checked = false;
};

/// A pop-up menu. It closes, and runs no action, if the view that opened it leaves the window.
struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

} // namespace qlm::ui
