/*
 * Builds and paints a strip whose width sets the size of the squares at its top, while the power
 * cell and one or two buttons are measured up from its bottom. The constructor works this out
 * once, and draw() later places its rule from the same mPowerRect that frameForParameter() gives
 * to global parameters. The y axis points up, so a negative offset moves down.
 */
#include "externals/Native-UI/window/QLMPowerBox.h"

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "externals/Native-UI/model/QLMImages.h"
#include "platform/ui/Context.h"

namespace qlm {
namespace {

constexpr double kPowerHeight = 62;
constexpr double kButtonHeight = 34;
constexpr double kBottomMargin = 8;
constexpr double kSideMargin = 4;
constexpr double kStampMargin = 6;
constexpr double kGlyphSize = 22;
constexpr double kEdgeShadowBlur = 10;

// Falls back on a static empty clump, so the reference stays valid when the configuration has no
// clump of this type.
const QLMClump& powerClump(const QLMConfig& config) {
    static const QLMClump kNone;
    const auto clumps = config.clumpsOfType(QLMClumpType::kPowerBox);
    return clumps.empty() ? kNone : *clumps.front();
}

} // namespace

QLMPowerBox::QLMPowerBox(const ui::Rect& frame, const QLMConfig& config, const QLMWindowLayout& layout)
    : QLMClumpView(frame, powerClump(config), layout), mMetadata(config.metadata()),
      mLogoStamp(topSquare().inset(kStampMargin, kStampMargin).offset(1, 2),
                 QLMBase64Decoder(mMetadata.logo).image()) {
    const int buttonCount = config.hasAdvancedControls() ? 2 : 1;
    // With both buttons the block is 62 + 2 * 34 = 130 points high, with one it is 96. It is then
    // raised 8 points off the bottom edge.
    ui::Rect bottom = bounds()
                          .inset(kSideMargin, 0)
                          .slice(ui::Edge::kBottom, kPowerHeight + kButtonHeight * buttonCount)
                          .integral()
                          .offset(0, kBottomMargin);
    // cut() leaves only the button strips in `bottom`. mPowerRect has to be set before the cells
    // are added, because frameForParameter() hands it out.
    mPowerRect = bottom.cut(ui::Edge::kTop, kPowerHeight);
    addCells();
    layer().setMasksToBounds(true);

    // Strips count from the bottom, so the logo button is the lowest. A single strip is both front
    // and back, which is why the gear needs a second one.
    const auto strips = bottom.split(ui::Edge::kBottom, buttonCount);
    mLogo = btnWithFrame(strips.front(), glyph::kLogo, "More Info");
    if (config.hasAdvancedControls())
        mGear = btnWithFrame(strips.back(), glyph::kGear, "Advanced Controls");

    mLogoStamp.setMetadata(&mMetadata);
    addSubview(mLogoStamp);
}

std::unique_ptr<QLMSymbolButton> QLMPowerBox::btnWithFrame(const ui::Rect& frame, const char* glyph,
                                                           const char* toolTip) {
    auto button = std::make_unique<QLMSymbolButton>(frame, glyph, kGlyphSize, ui::Color::white(0.9));
    button->setToolTip(toolTip);
    addSubview(*button);
    return button;
}

ui::Rect QLMPowerBox::frameForParameter(const QLMParameter& parameter) const {
    return parameter.scope == QLMScope::kGlobal ? mPowerRect : QLMClumpView::frameForParameter(parameter);
}

ui::Rect QLMPowerBox::rSketch() const {
    return topSquare().offset(0, -bounds().width);
}

void QLMPowerBox::draw(ui::Context& context) {
    context.fillRect(bounds(), mMetadata.color.withAlpha(1));
    QLMFillGenericHeaderFooterOnEdge(context, ui::Edge::kLeft, bounds());
    const ui::Rect rule =
        mPowerRect.inset(kSideMargin, 0).offset(0, kBottomMargin).slice(ui::Edge::kBottom, kHairline);
    context.fillRect(rule, QLMUITheme::theme().backgroundColor.withAlpha(0.4));
}

std::optional<ui::Menu> QLMPowerBox::menuForEvent(const ui::MouseEvent&) {
    return QLMLogoStamp::menuForMetadata(&mMetadata);
}

void QLMFillGenericHeaderFooterOnEdge(ui::Context& context, ui::Edge edge, const ui::Rect& rect) {
    // A slice of no thickness collapses to the edge itself, so its origin and its far corner are
    // the ends of the line.
    const ui::Rect line = rect.slice(edge, 0);
    context.drawWithShadow(ui::Color::black(), kEdgeShadowBlur, [&](ui::Context& shadowed) {
        shadowed.strokePath(ui::Path::line(line.origin(), {line.maxX(), line.maxY()}),
                            {.color = QLMUITheme::theme().backgroundColor.withAlpha(0.8)});
    });
}

} // namespace qlm
