#include "platform/ui/detail/Toolkit.h"

#include <QThreadPool>

#include <iostream>
#include <memory>

#include "platform/system/Log.h"

namespace qlm::ui {
namespace {

constexpr const char* kOffScreenPlatform = "offscreen";

/// Qt's remarks belong in the system log; only the reason for an abort is for the user.
void logMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
    else
        sys::log(message.toStdString());
}

} // namespace

Toolkit::Toolkit(std::string programName, std::string platform)
    : mArguments{std::move(programName), "-platform", std::move(platform)},
      mArgumentPointers{mArguments[0].data(), mArguments[1].data(), mArguments[2].data(), nullptr},
      mFormerHandler(qInstallMessageHandler(logMessage)),
      mApplication(mArgumentCount, mArgumentPointers.data()) {
    // Qt shares tall areas out among this pool. Ours are small: waking more threads costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

Toolkit::~Toolkit() {
    qInstallMessageHandler(mFormerHandler);
}

void requireToolkit() {
    if (QCoreApplication::instance())
        return;
    // Off screen there is no desktop whose look could be followed.
    QGuiApplication::setDesktopSettingsAware(false);
    // Qt cannot be shut down safely from a static destructor, so this one never is.
    [[maybe_unused]] static const Toolkit* const toolkit =
        std::make_unique<Toolkit>("qlm", kOffScreenPlatform).release();
}

bool isOffScreen() {
    return !QCoreApplication::instance() || QGuiApplication::platformName() == kOffScreenPlatform;
}

} // namespace qlm::ui
