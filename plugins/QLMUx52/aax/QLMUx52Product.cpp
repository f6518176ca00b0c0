/*
 * Gathers what the AAX bridge needs to offer the tilt equaliser in mono and stereo: its names from
 * the longest down to one letter, its IDs, and the makers of its sound engine and its window.
 */
#include "plugins/QLMUx52/aax/QLMUx52Product.h"

#include "externals/AAX/GUI/QLMAAX_GUI.h"
#include "plugins/QLMUx52/src/QLMUx52DSP.h"
#include "plugins/QLMUx52/src/ui/QLMUx52Window.h"

namespace qlm::ux52 {

// The engine and the window are given the same kParameters, so a parameter's number means the same
// in both.
const QLMProductDescription& product() {
    static const QLMProductDescription description{
        .names = {"Corvalane", "QLMUx52", "Corvalne", "Corvlne", "Crvlne", "Crvl", "Crv", "Cv", "C"},
        .categories = {AAX_ePlugInCategory_EQ},
        .stemPairs = {{kMonoStem, kMonoStem, AAX_FourCharCode("CVNm")},
                      {kStereoStem, kStereoStem, AAX_FourCharCode("CVNs")}},
        .productID = AAX_FourCharCode("CRVL"),
        .offlineID = AAX_FourCharCode("CVAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<QLMUx52DSP>},
        .lastPreset = kLastPreset,
        .createGUI = [] { return QLMAAX_GUI::Create(kParameters, window()); },
    };
    return description;
}

} // namespace qlm::ux52
