#pragma once

#include "host/Editor.h"
#include "platform/aax/AAX_IViewContainer.h"
#include "platform/ui/ScreenWindow.h"

#include <optional>

namespace qlm::host {

/// An instance's view on the desktop, with nothing round it. Closing the window quits the application.
class PlugInWindow final : private AAX_IViewContainer {
public:
    /// Both arguments outlive the window. Throws Error if the plug-in has no view to show.
    PlugInWindow(ui::Application& application, Instance& instance);

private:
    void AttachView(ui::View& view) override;
    void DetachView() override { mWindow.reset(); }
    /// This host has no use of its own for a click with modifiers.
    AAX_Result HandleParameterMouseDown(AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }

    ui::Application& mApplication;
    std::string mTitle;
    std::optional<ui::ScreenWindow> mWindow;
    Editor mEditor;
};

} // namespace qlm::host
