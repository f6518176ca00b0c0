#pragma once

#include <cstdint>
#include <span>

// The numbers and small records that a host and a plug-in agree on.

/// The version of these interfaces. A host loads only bundles that were built with its own.
inline constexpr uint64_t kAAX_SDKVersion = 0x020101;

using AAX_Result = int32_t;
/// A four-character code.
using AAX_CTypeID = uint32_t;
/// The place of a field in a component's real-time context.
using AAX_CFieldIndex = int32_t;
using AAX_CParamID = const char*;

/// The integer whose bytes, most significant first, are the four characters.
constexpr AAX_CTypeID AAX_FourCharCode(const char (&text)[5]) {
    AAX_CTypeID code = 0;
    for (const char character : std::span(text).first<4>())
        code = code << 8 | static_cast<uint8_t>(character);
    return code;
}

enum AAX_EError : AAX_Result {
    AAX_SUCCESS = 0,
    AAX_ERROR_INVALID_PARAMETER_ID = -20001,
    AAX_ERROR_INVALID_INDEX = -20002,
    AAX_ERROR_INVALID_CHUNK_ID = -20003,
    AAX_ERROR_NULL_OBJECT = -20004,
    AAX_ERROR_INVALID_FIELD = -20005,
    AAX_ERROR_BUFFER_TOO_SMALL = -20006,
    AAX_ERROR_MALFORMED_CHUNK = -20007,
    AAX_ERROR_NOT_STARTED = -20008,
    AAX_ERROR_IN_USE = -20009,
    AAX_ERROR_NO_MEMORY = -20010,
};

enum AAX_EStemFormat : int32_t {
    AAX_eStemFormat_Mono = 1,
    AAX_eStemFormat_Stereo = 0x10002,
};

/// The low half of a stem format counts its channels.
constexpr uint32_t AAX_StemChannelCount(int32_t format) {
    return static_cast<uint32_t>(format) & 0xFFFF;
}

enum AAX_EPlugInCategory : uint32_t {
    AAX_ePlugInCategory_EQ = 0x1,
    AAX_ePlugInCategory_Modulation = 0x20,
    AAX_ePlugInCategory_Harmonic = 0x40,
    AAX_ePlugInCategory_Dither = 0x100,
    AAX_ePlugInCategory_SoundField = 0x200,
    AAX_ePlugInCategory_Effect = 0x2000,
};

enum AAX_EProperty : int32_t {
    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_Offline = 14,
    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_UsesTransport = 306,
};

/// Which of an instance's objects a creation procedure makes.
enum AAX_EProcPtrID : int32_t {
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI = 1,
    kAAX_ProcPtrID_Create_EffectDirectData = 5,
};

enum AAX_EComponentInstanceInitAction : int32_t {
    AAX_eComponentInstanceInitAction_AddingNewInstance = 0,
    AAX_eComponentInstanceInitAction_RemovingInstance = 1,
    AAX_eComponentInstanceInitAction_ResetInstance = 2,
};

/// An unbuffered port holds the latest packet; earlier ones that no block has seen are dropped.
enum AAX_EDataInPortType : int32_t { AAX_eDataInPortType_Unbuffered = 1 };

enum AAX_EMIDINodeType : int32_t { AAX_eMIDINodeType_Transport = 3 };

enum AAX_EParameterType : int32_t {
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1,
};

/// The bits of the mask that goes with a click which the window hands to the host.
enum AAX_EModifiers : uint32_t {
    AAX_eModifiers_Control = 2,
    AAX_eModifiers_Option = 4,
    AAX_eModifiers_Command = 8,
    AAX_eModifiers_SecondaryButton = 16,
};

/// The parameter that a host ties to its own bypass switch. It is never part of a saved state.
inline constexpr AAX_CParamID kAAX_MasterBypassID = "MasterBypassID";

/// One piece of an instance's saved state.
struct AAX_SPlugInChunk {
    /// How many bytes of `fData` are in use.
    uint32_t fSize = 0;
    int32_t fVersion = 0;
    /// For display only; may be empty.
    const char* fName = "";
    /// The room that the host has reserved.
    std::span<char> fData;
};
