/*
 * Checks drawing helpers by their results: single pixels of a border, the dash pattern of the
 * focus ring, and the picture and menu of the logo stamp. The expected numbers follow from the
 * geometry of each shape.
 */
#include "externals/Native-UI/controls/QLMGraphics.h"

#include <gmock/gmock.h>

#include "externals/Native-UI/controls/QLMFocusBorder.h"
#include "externals/Native-UI/controls/QLMLogoStamp.h"
#include "externals/Native-UI/model/QLMMetadata.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(QLMGraphics, BorderEntriesAreTopRightBottomLeft) {
    const TestWindow window({10, 10});
    // The points follow the order of the entries, and y grows upwards, so the top edge is the one
    // at 19.25. At scale 2 a pixel is half a point wide, and the quarter points hit pixel centres.
    const ui::Point onEdge[] = {{50, 19.25}, {99.25, 10}, {50, 1.25}, {1.25, 10}};
    for (size_t chosen = 0; chosen < 4; ++chosen) {
        QLMBorderSpec spec{};
        spec[chosen] = true;
        ui::Context context({0, 0, 100, 20}, 2);
        QLMBorderRectWithBorderSpec(context, spec, {1, 1, 98, 18}, ui::Color::black());
        const ui::Image picture = context.finish();
        for (size_t edge = 0; edge < 4; ++edge)
            EXPECT_EQ(picture.colorAt(onEdge[edge]).alpha, edge == chosen ? 1 : 0) << chosen << " " << edge;
    }
}

TEST(QLMFocusBorder, DashesCloseWithoutASeamAndMarchOnlyWhileShown) {
    TestWindow window({120, 40});
    QLMFocusBorder ring(ui::Color::black());
    window.contentView().layer().addSublayer(ring);
    ring.updateWithFrame({10, 10, 100, 20}, 6);

    // Any opacity above zero is enough to set the dashes marching.
    ring.setOpacity(0.01);
    // 46 periods on an outline of 229.70 points.
    EXPECT_THAT(ring.stroke().dashes, ElementsAre(DoubleNear(2.996, 1e-3), DoubleNear(1.997, 1e-3)));
    window.advance(4.5);
    // Two periods of 4.993 make 9.987, and after 4.5 s a quarter of that has gone by.
    EXPECT_NEAR(ring.presentation().dashPhase, 9.987 / 4, 1e-2);

    ring.setOpacity(0);
    EXPECT_EQ(ring.animation("PhaseShift"), nullptr);

    // An empty frame has no outline to divide into periods, so the dashes keep their plain lengths
    // of 3 and 2.
    ring.updateWithFrame({}, 0);
    ring.setOpacity(1);
    EXPECT_THAT(ring.stroke().dashes, ElementsAre(3, 2));
}

TEST(QLMLogoStamp, FillsItsBoundsAndTellsTheVersion) {
    TestWindow window({40, 20});
    ui::Context logo({0, 0, 4, 4}, 1);
    logo.fillRect(logo.bounds(), ui::Color::rgb(0xFF0000));
    QLMLogoStamp stamp({0, 0, 40, 20}, logo.finish());
    QLMMetadata metadata;
    metadata.pluginLongName = "Vuro Control";
    metadata.version = "1.2.3";
    stamp.setMetadata(&metadata);
    window.show(stamp);

    // A square logo fitted to the height would be 20 wide and end at x = 30, so red at 34 shows
    // that it is stretched over the bounds.
    EXPECT_LT(colorDistance(window.colorAt({34, 10}), ui::Color::rgb(0xFF0000)), 0.02);
    window.rightClick({5, 5});
    EXPECT_THAT(window.menuTitles(), ElementsAre("Vuro Control", "Version 1.2.3"));
    // Without metadata the menu still has its two entries.
    EXPECT_EQ(QLMLogoStamp::menuForMetadata(nullptr).items.size(), 2U);
}

} // namespace
} // namespace qlm::test
