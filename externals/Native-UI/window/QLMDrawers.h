#pragma once

#include "externals/Native-UI/window/QLMPresetsDrawer.h"
#include "platform/system/Token.h"

namespace qlm {

/// The window's two drawers, either of which may be missing. At most one shows at a time.
///
/// The advanced drawer slides over the main view. The presets drawer fades in while those two shrink to
/// miniatures on its right half, and a click on a miniature goes to it.
class QLMDrawers final : private QLMDrawerViewDelegate, private QLMDrawerMiniatureDelegate {
public:
    /// Adds the drawers to `root`, over `mainView`. `advancedView` is what the advanced drawer holds, and may
    /// be null. `willOpen` is called before a drawer opens.
    QLMDrawers(ui::View& root, const QLMConfig& config, ui::View& mainView, ui::View* advancedView,
               std::function<void()> willOpen);

    [[nodiscard]] QLMDrawerView* advanced() const { return mAdvanced.get(); }
    [[nodiscard]] QLMPresetsDrawer* presets() const { return mPresets.get(); }
    [[nodiscard]] bool isAdvancedVisible() const { return mAdvanced && mAdvanced->visible(); }
    [[nodiscard]] bool isPresetsVisible() const { return mPresets && mPresets->visible(); }

    /// False if there is no such drawer.
    bool toggleDrawer(QLMDrawerView* drawer);
    /// Leaves only `drawer` showing, or none if it is null. True if that closed one.
    bool hideVisibleDrawersPresenting(QLMDrawerView* drawer);

private:
    bool canDrawerView(QLMDrawerView& drawer, bool visible) override;
    void didTapMiniature(QLMDrawerView& drawer, QLMDrawerMiniature miniature) override;

    void showMainView();
    void openPresets();
    void closePresets();
    void presetsDidClose();
    /// The main view and the drawers that exist.
    [[nodiscard]] std::vector<ui::View*> stage() const;

    ui::View& mRoot;
    ui::View& mMainView;
    std::function<void()> mWillOpen;
    std::unique_ptr<QLMDrawerView> mAdvanced;
    std::unique_ptr<QLMPresetsDrawer> mPresets;
    bool mAdvancedIsWaiting = false; ///< to open when the presets drawer has closed
    sys::Token mHideMainView;
};

} // namespace qlm
