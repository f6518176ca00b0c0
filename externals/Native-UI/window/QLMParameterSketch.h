#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "externals/GenericAudio/QLMMeteringResult.h"
#include "externals/Native-UI/model/QLMConfig.h"
#include "platform/system/Token.h"
#include "platform/ui/DisplayLink.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"

namespace qlm {

class QLMMeterButton;
class QLMParameterSketch;

class QLMParameterSketchDelegate {
public:
    /// A measured value, in the parameter's own units, to be shown on its cell.
    virtual void hasScalarMeterUpdateForPid(QLMParameterSketch& sketch, int64_t pid, float value,
                                            bool clipFlag) = 0;

protected:
    ~QLMParameterSketchDelegate() = default;
};

/// The base of a product's visualisation. It glides the drawn values toward the window's, polls the DSP's
/// meters once a frame and cycles the modes on a click; a subclass only makes, colours and redraws its
/// layers. Unless the sketch is a meter, nothing runs while the values rest.
class QLMParameterSketch : public ui::View {
public:
    /// Indexed by pid. Those handed to a subclass cover the product's whole table, whatever the configuration
    /// holds.
    using Values = std::span<const float>;
    /// Indexed by pid: not 0 for a value that has changed since the last glide ended.
    using Changes = std::span<const uint8_t>;
    /// New values by pid.
    using Conversion = std::map<int64_t, float>;

    /// A subclass's constructor also takes the sample rate and the largest block, to size its buffers by.
    QLMParameterSketch(const ui::Rect& frame, const QLMConfig& config);
    ~QLMParameterSketch() override;

    /// What a context menu's static conversion sets. A subclass that has some hides this function.
    [[nodiscard]] static Conversion performParameterConversion(std::string_view /*name*/, Values /*values*/) {
        return {};
    }

    [[nodiscard]] const QLMConfig& config() const { return mConfig; }
    void setDelegate(QLMParameterSketchDelegate* delegate) { mDelegate = delegate; }
    void setMeteringCallback(const QLMMeteringCallbackStruct& callback) { mMeteringCallback = callback; }
    /// The numeric meter, if the product has one. It has to outlive the sketch's stay in the window.
    [[nodiscard]] QLMMeterButton* meter() const { return mMeter; }
    void setMeter(QLMMeterButton* meter) { mMeter = meter; }

    /// New targets from the window. Without `animate` the next frame shows them as they are.
    void updateWithParameterValues(Values values, Changes changes, bool animate);

    [[nodiscard]] int64_t focusedPid() const { return mFocusedPid; }
    /// Shows the mode that goes with the focused cell; -1 for none.
    void setFocusedPid(int64_t pid);
    [[nodiscard]] uint32_t vizMode() const { return mVizMode; }
    /// The last mode hides the sketch. An override calls this first.
    virtual void setVizMode(uint32_t mode);
    void toggleVisible(bool visible);

    /// The user has pressed the numeric meter.
    virtual void resetNumericMeter() {}

    [[nodiscard]] bool isDisplayLinkRunning() const { return mDisplayLink.isRunning(); }

    void mouseUp(const ui::MouseEvent& event) override;
    void viewDidMoveToWindow() override;

protected:
    // Hooks

    /// About the length of a glide.
    [[nodiscard]] virtual double animationTimeInMilliseconds() const { return 250; }
    /// If not, every push is drawn at once.
    [[nodiscard]] virtual bool shouldInterpolate() const { return true; }
    [[nodiscard]] virtual ui::Size pathInset() const { return {6, 8}; }
    /// A meter is polled every frame while it is in a window.
    [[nodiscard]] virtual bool isMeter() const { return false; }
    /// Counting the last mode, which shows nothing.
    [[nodiscard]] virtual uint32_t vizModeCount() const { return 2; }
    [[nodiscard]] virtual uint32_t vizModeForFocusedPid(int64_t /*pid*/) const { return 0; }

    /// Makes the layers. Called once, when the sketch first enters a window.
    virtual void addPaths() {}
    virtual void colorSketchWithPrimaryColor(ui::Color /*color*/) {}
    /// Redraws for `values`, which are on their way to `destValues`.
    virtual void getFrameForParameterValues(Values /*values*/, Values /*destValues*/, Changes /*changes*/) {}
    /// One frame of `duration` seconds, with a result that is valid and has slots.
    virtual void updateMeterWithDuration(double /*duration*/, const QLMMeteringResult& /*result*/) {}

    // Helpers. Curves are given in fractions of the drawing square.

    /// Hands a measured value to the delegate.
    void sendScalarMeter(int64_t pid, float value, bool clipFlag);

    /// A white stroke 1.5 points wide, with round caps and joins.
    [[nodiscard]] static std::unique_ptr<ui::ShapeLayer> styledShapeLayerWithAlpha(double alpha);
    /// Puts a dashed line at the bottom of `superlayer`. The sketch owns it, and colours it with the theme.
    ui::ShapeLayer& addDashedLineAtValue(float value, bool horizontal, ui::Layer& superlayer);
    /// The line added last, or null.
    [[nodiscard]] ui::ShapeLayer* centerLine() const;

    /// The largest square in the layer's superlayer (or in the view), less `pathInset`.
    [[nodiscard]] ui::Rect getPathBounds(const ui::Layer& layer) const;
    /// One curve through evenly spread points. A horizontal one is held to -1 ... 2, and leaves its y
    /// coordinates in `points`. Points that are not finite are left out.
    void updatePath(ui::ShapeLayer& layer, bool horizontal, std::span<float> points);
    /// One curve for each line. Rounded horizontal curves lie on the middles of pixel rows inside the square.
    void updatePath(ui::ShapeLayer& layer, bool horizontal, std::span<const std::span<float>> lines,
                    bool roundedToContentsScale);

private:
    void themeUpdated();
    void getFrameWithDuration(double duration);
    void pollMeter(double duration);
    void glide();
    /// Draws the targets themselves and forgets the changes.
    void settle();

    const QLMConfig& mConfig;
    QLMParameterSketchDelegate* mDelegate = nullptr;
    QLMMeterButton* mMeter = nullptr;
    QLMMeteringCallbackStruct mMeteringCallback{};

    std::vector<float> mDrawnValues;
    std::vector<float> mTargetValues;
    std::vector<uint8_t> mChanges;
    bool mInterpolating = false;
    float mInterpProgress = 0;
    float mTimeConstant = 0; ///< The share of the way to the target that is left after a frame.

    int64_t mFocusedPid = -1;
    uint32_t mVizMode = 0;
    bool mHasPaths = false;
    std::vector<std::unique_ptr<ui::ShapeLayer>> mDashedLines;
    ui::Path mScratchPath;

    sys::Token mThemeObservation;
    ui::DisplayLink mDisplayLink;
};

} // namespace qlm
