/*
 * Turns the rows of a product's parameter table into host parameters, each with a taper that maps
 * its range and a display that makes its text. The bypass switch and the preset selector are added
 * as well, though neither is a row of that table. A row's name becomes the parameter's identifier,
 * by which QLMAAX_Parameters finds it again, so names must be unique within a product.
 */
#include "externals/AAX/QLMAAX_ParameterTable.h"

#include "platform/aax/AAX_CParameter.h"
#include "platform/system/Assert.h"

namespace qlm {

namespace {

using Taper = std::unique_ptr<AAX_ITaperDelegate<float>>;
using Display = std::unique_ptr<AAX_IDisplayDelegate<float>>;
using NumberDisplay = AAX_CNumberDisplayDelegate<float, 1U, 1U>;

// The precision is a template argument of the delegates, so the row's own value can only be
// checked against it here, not passed on.
template <int Precision>
Taper makeTaper(const QLMParameterSpec& row) {
    QLM_ASSERT(row.precision == Precision);
    if (row.scale == QLMParameterSpec::Scale::kLogarithmic)
        return std::make_unique<AAX_CLogTaperDelegate<float, Precision>>(row.minimum, row.maximum);
    return std::make_unique<AAX_CLinearTaperDelegate<float, Precision>>(row.minimum, row.maximum);
}

Display makeDisplay(const QLMParameterSpec& row) {
    if (row.labels().empty())
        return std::make_unique<AAX_CUnitDisplayDelegateDecorator<float>>(std::make_unique<NumberDisplay>(),
                                                                          std::string(row.unit));

    // A label's key is the number of labels before it: "Off" and "On" would get the values 0 and
    // 1.
    std::map<float, std::string> labels;
    for (const std::string_view label : row.labels())
        labels.emplace(static_cast<float>(labels.size()), label);
    return std::make_unique<AAX_CStringDisplayDelegate<float>>(std::move(labels));
}

// A precision other than 1 takes the 10 branch, where the assertion demands exactly 10.
std::unique_ptr<AAX_IParameter> makeParameter(const QLMParameterSpec& row, uint32_t steps) {
    const std::string name(row.name);
    auto parameter = std::make_unique<AAX_CParameter<float>>(
        name, name, row.defaultValue, row.precision == 1 ? makeTaper<1>(row) : makeTaper<10>(row),
        makeDisplay(row), row.automatable);
    parameter->SetNumberOfSteps(steps);
    parameter->SetType(row.discrete ? AAX_eParameterType_Discrete : AAX_eParameterType_Continuous);
    return parameter;
}

} // namespace

void AddMasterBypassParameter(AAX_CParameterManager* manager) {
    auto bypass = std::make_unique<AAX_CParameter<bool>>(
        kAAX_MasterBypassID, "Master Bypass", false, std::make_unique<AAX_CBinaryTaperDelegate<bool>>(),
        std::make_unique<AAX_CBinaryDisplayDelegate<bool>>("bypass", "on"), true);
    bypass->SetNumberOfSteps(2);
    bypass->SetType(AAX_eParameterType_Discrete);
    manager->AddParameter(std::move(bypass));
}

void AddAllAAXParameters(AAX_CParameterManager* manager, const QLMProductDescription& product) {
    for (const QLMParameterSpec& row : product.engine.parameters)
        manager->AddParameter(makeParameter(row, row.steps()));

    // This row has no pid, so EffectInit registers no packet for it and it gets no port in the
    // real-time context.
    const auto preset =
        rows::whole(kPresetParameterID, 0, static_cast<float>(product.lastPreset), 0, "").notAutomatable();
    manager->AddParameter(makeParameter(preset, static_cast<uint32_t>(product.lastPreset)));
}

} // namespace qlm
