/*
 * Checks what a product description turns into when it is registered: names, one component for
 * each stem pair, and the ordered list of context fields that the algorithm receives. The tests
 * describe the probe product, or a copy with one part changed, and compare the result with a list
 * built by hand. The last one registers through a mock collection instead, to see which calls
 * still go out when no descriptor can be had.
 */
#include "externals/AAX/QLMAAX_Describe.h"

#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gmock/gmock.h>

namespace qlm::test {
namespace {

using Kind = AAX_SField::Kind;
using testing::ElementsAre;
using testing::Pair;

TEST(QLMAAX_Describe, RegistersNamesAndAComponentForEachStemPair) {
    const AAX_SPlugIn plugIn = describe(probe::product());
    EXPECT_EQ(plugIn.identity.effectID, "com.ZVKR.PROB");
    EXPECT_THAT(plugIn.identity.names, ElementsAre("Probe", "Probe", "Prb"));
    // The package takes over the same three names in the same order.
    EXPECT_EQ(plugIn.identity.packageNames, plugIn.identity.names);
    EXPECT_EQ(plugIn.identity.categories, 0x2001U);
    EXPECT_EQ(plugIn.identity.manufacturer, "Quelmar");
    EXPECT_EQ(plugIn.identity.packageVersion, 1U);

    EXPECT_EQ(host::layoutNames(plugIn), "mono to mono, mono to stereo, stereo to stereo");
    // This is the mono to stereo component. The whole list is compared, so a property too many
    // fails as surely as a missing one.
    EXPECT_THAT(plugIn.components.at(1).properties,
                ElementsAre(Pair(11, 0x5A564B52U), Pair(12, AAX_FourCharCode("PROB")),
                            Pair(13, AAX_FourCharCode("PRNM")), Pair(14, AAX_FourCharCode("PRAS")),
                            Pair(51, 1U), Pair(52, 0x10002U), Pair(60, 1U), Pair(306, 1U)));
}

TEST(QLMAAX_Describe, TheContextFollowsFromTheParameterCountAndTheTransport) {
    std::vector<AAX_SField> expected{{Kind::kDataInPort, 4}, {Kind::kPrivateData, 4}};
    // One port for each parameter sits in the middle, so the positions of the fields behind it
    // move with the parameter count.
    expected.insert(expected.end(), probe::kPidCount, {Kind::kDataInPort, 4});
    expected.insert(expected.end(), {{Kind::kPrivateData, 4},
                                     {Kind::kAudioIn},
                                     {Kind::kAudioOut},
                                     {Kind::kBufferLength},
                                     {Kind::kSampleRate},
                                     {Kind::kPrivateData, 4},
                                     {Kind::kPrivateData, 24},
                                     {Kind::kPrivateData, 24},
                                     {Kind::kPrivateData, 24},
                                     {Kind::kMIDINode},
                                     {Kind::kPrivateData, 168}});
    const auto expectFields = [&](const AAX_SComponent& component) {
        // The assertion leaves only this lambda, not the test, but it keeps the loop from looking
        // up positions in a list of another length.
        ASSERT_EQ(component.fields.size(), expected.size());
        for (const auto& [index, field] : component.fields)
            EXPECT_EQ(field, expected.at(index)) << "field " << index;
    };
    expectFields(describe(probe::product()).components.back());

    QLMProductDescription timeless = probe::product();
    timeless.tempoFollow.reset();
    // The second field from the end is the MIDI node. It is there for the transport alone and goes
    // away with the tempo follow, which moves the last field up by one.
    expected.erase(expected.end() - 2);
    const AAX_SComponent component = describe(timeless).components.back();
    expectFields(component);
    EXPECT_FALSE(component.properties.contains(AAX_eProperty_UsesTransport));
    // The algorithm has to find its fields without the node as well: 0.25 times a gain of 2 is
    // 0.5, read from the last sample so that the gain has had time to arrive.
    EXPECT_EQ(PlugInRig(timeless).set("Gain", 2).render({std::vector(4800, 0.25F)})[1].back(), 0.5F);
}

TEST(QLMAAX_Describe, AStemPairWithoutCallbacksRegistersNone) {
    QLMProductDescription odd = probe::product();
    // Stereo to mono is a pair that the product has no callback for. The component is still
    // described, but its process entry stays empty.
    odd.stemPairs = {{kStereoStem, kMonoStem, AAX_FourCharCode("PRNx")}};
    EXPECT_FALSE(describe(odd).components.at(0).process);
}

struct MockCollection : AAX_ICollection {
    MOCK_METHOD(AAX_IEffectDescriptor*, NewDescriptor, (), (override));
    MOCK_METHOD(AAX_Result, AddEffect, (const char*, const AAX_IEffectDescriptor*), (override));
    MOCK_METHOD(void, SetManufacturerName, (const char*), (override));
    MOCK_METHOD(void, AddPackageName, (const char*), (override));
    MOCK_METHOD(void, SetPackageVersion, (uint32_t), (override));
};

TEST(QLMAAX_Describe, WithoutADescriptorItFailsButStillNamesThePackage) {
    // A strict mock fails on calls that were not expected, so this also proves that no effect is
    // added without a descriptor.
    testing::StrictMock<MockCollection> collection;
    EXPECT_CALL(collection, NewDescriptor).WillOnce(testing::Return(nullptr));
    EXPECT_CALL(collection, SetManufacturerName(testing::StrEq("Quelmar")));
    // There is one call for each of the product's three names.
    EXPECT_CALL(collection, AddPackageName).Times(3);
    EXPECT_CALL(collection, SetPackageVersion(1));
    EXPECT_EQ(GetEffectDescriptions(&collection, probe::product()), -20004);
}

} // namespace
} // namespace qlm::test
