/*
 * Reaches the clipboard and the desktop's opener through Qt. Links and files meet in open(), where
 * an opener that has been set comes first, even off screen; without one, the desktop gets the link
 * unless the process is off screen.
 */
#include "platform/ui/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "platform/ui/detail/Toolkit.h"

namespace qlm::ui {
namespace {

std::function<void(const std::string&)> gLinkOpener;

QClipboard& clipboard() {
    requireToolkit();
    return *QGuiApplication::clipboard();
}

/// Qt starts the desktop's opener with the encoded link as one argument; no shell sees it.
void open(const QUrl& url) {
    if (gLinkOpener)
        gLinkOpener(url.toEncoded().toStdString());
    else if (!isOffScreen())
        QDesktopServices::openUrl(url);
}

} // namespace

std::optional<std::string> clipboardText() {
    const QString text = clipboard().text();
    return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

void setClipboardText(const std::string& text) {
    clipboard().setText(QString::fromStdString(text));
}

void clearClipboard() {
    clipboard().clear();
}

void openURL(const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    // QUrl has already put the scheme in lower case, so HTTP passes as well.
    if (link.isValid() && (link.scheme() == "http" || link.scheme() == "https"))
        open(link);
}

void openFile(const std::filesystem::path& file) {
    // The error_code overload makes a failed look-up count as no file instead of throwing;
    // directories are turned away too.
    if (std::error_code error; std::filesystem::is_regular_file(file, error))
        open(QUrl::fromLocalFile(QFile::decodeName(std::filesystem::absolute(file, error).c_str())));
}

void setLinkOpener(std::function<void(const std::string&)> opener) {
    gLinkOpener = std::move(opener);
}

} // namespace qlm::ui
