#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"
#include "platform/aax/AAX_CEffectGUI.h"

namespace qlm {

class QLMAAXViewController;
struct QLMWindowDescription;

/// The object that the host makes for each window of an instance.
class QLMAAX_GUI final : public AAX_CEffectGUI {
public:
    /// Both have to live as long as the bundle.
    [[nodiscard]] static std::unique_ptr<AAX_IEffectGUI> Create(QLMParameterTable table,
                                                                const QLMWindowDescription& description);

    QLMAAX_GUI(QLMParameterTable table, const QLMWindowDescription& description)
        : mTable(table), mDescription(description) {}

    AAX_Result ParameterUpdated(AAX_CParamID id) override;

private:
    void CreateViewContents() override;
    void CreateViewContainer() override;

    QLMParameterTable mTable;
    const QLMWindowDescription& mDescription;
    QLMAAXViewController* mViewController = nullptr; ///< owned by the base
};

} // namespace qlm
