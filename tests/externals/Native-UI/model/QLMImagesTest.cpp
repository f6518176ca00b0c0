/*
 * Decodes pictures from base64 text, places them as labels inside a rectangle and draws them,
 * checking the results by size and by single pixels.
 */
#include "externals/Native-UI/model/QLMImages.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

/// A red picture of 61 by 40 pixels.
const std::string kRed = "iVBORw0KGgoAAAANSUhEUgAAAD0AAAAoAQMAAAB3t2CCAAAAA1BMVEX/"
                         "AAAZ4gk3AAAADUlEQVR42mNgGAX0AAABaAABSuz1ewAAAABJRU5ErkJggg==";

TEST(QLMImages, OnlyMarkedTextIsALabel) {
    EXPECT_EQ(QLMBase64Decoder(kRed).image().size(), (ui::Size{61, 40}));
    // Each line carries its own mark. The cut after 9 characters is not at a multiple of 4, so the
    // pieces must be joined before they are decoded.
    EXPECT_TRUE(QLMImageFromBase64String("base64," + kRed.substr(0, 9) + "\nbase64," + kRed.substr(9)));
    EXPECT_FALSE(QLMImageFromBase64String(kRed));
    EXPECT_FALSE(QLMImageFromBase64String("base64,bm8gaW1hZ2U="));
}

TEST(QLMImages, LabelIsCentredAtHalfSizeAndInvertedOnRequest) {
    const ui::Image label = QLMImageFromBase64String("base64," + kRed);
    const ui::Rect place{10, 10, 101, 50};
    // Half of 61 by 40 is 30.5 by 20, and the width drops to 30. Centring gives 10 + (101 - 30) /
    // 2 = 45.5, which drops to 45.
    EXPECT_EQ(SituatedRectInsideRectForImage(label, place), (ui::Rect{45, 25, 30, 20}));

    const auto drawn = [&](const ui::Rect& rect, bool inverted) {
        ui::Context context({0, 0, 120, 70}, 1);
        DrawLabelImage(context, label, rect, inverted);
        return context.finish();
    };
    EXPECT_EQ(drawn(place, false).colorAt({45.5, 25.5}), ui::Color::rgb(0xFF0000));
    EXPECT_EQ(drawn(place, false).colorAt({44.5, 25.5}).alpha, 0);
    EXPECT_EQ(drawn(place, true).colorAt({74.5, 44.5}), ui::Color::rgb(0x00FFFF));
    EXPECT_FALSE(drawn({}, false)) << "a label without a place must not show in the corner";
}

} // namespace
} // namespace qlm
