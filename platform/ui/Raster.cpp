#include "platform/ui/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace qlm::ui {
namespace {

/// The blend rule weights all four components by alpha. The result is then read as premultiplied,
/// where no colour may exceed its alpha, so the alpha is raised to the brightest of them.
uint32_t blended(Color color) {
    const auto weighted = [alpha = color.alpha](double component) {
        const double value = component * alpha;
        return value > 0 ? static_cast<uint32_t>(std::min(value, 1.0) * 255 + 0.5) : 0U;
    };
    const uint32_t red = weighted(color.red);
    const uint32_t green = weighted(color.green);
    const uint32_t blue = weighted(color.blue);
    return std::max({weighted(color.alpha), red, green, blue}) << 24 | red << 16 | green << 8 | blue;
}

struct Vector {
    float x;
    float y;
};

/// How far a fan reaches from its hub in every direction. All its triangles share the hub and a
/// colour, so their union is all that shows, and thousands of overlapping ones cost no overdraw.
///
/// Directions are spread evenly round a square. Along direction d the line n·p = 1 is met at
/// d / (n·d), so each direction keeps the smallest n·d: its nearness.
class Reach {
public:
    Reach() { mNearness.fill(std::numeric_limits<float>::infinity()); }

    /// The triangle of the hub, `a` and `b`.
    void add(Vector a, Vector b) {
        const float area = a.x * b.y - a.y * b.x;
        if (!std::isnormal(area))
            return;
        const Vector normal{(b.y - a.y) / area, (a.x - b.x) / area};
        if (area < 0)
            std::swap(a, b);
        const int first = static_cast<int>(bearing(a) + 0.5F);
        const int count = (static_cast<int>(bearing(b) + 0.5F) - first + kDirections) % kDirections;
        // A triangle spans half a turn at most; more is a sliver whose ends rounding has swapped.
        if (count > kDirections / 2 + 1)
            return;
        // Nor may rounding take a sliver further out than its corners.
        const float least = 1 / std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
        lower(first, std::min(first + count, kDirections), normal, least);
        lower(0, first + count - kDirections, normal, least);
    }

    /// The corners of the union's outline, anticlockwise.
    [[nodiscard]] std::vector<Vector> outline() const {
        std::vector<Vector> corners(kDirections);
        for (int i = 0; i < kDirections; ++i)
            corners[i] = {kCompass.x[i] / mNearness[i], kCompass.y[i] / mNearness[i]};
        return corners;
    }

private:
    static constexpr int kPerSide = 256;
    static constexpr int kDirections = 4 * kPerSide;

    struct Compass {
        std::array<float, kDirections> x;
        std::array<float, kDirections> y;
    };

    /// The middle of each direction, anticlockwise from the square's bottom right corner.
    static constexpr Compass kCompass = [] {
        Compass compass{};
        for (int i = 0; i < kPerSide; ++i) {
            Vector d{1, static_cast<float>(2 * i + 1) / kPerSide - 1};
            for (int side = 0; side < 4; ++side, d = {-d.y, d.x}) {
                compass.x[side * kPerSide + i] = d.x;
                compass.y[side * kPerSide + i] = d.y;
            }
        }
        return compass;
    }();

    /// From 0 to `kDirections`.
    static float bearing(Vector p) {
        constexpr float kHalfSide = kPerSide / 2.0F;
        if (std::abs(p.x) >= std::abs(p.y))
            return kHalfSide * ((p.x > 0 ? 1.0F : 5.0F) + p.y / p.x);
        return kHalfSide * ((p.y > 0 ? 3.0F : 7.0F) - p.x / p.y);
    }

    void lower(int begin, int end, Vector normal, float least) {
        for (int i = begin; i < end; ++i) {
            const float line = normal.x * kCompass.x[i] + normal.y * kCompass.y[i];
            const float nearness = line > least ? line : least;
            mNearness[i] = nearness < mNearness[i] ? nearness : mNearness[i];
        }
    }

    std::array<float, kDirections> mNearness;
};

/// The first pixel, from 0 to `length`, whose centre is not before `place`.
int pixelFrom(float place, int length) {
    return place > 0 ? static_cast<int>(std::min(place + 0.5F, static_cast<float>(length))) : 0;
}

/// Where a polygon, given in pixels, crosses the rows: sorted indices of pixels that pair up as the
/// beginnings and ends of its inside.
std::vector<int> crossings(const std::vector<Vector>& corners, int width, int height) {
    std::vector<int> found;
    Vector from = corners.back();
    for (const Vector to : corners) {
        const int end = pixelFrom(std::max(from.y, to.y), height);
        for (int row = pixelFrom(std::min(from.y, to.y), height); row < end; ++row) {
            const float share = (static_cast<float>(row) + 0.5F - from.y) / (to.y - from.y);
            found.push_back(row * width + pixelFrom(from.x + share * (to.x - from.x), width));
        }
        from = to;
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

Raster::Raster(std::span<uint32_t> pixels, int width)
    : mPixels(pixels), mWidth(width), mHeight(width > 0 ? static_cast<int>(pixels.size()) / width : 0) {}

void Raster::drawPoint(float x, float y, int size, Color color) {
    plot(x, y, size, blended(color));
}

void Raster::drawPoints(std::span<const float> xs, std::span<const float> ys, int size, Color color) {
    const uint32_t pixel = blended(color);
    for (size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        plot(xs[i], ys[i], size, pixel);
}

void Raster::fillFan(std::span<const float> xs, std::span<const float> ys, Color color) {
    const size_t count = std::min(xs.size(), ys.size());
    if (count < 3)
        return;
    const auto fromHub = [hub = Vector{xs[0], ys[0]}](float x, float y) {
        return Vector{x - hub.x, y - hub.y};
    };

    Reach reach;
    for (size_t i = 2; i < count; ++i)
        reach.add(fromHub(xs[i - 1], ys[i - 1]), fromHub(xs[i], ys[i]));

    std::vector<Vector> corners = reach.outline();
    for (Vector& corner : corners)
        corner = {(1 + xs[0] + corner.x) * 0.5F * static_cast<float>(mWidth),
                  (1 - ys[0] - corner.y) * 0.5F * static_cast<float>(mHeight)};

    const std::vector<int> ends = crossings(corners, mWidth, mHeight);
    const uint32_t pixel = blended(color);
    for (size_t i = 1; i < ends.size(); i += 2)
        std::fill(mPixels.begin() + ends[i - 1], mPixels.begin() + ends[i], pixel);
}

void Raster::plot(float x, float y, int size, uint32_t pixel) {
    if (!(std::abs(x) <= 1 && std::abs(y) <= 1))
        return;
    // The first pixel whose centre lies in the dot; a dot on the far edge keeps its last pixel.
    const auto firstPixel = [size](float place, int length) {
        const float centre = (place + 1) * 0.5F * static_cast<float>(length);
        return std::min(static_cast<int>(centre + 0.5F * static_cast<float>(size + 1)) - size, length - 1);
    };
    const int left = firstPixel(x, mWidth);
    const int top = firstPixel(-y, mHeight);
    for (int row = std::max(top, 0); row < std::min(top + size, mHeight); ++row)
        for (int column = std::max(left, 0); column < std::min(left + size, mWidth); ++column)
            mPixels[row * mWidth + column] = pixel;
}

} // namespace qlm::ui
