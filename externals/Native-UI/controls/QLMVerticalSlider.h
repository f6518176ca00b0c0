#pragma once

#include <optional>
#include <string>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "externals/Native-UI/controls/QLMSliderTrack.h"
#include "externals/Native-UI/controls/QLMTransientBufferDisplay.h"
#include "platform/system/Token.h"
#include "platform/ui/TextLayer.h"

namespace qlm {

/// The control of a continuous parameter, vertical or horizontal as the parameter says: a track, and
/// a handle that carries the value's text in a coloured pill.
///
/// A position is a coordinate along the axis, in points. A percentage runs from 0 at the minimum,
/// at the bottom or left, to 1 at the maximum.
class QLMVerticalSlider : public QLMFloatControl, public QLMTransientBufferDisplay {
public:
    QLMVerticalSlider(const ui::Rect& frame, const QLMParameter& parameter);

    /// A value in white, followed by its unit as a glyph where the icon font has one.
    /// `fontSize` is for a value that is itself a glyph; digits are always 16 points.
    [[nodiscard]] static ui::Text formattedReadoutStringForValue(const std::string& value,
                                                                 const std::string& suffix, double fontSize);

    /// The positions of the minimum and the maximum.
    [[nodiscard]] double lowest() const { return mLowest; }
    [[nodiscard]] double highest() const { return mHighest; }
    /// From the minimum to the maximum, and as thick as a cue symbol.
    [[nodiscard]] ui::Rect trackRail() const;
    [[nodiscard]] double percentageFromPositionValue(double position) const;
    [[nodiscard]] double positionValueFromPercentage(double percentage) const;
    /// Rounded to a whole point.
    [[nodiscard]] double positionValueFromFloatValue(float value) const;
    /// Where the handle is, or is on its way to.
    [[nodiscard]] double handleValue() const { return relevantFromPoint(mReadoutBulb.position()); }
    [[nodiscard]] const std::vector<QLMSliderTrack::CueRect>& cueRects() const { return mTrack.cueRects(); }

    [[nodiscard]] ui::Layer& background() { return mBackground; }
    [[nodiscard]] ui::Layer& scalarIndicator() { return mScalarIndicator; }
    [[nodiscard]] ui::Layer& readoutBulb() { return mReadoutBulb; }
    [[nodiscard]] ui::Layer& readoutBg() { return mReadoutBg; }
    [[nodiscard]] ui::TextLayer& readout() { return mReadout; }

    /// The handle glides there, unless it is being dragged.
    void setFloatValue(float value) override;
    void setHighlit(bool highlit) override;
    void setPreventInteraction(bool prevent) override;
    void resetToInitialValue() override;
    void handleMetaAction(QLMMetaAction action, const QLMEvent* event) override;
    void updateScalarIndicatorWithValue(float value, float offset, bool animate, bool clipping) override;

    void displayTransientBufferValue(const ui::Text& text) override;
    void discardTransientBufferValue() override;
    [[nodiscard]] double transientStringPreferredFontSize() const override;

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseUpWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

    /// The parameter's colour, or grey while the slider is disabled.
    [[nodiscard]] ui::Color stateColor() const;

private:
    // Layers and geometry: QLMVerticalSlider.cpp
    [[nodiscard]] ui::Rect trackContainingRect() const;
    void buildHandle();
    void calculateSliderPixelExtents(ui::Size handle);
    void sizeReadoutToFitWidestValue();
    void buildTrack();
    [[nodiscard]] double relevantFromPoint(ui::Point point) const;
    void moveToValue(double position, bool animate);
    [[nodiscard]] ui::Text attributedStringForDisplayValue(float value) const;
    void setDisplayValue(float value);

    // From the mouse to values: QLMVerticalSliderInput.cpp
    [[nodiscard]] double idealHandleValue() const;
    [[nodiscard]] float floatValueFromPercentage(double percentage, QLMGranularityType granularity) const;
    [[nodiscard]] float floatValueFromPositionValue(double position, QLMGranularityType granularity) const;
    [[nodiscard]] bool isOnPill(const QLMEvent& event) const;
    [[nodiscard]] std::optional<float> cueValueAt(ui::Point point) const;
    void anchorFineDrag();
    void dragFinely(double position);
    void moveToExactFloatValue(float value, bool animate);
    void reportValueFromInteraction(float value);
    void showValueOnceAtRest();
    void showValue();

    QLMSliderTrack mTrack;
    ui::Layer mBackground;
    ui::Layer mScalarIndicator;
    /// The handle: it moves, and carries the focus ring, the pill and the text.
    ui::Layer mReadoutBulb;
    ui::Layer mReadoutBg;
    ui::TextLayer mReadout;

    double mLowest = 0;
    double mHighest = 0;
    /// The handle has been placed, so from now on it glides.
    bool mSetOnce = false;
    /// The value whose text the readout has.
    std::optional<float> mMemoizedDisplayValue;

    /// The button is down, and not on a cue.
    bool mWriteLocked = false;
    bool mDragging = false;
    /// From the handle to where it was grabbed.
    double mClickOffset = 0;
    /// In a fine drag: the percentage under the mouse, and the one reached, before rounding.
    double mPercentageWas = 0;
    double mNaivePercentageWas = 0;
    /// From where a range slider was pressed to this slider's handle.
    double mSimDiff = 0;

    sys::Token mLatentRetry;
    sys::Token mThemeObservation;
};

} // namespace qlm
