/*
 * Opens a window round the plug-in's view when the editor attaches it; mEditor is built last
 * because its constructor may already call AttachView, which fills mWindow.
 */
#include "host/cli/PlugInWindow.h"

namespace qlm::host {

PlugInWindow::PlugInWindow(ui::Application& application, Instance& instance)
    : mApplication(application), mTitle(instance.plugIn().identity.names.front()), mEditor(instance, *this) {
    if (mWindow)
        mWindow->show();
}

void PlugInWindow::AttachView(ui::View& view) {
    mWindow.emplace(mApplication, mTitle, view.frame().size());
    mWindow->setCloseHandler([this] { mApplication.quit(); });
    mWindow->contentView().addSubview(view);
}

} // namespace qlm::host
