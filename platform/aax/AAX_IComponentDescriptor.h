#pragma once

#include "platform/aax/AAX_Callbacks.h"
#include "platform/aax/AAX_IPropertyMap.h"

/// Describes the processing of one pair of stem formats: what each field of the real-time context
/// points at, and the callbacks that work on it.
class AAX_IComponentDescriptor {
public:
    virtual ~AAX_IComponentDescriptor() = default;

    /// The field points at the array of input channels, `const float*` each.
    virtual void AddAudioIn(AAX_CFieldIndex field) = 0;
    /// The field points at the array of output channels, `float*` each.
    virtual void AddAudioOut(AAX_CFieldIndex field) = 0;
    /// The field points at the block's length in frames, an `int32_t`.
    virtual void AddAudioBufferLength(AAX_CFieldIndex field) = 0;
    /// The field points at the sample rate in Hz, a `float`.
    virtual void AddSampleRate(AAX_CFieldIndex field) = 0;
    /// The field points at the latest packet posted to it.
    virtual void AddDataInPort(AAX_CFieldIndex field, uint32_t size, AAX_EDataInPortType type) = 0;
    /// The field points at zeroed bytes, aligned for any scalar, that are the plug-in's own.
    virtual void AddPrivateData(AAX_CFieldIndex field, uint32_t size) = 0;
    /// The field points at an AAX_IMIDINode.
    virtual void AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name,
                             uint32_t channelMask) = 0;

    /// An empty map that this descriptor owns, or null.
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual void AddProcessProc_Native(AAX_CProcessProc process, const AAX_IPropertyMap* properties,
                                       AAX_CInstanceInitProc init) = 0;

    /// Forgets everything, so that the descriptor can describe another component.
    virtual void Clear() = 0;
};
