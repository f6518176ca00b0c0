/*
 * Describes the plugin to the AAX host bridge: names, categories, channel formats, IDs, and how to
 * create its DSP and its window.
 */
#include "plugins/QLMVuro/aax/QLMVuroProduct.h"

#include "externals/AAX/GUI/QLMAAX_GUI.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"
#include "plugins/QLMVuro/src/QLMVuroDSP.h"
#include "plugins/QLMVuro/src/ui/QLMVuroWindow.h"

namespace qlm::vuro {

const QLMProductDescription& product() {
    // The description is built once, on the first call, but window() runs only when a GUI is
    // created. The names run from the longest to the shortest. The stem pairs cover mono to mono,
    // mono to stereo and stereo to stereo, with none from stereo to mono.
    static const QLMProductDescription description{
        .names = {"Vuro Control", "Vuro Control", "Vuro Ctrl", "VuroCtrl", "VuroCtl", "VuroC", "Vuro", "Vro",
                  "VR", "V"},
        .categories = {AAX_ePlugInCategory_Modulation, AAX_ePlugInCategory_Harmonic,
                       AAX_ePlugInCategory_Effect},
        .stemPairs = {{kMonoStem, kMonoStem, AAX_FourCharCode("VRNm")},
                      {kMonoStem, kStereoStem, AAX_FourCharCode("VRNM")},
                      {kStereoStem, kStereoStem, AAX_FourCharCode("VRNs")}},
        .productID = AAX_FourCharCode("VRO1"),
        .offlineID = AAX_FourCharCode("VRAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<QLMVuroDSP>, .hqPid = kHQMode},
        .lastPreset = kLastPreset,
        .tempoFollow = QLMTempoFollow{.sync = kTempoSync, .tempo = kTempo},
        .createGUI = [] { return QLMAAX_GUI::Create(kParameters, window()); },
    };
    return description;
}

} // namespace qlm::vuro
