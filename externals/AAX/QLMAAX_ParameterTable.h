#pragma once

#include "externals/AAX/QLMProductDescription.h"
#include "platform/aax/AAX_CParameterManager.h"

namespace qlm {

/// Adds the switch that the host ties to its own bypass button.
void AddMasterBypassParameter(AAX_CParameterManager* manager);

/// Adds a host parameter for each row of the product's table, in pid order, and last "Preset".
void AddAllAAXParameters(AAX_CParameterManager* manager, const QLMProductDescription& product);

} // namespace qlm
