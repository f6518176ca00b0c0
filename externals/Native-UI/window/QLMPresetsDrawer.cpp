/*
 * Filters the configuration's presets by the present channel counts, lists the rest and applies
 * the one the user picks through the preset cell. The filtering happens once, in the constructor.
 * mSections keeps the result and the outline gets its titles in the same order, so a row's section
 * and item numbers index mSections directly.
 */
#include "externals/Native-UI/window/QLMPresetsDrawer.h"

#include <algorithm>
#include <cmath>

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/model/QLMConfig.h"

namespace qlm {

namespace {

constexpr ui::Color kListBackground = ui::Color::gray(0.95);
constexpr ui::Color kRuleColor = ui::Color::gray(0.5);

// No list at all admits every layout; a list that is present but empty admits none.
bool itemValidForCurrentChannels(const QLMChannelRestrictions& allowed, const QLMConfig& config) {
    const QLMChannelLayout current{config.chanIn(), config.chanOut()};
    return !allowed || std::ranges::find(*allowed, current) != allowed->end();
}

std::vector<QLMPresetSection> shownSections(const QLMConfig& config) {
    const auto isHidden = [&](const auto& item) {
        return !itemValidForCurrentChannels(item.channelRestrictions, config);
    };
    std::vector<QLMPresetSection> sections = config.categorizedPresets();
    // Sections are judged first, then the presets in those that stay. A section whose presets all
    // go is still listed, by its title alone.
    std::erase_if(sections, isHidden);
    for (QLMPresetSection& section : sections)
        std::erase_if(section.presets, isHidden);
    return sections;
}

std::vector<ui::OutlineView::Section> titlesOf(const std::vector<QLMPresetSection>& sections) {
    std::vector<ui::OutlineView::Section> titles;
    for (const QLMPresetSection& section : sections) {
        titles.push_back({section.section, {}});
        for (const QLMPresetSection::Preset& preset : section.presets)
            titles.back().items.push_back(preset.name);
    }
    return titles;
}

} // namespace

QLMPresetsDrawer::QLMPresetsDrawer(const ui::Rect& frame, const QLMConfig& config, bool visible)
    : QLMDrawerView(frame, config, visible), mSections(shownSections(config)),
      mOutline(bounds().slice(ui::Edge::kLeft, std::ceil(frame.width / 2)), titlesOf(mSections),
               kListBackground) {
    mOutline.setAction([this](const ui::OutlineView::Row& row) { updateSelection(row); });
    addSubview(mOutline);
}

void QLMPresetsDrawer::updateSelection(const ui::OutlineView::Row& row) {
    if (!row.item || !mPresetControl)
        return;
    // A preset without an ID is listed, but picking it changes nothing.
    if (const auto index = mSections[row.section].presets[*row.item].presetID) {
        mPresetControl->setFloatValue(static_cast<float>(*index));
        mPresetControl->reportValueChange();
    }
}

void QLMPresetsDrawer::mouseDown(const ui::MouseEvent& event) {
    // The y axis points up, and a press exactly on the middle counts as lower.
    const bool isAbove = convertFromWindow(event.locationInWindow).y > bounds().midY();
    if (mMiniatureDelegate)
        mMiniatureDelegate->didTapMiniature(*this, isAbove ? QLMDrawerMiniature::kUpper
                                                           : QLMDrawerMiniature::kLower);
    QLMDrawerView::mouseDown(event);
}

void QLMPresetsDrawer::draw(ui::Context& context) {
    const ui::Size size = bounds().size();
    // Keeps the rule clear of the list, whose width is rounded up: at a width of 401 both the
    // list's end and the rule are at 201, at 400 they are at 200 and 201.
    const ui::Point junction{std::floor(size.width / 2) + 1, std::floor(size.height / 2)};
    fillHairline(context, {junction.x, 0}, {junction.x, size.height}, kRuleColor);
    fillHairline(context, junction, {size.width, junction.y}, kRuleColor);
}

} // namespace qlm
