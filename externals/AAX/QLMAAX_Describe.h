#pragma once

#include "externals/AAX/QLMProductDescription.h"
#include "platform/aax/AAX_ICollection.h"

namespace qlm {

/// Registers a product: its names, a component for each stem pair, and how its objects are made.
/// The maker and the package are named even if the host has no descriptor to give.
AAX_Result GetEffectDescriptions(AAX_ICollection* collection, const QLMProductDescription& product);

/// Declares the real-time context, the properties and the callbacks for one stem pair.
void DescribeAlgorithmComponent(const QLMProductDescription& product, const QLMStemPair& stems,
                                AAX_IComponentDescriptor* component);

} // namespace qlm
