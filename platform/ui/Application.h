#pragma once

#include <memory>
#include <string>

namespace qlm::ui {

/// The process's connection to the desktop. A program that shows windows makes it on the main
/// thread before any view or font; without one, everything still works, off screen.
class Application {
public:
    /// Throws `std::runtime_error`, with a message for the user, if there is no display.
    explicit Application(const std::string& name);
    ~Application();

    /// Serves window events and the run loop until `quit`.
    void run();
    /// From any thread, also before `run`, but not from a signal handler.
    void quit();

private:
    struct Connection;
    std::unique_ptr<Connection> mConnection;
};

} // namespace qlm::ui
