/*
 * Feeds every product's bundle broken input by three routes: saved chunks, settings text on the
 * clipboard, and the configuration file. One helper damages raw bytes, the other keeps the XML
 * well formed but swaps its elements. After the input has been taken, the tests check that each
 * parameter is still within its table's range. The random seeds are fixed, so a failing round can
 * be repeated.
 */
#include "tests/bundles/EveryBundle.h"

#include "host/Error.h"
#include "host/State.h"
#include "platform/ui/Desktop.h"
#include "tests/support/Signals.h"
#include "tests/support/TemporaryFolder.h"

namespace qlm::test {
namespace {

/// Cut short, or with a few runs of bytes replaced.
std::string damaged(std::string bytes, Automator& random) {
    using namespace std::string_view_literals;
    // The null byte needs the sv suffix: built from a plain literal, the view would stop at the
    // null and be empty.
    constexpr std::string_view kJunk[]{"nan",      "-inf",       "1e39", "-",    ";",
                                       "+",        ":",          "/",    "\0"sv, "\xFF\xFF\xFF\xFF",
                                       "\x7F\x80", "99999999999"};
    // One call in four returns a strict prefix, which may be empty. The text passed in must not be
    // empty, as below divides by its bound.
    if (random.below(4) == 0)
        return bytes.substr(0, random.below(bytes.size()));
    for (uint32_t edits = 1 + random.below(3); edits > 0; --edits) {
        const std::string_view junk = kJunk[random.below(std::size(kJunk))];
        // The length replaced is cut off at the end of the text, so junk put there makes it
        // longer: four characters over the last byte of ten leave thirteen.
        bytes.replace(random.below(bytes.size()), junk.size(), junk);
    }
    return bytes;
}

/// Still a property list, but with some of its numbers and names replaced by ones that make no sense.
std::string nonsensical(std::string xml, Automator& random) {
    constexpr std::string_view kValues[]{
        "<integer>-1</integer>", "<integer>0</integer>", "<integer>4000000000</integer>",
        "<real>1e300</real>",    "<real>1e-30</real>",   "<real>nan</real>",
        "<string>Grid</string>", "<string></string>",    "<array/>"};
    const size_t end = xml.find("<key>values</key>"); // The presets' values would take most of the blows.
    for (int edits = 0; edits < 60; ++edits) {
        const std::string tag = std::array{"integer>", "real>", "string>"}[random.below(3)];
        // The first 55 edits start their search before the presets' values and the last five start
        // anywhere. A search that finds no such tag after its start changes nothing.
        const size_t start = xml.find("<" + tag, random.below(edits < 55 ? end : xml.size()));
        // Replaces the whole element, the 2 being the length of the closing tag's first two
        // characters. For <real>5</real> at 0, the closing tag is at 7, and 7 + 5 + 2 - 0 = 14 is
        // the full length.
        if (start != std::string::npos)
            xml.replace(start, xml.find("</" + tag, start) + tag.size() + 2 - start,
                        kValues[random.below(std::size(kValues))]);
    }
    return xml;
}

TEST_P(EveryBundle, TakesDamagedChunksAndSettingsText) {
    Automator random(3);
    PlugInRig rig(name());
    std::vector<host::Chunk> chunks;
    std::string link;
    {
        // This window is closed before the damage starts, so the chunks below are restored with no
        // window open.
        WindowRig window(rig);
        window.clickOn(window.ui().presetBar().ab().b());
        window.stepToPreset(3);
        window.shortcut('c');
        link = *ui::clipboardText();
        chunks = host::saveChunks(rig.instance());
    }

    for (int round = 0; round < 8; ++round) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Takes the chunks in turn and damages a fresh copy, so damage does not pile up in the
            // chunk. The instance is not renewed, though, and carries its state from one attempt
            // to the next.
            host::Chunk chunk = chunks[attempt % chunks.size()];
            chunk.data = damaged(chunk.data, random);
            host::restoreChunks(rig.instance(), {&chunk, 1});
            expectLegalValues(rig, GetParam().table);
        }
        WindowRig window(rig);
        window.clickOn(window.ui().presetBar().ab().a());
        expectLegalValues(rig, GetParam().table);
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Everything before the question mark stays intact; the damage falls on the rest, the
            // question mark included.
            ui::setClipboardText(link.substr(0, link.find('?')) +
                                 damaged(link.substr(link.find('?')), random));
            window.shortcut('v');
            expectLegalValues(rig, GetParam().table);
        }
        EXPECT_LT(peak(rig.render({noise(1024, 0.5)}).front()), HUGE_VAL);
    }
}

TEST_P(EveryBundle, TakesADamagedConfiguration) {
    const TemporaryFolder folder;
    // Works on a copy of the bundle, since its configuration is overwritten in each round.
    const auto copy = folder / bundlePath().filename().string();
    std::filesystem::copy(bundlePath(), copy, std::filesystem::copy_options::recursive);
    const auto file = std::filesystem::relative(copy, folder.path()) / "Contents/Resources/config.plist";
    const std::string original = contentsOf(folder.path() / file);

    Automator random(4);
    PlugInRig rig(copy.string());
    // The first is the original cut in half. Of the 16 that follow, rounds 0, 4, 8 and 12 are
    // damaged bytes and the other twelve are nonsensical values, 17 in all.
    std::vector<std::string> configurations{original.substr(0, original.size() / 2)};
    for (int round = 0; round < 16; ++round)
        configurations.push_back(round % 4 == 0 ? damaged(original, random) : nonsensical(original, random));

    int opened = 0;
    for (size_t round = 0; round < configurations.size(); ++round) {
        SCOPED_TRACE(round);
        folder.write(file.string(), configurations[round]);
        try {
            WindowRig window(rig);
            // Reached only when the window's constructor has not thrown, so it counts the windows
            // that did open.
            ++opened;
            window.advance(1.05);
            for (int action = 0; action < 40; ++action) {
                const auto anywhere = [&] {
                    // Covers the largest width and height among the products, 618 and 500, so in
                    // smaller windows some points fall outside.
                    return ui::Point{double(random.below(620)), double(random.below(500))};
                };
                window.drag(anywhere(), anywhere(),
                            {.shift = random.below(4) == 0, .command = random.below(4) == 0});
                window.pressKey(std::array{ui::Key::kUp, ui::Key::kLeft, ui::Key::kTab,
                                           ui::Key::kReturn}[random.below(4)]);
                window.closeMenu(0);
                // Nine characters, three of them dots, so the index never reaches the terminator
                // and a dot comes up one time in three.
                window.shortcut("acrvyz..."[random.below(9)]);
                random.moveOne(rig.instance());
            }
            window.advance(0.6);
        } catch (const host::Error&) {
            // Without a size there is no window, and the host says so.
        }
        expectLegalValues(rig, GetParam().table);
    }
    // Without this, the test would pass even if every configuration were refused and no window
    // were ever used.
    EXPECT_GE(opened, 6);
}

} // namespace
} // namespace qlm::test
