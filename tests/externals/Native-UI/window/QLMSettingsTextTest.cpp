/*
 * Covers both directions of the settings text: encodeSettingsText turns cells into an address
 * whose query lists name and value pairs, and decodeSettingsText turns such text back into
 * settings to apply. The fixture holds a small configuration, and its paste helper flattens a
 * decoded result into one string that a table of cases can compare. The last test damages a text
 * at random and looks just at the range of the values that come out.
 */
#include "externals/Native-UI/window/QLMSettingsText.h"

#include <gtest/gtest.h>

#include <random>

namespace qlm {
namespace {

using Dictionary = sys::PropertyList::Dictionary;
using Array = sys::PropertyList::Array;

class QLMSettingsText : public testing::Test {
protected:
    // The parameters share the range -100 to 500, so one pair of limits serves every check of
    // clamping. An empty minimalName makes the text use codesafeName instead.
    static Dictionary parameter(int pid, const char* codename, const char* minimalName, int initial) {
        return {{"pid", pid},       {"codesafeName", codename}, {"minimalName", minimalName},
                {"minValue", -100}, {"maxValue", 500},          {"initialValue", initial}};
    }

    /// The last parameter is hidden, and so has no cell.
    [[nodiscard]] std::vector<QLMSetting> cells(float power, float depth, float rate) const {
        return {{mConfig.parameterForPid(0), power},
                {mConfig.parameterForPid(1), depth},
                {mConfig.parameterForPid(2), rate}};
    }

    /// What a paste sets, as "pid=value " for each.
    [[nodiscard]] std::string paste(std::string_view text) const {
        // The current values 0, 7 and 7 differ from the initial 1, 100 and 4, so an initial value
        // in the result was put there by the decoder.
        const auto settings = decodeSettingsText(text, mConfig, cells(0, 7, 7));
        if (!settings)
            return "refused";
        std::ostringstream out;
        for (const auto& [target, value] : *settings)
            out << target->pid << '=' << value << ' ';
        return out.str();
    }

    const QLMConfig mConfig{
        Dictionary{{"metadata", Dictionary{{"pluginURLSlug", "wobble"}, {"version", "1.2"}}},
                   {"clumps", Array{Dictionary{
                                  {"parameters",
                                   Array{parameter(0, "MasterOnOff", "", 1), parameter(1, "Depth", "d", 100),
                                         parameter(2, "Rate", "", 4), parameter(3, "Hidden", "h", 0)}}}}}},
        {}};
};

TEST_F(QLMSettingsText, WritesWhatDiffersExceptThePower) {
    const std::string base = std::string(siteURL()) + "/wobble/1.2/?";
    EXPECT_EQ(encodeSettingsText(mConfig.metadata(), cells(0, 100, 4)), base);
    // Depth goes by its short name d and Rate, which has none, by its full one. A third is written
    // with seven significant digits.
    EXPECT_EQ(encodeSettingsText(mConfig.metadata(), cells(1, 440, 1.0F / 3)), base + "d:440/Rate:0.3333333");
    EXPECT_EQ(encodeSettingsText(mConfig.metadata(), cells(1, -0.00001F, 4)), base + "d:-1e-05");
    EXPECT_EQ(paste(base + "d:-1e-05/Rate:0.5"), "0=1 1=-1e-05 2=0.5 ");
}

TEST_F(QLMSettingsText, Reads) {
    // A value of x leaves its parameter out of the result, while nan, inf, the overflowing 1e39 or
    // an empty value falls back to the initial one. Of repeated names the last readable value
    // wins, so d:1, d:2:9, d:abc gives 2. Names are case-sensitive, the hidden parameter appears
    // just when named, and a broken percent escape refuses the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.example/wobble", "0=1 1=100 2=4 "},
        {"?d=0.5&Rate=x", "0=1 1=0.5 "},
        {"?Depth:x/MasterOnOff:0", "0=0 2=4 "},
        {"?h:3/Depth:+2", "0=1 1=2 2=4 3=3 "},
        {"?d:1/d:2:9/d:abc/rate:9/Rate/:5", "0=1 1=2 2=4 "},
        {"?d:5#/Rate:6", "0=1 1=5 2=4 "},
        {"#?d:5", "0=1 1=100 2=4 "},
        {"?d:nan/Rate:inf/h:1e39/MasterOnOff:", "0=1 1=100 2=4 "},
        {"?d:1e9/Rate:-1e9", "0=1 1=500 2=-100 "},
        {"", "refused"},
        {"some words", "refused"},
        {"?d:5%2", "refused"},
        {"?d:5°", "refused"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(paste(text), expected) << text;
}

TEST_F(QLMSettingsText, DamagedTextSetsOnlyLegalValues) {
    // These characters mostly carry meaning in the syntax, so edits hit separators, escapes and
    // exponents. The fixed seed makes a failure repeatable.
    constexpr std::string_view kNoise = ":/=&?#%xe-.9";
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text = "https://a.example/?d:12.5/Rate:-3e1/h:x";
        for (int edit = 0; edit < 3; ++edit)
            text[random() % text.size()] = kNoise[random() % kNoise.size()];
        text.resize(text.size() - random() % 8);
        // Refused text counts as an empty list. A NaN would fail the check below, since both
        // comparisons are false for it.
        for (const QLMSetting& setting :
             decodeSettingsText(text, mConfig, cells(0, 7, 7)).value_or(std::vector<QLMSetting>{}))
            ASSERT_TRUE(setting.value >= -100 && setting.value <= 500) << text;
    }
}

} // namespace
} // namespace qlm
