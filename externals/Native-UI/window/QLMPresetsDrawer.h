#pragma once

#include <vector>

#include "externals/Native-UI/controls/QLMDrawerView.h"
#include "externals/Native-UI/model/QLMPresets.h"
#include "externals/Native-UI/window/QLMParameterControl.h"
#include "platform/ui/OutlineView.h"

namespace qlm {

/// The drawer that lists the presets by section on its left half. Its right half is transparent, and frames
/// the two miniatures that the window shrinks its other views to.
class QLMPresetsDrawer : public QLMDrawerView {
public:
    /// Lists what suits the channel counts that the configuration has at this moment.
    QLMPresetsDrawer(const ui::Rect& frame, const QLMConfig& config, bool visible);

    /// The cell through which a chosen preset is applied. Not owned; may be null.
    [[nodiscard]] QLMParameterControl* presetControl() const { return mPresetControl.get(); }
    void setPresetControl(QLMParameterControl* cell) { mPresetControl = cell; }
    /// Not owned; may be null.
    void setMiniatureDelegate(QLMDrawerMiniatureDelegate* delegate) { mMiniatureDelegate = delegate; }
    /// Told of every change of preset. The list's selection stays where the user left it.
    void presetSelected(int64_t /*index*/) {}

    [[nodiscard]] const std::vector<QLMPresetSection>& sections() const { return mSections; }
    [[nodiscard]] ui::OutlineView& outline() { return mOutline; }

    void draw(ui::Context& context) override;
    void mouseDown(const ui::MouseEvent& event) override;

private:
    void updateSelection(const ui::OutlineView::Row& row);

    const std::vector<QLMPresetSection> mSections;
    ui::OutlineView mOutline;
    ui::Weak<QLMParameterControl> mPresetControl;
    QLMDrawerMiniatureDelegate* mMiniatureDelegate = nullptr;
};

} // namespace qlm
