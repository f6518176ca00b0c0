#pragma once

#include "externals/Native-UI/controls/QLMLogoStamp.h"
#include "externals/Native-UI/controls/QLMSymbolButton.h"
#include "externals/Native-UI/model/QLMConfig.h"
#include "externals/Native-UI/window/QLMClumpView.h"

namespace qlm {

/// The strip in the product's colour along the right edge. From the top: the logo stamp, room for the sketch,
/// the power switch, the gear if there are advanced controls, and the logo button.
class QLMPowerBox : public QLMClumpView {
public:
    /// Shows the configuration's first clump of its type, if there is one.
    QLMPowerBox(const ui::Rect& frame, const QLMConfig& config, const QLMWindowLayout& layout);

    /// Null without advanced controls.
    [[nodiscard]] QLMSymbolButton* gear() const { return mGear.get(); }
    [[nodiscard]] QLMSymbolButton& logo() const { return *mLogo; }
    [[nodiscard]] QLMLogoStamp& logoStamp() { return mLogoStamp; }
    /// The square under the logo stamp.
    [[nodiscard]] ui::Rect rSketch() const;

    void draw(ui::Context& context) override;
    std::optional<ui::Menu> menuForEvent(const ui::MouseEvent& event) override;

private:
    [[nodiscard]] ui::Rect frameForParameter(const QLMParameter& parameter) const final;
    [[nodiscard]] ui::Rect topSquare() const { return bounds().slice(ui::Edge::kTop, bounds().width); }
    [[nodiscard]] std::unique_ptr<QLMSymbolButton> btnWithFrame(const ui::Rect& frame, const char* glyph,
                                                                const char* toolTip);

    const QLMMetadata& mMetadata;
    ui::Rect mPowerRect;
    std::unique_ptr<QLMSymbolButton> mLogo;
    std::unique_ptr<QLMSymbolButton> mGear;
    QLMLogoStamp mLogoStamp;
};

/// A line along one edge of `rect` that casts a soft shadow to both sides.
void QLMFillGenericHeaderFooterOnEdge(ui::Context& context, ui::Edge edge, const ui::Rect& rect);

} // namespace qlm
