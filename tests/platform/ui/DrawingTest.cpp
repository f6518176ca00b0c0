/*
 * Checks geometry, drawing, images, text and the fan and point raster by looking at finished
 * pixels. Most drawing tests run a small function on a 40 by 40 point canvas through drawn and
 * then either sample colours or let inkOf add up the coverage, which can be compared with an area
 * worked out by hand. The origin is at the bottom left and y grows upwards. The raster tests use
 * coordinates from -1 to 1 instead, with the first row of pixels at the top.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

#include "platform/ui/Raster.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::ui {
namespace {

using test::colorDistance;
using testing::ElementsAre;

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kBlue = Color::rgb(0x0000FF);

struct Ink {
    double area = 0;
    Rect box;
};

Ink inkOf(const Image& image) {
    const double pixel = 1 / image.pixelsPerPoint();
    Ink ink;
    for (double y = 0; y < image.size().height; y += pixel) {
        for (double x = 0; x < image.size().width; x += pixel) {
            const double alpha = image.colorAt({x, y}).alpha;
            ink.area += alpha * pixel * pixel;
            // The area counts even the faintest pixel, but the box leaves out those at or below a
            // quarter, so that soft edges do not widen it. An empty rectangle leaves the union as
            // it was.
            ink.box = ink.box.united(alpha > 0.25 ? Rect{x, y, pixel, pixel} : Rect{});
        }
    }
    return ink;
}

Image drawn(double scale, const std::function<void(Context&)>& draw) {
    Context context({0, 0, 40, 40}, scale);
    draw(context);
    return context.finish();
}

TEST(Geometry, CutsRectangles) {
    Rect rest{10, 20, 100, 50};
    // A cut returns the strip at that edge and shrinks the rest: here x is 10 + 100 - 62 = 48.
    // Asking for more than is left, as with 99 below, gives what there is.
    EXPECT_EQ(rest.cut(Edge::kRight, 62), (Rect{48, 20, 62, 50}));
    EXPECT_EQ(rest.cut(Edge::kBottom, 30), (Rect{10, 20, 38, 30}));
    EXPECT_EQ(rest.cut(Edge::kTop, 99), (Rect{10, 50, 38, 20}));
    EXPECT_TRUE(rest.isEmpty());

    // The last piece takes what the whole-number heights leave, 100 - 33 - 33 = 34.
    EXPECT_THAT((Rect{0, 0, 9, 100}.split(Edge::kTop, 3)),
                ElementsAre(Rect{0, 67, 9, 33}, Rect{0, 34, 9, 33}, Rect{0, 0, 9, 34}));
    // The strip is {0, 88, 61, 24}; the square would start at 18.5 and is moved down to the whole
    // 18.
    EXPECT_EQ((Rect{0, 0, 61, 200}.centeredStrip(24).centeredSquare()), (Rect{18, 88, 24, 24}));
    EXPECT_EQ((Rect{-0.5, 1.25, 2, 2}.integral()), (Rect{-1, 1, 3, 3}));
}

TEST(Drawing, ShapesLayDownTheirTrueAreaAtEveryScale) {
    constexpr double kPi = std::numbers::pi;
    const Stroke hairline{kRed, 0.5};
    // Each area follows from the shape. Dashes of 3 with gaps of 2 fit six times into 30, giving
    // 18; a single 3 serves as dash and gap, giving five dashes 2 wide, or 30. The rounded corners
    // cost (4 - pi) * 36, and the clearing takes 95 from 1600. The path that starts at NAN has to
    // lose just that point.
    const std::pair<double, std::function<void(Context&)>> cases[] = {
        {15,
         [](Context& c) {
             c.fillRect({5, 10, 30, 0.5}, kRed);
         }},
        {15,
         [](Context& c) {
             c.fillRect({9.5, 5, 0.5, 30}, kRed);
         }},
        {15,
         [&](Context& c) {
             c.strokePath(Path::line({5, 10}, {35, 10}), hairline);
         }},
        {18,
         [](Context& c) {
             c.strokePath(Path::line({5, 10}, {35, 10}), {kRed, 1, {3, 2}});
         }},
        {30,
         [](Context& c) {
             c.strokePath(Path::line({5, 10}, {35, 10}), {kRed, 2, {3}});
         }},
        {kPi * 150,
         [](Context& c) {
             c.fillPath(Path::ellipse({5, 5, 30, 20}), kRed);
         }},
        {600 - (4 - kPi) * 36,
         [](Context& c) {
             c.fillPath(Path::roundedRect({5, 5, 30, 20}, 6), kRed);
         }},
        {kPi * 225, [](Context& c) { c.fillPath(Path().moveTo({}).arc({}, 30, 0, kPi / 2), kRed); }},
        {15,
         [&](Context& c) {
             c.strokePath(Path::line({NAN, 0}, {5, 10}).lineTo({35, 10}), hairline);
         }},
        {1505, [](Context& c) {
             c.fillRect(c.bounds(), kRed);
             c.clearRect({0.5, 0, 9.5, 10});
         }}};
    for (const double scale : {1, 2})
        for (const auto& [area, draw] : cases)
            EXPECT_NEAR(inkOf(drawn(scale, draw)).area, area, 0.02 * area) << "at scale " << scale;
}

TEST(Drawing, ImagesKeepTheirWayUpThroughFilesInversionAndTiling) {
    const test::TemporaryFolder folder;
    const Image flag = drawn(1, [](Context& c) {
        c.fillRect({0, 0, 40, 20}, kRed);
        c.fillRect({0, 20, 20, 20}, kBlue.withAlpha(0.5));
    });
    ASSERT_TRUE(flag.savePNG(folder.path() / "flag.png"));
    const Image loaded = Image::fromFile(folder.path() / "flag.png", 2);
    EXPECT_EQ(loaded.size(), (Size{20, 20}));
    EXPECT_LT(colorDistance(loaded.inverted().colorAt({5, 15}), Color::rgb(0xFFFF00, 0.5)), 0.01);

    // Both pictures put the flag's lower left corner at (20, 20) with sides of 20, so the samples
    // lie around its middle, (30, 30): red just below it, half blue just left of it and nothing
    // above and to the right. A flipped or shifted image fails at one of them.
    for (const double scale : {1, 2}) {
        const Image tiled = drawn(scale, [&](Context& c) { c.fillRect(c.bounds(), Paint::tiled(loaded)); });
        const Image placed = drawn(scale, [&](Context& c) { c.drawImage(flag, {20, 20, 20, 20}); });
        for (const Image& image : {tiled, placed}) {
            EXPECT_EQ(image.colorAt({20, 29.5}), kRed);
            EXPECT_LT(colorDistance(image.colorAt({29.5, 30}), kBlue.withAlpha(0.5)), 0.01);
            EXPECT_EQ(image.colorAt({30, 30}).alpha, 0);
        }
    }
}

TEST(Drawing, WhatIsNoImageOrFontIsRefused) {
    const test::TemporaryFolder folder;
    std::ofstream(folder.path() / "junk") << "\xFF\xD8 neither a picture nor a font";
    for (const char* name : {"junk", "missing"}) {
        EXPECT_FALSE(Image::fromFile(folder.path() / name));
        EXPECT_FALSE(Font::fromFile(folder.path() / name, 12));
    }
    EXPECT_FALSE(Image::fromData({}));
    EXPECT_FALSE(Font::named("NoSuchFont", 12));
}

TEST(Drawing, TextIsMeasuredAndHangsFromTheTopOfItsRectangle) {
    // The faces' digits advance by 556 and 456 thousandths of an em; capitals are 729 high.
    const Font medium = *Font::named("HelveticaNeue-Medium", 20);
    Text text("00", medium, kRed);
    text.append({"0", *Font::named("HelveticaNeue-CondensedBold", 10), kRed});
    EXPECT_NEAR(text.size().width, 2 * 11.12 + 4.56, 0.01);
    EXPECT_EQ(text.size().height, 30);

    const Rect ink = inkOf(drawn(2, [&](Context& c) {
                         c.drawText({"H", medium, kRed}, {0, 0, 40, 35});
                     })).box;
    // The baseline lies one font size, 20, below the top of the rectangle; the height is 0.729 *
    // 20 = 14.58.
    EXPECT_EQ(ink.minY(), 35 - 20);
    EXPECT_NEAR(ink.height, 14.58, 0.5);
    EXPECT_NEAR(ink.midX(), 20, 0.5);
}

TEST(Raster, AFragmentWeightedByItsAlphaReplacesWhatIsBelow) {
    std::vector<uint32_t> pixels(16);
    Raster raster(pixels, 4);
    raster.drawPoint(0, 0, 2, Color::white());
    // This hits the second pixel of the second row. The colour is multiplied by its alpha once
    // more and the white below is dropped, not blended: 0.6 * 0.6 * 255 is 92, or 0x5C.
    raster.drawPoint(-0.25F, 0.25F, 1, Color::black(0.6));
    raster.drawPoint(1, -1, 1, kRed.withAlpha(0.2));
    raster.drawPoint(NAN, 0, 4, kRed);
    // At size 4 this would reach two columns of the raster, but a point whose centre lies outside
    // is dropped whole.
    raster.drawPoint(1.1F, 0, 4, kRed);
    constexpr uint32_t kW = 0xFFFFFFFF;
    EXPECT_THAT(pixels, ElementsAre(0, 0, 0, 0, 0, 0x5C000000, kW, 0, 0, kW, kW, 0, 0, 0, 0, 0x33330000));
}

TEST(Raster, AFanCoversTheUnionOfItsTriangles) {
    constexpr int kSide = 100;
    constexpr double kDirectionStep = 2.0 * kSide / 256; // pixels, at the far side of the raster
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-1, 1);
    for (const size_t count : {3, 4, 8, 30, 500}) {
        std::vector<float> xs(count);
        std::vector<float> ys(count);
        std::ranges::generate(xs, [&] { return place(random); });
        std::ranges::generate(ys, [&] { return place(random); });
        // A NAN ends the fan, which leaves seven points; the check below stops at the same place.
        xs.back() = count == 8 ? NAN : xs.back();
        std::vector<uint32_t> pixels(kSide * kSide);
        Raster(pixels, kSide).fillFan(xs, ys, kRed);

        // Directions from the hub are quantised, so a few pixels right on an edge may go either way.
        int wrong = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            const Point p{(i % kSide + 0.5) * 2 / kSide - 1, 1 - (i / kSide + 0.5) * 2 / kSide};
            // The signed distance of the pixel's centre from the line through a and b, positive on
            // its left. The factor turns the span of 2 into kSide pixels.
            const auto pixelsLeftOf = [&](size_t a, size_t b) {
                const Point edge{xs[b] - xs[a], ys[b] - ys[a]};
                return (edge.x * (p.y - ys[a]) - edge.y * (p.x - xs[a])) / std::hypot(edge.x, edge.y) *
                       kSide / 2;
            };
            double depth = -kSide;
            for (size_t k = 2; k < count && !std::isnan(xs[k]); ++k) {
                // Inside a counterclockwise triangle all three distances are positive, inside a
                // clockwise one all are negative, so the larger of least and -most is positive
                // exactly inside, whichever way it winds. The maximum over the triangles gives
                // their union.
                const auto [least, most] =
                    std::minmax({pixelsLeftOf(0, k - 1), pixelsLeftOf(k - 1, k), pixelsLeftOf(k, 0)});
                depth = std::max({depth, least, -most});
            }
            if ((depth > 0) != (pixels[i] != 0)) {
                ++wrong;
                ASSERT_LT(std::abs(depth), kDirectionStep) << count << " points, pixel " << i;
            }
        }
        EXPECT_LT(wrong, kSide * kSide / 200) << count << " points";
    }
}

} // namespace
} // namespace qlm::ui
