/*
 * Keeps a text and turns it into centred shapes whenever they are asked for; an equal text is
 * ignored without contentChanged.
 */
#include "platform/ui/TextLayer.h"

#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

TextLayer::TextLayer(Text text) : mText(std::move(text)) {}

void TextLayer::setText(Text text) {
    if (text == mText)
        return;
    mText = std::move(text);
    contentChanged();
}

std::vector<Shape> TextLayer::shapes(const LayerState& shown) const {
    return textShapes(mText, shown.bounds, Alignment::kCenter);
}

} // namespace qlm::ui
