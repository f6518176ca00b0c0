/*
 * Tests the preset control, the bar around it with undo, redo and A/B, and the drawer that lists
 * the presets. The configuration is made in code with presets and sections that are limited to
 * certain channel layouts. In the fixture the drawer is given the bar's preset control, so a click
 * on a row shows up both in that control's action and in the name on the bar. Clicks go through
 * the test window, which is why bar and drawer share a parent that also counts presses.
 */
#include "externals/Native-UI/window/QLMPresetBar.h"

#include <gtest/gtest.h>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/model/QLMConfig.h"
#include "externals/Native-UI/window/QLMPresetControl.h"
#include "externals/Native-UI/window/QLMPresetsDrawer.h"
#include "tests/externals/Native-UI/controls/EventCounter.h"
#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

using Array = sys::PropertyList::Array;
using Dictionary = sys::PropertyList::Dictionary;
using Titles = std::vector<std::string>;

constexpr ui::Rect kBarFrame{0, 0, 556, 30};
constexpr ui::Rect kDrawerFrame{0, 30, 556, 418};

// An empty list of layouts is not the same as no list: it suits no layout, so the item is never
// offered.
Dictionary onlyIn(Array layouts, Dictionary item) {
    item.emplace_back("channelRestrictions", std::move(layouts));
    return item;
}

std::unique_ptr<QLMConfig> configWithPresets(uint32_t chanIn, uint32_t chanOut) {
    const Array names{"Default", "Slow Pulse", "Wide Sweep", "Mono Chop"};
    // The id is also the index into names, and thus the value that the preset control takes.
    const auto preset = [&](int id) { return Dictionary{{"name", names.at(id)}, {"presetID", id}}; };
    const auto section = [](const char* title, Array presets) {
        return Dictionary{{"section", title}, {"presets", std::move(presets)}};
    };
    // Restrictions occur on presets and on a whole section. "Retired" loses its single preset in
    // every layout and is still expected as a title.
    const Array sections{
        section("Basics", {preset(0), onlyIn({Array{1, 1}, Array{2, 2}}, preset(1))}),
        onlyIn({Array{1, 2}, Array{2, 2}}, section("Stereo", {preset(2)})),
        section("Retired", {onlyIn({}, preset(3))}),
    };
    const Dictionary presets{{"controlType", "Preset"}, {"stringValues", names}, {"maxValue", 3},
                             {"granularity", 1},        {"color", "2F86C4"},     {"labelDisplay", "hidden"}};
    auto config = std::make_unique<QLMConfig>(
        Dictionary{{"presets", presets}, {"categorizedPresets", Dictionary{{"sections", sections}}}},
        QLMParameterTable{});
    // Comes before a drawer is built from the configuration, as the drawer picks its rows by this
    // layout.
    config->setChannels(chanIn, chanOut);
    return config;
}

TEST(PresetControl, ItsEndsStepWithWrapAroundAndItsNameOnlyReportsATap) {
    ShownControl<QLMPresetControl> preset(*configWithPresets(2, 2)->presets(), {240, 50});
    // The presses build on each other from value 0: back wraps to 3, forward wraps to 0, and
    // forward again gives 1. The points 43 and 44, and 195 and 196, lie on both sides of the
    // borders between the ends and the name.
    const struct {
        ui::Point point;
        ui::Modifiers keys;
        const char* report;
        const char* name;
    } presses[] = {
        {{43, 25}, {}, "value 3", "Mono Chop"},
        {{196, 46}, {}, "value 0", "Default"},
        {{230, 25}, ui::kOption, "value 1", "Slow Pulse"},
        {{44, 25}, {}, "meaningless tap", "Slow Pulse"},
        {{195, 25}, ui::kOption, "meaningless tap", "Slow Pulse"},
    };
    for (const auto& press : presses) {
        preset.window.press(press.point, press.keys);
        EXPECT_EQ(preset.reports(), Reports{press.report});
        EXPECT_EQ(preset->value().text().string(), press.name);
        preset.window.release(ui::kOption);
    }

    preset->setHighlit(true);
    EXPECT_EQ(preset->highlight().opacity(), 0);
    // Values outside the four names must give an empty text. 1e30 is also far beyond the range of
    // an int, so it cannot simply be converted to an index.
    for (const float value : {-1.0F, 4.0F, 1e30F}) {
        preset->setFloatValue(value);
        EXPECT_EQ(preset->value().text().string(), "");
    }
}

