#pragma once

#include "platform/ui/View.h"

namespace qlm {

struct QLMMetadata;

/// The product's logo, stretched to the bounds. A secondary click shows the name and version.
class QLMLogoStamp : public ui::View {
public:
    QLMLogoStamp(const ui::Rect& frame, ui::Image logo);

    /// Two items that only inform; without metadata they are blank.
    [[nodiscard]] static ui::Menu menuForMetadata(const QLMMetadata* metadata);

    /// Not owned.
    void setMetadata(const QLMMetadata* metadata) { mMetadata = metadata; }

    void draw(ui::Context& context) override;
    std::optional<ui::Menu> menuForEvent(const ui::MouseEvent& event) override;

private:
    ui::Image mLogo;
    const QLMMetadata* mMetadata = nullptr;
};

} // namespace qlm
