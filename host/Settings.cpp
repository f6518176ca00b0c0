/*
 * Turns text such as NAME=VALUE into a parameter change, and parameters into text for messages.
 * `applySetting` splits the text, `findParameter` and `parseValue` read the halves, and the value
 * is set only once both have succeeded.
 */
#include "host/Settings.h"

#include "host/Error.h"
#include "host/Text.h"
#include "platform/system/Numbers.h"

namespace qlm::host {

AAX_IParameter& findParameter(const AAX_IEffectParameters& effect, std::string_view name) {
    name = trimmed(name);
    for (AAX_IParameter* parameter : effect.Parameters())
        if (sameIgnoringCase(parameter->Name(), name) || sameIgnoringCase(parameter->Identifier(), name))
            return *parameter;
    throw Error("unknown parameter " + inQuotes(name) +
                "; the parameters are: " + listed(effect.Parameters(), &AAX_IParameter::Name));
}

float parseValue(const AAX_IParameter& parameter, std::string_view text) {
    text = trimmed(text);
    const auto labels = parameter.GetLabels();
    // Goes from the back, so that of two entries with the same label the later one wins. Labels
    // also come before numbers: a label "1" on the value 0 would make the text 1 mean 0.
    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
        if (sameIgnoringCase(label->second, text))
            return label->first;

    const auto number = sys::parseNumber(text);
    if (number && *number >= parameter.GetMinimumValue() && *number <= parameter.GetMaximumValue())
        return static_cast<float>(*number);
    throw Error(inQuotes(text) + " is no value for " + parameter.Name() + "; give a number from " +
                rangeOf(parameter) +
                (labels.empty() ? ", without a unit" : " or a label: " + labelsOf(parameter)));
}

void applySetting(const AAX_IEffectParameters& effect, std::string_view setting) {
    // The first equals sign splits, so the value may itself contain one. Blanks around it go when
    // each half is trimmed.
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos)
        throw Error(inQuotes(setting) + " is no setting; write NAME=VALUE");
    AAX_IParameter& parameter = findParameter(effect, setting.substr(0, equals));
    parameter.SetValueWithFloat(parseValue(parameter, setting.substr(equals + 1)));
}

std::string rangeOf(const AAX_IParameter& parameter) {
    // A labelled parameter shows bare numbers, the same form that `labelsOf` lists beside each
    // label.
    const auto text = [&, hasLabels = !parameter.GetLabels().empty()](float value) {
        return hasLabels ? sys::formatShortest(value)
                         : std::string(trimmed(parameter.GetStringFromValue(value)));
    };
    return text(parameter.GetMinimumValue()) + " to " + text(parameter.GetMaximumValue());
}

std::string labelsOf(const AAX_IParameter& parameter) {
    return listed(parameter.GetLabels(), [](const auto& label) {
        return sys::formatShortest(label.first) + " " + inQuotes(label.second);
    });
}

} // namespace qlm::host
