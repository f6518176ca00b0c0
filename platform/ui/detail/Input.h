#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

#include "platform/ui/Event.h"

// Qt's input events in the layer's terms, for a window `height` points high.

namespace qlm::ui {

[[nodiscard]] Modifiers fromQt(Qt::KeyboardModifiers modifiers);
[[nodiscard]] Point fromQt(QPointF position, double height);
[[nodiscard]] MouseEvent fromQt(const QMouseEvent& event, double height);
[[nodiscard]] ScrollEvent fromQt(const QWheelEvent& event, double height);
/// Nothing for a modifier key.
[[nodiscard]] std::optional<KeyEvent> fromQt(const QKeyEvent& event);

} // namespace qlm::ui
