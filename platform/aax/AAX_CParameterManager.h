#pragma once

#include "platform/aax/AAX_IParameter.h"

#include <memory>
#include <string_view>
#include <vector>

/// Owns an instance's parameters. They are all added while the instance initialises.
class AAX_CParameterManager {
public:
    void AddParameter(std::unique_ptr<AAX_IParameter> parameter);

    /// In the order in which they were added.
    [[nodiscard]] std::span<AAX_IParameter* const> Parameters() const { return mInOrder; }
    /// Null if there is none.
    [[nodiscard]] AAX_IParameter* GetParameterByID(std::string_view id) const;

private:
    std::map<std::string_view, std::unique_ptr<AAX_IParameter>> mByID;
    std::vector<AAX_IParameter*> mInOrder;
};
