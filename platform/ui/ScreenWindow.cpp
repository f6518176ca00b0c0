/*
 * Puts a window on the desktop through a Qt widget. Qt events enter at the widget's `event`, are
 * translated and passed to the window; the window answers through its `DidChange` and menu hooks,
 * which ask the widget to repaint, change cursor or open a menu. The widget keeps a plain pointer
 * back to the window, which is null once the window is being destroyed. Work that Qt's order of
 * events forbids doing at once is put off with `callAfter`.
 */
#include "platform/ui/ScreenWindow.h"

#include <QMenu>
#include <QToolTip>
#include <QWidget>

#include "platform/system/RunLoop.h"
#include "platform/ui/detail/Compositor.h"
#include "platform/ui/detail/Input.h"
#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

/// Shows the window's picture and feeds it input. A handler may destroy the window under it, so
/// the widget is only cut loose at that moment, and Qt deletes it once the event is over.
class ScreenWindow::Widget final : public QWidget {
public:
    Widget(ScreenWindow& window, const std::string& title) : mWindow(&window) {
        setWindowTitle(QString::fromStdString(title));
        setFixedSize(pixelsFor(window.size(), 1));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        // Right clicks then arrive as mouse events alone, and tracking reports moves with no
        // button held.
        setContextMenuPolicy(Qt::PreventContextMenu);
        setMouseTracking(true);
    }

    [[nodiscard]] bool isHandlingEvent() const { return mEventDepth > 0; }

    // From here on events reach only `QWidget`. The pointer is cleared first because hiding sends
    // events of its own.
    void cutLoose() {
        mWindow = nullptr;
        closeMenu();
        hide();
    }

    void openMenu(const Menu& menu, Point topLeft) {
        mChoice.reset();
        mMenu = std::make_unique<QMenu>(QString::fromStdString(menu.title), this);
        for (size_t i = 0; i < menu.items.size(); ++i) {
            const MenuItem& item = menu.items[i];
            // Qt reads a single ampersand in a menu title as the mark of a shortcut key; a doubled
            // one shows as itself.
            QAction* action = mMenu->addAction(QString::fromStdString(item.title).replace("&", "&&"));
            action->setEnabled(item.enabled && item.action);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            connect(action, &QAction::triggered, this, [this, i] { mChoice = i; });
        }
        // Qt hides a menu before it says what was chosen.
        connect(mMenu.get(), &QMenu::aboutToHide, this,
                [this] { mMenuClosing = sys::callAfter(0, [this] { mWindow->closeMenu(mChoice); }); });
        // The window measures y upwards and Qt downwards: in a window 600 high, y = 580 lies 20
        // below the top.
        mMenu->popup(mapToGlobal(QPointF(topLeft.x, height() - topLeft.y)).toPoint());
    }

    void closeMenu() {
        mMenu.reset();
        // A pending close would use the window pointer unchecked, so it must not run after
        // `cutLoose`. Cancelling after the reset also covers a hiding reported during it.
        mMenuClosing.cancel();
    }

private:
    bool event(QEvent* event) override {
        // A count and not a flag, since a handler can set off further events, such as those of
        // `hide`, that return before it does.
        ++mEventDepth;
        // The window may be gone when `deliver` returns. The widget is still alive then, so
        // passing the event on to `QWidget` works.
        const bool handled = (mWindow && deliver(*event)) || QWidget::event(event);
        --mEventDepth;
        return handled;
    }

