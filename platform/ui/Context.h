#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Paint.h"
#include "platform/ui/Path.h"
#include "platform/ui/Text.h"

namespace qlm::ui {

/// Draws, antialiased and source-over, into the picture of a view or layer, in its coordinates and
/// clipped to its bounds. It keeps no drawing state: every call says what it draws with.
class Context {
public:
    /// A clear picture of `bounds`.
    Context(const Rect& bounds, double pixelsPerPoint);
    ~Context();

    [[nodiscard]] const Rect& bounds() const { return mBounds; }

    void fillRect(const Rect& rect, const Paint& paint);
    void fillPath(const Path& path, const Paint& paint);
    void strokePath(const Path& path, const Stroke& stroke);
    /// Makes the area transparent again.
    void clearRect(const Rect& rect);

    /// The whole image, scaled to fill `rect`.
    void drawImage(const Image& image, const Rect& rect, double opacity = 1);
    /// The line hangs from the top of `rect` and is not clipped to it.
    void drawText(const Text& text, const Rect& rect, Alignment alignment = Alignment::kCenter);

    /// Whatever `draw` draws casts a shadow straight down that fades out over `blur` points.
    void drawWithShadow(Color color, double blur, const std::function<void(Context&)>& draw);

    /// Hands over what has been drawn; an empty image if that is nothing.
    [[nodiscard]] Image finish();

private:
    struct Canvas;
    Canvas& canvas();

    Rect mBounds;
    double mPixelsPerPoint;
    std::unique_ptr<Canvas> mCanvas;
};

} // namespace qlm::ui
