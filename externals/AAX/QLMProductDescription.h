#pragma once

#include "externals/GenericAudio/QLMEngineDescription.h"
#include "externals/GenericAudio/QLMParameterLink.h"
#include "platform/aax/AAX_IEffectGUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace qlm {

inline constexpr AAX_EStemFormat kMonoStem = AAX_eStemFormat_Mono;
inline constexpr AAX_EStemFormat kStereoStem = AAX_eStemFormat_Stereo;

/// The host parameter that holds the index of the current factory preset. It never reaches the audio.
inline constexpr AAX_CParamID kPresetParameterID = "Preset";

/// One pair of stem formats that a product processes: mono to mono, mono to stereo or stereo to stereo.
struct QLMStemPair {
    AAX_EStemFormat input;
    AAX_EStemFormat output;
    /// By this a host's project knows the pair.
    AAX_CTypeID typeID;
};

/// While the parameter `sync` is above 0, the DSP gets the host's tempo and position, and the parameter
/// `tempo` follows the host's.
struct QLMTempoFollow {
    int sync;
    int tempo;
};

/// All that the host bridge knows of a product. Each product hands over one, from a function
/// `const QLMProductDescription& product()` in its namespace, and it lives as long as the bundle.
struct QLMProductDescription {
    /// Longest first.
    std::vector<const char*> names;
    std::vector<AAX_EPlugInCategory> categories;
    std::vector<QLMStemPair> stemPairs;
    AAX_CTypeID productID = 0;
    AAX_CTypeID offlineID = 0;

    /// The parameter table and the DSP.
    QLMEngineDescription engine;
    /// The top of the range of the "Preset" parameter.
    int lastPreset = 0;
    std::span<const QLMParameterLink> links;
    std::optional<QLMTempoFollow> tempoFollow;

    /// Makes the GUI object. Without it the product has no window.
    std::unique_ptr<AAX_IEffectGUI> (*createGUI)() = nullptr;
};

} // namespace qlm
