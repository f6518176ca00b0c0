#include "tests/bundles/EveryBundle.h"

#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"

namespace qlm::test {

const std::vector<Product>& products() {
    static const std::vector<Product> all{
        {"VuroControl", vuro::kParameters, {618, 448}, 20},  {"Ostvale", ux40::kParameters, {502, 500}, 12},
        {"Tembal", tembal::kParameters, {462, 402}, 12},     {"Corvalane", ux52::kParameters, {530, 360}, 10},
        {"NimbDither", ndither::kParameters, {462, 280}, 7},
    };
    return all;
}

INSTANTIATE_TEST_SUITE_P(, EveryBundle, ::testing::ValuesIn(products()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(, EveryBundleThreads, ::testing::ValuesIn(products()),
                         [](const auto& info) { return info.param.name; });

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
        parameter.SetValueWithFloat(parameter.GetDefaultValue());
        return;
    }
    float value = 0;
    parameter.GetValueAsFloat(&value);
    const float choices[]{parameter.GetMinimumValue(), parameter.GetMaximumValue(),
                          parameter.GetValueFromNormalized(below(1000) / 999.0),
                          value + (below(2) ? 1.0F : -1.0F)};
    parameter.SetValueWithFloat(choices[below(std::size(choices))]);
}

void expectLegalValues(PlugInRig& rig, QLMParameterTable table) {
    for (const QLMParameterSpec& row : table)
        EXPECT_THAT(rig.get(row.name),
                    ::testing::AllOf(::testing::Ge(row.minimum), ::testing::Le(row.maximum)))
            << row.name;
}

} // namespace qlm::test
