/*
 * Keeps parameters findable by identifier and listed in order of addition.
 */
#include "platform/aax/AAX_CParameterManager.h"

void AAX_CParameterManager::AddParameter(std::unique_ptr<AAX_IParameter> parameter) {
    const std::string_view id = parameter->Identifier();
    // The key views the parameter's own string. A duplicate identifier keeps the first parameter
    // and destroys the new one.
    if (const auto [entry, isNew] = mByID.try_emplace(id, std::move(parameter)); isNew)
        mInOrder.push_back(entry->second.get());
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID(std::string_view id) const {
    const auto found = mByID.find(id);
    return found != mByID.end() ? found->second.get() : nullptr;
}
