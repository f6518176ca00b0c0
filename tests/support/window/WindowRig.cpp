/*
 * Opens a plug-in's editor inside a test window, which serves as the editor's container. The view
 * is measured first, then the window is made at that size and the editor attaches its view, which
 * sets the pointer that the cell lookups rely on. User actions go through the window's events,
 * while touches, releases and clicks that reach the host side are collected as text. For playback,
 * audio, timers and clock move forward together.
 */
#include "tests/support/window/WindowRig.h"

#include "externals/Native-UI/controls/QLMVerticalSlider.h"

#include <stdexcept>

namespace qlm::test {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kPresetArrowInset = 22;
constexpr int kMostPresets = 100;

/// A window cannot change its size, so the view is opened once to be measured.
ui::Size viewSizeOf(PlugInRig& rig) {
    struct Measurer : AAX_IViewContainer {
        void AttachView(ui::View& view) override { size = view.frame().size(); }
        void DetachView() override {}
        AAX_Result HandleParameterMouseDown(AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
        ui::Size size;
    } measurer;
    // Declared after the container it is given, so it is destroyed first. The size outlives it as
    // a plain copy.
    const host::Editor editor(rig.instance(), measurer);
    return measurer.size;
}

} // namespace

// The measuring editor opens and closes before the observer is set, so nothing from it lands in
// mGestures.
WindowRig::WindowRig(PlugInRig& rig, double scale) : TestWindow(viewSizeOf(rig), scale), mRig(rig) {
    rig.instance().setGestureObserver([this](host::Instance::Gesture gesture, std::string_view id) {
        mGestures.push_back((gesture == host::Instance::Gesture::kTouch ? "touch " : "release ") +
                            std::string(id));
    });
    // The observer is in place already, so gestures made while the editor opens are recorded. The
    // cast is needed because the explicit conversion to the private base is done here, inside the
    // class.
    mEditor.emplace(rig.instance(), static_cast<AAX_IViewContainer&>(*this));
    advance(0);
    displayIfNeeded();
}

WindowRig::~WindowRig() {
    // Closed by hand while the window, the container methods and the observer are all still there.
    // Left to the members' destruction, it would close after the observer had been removed.
    mEditor.reset();
    mRig.instance().setGestureObserver({});
}

void WindowRig::AttachView(ui::View& view) {
    mUI = static_cast<QLMGenericUI*>(&view);
    contentView().addSubview(view);
}

void WindowRig::DetachView() {
    // Clears mUI before the view is taken out, so no stale pointer stays behind.
    std::exchange(mUI, nullptr)->removeFromSuperview();
}

AAX_Result WindowRig::HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) {
    mGestures.push_back("click " + std::string(id) + " " + std::to_string(modifiers));
    return AAX_SUCCESS;
}

QLMParameterControl& WindowRig::cell(std::string_view codename) const {
    if (QLMParameterControl* found = mUI->parameterControlWithCodename(codename))
        return *found;
    throw std::invalid_argument("no cell is named " + std::string(codename));
}

ui::Point WindowRig::handleOf(std::string_view codename) const {
    // The reference cast throws std::bad_cast if the cell's primary control is not a vertical
    // slider.
    auto& slider = dynamic_cast<QLMVerticalSlider&>(cell(codename).primaryControl());
    return slider.convertToWindow(slider.readoutBulb().position());
}

void WindowRig::dragHandle(std::string_view codename, ui::Point by, ui::Modifiers modifiers) {
    // Both ends are worked out before the press, so the handle's own movement cannot shift the
    // target.
    drag(handleOf(codename), handleOf(codename) + by, modifiers);
}

void WindowRig::enter(std::string_view codename, std::string_view number) {
    click(handleOf(codename));
    type(number);
    pressKey(ui::Key::kReturn);
}

void WindowRig::stepToPreset(int index) {
    const QLMParameterControl& presets = *mUI->presetBar().presetControl();
    const ui::Point arrow =
        presets.convertToWindow({presets.bounds().maxX() - kPresetArrowInset, presets.bounds().midY()});
    // The value is checked before each click, so a preset already shown needs none. After 100
    // clicks without a match the search gives up.
    for (int clicks = 0; presets.floatValue() != static_cast<float>(index); ++clicks) {
        if (clicks == kMostPresets)
            throw std::invalid_argument("no preset has the index " + std::to_string(index));
        click(arrow);
    }
}

void WindowRig::play(const Channels& input) {
    // At 48000 Hz a step is 800 frames; a fraction is dropped, so 11025 Hz gives 183 instead of
    // 183.75.
    const auto step = static_cast<ptrdiff_t>(mRig.instance().sampleRate() / kFramesPerSecond);
    for (ptrdiff_t start = 0; start < std::ssize(input.front()); start += step) {
        Channels piece;
        for (const auto& channel : input)
            piece.emplace_back(channel.begin() + start,
                               channel.begin() + std::min(start + step, std::ssize(channel)));
        // The order matters: the timers pick up what this block produced, and then the clock lets
        // the window show it. A shorter last piece still takes a whole display frame.
        mRig.render(piece);
        mRig.instance().tickTimers();
        advance(1 / kFramesPerSecond);
    }
}

std::map<std::string, float> hostValues(PlugInRig& rig) {
    std::map<std::string, float> values;
    // Indexing the map creates the entry, and the parameter writes its value straight into it.
    for (const AAX_IParameter* parameter : rig.instance().effect().Parameters())
        parameter->GetValueAsFloat(&values[parameter->Identifier()]);
    return values;
}

} // namespace qlm::test
