#pragma once

#include <string>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "platform/ui/TextLayer.h"

namespace qlm {

/// A word, number or glyph in a pill, between two small triangles (the crementers) if the parameter asks
/// for them. A press steps to the next value and the arrow keys step either way, wrapping at the ends.
/// It is also the base of every other control that shows its value as text in a pill.
class QLMCycleControl : public QLMFloatControl {
public:
    using QLMFloatControl::QLMFloatControl;

    /// The key under which every pulse is added, so that a new one replaces the last.
    static constexpr const char* kPulseKey = "pulse";
    /// Swells a layer and lets it shrink back.
    [[nodiscard]] static ui::Animation standardPulse();
    /// Flashes a crementer to full opacity and back.
    [[nodiscard]] static ui::Animation standardColorPulse();
    /// A glyph of the icon font, opaque whatever the alpha of `color`.
    [[nodiscard]] static ui::Text attributedStringForTriangle(const std::string& symbol, ui::Color color,
                                                              double size);

    void setFloatValue(float value) override;
    void setDimmed(bool dimmed) override;
    void setPreventInteraction(bool prevent) override;
    void setHighlit(bool highlit) override;
    [[nodiscard]] bool canHighlight() const { return mCanHighlight; }
    void setCanHighlight(bool can) { mCanHighlight = can; }
    /// An inaccurate value, such as the name of a preset that has been edited, is set in italics.
    [[nodiscard]] bool inaccurate() const { return mInaccurate; }
    void setInaccurate(bool inaccurate);

    bool incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) override;
    void pulse(bool forward) override;
    /// The size that holds the text of any value, without the pill.
    [[nodiscard]] ui::Size intrinsicContentSize() const override;

    /// The pill.
    [[nodiscard]] const ui::Layer& bg() const { return mBg; }
    [[nodiscard]] const ui::TextLayer& value() const { return mValue; }
    /// The crementers, which are in no tree unless the control includes them.
    [[nodiscard]] const ui::TextLayer& inc() const { return mInc; }
    [[nodiscard]] const ui::TextLayer& dec() const { return mDec; }

protected:
    /// Points at either end that the text leaves to the crementers.
    static constexpr double kCrementerRoom = 22;

    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

    [[nodiscard]] virtual bool includeCrementers() const { return parameter().includeCrementers; }
    /// Whether the arrow keys cycle. If not, they step and stop at the ends.
    [[nodiscard]] virtual bool cycleArrows() const { return true; }
    /// Whether a click cycles. It does so on the press.
    [[nodiscard]] virtual bool incrementOnMouseUp() const { return true; }
    [[nodiscard]] static constexpr double defaultTextFontSize() { return 13; }
    [[nodiscard]] virtual double defaultIconFontSize() const { return 20; }
    [[nodiscard]] virtual ui::Color colorForFloatValue(float value) const;
    [[nodiscard]] virtual ui::Paint backgroundColorForFloatValue(float value) const;
    [[nodiscard]] virtual ui::Text attributedStringForFloatValue(float value) const;
    [[nodiscard]] virtual ui::Text attributedStringForStringValue(const std::string& string,
                                                                  ui::Color color) const;
    [[nodiscard]] virtual ui::Rect rectAvailableForTextDisplay() const;
    /// Shows the text, and fits the pill, the focus ring and the crementers to it.
    virtual void typesetAttributedStringValue(const ui::Text& text, const ui::Paint& fill);
    virtual void willUpdateHighlightWithFrame(const ui::Rect& frame, double rounding, bool inset);

    /// Whether the style paints the pill in the parameter's colour, so that what stands on it has to be
    /// white.
    [[nodiscard]] bool hasColoredPill() const;
    /// One step as the user's own change: sets it, reports it and pulses.
    void cycleValueForward(bool forward);

    ui::Layer mBg;
    ui::TextLayer mValue;
    ui::TextLayer mInc;
    ui::TextLayer mDec;
    /// The width of the pill for every value; 0 if it follows each value's text.
    double mMaxWidth = 0;

private:
    void buildPill(double textHeight);
    void buildCrementers();
    [[nodiscard]] double widestPill() const;
    [[nodiscard]] ui::Text potentiallyShrunkenVersionOfString(ui::Text text) const;
    [[nodiscard]] ui::Text styledForState(ui::Text text) const;
    void refreshAppearance();
    void fitPill(double textWidth);
    void colorPill(const ui::Paint& fill);
    void placeCrementers();

    bool mCanHighlight = true;
    bool mInaccurate = false;
};

} // namespace qlm
