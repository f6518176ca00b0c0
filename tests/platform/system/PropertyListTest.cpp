/*
 * Feeds small property lists, as XML and as binary, to the parser and checks what comes out, then
 * looks up files in a bundle over a temporary folder. The lookups chain without checks between
 * them, since a wrong type, a bad index or an unreadable file yields an empty value rather than an
 * exception.
 */
#include "platform/system/PropertyList.h"

#include "platform/system/Bundle.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace qlm::sys {
namespace {

constexpr std::string_view kXml = R"(<?xml version="1.0"?><plist version="1.0"><dict>
    <key>name</key><string>Tilt &amp; Cut</string>
    <key>steps</key><array><integer>-24</integer><real>0.5</real><string>7 dB</string><real>nan</real></array>
    <key>hidden</key><true/></dict></plist>)";

TEST(PropertyList, ReadsValuesAndAnswersZeroForTheRest) {
    const auto list = PropertyList::parse(kXml);
    EXPECT_EQ(list["name"].string(), "Tilt & Cut");
    EXPECT_TRUE(list["hidden"].boolean());
    EXPECT_EQ(list["steps"].at(0).integer(), -24);
    EXPECT_EQ(list["steps"].at(1).number(), 0.5);
    EXPECT_EQ(list["steps"].at(2).number(), 7.0);
    EXPECT_EQ(list["steps"].at(3).number(), 0.0);
    EXPECT_FALSE(list["steps"].at(4).isPresent());
    EXPECT_TRUE(list["name"]["deeper"].array().empty());
}

TEST(PropertyList, ReadsTheBinaryForm) {
    // The integer 5: magic, one object, its offset, and the trailer.
    constexpr char kBinary[] = "bplist00\x10\x05\x08"
                               "\0\0\0\0\0\0\1\1\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x0a";
    // The length is passed explicitly because the data holds zero bytes, at which a view made from
    // the bare pointer would end; the 1 taken off is the terminator that the literal adds.
    EXPECT_EQ(PropertyList::parse({kBinary, sizeof kBinary - 1}).integer(), 5);
}

TEST(PropertyList, ADamagedOrMissingFileIsAbsent) {
    const test::TemporaryFolder folder;
    EXPECT_TRUE(PropertyList::read(folder.write("whole", kXml)).isDictionary());
    // Eighty characters end right after "Tilt", with the string, the dictionary and the list still
    // open.
    EXPECT_FALSE(PropertyList::read(folder.write("cut", kXml.substr(0, 80))).isPresent());
    EXPECT_FALSE(PropertyList::read(folder / "missing").isPresent());
}

TEST(Bundle, FindsItsOwnResourcesAndNothingOutside) {
    const test::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "Resources");
    folder.write("secret.pdf", "x");
    const auto manual = folder.write("Resources/manual.pdf", "x");

    const Bundle bundle(folder / "Resources");
    EXPECT_EQ(bundle.resource("manual", "pdf"), manual);
    EXPECT_FALSE(bundle.resource("manual"));
    EXPECT_FALSE(bundle.resource("../secret", "pdf"));
}

} // namespace
} // namespace qlm::sys