    bool deliver(QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            deliverMouse(static_cast<const QMouseEvent&>(event));
            return true;
        case QEvent::Wheel:
            mWindow->sendScroll(fromQt(static_cast<const QWheelEvent&>(event), height()));
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            deliverKey(static_cast<QKeyEvent&>(event));
            return true;
        case QEvent::ToolTip:
            showToolTip(static_cast<const QHelpEvent&>(event));
            return true;
        case QEvent::ActivationChange:
            mWindow->setKey(isActiveWindow());
            return false;
        case QEvent::Close:
            // The handler is copied because it may destroy the window, and with it the stored
            // function, while it runs.
            if (const auto handler = mWindow->mCloseHandler)
                handler();
            return false;
        default:
            return false;
        }
    }

    void deliverMouse(const QMouseEvent& event) {
        const MouseEvent mouse = fromQt(event, height());
        if (event.type() == QEvent::MouseMove)
            return mWindow->sendMouseMoved(mouse);
        if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
            return;
        if (event.type() == QEvent::MouseButtonRelease)
            mWindow->sendMouseUp(mouse);
        else
            mWindow->sendMouseDown(mouse);
    }

    void deliverKey(QKeyEvent& event) {
        const std::optional<KeyEvent> key = fromQt(event);
        // No key means that a modifier was pressed or released. The release of any other key is
        // not passed on.
        if (!key)
            mWindow->sendFlagsChanged(fromQt(event.modifiers()));
        else if (event.type() == QEvent::KeyPress)
            event.setAccepted(mWindow->sendKeyDown(*key));
    }

    void showToolTip(const QHelpEvent& event) {
        const QString text = QString::fromStdString(mWindow->toolTipAt(fromQt(event.pos(), height())));
        QToolTip::showText(event.globalPos(), text, this);
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        if (!mWindow)
            return;
        // The first the widget hears of a screen with another scale is that it must paint.
        if (devicePixelRatio() != mWindow->scale())
            mRescaling = sys::callAfter(0, [this] {
                if (mWindow)
                    mWindow->setScale(devicePixelRatio());
            });
        const QImage& picture = mWindow->compositor().picture();
        QPainter painter(this);
        // The picture replaces the old pixels, alpha included; blending would let them show
        // through, as Qt does not erase an opaque widget first.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The window's own scale is used, even if the screen's differs: 800 pixels at scale 2 fill
        // 400 units.
        painter.drawImage(QRectF({}, QSizeF(picture.size()) / mWindow->scale()), picture);
    }

    ScreenWindow* mWindow;
    int mEventDepth = 0;
    std::unique_ptr<QMenu> mMenu;
    std::optional<size_t> mChoice;
    sys::Token mMenuClosing;
    sys::Token mRescaling;
};

ScreenWindow::ScreenWindow(Application& /*application*/, const std::string& title, Size size)
    : Window(size), mWidget(std::make_unique<Widget>(*this, title)) {
    setScale(mWidget->devicePixelRatio());
}

// If a handler further up the stack is destroying the window, the widget is released to Qt;
// otherwise it is deleted along with the members.
ScreenWindow::~ScreenWindow() {
    mWidget->cutLoose();
    if (mWidget->isHandlingEvent())
        mWidget.release()->deleteLater();
}

void ScreenWindow::show() {
    // Done first so that the picture is up to date when the widget first paints.
    displayIfNeeded();
    mWidget->show();
}

void ScreenWindow::makeKey() {
    mWidget->activateWindow();
}

void ScreenWindow::pictureDidChange() {
    const QTransform toWidget = QTransform::fromScale(1 / scale(), 1 / scale());
    // Boxes are in picture pixels and are rounded outwards: at scale 2, pixels 3 to 6 become 1.5
    // to 3, and 1 to 3 is repainted.
    for (const QRect& box : compositor().repaint())
        mWidget->update(toWidget.mapRect(QRectF(box)).toAlignedRect());
}

void ScreenWindow::cursorDidChange() {
    if (cursor() == Cursor::kArrow)
        mWidget->unsetCursor();
    else
        mWidget->setCursor(cursor() == Cursor::kResizeLeftRight ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void ScreenWindow::menuDidOpen(Point topLeft) {
    mWidget->openMenu(*openMenu(), topLeft);
}

void ScreenWindow::menuDidClose() {
    mWidget->closeMenu();
}

} // namespace qlm::ui