class PresetBar : public testing::Test, public QLMABControlDelegate, public QLMDrawerMiniatureDelegate {
protected:
    PresetBar() {
        bar.presetControl()->setAction(
            [this](QLMParameterControl& cell) { applied.push_back(cell.floatValue()); });
        // The drawer applies a preset through this control, so it must be set before a row is
        // clicked.
        drawer.setPresetControl(bar.presetControl());
        drawer.setMiniatureDelegate(this);
        parent.addSubview(bar);
        parent.addSubview(drawer);
        window.show(parent);
    }

    void changeTriggeredByButton(QLMABControl&, QLMABButton button) override { buttons.push_back(button); }
    void didTapMiniature(QLMDrawerView&, QLMDrawerMiniature miniature) override {
        miniatures.push_back(miniature);
    }

    void clickOn(const ui::View& view) { window.click(view.convertToWindow(view.bounds().center())); }
    void clickOn(const ui::OutlineView::Row& row) {
        window.click(drawer.outline().convertToWindow(drawer.outline().rowRect(row).center()));
    }
    ui::Text name() const {
        // The cast holds because the configuration gives the presets the control type "Preset".
        return static_cast<QLMPresetControl&>(bar.presetControl()->primaryControl()).value().text();
    }

    TestWindow window{ui::Size{556, 448}, 2};
    // Declared before the bar and the drawer, which are built from it, and therefore destroyed
    // after them.
    std::unique_ptr<QLMConfig> config = configWithPresets(2, 2);
    EventCounter parent{{0, 0, 556, 448}};
    QLMPresetBar bar{kBarFrame, config->presets()};
    QLMPresetsDrawer drawer{kDrawerFrame, *config, true};
    std::vector<float> applied;
    std::vector<QLMABButton> buttons;
    std::vector<QLMDrawerMiniature> miniatures;
};

TEST_F(PresetBar, LaysOutItsFourPiecesAndCopesWithoutRoomOrPresets) {
    EXPECT_EQ(bar.undo().frame(), (ui::Rect{0, -1, 27, 30}));
    EXPECT_EQ(bar.redo().frame(), (ui::Rect{27, -1, 27, 30}));
    // Centred in the bar: (556 - 240) / 2 = 158. In a bar of 100 points no room is left between
    // the other pieces, and the width becomes 0 instead of negative.
    EXPECT_EQ(bar.presetControl()->frame(), (ui::Rect{158, 0, 240, 30}));
    EXPECT_EQ(bar.ab().frame(), (ui::Rect{497, 0, 62, 30}));

    EXPECT_EQ(QLMPresetBar({0, 0, 100, 30}, config->presets()).presetControl()->frame().width, 0);
    // Without presets the other three pieces remain, and setDirty has to cope with the missing
    // control.
    QLMPresetBar bare(kBarFrame, nullptr);
    bare.setDirty(true);
    EXPECT_EQ(bare.presetControl(), nullptr);
    EXPECT_EQ(bare.subviews().size(), 3U);
}

TEST_F(PresetBar, TheNameIsInItalicsWhileDirty) {
    bar.setDirty(true);
    EXPECT_EQ(name().runs().at(0).font.name(), "HelveticaNeue-Italic");
    bar.setDirty(false);
    EXPECT_EQ(name().runs().at(0).font.name(), "HelveticaNeue");
}

TEST_F(PresetBar, ABReportsEveryPressAndAnyKeyAsA) {
    using enum QLMABButton;
    QLMABControl& ab = bar.ab();
    // Pressed before there is a delegate, so it must pass without effect on the list; the first kB
    // expected below comes from the loop.
    clickOn(ab.b());
    ab.setDelegate(this);
    for (const QLMSymbolButton* button : {&ab.b(), &ab.arrow(), &ab.a()})
        clickOn(*button);
    EXPECT_TRUE(ab.tap());
    EXPECT_TRUE(ab.toggleBooleanControl());
    EXPECT_TRUE(ab.incrementWithArrow(ui::Key::kUp, QLMGranularityType::kDefault));
    // The first three come from the clicks in the order B, arrow, A, the other three from the
    // calls that stand for keys.
    EXPECT_EQ(buttons, (std::vector{kB, kCopy, kA, kA, kA, kA}));
    EXPECT_EQ(ab.a().alpha(), 1);
}

