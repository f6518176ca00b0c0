/*
 * Holds the one list of products that both parameterized suites run over, and the helpers their
 * tests share. Each product becomes one instance of every test, named after it. The list states
 * what is expected, while layouts reads what the bundle itself registers. Automator draws all its
 * choices from one seeded generator, so adding or removing a draw changes every later move.
 */
#include "tests/bundles/EveryBundle.h"

#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"

namespace qlm::test {

// The rows are filled in by position, so they must follow the member order of Product and
// Registration. The list is built on the first call, and later calls return the same one.
const std::vector<Product>& products() {
    constexpr uint32_t kMono = 1;
    constexpr uint32_t kStereo = 0x10002;
    static const std::vector<Product> all{
        {"VuroControl",
         vuro::kParameters,
         {618, 448},
         20,
         {{"Vuro Control", "Vuro Control", "Vuro Ctrl", "VuroCtrl", "VuroCtl", "VuroC", "Vuro", "Vro", "VR",
           "V"},
          0x20 | 0x40 | 0x2000,
          "VRO1",
          "VRAS",
          {{kMono, kMono, "VRNm"}, {kMono, kStereo, "VRNM"}, {kStereo, kStereo, "VRNs"}},
          true}},
        {"Ostvale",
         ux40::kParameters,
         {502, 500},
         12,
         {{"Ostvale", "Ostvale", "Ostvl", "Osvl", "Osv", "Os", "O"},
          0x200,
          "OSVL",
          "OSAS",
          {{kStereo, kStereo, "OSNs"}},
          false}},
        {"Tembal",
         tembal::kParameters,
         {462, 402},
         12,
         {{"Tembal", "Tembal", "Tmbl", "Tmb", "Tb", "T"},
          0x200,
          "TMBL",
          "TBAS",
          {{kMono, kStereo, "TBNM"}, {kStereo, kStereo, "TBNs"}},
          false}},
        {"Corvalane",
         ux52::kParameters,
         {530, 360},
         10,
         {{"Corvalane", "QLMUx52", "Corvalne", "Corvlne", "Crvlne", "Crvl", "Crv", "Cv", "C"},
          0x1,
          "CRVL",
          "CVAS",
          {{kMono, kMono, "CVNm"}, {kStereo, kStereo, "CVNs"}},
          false}},
        {"NimbDither",
         ndither::kParameters,
         {462, 280},
         7,
         {{"Nimb Dither", "Nimb Dither", "Nimb Dthr", "N Dthr", "N Dth", "N D"},
          0x100,
          "NDTH",
          "NDAS",
          {{kMono, kMono, "NDNm"}, {kStereo, kStereo, "NDNs"}},
          false}},
    };
    return all;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// Product's name must keep to that; names with spaces belong in the registration.
INSTANTIATE_TEST_SUITE_P(, EveryBundle, ::testing::ValuesIn(products()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(, EveryBundleThreads, ::testing::ValuesIn(products()),
                         [](const auto& info) { return info.param.name; });

// One layout for each component, in the order of registration.
std::vector<host::Layout> EveryBundle::layouts() {
    const host::Bundle bundle(bundlePath());
    std::vector<host::Layout> all;
    for (const AAX_SComponent& component : bundle.plugIn().components)
        all.push_back(host::layoutOf(component));
    return all;
}

void Automator::moveOne(host::Instance& instance) {
    const auto parameters = instance.effect().Parameters();
    const size_t index = below(parameters.size());
    AAX_IParameter& parameter = *parameters[index];

    // The host's bypass and the power come first. Mostly they leave the sound on, or little else would be
    // heard.
    if (index < 2 && below(4) > 0) {
        // For the first two parameters, three draws in four end here at the default. For the
        // others the test above stops at the index and uses up no draw.
        parameter.SetValueWithFloat(parameter.GetDefaultValue());
        return;
    }
    float value = 0;
    parameter.GetValueAsFloat(&value);
    // All four are worked out on each call, and braces fix their order, so the draws come in the
    // same sequence everywhere. The third reaches both ends, as 0 / 999 is 0 and 999 / 999 is 1.
    // The fourth can lie outside the range: from the maximum, a step up asks for one more than is
    // legal.
    const float choices[]{parameter.GetMinimumValue(), parameter.GetMaximumValue(),
                          parameter.GetValueFromNormalized(below(1000) / 999.0),
                          value + (below(2) ? 1.0F : -1.0F)};
    parameter.SetValueWithFloat(choices[below(std::size(choices))]);
}

void expectLegalValues(PlugInRig& rig, QLMParameterTable table) {
    // Both ends count as legal, and NaN fails both comparisons. A failure does not stop the loop,
    // so every bad parameter is named.
    for (const QLMParameterSpec& row : table)
        EXPECT_THAT(rig.get(row.name),
                    ::testing::AllOf(::testing::Ge(row.minimum), ::testing::Le(row.maximum)))
            << row.name;
}

} // namespace qlm::test
