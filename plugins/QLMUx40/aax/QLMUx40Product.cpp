/*
 * Gathers what the AAX host bridge needs to offer the processor: its names, stereo stem pair,
 * identifiers, parameters, links, and the functions that create its DSP and GUI.
 */
#include "plugins/QLMUx40/aax/QLMUx40Product.h"

#include "externals/AAX/GUI/QLMAAX_GUI.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx40/src/QLMUx40DSP.h"
#include "plugins/QLMUx40/src/ui/QLMUx40Window.h"

namespace qlm::ux40 {

const QLMProductDescription& product() {
    // Built on the first call and shared by later ones. The window's description is fetched only
    // when createGUI runs.
    static const QLMProductDescription description{
        .names = {"Ostvale", "Ostvale", "Ostvl", "Osvl", "Osv", "Os", "O"},
        .categories = {AAX_ePlugInCategory_SoundField},
        .stemPairs = {{kStereoStem, kStereoStem, AAX_FourCharCode("OSNs")}},
        .productID = AAX_FourCharCode("OSVL"),
        .offlineID = AAX_FourCharCode("OSAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<QLMUx40DSP>},
        .lastPreset = kLastPreset,
        .links = kLinks,
        .createGUI = [] { return QLMAAX_GUI::Create(kParameters, window()); },
    };
    return description;
}

} // namespace qlm::ux40
