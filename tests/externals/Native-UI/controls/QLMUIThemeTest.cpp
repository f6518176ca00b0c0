/*
 * Checks the theme shared by the controls: switching between light and dark, the background
 * textures, and the choice of fonts. The current theme is global state that outlives a test, so a
 * test that switches it has to switch it back.
 */
#include "externals/Native-UI/controls/QLMUITheme.h"

#include <gtest/gtest.h>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "platform/system/Notifications.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

TEST(QLMUITheme, ObserversSeeTheNewThemeAndTheWindowThatSwitched) {
    const TestWindow window({10, 10});
    std::vector<const QLMUITheme*> seen;
    const auto observation = sys::observe(QLMUIThemeUpdatedNotification, &window,
                                          [&](const void*) { seen.push_back(&QLMUITheme::theme()); });

    EXPECT_EQ(&QLMUITheme::theme(), &QLMUITheme::light());
    EXPECT_EQ(&QLMUITheme::toggleThemeForWindow(&window), &QLMUITheme::dark());
    // The second switch also leaves the light theme in place, which the first check of this test
    // relies on.
    EXPECT_EQ(&QLMUITheme::toggleThemeForWindow(&window), &QLMUITheme::light());
    EXPECT_EQ(seen, (std::vector{&QLMUITheme::dark(), &QLMUITheme::light()}));
}

TEST(QLMUITheme, FindsItsTexturesInTheBundle) {
    const TestWindow window({10, 10});
    EXPECT_GT(QLMUITheme::light().backgroundPattern.pattern.colorAt({3, 3}).green, 0.85);
    EXPECT_GT(QLMUITheme::newBackgroundPattern().pattern.colorAt({3, 3}).green, 0.85);
    // Without a texture there is no colour to read, so the test stops here instead of going on to
    // the next line.
    ASSERT_TRUE(QLMUITheme::dark().backgroundPattern.pattern);
    EXPECT_LT(QLMUITheme::dark().backgroundPattern.pattern.colorAt({3, 3}).green, 0.2);
}

TEST(QLMUITheme, SetsASCIIInTheTextFontAndAnythingElseInTheIconFont) {
    const TestWindow window({10, 10});
    const struct {
        const char* value;
        double iconSize;
        const char* font;
        double size;
    } cases[] = {
        {"12.5", 16, "HelveticaNeue-Medium", 13},
        {"", 16, "HelveticaNeue-Medium", 13},
        {glyph::kDecibels, 16, "QLM-Icons-Regular", 16},
        {glyph::kDecibels, 0, "QLM-Icons-Regular", 13},
    };
    for (const auto& c : cases) {
        const ui::Font font = QLMUITheme::theme().appropriateFontForValue(c.value, 13, c.iconSize);
        EXPECT_EQ(font.name(), c.font) << c.value;
        EXPECT_EQ(font.size(), c.size) << c.value;
    }
}

TEST(QLMUITheme, MissingFontsFallBack) {
    const TestWindow window({10, 10});
    // An unknown face gives the system font at the size asked for, while a missing font file gives
    // the theme's text face.
    EXPECT_EQ(QLMUITheme::safeFontWithName("No Such Face", 11), ui::Font::system(11));
    EXPECT_EQ(ExternalFontNamed("no-such-file", 11).name(), "HelveticaNeue-Medium");
}

} // namespace
} // namespace qlm::test
