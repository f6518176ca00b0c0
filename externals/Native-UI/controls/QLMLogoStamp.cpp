/*
 * Draws an image over the whole of its bounds and answers a menu request with two items made
 * afresh from the metadata, which must therefore outlive the stamp or be replaced before it goes.
 */
#include "externals/Native-UI/controls/QLMLogoStamp.h"

#include "externals/Native-UI/model/QLMMetadata.h"

namespace qlm {

QLMLogoStamp::QLMLogoStamp(const ui::Rect& frame, ui::Image logo) : View(frame), mLogo(std::move(logo)) {}

ui::Menu QLMLogoStamp::menuForMetadata(const QLMMetadata* metadata) {
    const std::string name = metadata ? metadata->pluginLongName : "";
    const std::string version = metadata ? metadata->version : "";
    return {"About", {{.title = name}, {.title = "Version " + version}}};
}

void QLMLogoStamp::draw(ui::Context& context) {
    context.drawImage(mLogo, bounds());
}

std::optional<ui::Menu> QLMLogoStamp::menuForEvent(const ui::MouseEvent&) {
    return menuForMetadata(mMetadata);
}

} // namespace qlm
