/*
 * Compares what each bundle registers with the product's row in the shared table. The identity is
 * checked field by field, then each component by position, so the order of registration matters
 * too. The IDs are written as text in the table and packed into integers for the comparison.
 */
#include "tests/bundles/EveryBundle.h"

#include <map>

namespace qlm::test {
namespace {

/// The 32-bit integer of four characters, the first most significant.
uint32_t fourCharCode(std::string_view text) {
    // ABCD gives 0x41424344. The cast keeps a character above 0x7F from being sign-extended over
    // those already packed.
    uint32_t code = 0;
    for (const char character : text)
        code = code << 8 | static_cast<uint8_t>(character);
    return code;
}

TEST_P(EveryBundle, RegistersTheNamesCategoriesAndIDsThatASavedSessionLooksFor) {
    const Registration& expected = GetParam().registration;
    const host::Bundle bundle(bundlePath());
    const AAX_SPlugIn& plugIn = bundle.plugIn();

    const AAX_SPlugInIdentity& identity = plugIn.identity;
    EXPECT_EQ(identity.names, expected.names);
    EXPECT_EQ(identity.packageNames, expected.names);
    EXPECT_EQ(identity.categories, expected.categories);
    EXPECT_EQ(identity.effectID, "com.ZVKR." + expected.productID);
    EXPECT_EQ(identity.manufacturer, "Quelmar");
    EXPECT_EQ(identity.packageVersion, 1U);

    // Stops the test on a mismatch, because the loop indexes the bundle's components by the
    // expected count.
    ASSERT_EQ(plugIn.components.size(), expected.components.size());
    for (size_t index = 0; index < expected.components.size(); ++index) {
        const auto& [input, output, typeID] = expected.components[index];
        SCOPED_TRACE(typeID);
        // The maps are compared whole, so a property too many fails just as a missing one does.
        std::map<AAX_EProperty, uint32_t> properties{
            {AAX_EProperty{11}, fourCharCode("ZVKR")},
            {AAX_EProperty{12}, fourCharCode(expected.productID)},
            {AAX_EProperty{13}, fourCharCode(typeID)},
            {AAX_EProperty{14}, fourCharCode(expected.offlineID)},
            {AAX_EProperty{51}, input},
            {AAX_EProperty{52}, output},
            {AAX_EProperty{60}, 1},
        };
        if (expected.usesTransport)
            properties.emplace(AAX_EProperty{306}, 1);
        const AAX_SComponent& component = plugIn.components[index];
        EXPECT_EQ(component.properties, properties);
        EXPECT_TRUE(component.process && component.init);
    }
}

} // namespace
} // namespace qlm::test
