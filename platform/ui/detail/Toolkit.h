#pragma once

#include <QApplication>

#include <array>
#include <string>

namespace qlm::ui {

/// Qt, started on one of its platforms.
class Toolkit {
public:
    Toolkit(std::string programName, std::string platform);
    ~Toolkit();

private:
    // Qt keeps pointers to its arguments.
    std::array<std::string, 3> mArguments;
    std::array<char*, 4> mArgumentPointers;
    int mArgumentCount = 3;
    QtMessageHandler mFormerHandler;
    QApplication mApplication;
};

/// Fonts and the clipboard need Qt. If no `Application` has started it, it starts off screen and
/// stays for the life of the process.
void requireToolkit();

[[nodiscard]] bool isOffScreen();

} // namespace qlm::ui
