#pragma once

#include <memory>

#include "externals/Native-UI/model/QLMPresets.h"
#include "externals/Native-UI/window/QLMABControl.h"
#include "externals/Native-UI/window/QLMParameterControl.h"

namespace qlm {

/// The bar along the bottom of the window: undo and redo, the preset cell, and the A/B control.
/// Its owner gives them their actions and delegates.
class QLMPresetBar : public ui::View {
public:
    /// `presets` may be null; otherwise it must outlive the bar.
    QLMPresetBar(const ui::Rect& frame, const QLMPresets* presets);

    /// Null without presets.
    [[nodiscard]] QLMParameterControl* presetControl() const { return mPresetControl.get(); }
    [[nodiscard]] QLMABControl& ab() { return mAB; }
    [[nodiscard]] QLMSymbolButton& undo() { return mUndo; }
    [[nodiscard]] QLMSymbolButton& redo() { return mRedo; }

    /// Whether the settings have left the preset, whose name is then in italics.
    [[nodiscard]] bool dirty() const { return mDirty; }
    void setDirty(bool dirty);

    void draw(ui::Context& context) override;

private:
    struct Layout;
    QLMPresetBar(const ui::Rect& frame, const QLMPresets* presets, const Layout& layout);

    std::unique_ptr<QLMParameterControl> mPresetControl;
    QLMABControl mAB;
    QLMSymbolButton mUndo;
    QLMSymbolButton mRedo;
    bool mDirty = false;
};

} // namespace qlm
