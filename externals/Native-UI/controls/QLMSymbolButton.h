#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/TextLayer.h"
#include "platform/ui/View.h"

namespace qlm {

/// A push button that is one glyph of the icon font, with a round spotlight behind it while it is selected.
/// It acts on the press, and then passes the press on.
class QLMSymbolButton : public ui::View {
public:
    /// `size` is the glyph's, in points.
    QLMSymbolButton(const ui::Rect& frame, const std::string& glyph, double size, ui::Color color);

    void setAction(std::function<void()> action) { mAction = std::move(action); }
    /// Shows another glyph, in the button's own colour unless one is given.
    void resetGlyph(const std::string& glyph, std::optional<ui::Color> color = std::nullopt);

    /// A button that is not enabled is faint and swallows presses.
    [[nodiscard]] bool buttonEnabled() const { return mButtonEnabled; }
    void setButtonEnabled(bool enabled);
    [[nodiscard]] bool selected() const { return mSelected; }
    void setSelected(bool selected);
    /// Lights the spotlight for a moment.
    void flash();

    [[nodiscard]] const ui::TextLayer& glyph() const { return mGlyph; }
    [[nodiscard]] const ui::Layer& spotlight() const { return mSpotlight; }

    void mouseDown(const ui::MouseEvent& event) override;

protected:
    QLMSymbolButton(const ui::Rect& frame, const std::string& glyph, ui::Font font, ui::Color color);

    ui::Layer mSpotlight;

private:
    ui::TextLayer mGlyph;
    ui::Font mFont;
    ui::Color mColor;
    std::function<void()> mAction;
    bool mButtonEnabled = true;
    bool mSelected = false;
};

} // namespace qlm
