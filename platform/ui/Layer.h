#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Animation.h"
#include "platform/ui/Context.h"
#include "platform/ui/Weak.h"

namespace qlm::ui {

class Compositor;
class Animator;
struct LayerCache;
struct Shape;

/// Everything about a layer that can be animated.
struct LayerState {
    Rect bounds;
    Point position;
    Transform transform;
    double opacity = 1;
    double cornerRadius = 0;
    Color backgroundColor;
    Color borderColor = Color::black();
    double borderWidth = 0;
    double shadowOpacity = 0;
    Color strokeColor;
    double dashPhase = 0;
};

/// The blurred silhouette of a layer's background, content and border, drawn beneath it.
struct Shadow {
    Color color = Color::black();
    /// The blur's standard deviation in points.
    double radius = 3;
    /// Cast in place of the silhouette unless it is empty.
    Path path;

    bool operator==(const Shadow&) const = default;
};

/// A node of the retained scene: shadow, background, content, sublayers and border, in that order.
///
/// The tree owns nothing. Keep layers as members or in `unique_ptr`s; one that is destroyed leaves
/// its tree. Once a window has shown a layer, changing anything in its `LayerState` glides to the
/// new value (see `Transaction`); the getters always answer the value that was set.
class Layer : public Tracked {
public:
    Layer();
    virtual ~Layer();

    /// On top of the other sublayers. The layer first leaves the tree it was in.
    void addSublayer(Layer& layer);
    /// Index 0 is the bottom.
    void insertSublayer(Layer& layer, size_t index);
    void removeFromSuperlayer();
    [[nodiscard]] Layer* superlayer() const { return mSuperlayer; }
    [[nodiscard]] const std::vector<Layer*>& sublayers() const { return mSublayers; }

    /// The layer's own coordinates, in which it draws and places its sublayers.
    [[nodiscard]] Rect bounds() const { return mState.bounds; }
    void setBounds(const Rect& bounds);
    /// Where the anchor lies in the superlayer.
    [[nodiscard]] Point position() const { return mState.position; }
    void setPosition(Point position);
    /// The size of the bounds round the position, leaving the transform aside.
    [[nodiscard]] Rect frame() const;
    void setFrame(const Rect& frame);
    /// The point that is positioned and transformed about, as fractions of the bounds: the centre
    /// by default, the bottom left for the layer of a view.
    [[nodiscard]] Point anchor() const { return mAnchor; }
    void setAnchor(Point anchor);
    [[nodiscard]] Transform transform() const { return mState.transform; }
    void setTransform(const Transform& transform);
    /// Brings a point from another layer of the same tree into this one's coordinates.
    [[nodiscard]] Point convertFrom(const Layer& other, Point point) const;

    [[nodiscard]] double opacity() const { return mState.opacity; }
    virtual void setOpacity(double opacity);
    [[nodiscard]] bool isHidden() const { return mHidden; }
    void setHidden(bool hidden);
    void setMasksToBounds(bool masks);
    [[nodiscard]] double cornerRadius() const { return mState.cornerRadius; }
    void setCornerRadius(double radius);
    [[nodiscard]] Paint background() const;
    void setBackground(const Paint& paint);
    /// The border lies inside the bounds.
    [[nodiscard]] Color borderColor() const { return mState.borderColor; }
    void setBorderColor(Color color);
    [[nodiscard]] double borderWidth() const { return mState.borderWidth; }
    void setBorderWidth(double width);
    [[nodiscard]] const Shadow& shadow() const { return mShadow; }
    void setShadow(const Shadow& shadow);
    /// Scales the shadow's alpha; 0, no shadow, by default.
    [[nodiscard]] double shadowOpacity() const { return mState.shadowOpacity; }
    void setShadowOpacity(double opacity);

    /// Gives the layer drawn content. `drawer` runs before the next frame and its picture is kept
    /// until `setNeedsDisplay`, a new size or a new screen scale.
    void setDrawer(std::function<void(Context&)> drawer);
    void setNeedsDisplay();
    /// Draws now what would be drawn before the next frame.
    void displayIfNeeded();
    /// Pixels per point of the window that holds the layer; 1 outside any.
    [[nodiscard]] double contentsScale() const;

    /// Starts at once, in place of any animation under the same key.
    void addAnimation(const std::string& key, Animation animation);
    void removeAnimation(std::string_view key);
    void removeAllAnimations();
    /// The running animation under that key, or null.
    [[nodiscard]] const Animation* animation(std::string_view key) const;
    /// The values on screen at this moment.
    [[nodiscard]] LayerState presentation() const;

protected:
    [[nodiscard]] const LayerState& state() const { return mState; }
    /// Stores an animatable value and glides to it.
    void change(Property property, const Animation::Value& value);
    /// To be called when `shapes` would answer differently.
    void contentChanged();

private:
    friend class Compositor;
    friend class Animator;
    friend class View;

    /// Makes the picture that is kept as the content.
    [[nodiscard]] virtual Image display(double pixelsPerPoint);
    /// Content that is kept as outlines, and so stays sharp under any transform.
    [[nodiscard]] virtual std::vector<Shape> shapes(const LayerState& shown) const;

    [[nodiscard]] Transform toSuperlayer(const LayerState& state) const;
    [[nodiscard]] Transform toRoot() const;
    [[nodiscard]] Compositor* compositor() const;
    void markChanged();

    Layer* mSuperlayer = nullptr;
    std::vector<Layer*> mSublayers;
    LayerState mState;
    Point mAnchor{0.5, 0.5};
    Image mPattern;
    Shadow mShadow;
    bool mHidden = false;
    bool mMasksToBounds = false;
    std::function<void(Context&)> mDrawer;
    std::unique_ptr<Animator> mAnimator;
    std::unique_ptr<LayerCache> mCache;
};

} // namespace qlm::ui
