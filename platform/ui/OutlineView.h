#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace qlm::ui {

/// A scrolling list of sections that open and close, each with its items. All start open.
/// One row can be selected, by a click or with the arrow keys.
class OutlineView : public View {
public:
    struct Section {
        std::string title;
        std::vector<std::string> items;
    };
    struct Row {
        size_t section = 0;
        /// Nothing for the section's title.
        std::optional<size_t> item;

        bool operator==(const Row&) const = default;
    };

    OutlineView(const Rect& frame, std::vector<Section> sections, Color background);

    /// Called once for every click on a row, selected already or not, and for every move by key.
    void setAction(std::function<void(const Row&)> action) { mAction = std::move(action); }

    [[nodiscard]] const std::vector<Section>& sections() const { return mSections; }
    /// Where the row lies in this view at present; empty inside a closed section.
    [[nodiscard]] Rect rowRect(const Row& row) const;
    void scrollToRow(const Row& row);

    void draw(Context& context) override;
    void mouseDown(const MouseEvent& event) override;
    void mouseDragged(const MouseEvent& event) override;
    void mouseUp(const MouseEvent& event) override;
    void scrollWheel(const ScrollEvent& event) override;
    bool keyDown(const KeyEvent& event) override;
    [[nodiscard]] bool acceptsFirstResponder() const override { return true; }

private:
    void listRows();
    void setOpen(size_t section, bool open);
    void select(Row row);
    void scrollTo(double offset);
    void drawRow(Context& context, const Row& row, const Rect& rect) const;
    [[nodiscard]] Rect rectAtIndex(size_t index) const;
    [[nodiscard]] double listHeight() const;
    [[nodiscard]] double scrollRange() const;
    [[nodiscard]] Rect knobRect() const;

    std::vector<Section> mSections;
    std::vector<bool> mOpen;
    std::vector<Row> mRows;
    std::optional<Row> mSelected;
    std::function<void(const Row&)> mAction;
    /// Points of the list that lie above the view.
    double mScroll = 0;
    /// While the scroller is dragged: how far below the top of its knob it is held.
    std::optional<double> mKnobGrip;
};

} // namespace qlm::ui
