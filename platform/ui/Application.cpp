/*
 * Joins the run loop to Qt's event loop. Construction picks a Qt platform that can start, then
 * sets up a single-shot timer; each time it fires, the due calls run and it is set again for the
 * next one. When a call is scheduled ahead of the others, the wake handler queues a fresh look at
 * the schedule on the timer's thread.
 */
#include "platform/ui/Application.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTimer>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "platform/system/Assert.h"
#include "platform/system/RunLoop.h"
#include "platform/ui/detail/Toolkit.h"

namespace qlm::ui {
namespace {

constexpr double kLongestSleep = 3600;
constexpr double kMillisecondsPerSecond = 1000;

using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A variable left over in the environment is not enough: the socket must exist and Qt must have a
// plugin for it.
bool hasWayland() {
    const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !socket.isEmpty() && QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).exists(socket) &&
           !platforms.entryList({"*wayland*"}).isEmpty();
}

/// Qt aborts the process if its platform does not start, so find one that will.
std::string choosePlatform(bool hasX) {
    const QString wanted = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool wantsWayland = wanted.startsWith("wayland");
    // Another platform named by the user, such as offscreen, is passed on without a check.
    if (!wanted.isEmpty() && !wantsWayland && !wanted.startsWith("xcb"))
        return wanted.toStdString();
    // X wins when both are there and nothing was asked for; a wish for either falls back to the
    // other.
    if ((wantsWayland || !hasX) && hasWayland())
        return "wayland";
    if (hasX)
        return "xcb";
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    throw std::runtime_error(display.empty() ? "no display to open a window on: DISPLAY is not set"
                                             : "cannot connect to the display " + display);
}

} // namespace

/// Qt's event loop, with one timer that sleeps until the run loop's next call.
struct Application::Connection {
    Connection(const std::string& name, std::string platform) : toolkit(name, std::move(platform)) {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this] { serve(); });
        // Runs under the schedule's lock, so it may only queue the look; looking at once would
        // lock the same mutex again.
        sys::runloop::setWakeHandler([this] {
            if (!isServing)
                enqueue([this] { sleepUntilNextCall(); });
        });
        sleepUntilNextCall();
    }

    // The handler captures this object, so it has to go before the timer does.
    ~Connection() { sys::runloop::setWakeHandler({}); }

    template <typename Call>
    void enqueue(Call call) {
        QMetaObject::invokeMethod(&timer, call, Qt::QueuedConnection);
    }

    /// The second pass draws what the first has changed, without another trip round Qt's loop.
    void serve() {
        isServing = true;
        sys::runloop::runDueCalls();
        sys::runloop::runDueCalls();
        // Cleared before the look at the schedule: a call added by another thread is then either
        // seen there or queues a wake of its own.
        isServing = false;
        sleepUntilNextCall();
    }

    void sleepUntilNextCall() {
        // Rounded up, so that the timer does not fire just before the call is due: 0.0102 seconds
        // become 11 ms. A sleep cut short by the cap ends in a pass without calls and starts over.
        if (const std::optional<double> seconds = sys::runloop::timeToNextCall())
            timer.start(
                static_cast<int>(std::ceil(std::min(*seconds, kLongestSleep) * kMillisecondsPerSecond)));
        else
            timer.stop();
    }

    Toolkit toolkit;
    QTimer timer;
    std::atomic<bool> isServing = false;
};

Application::Application(const std::string& name) {
    QLM_ASSERT(!QCoreApplication::instance());
    // Held until Qt has connected too: an X server resets when its last client leaves.
    const XConnection probe(xcb_connect(nullptr, nullptr), xcb_disconnect);
    mConnection =
        std::make_unique<Connection>(name, choosePlatform(xcb_connection_has_error(probe.get()) == 0));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

void Application::run() {
    QApplication::exec();
}

void Application::quit() {
    // Queued, because an exit before the event loop has started would have no effect.
    mConnection->enqueue([] { QCoreApplication::exit(); });
}

} // namespace qlm::ui
