#pragma once

namespace qlm::ui {
class View;
}

/// Owns the view of a plug-in window.
class AAX_IViewController {
public:
    virtual ~AAX_IViewController() = default;

    /// The view, which is built at the first request. Null if it cannot be built.
    virtual qlm::ui::View* view() = 0;
};
