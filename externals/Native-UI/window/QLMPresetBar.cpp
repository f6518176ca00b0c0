/*
 * Splits a bar into fixed blocks at both ends and a preset cell centred between them, and marks
 * that cell when the settings change. The controls take their frames in their constructors, so the
 * public constructor works out a Layout first and passes it to the private one.
 */
#include "externals/Native-UI/window/QLMPresetBar.h"

#include <cmath>

#include "externals/Native-UI/controls/QLMCycleControl.h"
#include "externals/Native-UI/controls/QLMGlyphs.h"

namespace qlm {

namespace {

constexpr double kEndBlockWidth = 54;
constexpr double kPresetWidth = 240;
/// The A/B control's own margins hang over the sides of its block.
constexpr double kABOverhang = 4;
constexpr double kABShift = -1;

constexpr double kGlyphSize = 15;
constexpr double kGlyphDrop = 1;
constexpr ui::Color kGlyphColor = ui::Color::gray(0.25);

constexpr ui::Color kRuleColor = ui::Color::gray(0.7);
constexpr double kRuleDash = 4;
constexpr double kRuleGap = 1;

} // namespace

struct QLMPresetBar::Layout {
    explicit Layout(ui::Size size) {
        ui::Rect rest = ui::Rect::at({}, size);
        redo = rest.cut(ui::Edge::kLeft, kEndBlockWidth).offset(0, -kGlyphDrop);
        // The block of 54 points is halved: undo gets the left 27 and the rest stays in `redo`.
        // Both already carry the drop of one point.
        undo = redo.cut(ui::Edge::kLeft, std::floor(redo.width / 2));
        ab = rest.cut(ui::Edge::kRight, kEndBlockWidth).inset(-kABOverhang, 0).offset(kABShift, 0);
        // The blocks cut from the ends are equally wide, so the cell is centred in the whole bar.
        // At a width of 600, 492 remain and the cell runs from 180 to 420.
        preset = rest.centeredColumn(kPresetWidth);
    }

    ui::Rect undo;
    ui::Rect redo;
    ui::Rect preset;
    ui::Rect ab;
};

QLMPresetBar::QLMPresetBar(const ui::Rect& frame, const QLMPresets* presets)
    : QLMPresetBar(frame, presets, Layout(frame.size())) {}

QLMPresetBar::QLMPresetBar(const ui::Rect& frame, const QLMPresets* presets, const Layout& layout)
    : View(frame), mAB(layout.ab), mUndo(layout.undo, glyph::kUndo, kGlyphSize, kGlyphColor),
      mRedo(layout.redo, glyph::kRedo, kGlyphSize, kGlyphColor) {
    if (presets) {
        mPresetControl = QLMParameterControl::create(layout.preset, {}, *presets);
        addSubview(*mPresetControl);
    }
    addSubview(mAB);
    addSubview(mUndo);
    addSubview(mRedo);
}

void QLMPresetBar::setDirty(bool dirty) {
    if (dirty == mDirty)
        return;
    // Stored before the check for a control, so that dirty() is right without presets too.
    mDirty = dirty;
    if (!mPresetControl)
        return;
    // The configuration chooses the kind of control, and not every kind has italics.
    if (auto* name = dynamic_cast<QLMCycleControl*>(&mPresetControl->primaryControl()))
        name->setInaccurate(dirty);
}

void QLMPresetBar::draw(ui::Context& context) {
    const ui::Rect bar = bounds();
    context.strokePath(ui::Path::line({bar.minX(), bar.maxY()}, {bar.maxX(), bar.maxY()}),
                       {.color = kRuleColor, .dashes = {kRuleDash, kRuleGap}});
}

} // namespace qlm
