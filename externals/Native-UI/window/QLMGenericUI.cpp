// Construction and layout.

#include "externals/Native-UI/window/QLMGenericUI.h"

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Notifications.h"
#include "platform/ui/Context.h"

#include <algorithm>

namespace qlm {
namespace {

constexpr double kSidebarWidth = 62;
constexpr double kPresetBarHeight = 30;
constexpr double kMeterOverlap = 10;
constexpr double kMeterFontSize = 12;
constexpr int kChannelLayoutPriority = 1000;

// Seconds
constexpr double kSketchDelay = 1;
constexpr double kSketchFadeIn = 1;
constexpr double kFirstPushDelay = 0.01;

// Each cut shrinks `rest`, so the order decides who gets the corners. From 800 by 600 the sidebar
// takes 62 by 600, the preset bar then 738 by 30, and the body keeps 738 by 570.
QLMGenericLayout layoutIn(ui::Rect rest) {
    QLMGenericLayout layout;
    layout.rSidebar = rest.cut(ui::Edge::kRight, kSidebarWidth);
    layout.rNamebar = rest.cut(ui::Edge::kTop, 0);
    layout.rPresets = rest.cut(ui::Edge::kBottom, kPresetBarHeight);
    layout.rBody = rest;
    return layout;
}

// Lets the initializer list set the counts as it binds mConfig, the first member, so that the
// members built after it from the same configuration find them in place.
const QLMConfig& withChannels(QLMConfig& config, uint32_t chanIn, uint32_t chanOut) {
    config.setChannels(chanIn, chanOut);
    return config;
}

template <typename T, typename Test>
T* firstThat(const std::vector<T*>& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found != items.end() ? *found : nullptr;
}

void fadeInto(ui::View& superview, ui::View& view) {
    superview.addSubview(view);
    // The layer's own opacity is left alone and shows once the animation ends.
    view.layer().addAnimation("fadeIn",
                              {ui::Property::kOpacity, 0.0, 1.0, kSketchFadeIn, ui::Easing::kDefault});
}

} // namespace

QLMGenericUI::QLMGenericUI(const ui::Rect& frame, QLMConfig& config, const QLMWindowDescription& description,
                           uint32_t chanIn, uint32_t chanOut)
    : View(frame), mConfig(withChannels(config, chanIn, chanOut)), mDescription(description),
      mLayout(layoutIn(bounds())), mValues(config, description.links),
      mPowerBox(mLayout.rSidebar, config, description.layout),
      mClumpsView(mLayout.rBody, config, description.layout, QLMClumpType::kNormal),
      mPresetBar(mLayout.rPresets, config.presets()) {
    // Takes the bounds rather than the frame because this panel goes inside a drawer that already
    // has the clumps view's frame.
    if (config.hasAdvancedControls())
        mAdvClumpsView = std::make_unique<QLMClumpsView>(mClumpsView.bounds(), config, description.layout,
                                                         QLMClumpType::kAdvanced);

    // The drawers come last of these: they have to lie over the clumps view, and they are handed
    // the gear of the power box and the preset cell.
    addPowerBox();
    addSubview(mClumpsView);
    addPresetBar();
    addDrawers();

    // The order of registration is the order of mCells and so of the lookups, where the first
    // match wins. The power box joins only mCells, so clumpViewWithCodename does not find it.
    for (const QLMClumpsView* panel : {&mClumpsView, mAdvClumpsView.get()})
        if (panel)
            for (const auto& clumpView : panel->clumpViews())
                registerParameterControls(*mClumpViews.emplace_back(clumpView.get()));
    registerParameterControls(mPowerBox);
    applyChannelLayoutRules();

    // Both slots start out with the same values and preset.
    mABValues.fill({mValues.all(), currentPreset()});
    mAdvFlashLim.setTrailing(false);
    syncUndoRedoButtonsToStackState();
    potentiallySaveToUndoRedoStack();

    mThemeObservation =
        sys::observe(QLMUIThemeUpdatedNotification, nullptr, [this](const void*) { setNeedsDisplay(); });
    if (config.metadata().hasParameterSketch)
        mPendingSketch = sys::callAfter(kSketchDelay, [this] { addSketch(); });
}

void QLMGenericUI::addPowerBox() {
    mPowerBox.logo().setAction([this] { logoTapped(); });
    if (QLMSymbolButton* gear = mPowerBox.gear())
        gear->setAction([this] { toggleAdvancedDrawer(); });
    addSubview(mPowerBox);
}

void QLMGenericUI::addPresetBar() {
    if (QLMParameterControl* cell = mPresetBar.presetControl()) {
        cell->setAction([this](QLMParameterControl&) { presetUpdated(); });
        cell->setDelegate(this);
    }
    mPresetBar.ab().setDelegate(this);
    mPresetBar.undo().setAction([this] { mKeyboard.keyboardShortcutUndo(); });
    mPresetBar.redo().setAction([this] { mKeyboard.keyboardShortcutRedo(); });
    addSubview(mPresetBar);
}

void QLMGenericUI::addDrawers() {
    mDrawers.emplace(*this, mConfig, mClumpsView, mAdvClumpsView.get(),
                     [this] { bringParameterControlIntoFocus(nullptr); });
    if (QLMDrawerView* drawer = mDrawers->advanced())
        drawer->setToggle(mPowerBox.gear());
    if (QLMPresetsDrawer* drawer = mDrawers->presets())
        drawer->setPresetControl(mPresetBar.presetControl());
}

void QLMGenericUI::registerParameterControls(QLMClumpView& clumpView) {
    for (const auto& cell : clumpView.parameterControls()) {
        mCells.push_back(cell.get());
        cell->setAction([this](QLMParameterControl& sender) { handleParameterControlUpdated(sender); });
        cell->setDelegate(this);
        // The lambda keeps its own copy of the function and the pid, so it does not refer to the
        // cell.
        if (const auto convert = mDescription.tapConversion)
            cell->setTapConversion(
                [convert, pid = cell->parameter().pid](double seconds) { return convert(pid, seconds); });
    }
    // A second pass, so that the low end may come after the high end in the same clump. A partner
    // in a clump that is not yet registered is not found, and no range is made.
    for (const auto& high : clumpView.parameterControls())
        if (const std::string& partner = high->parameter().rangeWith; !partner.empty())
            if (QLMParameterControl* low = parameterControlWithCodename(partner))
                clumpView.joinIntoRange(*low, *high, this);
}

void QLMGenericUI::applyChannelLayoutRules() {
    const QLMChannelLayout channels{mConfig.chanIn(), mConfig.chanOut()};
    for (QLMParameterControl* cell : mCells) {
        for (const QLMChannelLayoutRule& rule : cell->parameter().channelLayoutRules) {
            // A rule counts only if its channels match the window's and it disables the cell: one
            // for 1 in and 2 out is passed over in a window with 2 in and 2 out, and an immutable
            // value without `disabled` has no effect.
            if (rule.map != channels || !rule.disabled)
                continue;
            cell->setDimmed(true, kChannelLayoutPriority, "Absolute");
            cell->primaryControl().setPreventInteraction(true);
            if (rule.immutable)
                cell->setImmutableFloatValue(rule.immutable);
        }
    }
}

const QLMSketchClass* QLMGenericUI::parameterSketchClass() const {
    const QLMMetadata& metadata = mConfig.metadata();
    // Prefix ab, version 3 and sha 1f2e give ab_3_1f2e_ParameterSketch. A sketch under another
    // name is ignored, which keeps one built for a different version or sha out of the window.
    const std::string name = metadata.classPrefix + "_" + std::to_string(metadata.versionInteger) + "_" +
                             metadata.sha + "_ParameterSketch";
    return mDescription.sketch.name == name ? &mDescription.sketch : nullptr;
}

void QLMGenericUI::addSketch() {
    const QLMSketchClass* sketchClass = parameterSketchClass();
    if (!sketchClass)
        return;
    const ui::Rect frame = mPowerBox.rSketch();
    // This runs a second after construction, which gives the owner time to call setDelegate and
    // setMeteringCallback; both are read here. Without a delegate the default format is used.
    const auto format = mDelegate ? mDelegate->wantsSampleRate(*this) : QLMGenericUIDelegate::Format{};
    mSketch = sketchClass->create(frame, mConfig, format.sampleRate, format.maxFrames);
    mSketch->setMeteringCallback(mMeteringCallback);
    mSketch->setDelegate(this);

    if (mConfig.metadata().hasNumericMeter) {
        // The meter has the sketch's size and hangs below it with 10 in common: at a height of 90
        // it moves 80 down.
        mMeter = std::make_unique<QLMMeterButton>(frame.offset(0, kMeterOverlap - frame.height), "",
                                                  kMeterFontSize, ui::Color::white(0.5));
        mMeter->setAction([this] { meterTapped(); });
        mSketch->setMeter(mMeter.get());
    }
    // The sketch goes in first so that the meter lies on top where they overlap.
    fadeInto(mPowerBox, *mSketch);
    if (mMeter)
        fadeInto(mPowerBox, *mMeter);
    mPendingSketch = sys::callAfter(kFirstPushDelay, [this] { sendMemoizedPValuesToSketch(); });
}

QLMParameterControl* QLMGenericUI::parameterControlWithCodename(std::string_view codename) const {
    return firstThat(mCells, [&](const auto* cell) { return cell->parameter().codesafeName == codename; });
}

QLMParameterControl* QLMGenericUI::parameterControlWithPid(int64_t pid) const {
    return firstThat(mCells, [&](const auto* cell) { return cell->parameter().pid == pid; });
}

QLMClumpView* QLMGenericUI::clumpViewWithCodename(std::string_view codename) const {
    return firstThat(mClumpViews, [&](const auto* view) { return view->clump().codesafeName == codename; });
}

void QLMGenericUI::draw(ui::Context& context) {
    context.fillRect(bounds(), QLMUITheme::theme().backgroundPattern);
}

} // namespace qlm
