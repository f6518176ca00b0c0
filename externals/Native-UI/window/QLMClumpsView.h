#pragma once

#include "externals/Native-UI/model/QLMConfig.h"
#include "externals/Native-UI/window/QLMClumpView.h"

namespace qlm {

/// The panel that holds the main or the advanced clumps. It draws the background, the lines between the
/// clumps and, in the drawer, a dashed outline with a notch round the HQ switch.
class QLMClumpsView : public ui::View {
public:
    /// Makes a view for each clump of `type`. The configuration and the layout have to outlive the panel.
    QLMClumpsView(const ui::Rect& frame, const QLMConfig& config, const QLMWindowLayout& layout,
                  QLMClumpType type);

    [[nodiscard]] const std::vector<std::unique_ptr<QLMClumpView>>& clumpViews() const { return mClumpViews; }

    /// The dashed outline of the drawer's panel: a box inside the inset that, with an HQ switch, gives way
    /// to an arc round it in the bottom left corner.
    [[nodiscard]] ui::Path outsideBorder() const;

    void draw(ui::Context& context) override;

private:
    /// The circle round the HQ switch, if the product has one.
    [[nodiscard]] std::optional<ui::Rect> notch() const;
    void drawOutsideBorder(ui::Context& context) const;

    const QLMConfig& mConfig;
    const QLMWindowLayout& mLayout;
    const bool mDrawOutsideBorder;
    const double mInset;
    std::vector<std::unique_ptr<QLMClumpView>> mClumpViews;
    sys::Token mThemeObservation;
};

} // namespace qlm
