// Lays out every kind and style of control in every state, and saves the pictures to be looked at.

#include <deque>

#include <gtest/gtest.h>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMMeterButton.h"
#include "externals/Native-UI/window/QLMPresetBar.h"
#include "externals/Native-UI/window/QLMRangeControl.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using enum QLMControlType;

constexpr auto kSwitchRow = rows::toggle("Switch", rows::kOn);
constexpr auto kModeRow = rows::choice("Mode", {"Sync", "Free"}, 0);
constexpr auto kTypeRow = rows::choice("Type", {"Opto", "Tube", "Bias", "Ring"}, 1);
// Seven choices, one for each glyph in kWaves, which addChoices() pairs with them by index.
constexpr auto kGridRow =
    rows::choice("Shape", {"Triangle", "Sine", "Square", "Up", "Down", "Narrow", "Wide"}, 1);
constexpr auto kNoteRow = rows::choice("Note", {"1", "1/2.", "1T", "1/2", "1/4.", "1/2T"}, 3);
constexpr auto kGainRow = rows::decibels("Gain", -24, 12);
constexpr auto kTempoRow = rows::tenths("Tempo", 30, 300, 120, "BPM");

const std::vector<std::string> kWaves{"\uE400", "\uE401", "\uE402", "\uE403", "\uE404", "\uE405", "\uE406"};
// One glyph for each of the six choices in kNoteRow, in the same order.
const std::vector<std::string> kNotes{"\uE300", "\uE301", "\uE302", "\uE303", "\uE304", "\uE305"};
constexpr const char* kPower = "\uE100";
constexpr const char* kLink = "\uE600";
// addPills() puts one cell of each style side by side: five cells of 112 points fill the page's
// width of 560 exactly, so another style would wrap.
constexpr std::array kStyles{QLMControlStyle::kDefault, QLMControlStyle::kPilled, QLMControlStyle::kFilled,
                             QLMControlStyle::kShadowed, QLMControlStyle::kSymbolic};

// The test multiplies these values by the page width to place the pages, so they must count up
// from 0 without gaps.
enum class State { kEnabled, kDisabled, kFocused };

/// One state of everything, filled in like a page: left to right, top to bottom.
class Gallery : public ui::View {
public:
    // The rows add up to this height: 200 for the sliders, 6 * 46 = 276 for the pills, 50 and 160
    // for the choices, then a gap of 10 and 30 for the preset bar make 726. A new row needs a
    // larger page.
    static constexpr ui::Size kSize{560, 726};

    // The calls run in page order, since each takes its space from the top of what the last one
    // left. addButtons() must also follow addChoices(), which fills mButtons.
    Gallery(ui::Point origin, State state) : View(ui::Rect::at(origin, kSize)), mState(state) {
        addSliders();
        addPills();
        addChoices();
        addButtons();
    }

    [[nodiscard]] const std::vector<std::unique_ptr<QLMParameterControl>>& cells() const { return mCells; }

    void draw(ui::Context& context) override {
        context.fillRect(bounds(), QLMUITheme::theme().backgroundPattern);
        context.fillRect(mPowerStrip, kSampleColor);
    }

private:
    // Makes a parameter that the gallery keeps, and returns it for further changes. Callers finish
    // those changes before they hand it to add(), so that the control is created from the final
    // settings.
    QLMParameter& parameter(const QLMParameterSpec& row, QLMControlType type,
                            QLMUnit unit = QLMUnit::kIndexed) {
        QLMParameter& made = mParameters.emplace_back(parameterFor(row, unit));
        made.controlType = type;
        made.horizontal = type != kSlider;
        made.labelDisplay = QLMLabelDisplay::kHidden;
        made.controlScale = made.coarseGranularity = 1;
        return made;
    }
    // Takes the next free cell of the current row. A new row starts when the width left is too
    // small or the height differs; whatever remained of the old row is given up. After 540 of 560
    // points in the row 50 high, the grid of height 160 starts a new one. The first call always
    // starts a row, as mRow is empty.
    ui::Rect place(ui::Size size) {
        if (mRow.width < size.width || mRow.height != size.height)
            mRow = mPage.cut(ui::Edge::kTop, size.height);
        return mRow.cut(ui::Edge::kLeft, size.width);
    }
    // Puts the cell into the page's state and takes ownership. The returned reference stays good
    // while mCells grows, because the vector moves the pointers and not the controls.
    QLMParameterControl& add(std::unique_ptr<QLMParameterControl> cell) {
        cell->primaryControl().setPreventInteraction(mState == State::kDisabled);
        cell->setFocused(mState == State::kFocused);
        addSubview(*cell);
        return *mCells.emplace_back(std::move(cell));
    }
    QLMParameterControl& add(const QLMParameter& parameter, ui::Size size) {
        return add(QLMParameterControl::create(place(size), {}, parameter));
    }

