#pragma once

#include "platform/aax/AAX_ICollection.h"

#include <map>
#include <string>
#include <vector>

// What a bundle has said about itself, as plain data.

/// One field of a real-time context.
struct AAX_SField {
    enum class Kind { kAudioIn, kAudioOut, kBufferLength, kSampleRate, kDataInPort, kPrivateData, kMIDINode };

    Kind kind;
    /// In bytes, for ports and private data.
    uint32_t size = 0;

    bool operator==(const AAX_SField&) const = default;
};

struct AAX_SComponent {
    std::map<AAX_CFieldIndex, AAX_SField> fields;
    std::map<AAX_EProperty, uint32_t> properties;
    AAX_CProcessProc process;
    AAX_CInstanceInitProc init;
};

struct AAX_SPlugInIdentity {
    std::string effectID;
    std::vector<std::string> names;
    /// AAX_EPlugInCategory bits.
    uint32_t categories = 0;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
};

struct AAX_SPlugIn {
    AAX_SPlugInIdentity identity;
    std::vector<AAX_SComponent> components;
    std::map<AAX_EProcPtrID, AAX_CCreateObjectProc> factories;
};

/// Runs a describe function and writes down what it declares. Returns that function's result.
AAX_Result AAXRecordPlugIn(const std::function<AAX_Result(AAX_ICollection*)>& describe, AAX_SPlugIn* record);
