#pragma once

#include "externals/Native-UI/model/QLMClump.h"
#include "externals/Native-UI/window/QLMParameterControl.h"
#include "externals/Native-UI/window/QLMWindowLayout.h"

#include <span>

namespace qlm {

void fillSegments(ui::Context& context, std::span<const QLMSegment> segments, ui::Color color);

/// One clump: a cell for each parameter that is not hidden, with the clump's labels and the lines between
/// cells.
class QLMClumpView : public ui::View {
public:
    /// The clump and the layout have to outlive the view.
    [[nodiscard]] static std::unique_ptr<QLMClumpView> create(const QLMClump& clump,
                                                              const QLMWindowLayout& layout);

    QLMClumpView(const ui::Rect& frame, const QLMClump& clump, const QLMWindowLayout& layout);

    [[nodiscard]] const QLMClump& clump() const { return mClump; }
    /// In the clump's order. A displaced cell is among them, but is left for the window to place.
    [[nodiscard]] const std::vector<std::unique_ptr<QLMParameterControl>>& parameterControls() const {
        return mCells;
    }

    /// Lays a bar across two cells, over a track that lies beneath them.
    void joinIntoRange(QLMParameterControl& low, QLMParameterControl& high,
                       QLMParameterControlDelegate* delegate);

    [[nodiscard]] bool dimmed() const { return mDimmed; }
    void setDimmed(bool dimmed, int priority);

    void draw(ui::Context& context) override;

protected:
    void addCells();
    [[nodiscard]] virtual ui::Rect frameForParameter(const QLMParameter& parameter) const;

private:
    void drawRangeLabels(ui::Context& context) const;

    const QLMClump& mClump;
    const QLMWindowLayout& mLayout;
    std::vector<std::unique_ptr<QLMParameterControl>> mCells;
    std::vector<std::unique_ptr<QLMParameterControl>> mRangeCells;
    bool mDimmed = false;
    sys::Token mThemeObservation;
};

} // namespace qlm
