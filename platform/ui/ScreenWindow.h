#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace qlm::ui {

/// A window of fixed size on the desktop, at the screen's scale. It must not outlive the application.
class ScreenWindow final : public Window {
public:
    ScreenWindow(Application& application, const std::string& title, Size size);
    ~ScreenWindow() override;

    void show();
    /// Called when the user closes the window.
    void setCloseHandler(std::function<void()> handler) { mCloseHandler = std::move(handler); }

    void makeKey() override;

private:
    class Widget;

    void pictureDidChange() override;
    void cursorDidChange() override;
    void menuDidOpen(Point topLeft) override;
    void menuDidClose() override;

    std::function<void()> mCloseHandler;
    std::unique_ptr<Widget> mWidget;
};

} // namespace qlm::ui