TEST_F(PresetBar, TheABBoxJumpsOrSlidesToTheActiveLetter) {
    QLMABControl& ab = bar.ab();
    // A slide moves the layer by its transform while the position stays put, so the visible middle
    // is the sum of both.
    const auto boxMiddle = [&] { return ab.box().position().x + ab.box().presentation().transform.tx; };
    EXPECT_EQ(ab.box().frame(), (ui::Rect{1, 5, 20, 20}));

    ab.updatePosition(1, false);
    EXPECT_EQ(boxMiddle(), ab.b().frame().midX());
    EXPECT_EQ(ab.a().alpha(), 0.3);
    EXPECT_EQ(ab.b().alpha(), 1);
    EXPECT_EQ(ab.arrow().glyph().text().string(), glyph::kCopyBToA);

    ab.updatePosition(0, true);
    // After 0.1 s the box is still on its way, and after 0.26 s in all it has arrived.
    window.advance(0.1);
    EXPECT_GT(boxMiddle(), ab.a().frame().midX());
    window.advance(0.16);
    EXPECT_EQ(boxMiddle(), ab.a().frame().midX());
}

TEST_F(PresetBar, TheDrawerListsOnlyWhatSuitsTheChannelLayout) {
    const std::pair<QLMChannelLayout, Titles> cases[] = {
        {{1, 1}, {"Basics", "Default", "Slow Pulse", "Retired"}},
        {{1, 2}, {"Basics", "Default", "Stereo", "Wide Sweep", "Retired"}},
        {{2, 2}, {"Basics", "Default", "Slow Pulse", "Stereo", "Wide Sweep", "Retired"}},
    };
    for (const auto& [layout, expected] : cases) {
        const auto restricted = configWithPresets(layout.in, layout.out);
        QLMPresetsDrawer list(kDrawerFrame, *restricted, false);
        Titles titles;
        for (const auto& section : list.outline().sections()) {
            // Titles and rows go into one flat list, so a section that is wrongly kept or dropped
            // shows up like a wrong preset.
            titles.push_back(section.title);
            titles.insert(titles.end(), section.items.begin(), section.items.end());
        }
        EXPECT_EQ(titles, expected);
    }
}

// Row 0 of section 1 is "Wide Sweep", whose id 2 is the value applied, not its place in the list.
// The second click counts although the preset is already chosen; a click on a section's title
// applies nothing.
TEST_F(PresetBar, EveryClickOnARowOfTheDrawerAppliesItsPreset) {
    clickOn({1, 0});
    clickOn({1, 0});
    clickOn({0, std::nullopt});
    EXPECT_EQ(applied, (std::vector{2.0F, 2.0F}));
    EXPECT_EQ(name().string(), "Wide Sweep");
    EXPECT_TRUE(miniatures.empty());
}

// The drawer reaches from y = 30 to 448, so its middle is 239: a click at 240 is in the upper
// half, and one at 239 itself counts as lower.
TEST_F(PresetBar, ClicksBesideTheListAreTapsOnTheMiniatures) {
    window.click({400, 240});
    window.click({400, 239});
    window.click({100, 40}); // in the list, below its last row
    EXPECT_EQ(miniatures, (std::vector{QLMDrawerMiniature::kUpper, QLMDrawerMiniature::kLower}));
    // The presses beside the list also go on to the view behind the drawer.
    EXPECT_GE(parent.presses, 2);
}

// At two pixels per point, pixel centres lie at quarters, so 29.75 is the top row of the bar and
// 239.25 the row just above the drawer's middle. The next row, at 239.75, is blank again, which
// shows that the rule is one pixel thick on that side.
TEST_F(PresetBar, DrawsItsRules) {
    const auto grayAt = [&](ui::Point point) { return window.colorAt(point).red; };
    EXPECT_NEAR(grayAt({302, 29.75}), 0.7, 0.01);
    EXPECT_EQ(grayAt({304.5, 29.75}), 1);
    EXPECT_NEAR(grayAt({279.25, 100}), 0.5, 0.01);
    EXPECT_NEAR(grayAt({500, 239.25}), 0.5, 0.01);
    EXPECT_EQ(grayAt({500, 239.75}), 1);
}

} // namespace
} // namespace qlm::test
