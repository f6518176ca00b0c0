#pragma once

#include "platform/ui/Layer.h"
#include "platform/ui/Text.h"

namespace qlm::ui {

/// Shows a centred line of text hanging from the top of its bounds, not clipped to them.
/// A new text shows at once.
class TextLayer : public Layer {
public:
    TextLayer() = default;
    explicit TextLayer(Text text);

    [[nodiscard]] const Text& text() const { return mText; }
    void setText(Text text);

private:
    [[nodiscard]] std::vector<Shape> shapes(const LayerState& shown) const override;

    Text mText;
};

} // namespace qlm::ui
