/*
 * Shows sections of items as a scrolling list that folds, and answers the mouse, the wheel and the
 * arrow keys. `mRows` holds the titles and the items of open sections from top to bottom; drawing,
 * hit testing and key steps work from it, so `listRows` must run whenever `mOpen` changes. Places
 * are not stored but follow from a row's index and `mScroll`. `scrollTo` keeps that offset in
 * range and asks for the redraw.
 */
#include "platform/ui/OutlineView.h"

#include <algorithm>
#include <cmath>

namespace qlm::ui {
namespace {

constexpr double kRowHeight = 20;
/// Above the first row and below the last.
constexpr double kMargin = 4;
constexpr double kDisclosureWidth = 22;
constexpr double kItemIndent = 34;
constexpr double kFontSize = 13;
/// A line box has more room below its text than above; this centres the text in a row.
constexpr double kTextDrop = 2;

constexpr double kScrollerWidth = 13;
constexpr double kKnobInset = 3;
constexpr double kShortestKnob = 28;

constexpr Color kTextColor = Color::gray(0.12);
constexpr Color kSelectionColor = Color::rgb(0x2F6BD0);
constexpr Color kDisclosureColor = Color::gray(0.45);
constexpr Color kKnobColor = Color::black(0.3);

Path disclosureTriangle(Point center, bool isOpen) {
    // The corners describe a triangle pointing right. When open, each is turned a quarter
    // clockwise: the tip (4, 0) becomes (0, -4), which is below the centre.
    const auto corner = [&](double along, double across) {
        return center + (isOpen ? Point{across, -along} : Point{along, across});
    };
    return Path::line(corner(-3, -4), corner(-3, 4)).lineTo(corner(4, 0)).close();
}

} // namespace

// `mOpen` takes its size from the member, as the parameter has been moved from, so `mSections`
// must be declared before it. Both must be set before `listRows` reads them.
OutlineView::OutlineView(const Rect& frame, std::vector<Section> sections, Color background)
    : View(frame), mSections(std::move(sections)), mOpen(mSections.size(), true) {
    layer().setBackground(background);
    listRows();
}

Rect OutlineView::rowRect(const Row& row) const {
    const auto found = std::ranges::find(mRows, row);
    return found == mRows.end() ? Rect{} : rectAtIndex(found - mRows.begin());
}

void OutlineView::scrollToRow(const Row& row) {
    const Rect rect = rowRect(row);
    if (rect.isEmpty())
        return;
    // Rows move up as `mScroll` grows, so a row hidden below adds to it and one hidden above takes
    // away. A row with its lower edge at -10 needs 4 + 10 = 14 more; one in full view needs
    // nothing.
    const double hiddenBelow = std::max(0.0, kMargin - rect.minY());
    const double hiddenAbove = std::max(0.0, rect.maxY() + kMargin - bounds().height);
    scrollTo(mScroll + hiddenBelow - hiddenAbove);
}

void OutlineView::draw(Context& context) {
    for (size_t i = 0; i < mRows.size(); ++i)
        if (const Rect rect = rectAtIndex(i); rect.maxY() > 0 && rect.minY() < bounds().height)
            drawRow(context, mRows[i], rect);
    if (scrollRange() > 0) {
        const Rect knob = knobRect().inset(kKnobInset, kKnobInset);
        context.fillPath(Path::roundedRect(knob, knob.width / 2), kKnobColor);
    }
}

void OutlineView::drawRow(Context& context, const Row& row, const Rect& rect) const {
    const bool isSelected = row == mSelected;
    if (isSelected)
        context.fillRect(rect, kSelectionColor);

    const Section& section = mSections[row.section];
    const Color color = isSelected ? Color::white() : kTextColor;
    Rect label = rect;
    const Rect indent = label.cut(Edge::kLeft, row.item ? kItemIndent : kDisclosureWidth);
    if (!row.item)
        context.fillPath(disclosureTriangle(indent.center(), mOpen[row.section]),
                         isSelected ? color : kDisclosureColor);
    // `Font::named` knows this bold name; for an unknown one the optional would be empty and must
    // not be dereferenced.
    const Text text = row.item ? Text(section.items[*row.item], Font::system(kFontSize), color)
                               : Text(section.title, *Font::named("HelveticaNeue-Bold", kFontSize), color);
    context.drawText(text, label.offset(0, -kTextDrop), Alignment::kLeft);
}

void OutlineView::mouseDown(const MouseEvent& event) {
    const Point point = convertFromWindow(event.locationInWindow);
    // Rows span the full width, so the scroller has to be tested before them.
    if (scrollRange() > 0 && point.x >= bounds().width - kScrollerWidth) {
        const Rect knob = knobRect();
        // The grip is the distance from the pointer up to the knob's top. A press beside the knob
        // takes half its height, which centres the knob on the pointer as far as the track allows.
        mKnobGrip = knob.contains(point) ? knob.maxY() - point.y : knob.height / 2;
        return mouseDragged(event);
    }
    for (size_t i = 0; i < mRows.size(); ++i) {
        if (!rectAtIndex(i).contains(point))
            continue;
        const Row row = mRows[i];
        if (!row.item && point.x < kDisclosureWidth)
            return setOpen(row.section, !mOpen[row.section]);
        return select(row);
    }
}

void OutlineView::mouseDragged(const MouseEvent& event) {
    const double travel = bounds().height - knobRect().height;
    // Without a grip the press did not start in the scroller. The travel is 0 when the knob fills
    // the track, and is divided by below.
    if (!mKnobGrip || travel <= 0)
        return;
    const double knobTop = convertFromWindow(event.locationInWindow).y + *mKnobGrip;
    // In a view 200 high with a knob of 50, the travel is 150, and a knob top at 125 gives 75 /
    // 150, half the range.
    scrollTo((bounds().height - knobTop) / travel * scrollRange());
}

void OutlineView::mouseUp(const MouseEvent& /*event*/) {
    mKnobGrip.reset();
}

void OutlineView::scrollWheel(const ScrollEvent& event) {
    // A positive delta goes towards the top, where `mScroll` is 0, hence the minus. Three lines of
    // a wheel make 60 points.
    scrollTo(mScroll - event.deltaY * (event.isPrecise ? 1 : kRowHeight));
}

bool OutlineView::keyDown(const KeyEvent& event) {
    if (!event.isArrow() || mRows.empty())
        return View::keyDown(event);
    const auto selected = mSelected ? std::ranges::find(mRows, *mSelected) : mRows.end();
    // A selected item whose section has been closed is not in `mRows` and counts as no selection:
    // Up then starts from the last row, the other arrows from the first.
    if (selected == mRows.end())
        select(event.key == Key::kUp ? mRows.back() : mRows.front());
    else if (event.key == Key::kUp && selected != mRows.begin())
        select(selected[-1]);
    else if (event.key == Key::kDown && selected + 1 != mRows.end())
        select(selected[1]);
    else if ((event.key == Key::kLeft || event.key == Key::kRight) && !selected->item)
        setOpen(selected->section, event.key == Key::kRight);
    // Arrows are used up even when they change nothing, such as Up on the first row.
    return true;
}

void OutlineView::listRows() {
    mRows.clear();
    for (size_t section = 0; section < mSections.size(); ++section) {
        mRows.push_back({section, std::nullopt});
        for (size_t item = 0; mOpen[section] && item < mSections[section].items.size(); ++item)
            mRows.push_back({section, item});
    }
}

void OutlineView::setOpen(size_t section, bool open) {
    mOpen[section] = open;
    listRows();
    // A shorter list may leave the old offset beyond its end. Clamping must follow `listRows`, as
    // the range depends on the number of rows.
    scrollTo(mScroll);
}

void OutlineView::select(Row row) {
    mSelected = row;
    scrollToRow(row);
    // The copy stays alive if the action replaces `mAction` or destroys the view, so nothing may
    // follow the call.
    if (const auto action = mAction)
        action(row);
}

void OutlineView::scrollTo(double offset) {
    mScroll = std::clamp(offset, 0.0, scrollRange());
    setNeedsDisplay();
}

Rect OutlineView::rectAtIndex(size_t index) const {
    // In a view 100 high at offset 0, row 0 spans 76 to 96 and row 1 spans 56 to 76. Rounding
    // happens only here; `mScroll` keeps its fraction, so small precise deltas add up.
    const double top =
        bounds().height - kMargin + std::round(mScroll) - static_cast<double>(index) * kRowHeight;
    return {0, top - kRowHeight, bounds().width, kRowHeight};
}

double OutlineView::listHeight() const {
    return static_cast<double>(mRows.size()) * kRowHeight + 2 * kMargin;
}

double OutlineView::scrollRange() const {
    return std::max(0.0, listHeight() - bounds().height);
}

Rect OutlineView::knobRect() const {
    const Rect track = bounds().slice(Edge::kRight, kScrollerWidth);
    // The knob is to the track as the view is to the list: 200 of 800 gives 200 * 200 / 800 = 50.
    // The margins keep `listHeight` above 0 even without rows, and `slice` holds the knob within
    // the track.
    const Rect knob =
        track.slice(Edge::kTop, std::max(kShortestKnob, track.height * track.height / listHeight()));
    // The offset is 0 at the top and, for that knob, 50 - 200 = -150 at the end of the range.
    return scrollRange() > 0 ? knob.offset(0, (knob.height - track.height) * mScroll / scrollRange()) : knob;
}

} // namespace qlm::ui
