#pragma once

#include "platform/aax/AAX_IMIDINode.h"
#include "platform/aax/AAX_IPrivateDataAccess.h"
#include "platform/aax/AAX_PlugInRecord.h"

#include <array>
#include <atomic>
#include <optional>

namespace qlm::host {

/// The real-time context of one instance, built from its component's description.
///
/// Only the thread that runs the callbacks touches the fields themselves. Other threads write by leaving
/// each word in a mailbox that is emptied before a block, and read from a copy that is made after one,
/// so neither side ever waits for the other.
class Context final : public AAX_IPrivateDataAccess {
public:
    /// `component` and `transport` outlive the context.
    Context(const AAX_SComponent& component, float sampleRate, AAX_IMIDINode& transport);

    // One thread at a time may run the callbacks.
    /// What the component's init callback returns.
    AAX_Result init(AAX_EComponentInstanceInitAction action);
    void process(std::span<const float* const> inputs, std::span<float* const> outputs, uint32_t frames);

    /// Any thread.
    AAX_Result postPacket(AAX_CFieldIndex field, const void* data, uint32_t size);
    /// Any thread.
    AAX_Result WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size,
                               const void* data) override;
    /// One thread at a time.
    AAX_Result ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* data) override;

private:
    using Word = uint32_t;

    /// Gives room to each field of a kind, after the `wordsUsed` that are taken. Returns the new total.
    size_t placeFields(AAX_SField::Kind kind, size_t wordsUsed);
    void pointFields(AAX_IMIDINode& transport);
    /// The first word of a run of bytes inside a field, if there is such a field and the run fits.
    [[nodiscard]] std::optional<size_t> locate(AAX_SField::Kind kind, AAX_CFieldIndex field, uint32_t offset,
                                               uint32_t size) const;
    AAX_Result post(std::optional<size_t> firstWord, const void* data, uint32_t size);
    void deliverMail();
    void publishPrivateData();

    const AAX_SComponent& mComponent;
    std::map<AAX_CFieldIndex, size_t> mFirstWords;

    // What the fields point at. The private data comes first in the words, then the ports.
    std::vector<void*> mFields;
    std::vector<Word> mWords;
    std::array<const float*, 2> mInputs{};
    std::array<float*, 2> mOutputs{};
    int32_t mFrames = 0;
    float mSampleRate;

    /// For each word: 0, or a mark in the high half and the value to come in the low half.
    std::vector<std::atomic<uint64_t>> mMailboxes;
    std::atomic<bool> mHasMail{false};

    // Three copies of the private data change hands: one being written, one being read, and one between.
    std::array<std::vector<Word>, 3> mCopies;
    unsigned mWriterCopy = 0;
    unsigned mReaderCopy = 1;
    std::atomic<unsigned> mSpareCopy{2};
};

} // namespace qlm::host
