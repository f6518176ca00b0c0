#pragma once

#include "externals/Native-UI/controls/QLMSymbolButton.h"

namespace qlm {

/// The button that shows a meter's reading: digits in the text font, in a faint box.
class QLMMeterButton : public QLMSymbolButton {
public:
    QLMMeterButton(const ui::Rect& frame, const std::string& glyph, double size, ui::Color color);
};

} // namespace qlm
