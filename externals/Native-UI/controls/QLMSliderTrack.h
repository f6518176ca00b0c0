#pragma once

#include <string>
#include <vector>

#include "platform/ui/Context.h"

namespace qlm {

class QLMVerticalSlider;

/// What lies under a slider's handle: the rail, the cue symbols and the tick marks, laid out once.
class QLMSliderTrack {
public:
    /// An area in which a press selects a value.
    struct CueRect {
        ui::Rect rect;
        float value = 0;
        /// The symbol has no value of its own and stands for its place among the symbols.
        bool indexed = false;
    };

    QLMSliderTrack() = default;
    explicit QLMSliderTrack(const QLMVerticalSlider& slider);

    /// The cue symbols, then the major ticks, then the minor ones.
    [[nodiscard]] const std::vector<CueRect>& cueRects() const { return mCueRects; }
    /// Where along the slider, from 0 to 1, symbol `index` of `count` stands when it has no value.
    [[nodiscard]] static float percentageOfIndex(size_t index, size_t count);

    /// In the current theme's symbol colour.
    void draw(ui::Context& context) const;

private:
    enum class TickType { kMajor, kMinor, kDisplay };
    struct Line {
        ui::Point from;
        ui::Point to;
    };
    struct Symbol {
        std::string text;
        ui::Rect box;
    };

    void layOutRail(const ui::Rect& rail, bool horizontal);
    void layOutCueSymbols(const QLMVerticalSlider& slider);
    void layOutTickmarks(const QLMVerticalSlider& slider, const std::vector<float>& values, TickType type);

    std::vector<Line> mRail;
    std::vector<Symbol> mSymbols;
    std::vector<Line> mTicks;
    std::vector<Line> mDisplayTicks;
    std::vector<CueRect> mCueRects;
};

} // namespace qlm
