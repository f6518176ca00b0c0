/*
 * Describes the dither to the host bridge: names, category, channel layouts and IDs, with the
 * functions that make its DSP and its window. Both work from the same parameter table.
 */
#include "plugins/QLMNDither/aax/QLMNDitherProduct.h"

#include "externals/AAX/GUI/QLMAAX_GUI.h"
#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMNDither/src/QLMNDitherDSP.h"
#include "plugins/QLMNDither/src/ui/QLMNDitherWindow.h"

namespace qlm::ndither {

const QLMProductDescription& product() {
    // Built on the first call and shared after that. Both stem pairs have as many outputs as
    // inputs, and QLMNDitherDSP sizes its buffers by the input count alone.
    static const QLMProductDescription description{
        .names = {"Nimb Dither", "Nimb Dither", "Nimb Dthr", "N Dthr", "N Dth", "N D"},
        .categories = {AAX_ePlugInCategory_Dither},
        .stemPairs = {{kMonoStem, kMonoStem, AAX_FourCharCode("NDNm")},
                      {kStereoStem, kStereoStem, AAX_FourCharCode("NDNs")}},
        .productID = AAX_FourCharCode("NDTH"),
        .offlineID = AAX_FourCharCode("NDAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<QLMNDitherDSP>},
        .lastPreset = kLastPreset,
        .createGUI = [] { return QLMAAX_GUI::Create(kParameters, window()); },
    };
    return description;
}

} // namespace qlm::ndither
