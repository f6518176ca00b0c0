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

void TextLayer::setAlignment(Alignment alignment) {
    if (std::exchange(mAlignment, alignment) != alignment)
        contentChanged();
}

std::vector<Shape> TextLayer::shapes(const LayerState& shown) const {
    return textShapes(mText, shown.bounds, mAlignment);
}

} // namespace qlm::ui
