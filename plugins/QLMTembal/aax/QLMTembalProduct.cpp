/*
 * Gathers what the AAX bridge needs to register the panner and create its DSP and window: names,
 * category, channel formats, identifiers and factories.
 */
#include "plugins/QLMTembal/aax/QLMTembalProduct.h"

#include "externals/AAX/GUI/QLMAAX_GUI.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMTembal/src/QLMTembalDSP.h"
#include "plugins/QLMTembal/src/ui/QLMTembalWindow.h"

namespace qlm::tembal {

const QLMProductDescription& product() {
    // Built once, on the first call. Hosts recognise a plug-in in saved sessions by its
    // four-character codes, so changing one would keep old sessions from finding it.
    static const QLMProductDescription description{
        .names = {"Tembal", "Tembal", "Tmbl", "Tmb", "Tb", "T"},
        .categories = {AAX_ePlugInCategory_SoundField},
        .stemPairs = {{kMonoStem, kStereoStem, AAX_FourCharCode("TBNM")},
                      {kStereoStem, kStereoStem, AAX_FourCharCode("TBNs")}},
        .productID = AAX_FourCharCode("TMBL"),
        .offlineID = AAX_FourCharCode("TBAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<QLMTembalDSP>},
        .lastPreset = kLastPreset,
        .createGUI = [] { return QLMAAX_GUI::Create(kParameters, window()); },
    };
    return description;
}

} // namespace qlm::tembal
