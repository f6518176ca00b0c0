#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What the user's desktop does for a window. Off screen the clipboard is the process's own, and
// nothing is opened.

namespace qlm::ui {

/// Nothing if the clipboard holds no text.
[[nodiscard]] std::optional<std::string> clipboardText();
void setClipboardText(const std::string& text);
void clearClipboard();

/// Opens an http or https link in the user's browser; anything else is ignored.
void openURL(const std::string& url);
/// Opens a file in its default application; a missing file opens nothing.
void openFile(const std::filesystem::path& file);

/// Sends links, and files as "file://" links, to `opener` in place of the desktop. Null ends that.
void setLinkOpener(std::function<void(const std::string& url)> opener);

} // namespace qlm::ui