    void addSliders() {
        QLMParameter& wave = parameter(kPercentRow, kSlider, QLMUnit::kPercent);
        wave.cueSymbols = {kWaves[0], kWaves[1], kWaves[2]};
        wave.initialValue = 75;
        add(wave, {70, 200});

        QLMParameter& gain = parameter(kGainRow, kSlider, QLMUnit::kDecibels);
        gain.tickmarks = {-12, 0};
        gain.minorTickmarks = {-18, -6};
        gain.displayTickmarks = {3, 6, 9};
        gain.showsScalar = true;
        gain.border = {false, true, false, true};
        add(gain, {90, 200}).updateScalarIndicatorWithValue(0.45F, 0, false, mState == State::kFocused);
        add(parameter(kFrequencyRow, kSlider, QLMUnit::kHertz), {90, 200});

        // This space is shared by hand: 110 points go to the horizontal slider, and the range pair
        // is centred in the 90 that remain.
        ui::Rect beside = place({310, 200});
        QLMParameter& across = mParameters.emplace_back(wave);
        across.horizontal = true;
        across.tickmarks = {25};
        add(QLMParameterControl::create(beside.cut(ui::Edge::kTop, 110), {}, across));
        addRangePair(beside.centeredStrip(64));
    }

    void addRangePair(const ui::Rect& frame) {
        QLMParameter& low = parameter(kFrequencyRow, kSlider, QLMUnit::kHertz);
        low.horizontal = true;
        // Copied after low is made horizontal, so that both ends share that setting; the ranges
        // and initial values are set apart afterwards.
        QLMParameter& high = mParameters.emplace_back(low);
        low.range = {true, 24000};
        high.range = {false, 20};
        low.initialValue = 80;
        high.initialValue = 8000;

        const auto addBar = [&](bool interactive) -> QLMRangeControl& {
            auto bar = QLMRangeControl::create(frame.centeredStrip(14).offset(0, 2), {}, high);
            bar->setInteractive(interactive);
            return static_cast<QLMRangeControl&>(add(std::move(bar)));
        };
        // One bar is added before the two sliders and one after them, at the same place, so the
        // sliders lie between the two in the order of subviews. Only the later, interactive bar is
        // joined to the cells, which must exist by then.
        addBar(false);
        auto& highCell = add(QLMParameterControl::create(frame.slice(ui::Edge::kBottom, 28), {}, high));
        auto& lowCell = add(QLMParameterControl::create(frame.slice(ui::Edge::kTop, 28), {}, low));
        QLMRangeControl& bar = addBar(true);
        bar.setLow(&lowCell);
        bar.setHigh(&highCell);
        bar.updateRangeAnimated(false);
    }

    /// A row in every style, for each kind of pill.
    void addPills() {
        // The model itself is not shown; each style gets a copy of its own. The model is an
        // element of mParameters, and stays valid while the copies are appended to that deque.
        const auto addRow = [&](const QLMParameter& model) {
            for (const QLMControlStyle style : kStyles) {
                mParameters.emplace_back(model).controlStyle = style;
                add(mParameters.back(), {112, 46});
            }
        };
        addRow(parameter(kTypeRow, kCycle));
        for (const bool asGlyph : {false, true}) {
            for (const float value : {0.0F, 1.0F}) {
                QLMParameter& onOff = parameter(kSwitchRow, kBoolean, QLMUnit::kBoolean);
                onOff.initialValue = value;
                // Either no symbols, which leaves the text, or two equal ones, one for each value
                // of the switch. With the two initial values this makes four rows.
                onOff.cueSymbols.assign(asGlyph ? 2 : 0, kLink);
                addRow(onOff);
            }
        }
        QLMParameter& menu = parameter(kTypeRow, kItemized);
        menu.includeCrementers = true;
        addRow(menu);
    }

    void addChoices() {
        add(parameter(kTempoRow, kNumber, QLMUnit::kBPM), {160, 50});
        QLMParameter& upright = parameter(kGainRow, kNumber, QLMUnit::kDecibels);
        upright.horizontal = false;
        add(upright, {140, 50});
        add(parameter(kModeRow, kToggle), {120, 50});
        QLMParameter& stepped = parameter(kTypeRow, kCycle);
        stepped.includeCrementers = true;
        add(stepped, {120, 50});

        QLMParameter& grid = parameter(kGridRow, kGrid);
        // The entries follow the order of kGridRow's choices, seven of each.
        for (const std::string& wave : kWaves)
            grid.flatHierarchy.push_back({ui::Color::rgb(0xE07020), wave});
        add(grid, {140, 160});

        ui::Rect beside = place({300, 160});
        QLMParameter& notes = parameter(kNoteRow, kNoteSlider);
        notes.cueSymbols = kNotes;
        // One pair for each symbol, by index. The first numbers spread the six symbols from 0 to 1
        // in steps of 0.2.
        notes.cueSymbolPositions = {{0, 0.5}, {0.2, 1}, {0.4, 0}, {0.6, 0.5}, {0.8, 1}, {1, 0}};
        add(QLMParameterControl::create(beside.cut(ui::Edge::kTop, 110).inset(30, 6), {}, notes));
        add(QLMParameterControl::create(beside, {}, parameter(kTypeRow, kToggle)));

        mPowerStrip = place({120, 160}).centeredColumn(62);
        // A copy is cut up, because draw() needs mPowerStrip whole to colour the background behind
        // these controls. Two switches of 44 and a button of 32 leave 40 of the 160 points, and
        // the negative inset makes the meter taller than that.
        ui::Rect strip = mPowerStrip;
        for (const float value : {1.0F, 0.0F}) {
            QLMParameter& power = parameter(kSwitchRow, kBoolean, QLMUnit::kBoolean);
            power.codesafeName = "MasterOnOff";
            power.cueSymbols = {kPower, kPower};
            power.initialValue = value;
            add(QLMParameterControl::create(strip.cut(ui::Edge::kTop, 44), {}, power));
        }
        // Only created here; addButtons() sets its state and adds it to the view.
        mButtons.push_back(std::make_unique<QLMSymbolButton>(strip.cut(ui::Edge::kTop, 32), glyph::kGear, 20,
                                                             ui::Color::white()));
        mMeter = std::make_unique<QLMMeterButton>(strip.inset(0, -11), "-6.0", 12, ui::Color::white(0.5));
        addSubview(*mMeter);
    }

