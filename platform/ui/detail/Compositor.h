#pragma once

#include <QImage>

#include <functional>
#include <vector>

#include "platform/system/Token.h"
#include "platform/ui/detail/Animator.h"

class QPainter;

namespace qlm::ui {

/// Keeps the picture of a tree of layers. A frame visits only the branches that have changed and
/// notes which pixels they touch; only those are painted again. While nothing moves, nothing runs.
class Compositor {
public:
    /// `onDamage` is called after each frame that leaves something to repaint.
    Compositor(Layer& root, double scale, std::function<void()> onDamage);
    ~Compositor();

    [[nodiscard]] double scale() const { return mScale; }
    void setScale(double scale);

    void requestFrame();
    /// Brings every layer up to the present moment.
    void runFrame();
    void damage(QRect box);
    /// Paints what is damaged and returns where that was, in pixels.
    std::vector<QRect> repaint();

    [[nodiscard]] const QImage& picture() const { return mPicture; }
    [[nodiscard]] uint64_t repaintedPixels() const { return mRepaintedPixels; }

private:
    /// What a layer inherits from its superlayer in a frame.
    struct Place {
        Transform toPixels;
        QRect clip;
        bool moved;
    };
    /// A picture being painted, whose first pixel is the window's pixel `origin`.
    struct Target {
        QPainter& painter;
        QPoint origin;
    };

    // Frames
    void displayLayers();
    void collectUndisplayed(Layer& layer, bool aboveChanged, std::vector<Weak<Layer>>& found) const;
    Pace update(Layer& layer, const Place& place);
    void updateOwn(Layer& layer, const Place& place) const;

    // Painting
    static void updateLook(Layer& layer);
    static void updateShadow(Layer& layer, double scale);
    static void paintTree(const Layer& layer, const Target& target, QRect area);
    static void paintAsGroup(const Layer& layer, const Target& target, QRect area);
    static void paintParts(const Layer& layer, const Target& target, QRect area);
    static void paintBody(const Layer& layer, QPainter& painter);
    static void paintBorder(const Layer& layer, QPainter& painter);
    static bool needsGroup(const Layer& layer);

    Layer& mRoot;
    std::function<void()> mOnDamage;
    double mScale = 0;
    QImage mPicture;
    std::vector<QRect> mDamage;
    uint64_t mRepaintedPixels = 0;

    sys::Token mNextFrame;
    bool mFrameRequested = false;
    uint64_t mLastFrame = 0;
    /// Whether slow animations move in the present frame.
    bool mIsSlowBeat = false;
};

} // namespace qlm::ui