    void addButtons() {
        mPresets.controlType = kPreset;
        mPresets.labelDisplay = QLMLabelDisplay::kHidden;
        mPresets.stringValues = {"Slow Harmonic Sway"};
        mPresets.color = ui::Color::gray(0.5);
        // Leaves a gap above the preset bar. The bar's height differs from the last row's, so
        // place() starts a new row below the gap.
        mPage.cut(ui::Edge::kTop, 10);
        mPresetBar = std::make_unique<QLMPresetBar>(place({kSize.width, 30}), &mPresets);
        mPresetBar->setDirty(mState == State::kFocused);
        mPresetBar->redo().setButtonEnabled(mState != State::kDisabled);
        addSubview(*mPresetBar);

        for (const auto& button : mButtons) {
            button->setButtonEnabled(mState != State::kDisabled);
            button->setSelected(mState == State::kFocused);
            addSubview(*button);
        }
    }

    State mState;
    ui::Rect mPage = bounds();
    ui::Rect mRow;
    ui::Rect mPowerStrip;
    // A deque, because appending to it never moves its elements: references such as wave and low
    // are still used after more parameters are added. It stands before mCells, so the controls are
    // destroyed first.
    std::deque<QLMParameter> mParameters;
    QLMPresets mPresets;
    std::vector<std::unique_ptr<QLMParameterControl>> mCells;
    std::vector<std::unique_ptr<QLMSymbolButton>> mButtons;
    std::unique_ptr<QLMMeterButton> mMeter;
    std::unique_ptr<QLMPresetBar> mPresetBar;
};

/// How far apart the lightest and the darkest pixel of an area are.
double contrastIn(const ui::Image& picture, const ui::Rect& area) {
    // Starting from the opposite ends makes an empty area give 0 - 1 = -1, which fails the test
    // instead of passing it.
    double lightest = 0;
    double darkest = 1;
    // Half a point is one pixel at scale 2; at scale 1 each pixel is merely read more than once.
    for (double y = area.minY(); y < area.maxY(); y += 0.5) {
        for (double x = area.minX(); x < area.maxX(); x += 0.5) {
            // Green alone stands for the lightness, so a difference in red or blue only would not
            // count.
            const double level = picture.colorAt({x, y}).green;
            lightest = std::max(lightest, level);
            darkest = std::min(darkest, level);
        }
    }
    return lightest - darkest;
}

TEST(ControlGallery, EveryControlShowsInBothThemesAndAtBothScales) {
    for (const int scale : {1, 2}) {
        constexpr ui::Size kPage = Gallery::kSize;
        TestWindow window({3 * kPage.width, kPage.height}, scale);
        // The window is handed references to the pages, so they must not move as more are added.
        std::deque<Gallery> pages;
        for (const State state : {State::kEnabled, State::kDisabled, State::kFocused})
            window.show(pages.emplace_back(ui::Point{static_cast<int>(state) * kPage.width, 0}, state));

        const auto inspect = [&](const std::string& theme) {
            // The theme changes outside the views, so each page is told to draw again before its
            // picture is taken.
            for (Gallery& page : pages)
                page.setNeedsDisplay();
            window.advance(0.6);
            window.savePicture("controls-" + theme + "@" + std::to_string(scale) + "x");
            const ui::Image picture = window.snapshot();
            // Only the enabled page is measured. It sits at the window's origin, so its cells'
            // frames are also places in the picture; on the other pages they would need an offset.
            for (const auto& cell : pages.front().cells())
                EXPECT_GT(contrastIn(picture, cell->frame()), 0.1) << theme << " " << cell->frame();
        };
        inspect("light");
        // Needs a name to last until the end of this round: a temporary would switch back at once.
        // Its end restores the light theme for the next scale.
        const DarkTheme dark;
        inspect("dark");
    }
}

} // namespace
} // namespace qlm::test
