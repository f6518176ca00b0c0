/*
 * Runs a component's callbacks over an array of field pointers and trades port and private data
 * with other threads without a mutex. Both init and process empty the mailboxes into the words,
 * call the component and then publish a copy of the private data. Writers fill mailboxes through
 * post, while the reader swaps in the newest copy when a fresh one waits.
 */
#include "host/Context.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace qlm::host {

namespace {

using Kind = AAX_SField::Kind;

// A mark above the low 32 bits tells a posted word of 0 from an empty mailbox.
constexpr uint64_t kMailMark = uint64_t{1} << 32;
/// Set beside the index of the spare copy while that copy is newer than the reader's.
constexpr unsigned kFreshMark = 4;

} // namespace

Context::Context(const AAX_SComponent& component, float sampleRate, AAX_IMIDINode& transport)
    : mComponent(component), mSampleRate(sampleRate) {
    // The private data has to start at word 0, because publishPrivateData copies from the front of
    // the words.
    const size_t privateWords = placeFields(Kind::kPrivateData, 0);
    mWords.resize(placeFields(Kind::kDataInPort, privateWords));
    mMailboxes = std::vector<std::atomic<uint64_t>>(mWords.size());
    mCopies.fill(std::vector<Word>(privateWords));
    pointFields(transport);
}

size_t Context::placeFields(Kind kind, size_t wordsUsed) {
    constexpr size_t kAlignment = alignof(std::max_align_t);
    for (const auto& [index, field] : mComponent.fields) {
        if (field.kind != kind)
            continue;
        mFirstWords[index] = wordsUsed;
        // Rounds the size up so that the next field starts aligned too: with an alignment of 16,
        // 20 bytes take 32, or 8 words.
        wordsUsed += (field.size + kAlignment - 1) / kAlignment * kAlignment / sizeof(Word);
    }
    return wordsUsed;
}

void Context::pointFields(AAX_IMIDINode& transport) {
    const auto target = [&](AAX_CFieldIndex index, Kind kind) -> void* {
        switch (kind) {
        case Kind::kAudioIn:
            return static_cast<void*>(mInputs.data());
        case Kind::kAudioOut:
            return static_cast<void*>(mOutputs.data());
        case Kind::kBufferLength:
            return &mFrames;
        case Kind::kSampleRate:
            return &mSampleRate;
        case Kind::kMIDINode:
            return &transport;
        case Kind::kDataInPort:
        case Kind::kPrivateData:
            break;
        }
        return mWords.data() + mFirstWords.at(index);
    };
    for (const auto& [index, field] : mComponent.fields) {
        // This counts on ascending indexes: the new field then comes last, and skipped indexes
        // stay null.
        mFields.resize(static_cast<size_t>(index) + 1);
        mFields.back() = target(index, field.kind);
    }
}

AAX_Result Context::init(AAX_EComponentInstanceInitAction action) {
    deliverMail();
    const AAX_Result result = mComponent.init(mFields.data(), action);
    publishPrivateData();
    return result;
}

void Context::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                      uint32_t frames) {
    std::ranges::copy(inputs, mInputs.begin());
    std::ranges::copy(outputs, mOutputs.begin());
    mFrames = static_cast<int32_t>(frames);

    deliverMail();
    const AAX_CContext context = mFields.data();
    mComponent.process(&context, &context + 1);
    publishPrivateData();
}

AAX_Result Context::postPacket(AAX_CFieldIndex field, const void* data, uint32_t size) {
    return post(locate(Kind::kDataInPort, field, 0, size), data, size);
}

AAX_Result Context::WritePortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* data) {
    return post(locate(Kind::kPrivateData, field, offset, size), data, size);
}

AAX_Result Context::ReadPortDirect(AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* data) {
    const auto firstWord = locate(Kind::kPrivateData, field, offset, size);
    if (!firstWord)
        return AAX_ERROR_INVALID_FIELD;
    // The swap hands back the old reader copy without the mark, so the same spare is not taken
    // twice. With no fresh copy, the reader sees its present one again.
    if (mSpareCopy & kFreshMark)
        mReaderCopy = mSpareCopy.exchange(mReaderCopy) & ~kFreshMark;
    std::memcpy(data, mCopies[mReaderCopy].data() + *firstWord, size);
    return AAX_SUCCESS;
}

std::optional<size_t> Context::locate(Kind kind, AAX_CFieldIndex field, uint32_t offset,
                                      uint32_t size) const {
    const auto found = mComponent.fields.find(field);
    // The sum is made in 64 bits, so a large offset cannot wrap around and seem to fit.
    const bool isInside = found != mComponent.fields.end() && found->second.kind == kind &&
                          uint64_t{offset} + size <= found->second.size;
    if (!isInside || offset % sizeof(Word) != 0 || size % sizeof(Word) != 0)
        return std::nullopt;
    return mFirstWords.at(field) + offset / sizeof(Word);
}

AAX_Result Context::post(std::optional<size_t> firstWord, const void* data, uint32_t size) {
    if (!firstWord)
        return AAX_ERROR_INVALID_FIELD;
    for (size_t i = 0; i < size / sizeof(Word); ++i) {
        Word word = 0;
        std::memcpy(&word, static_cast<const std::byte*>(data) + i * sizeof word, sizeof word);
        mMailboxes[*firstWord + i] = kMailMark | word;
    }
    // Raised after the mailboxes are filled. Raised sooner, it could be cleared before the words
    // arrive, and they would wait for a later post.
    mHasMail = true;
    return AAX_SUCCESS;
}

void Context::deliverMail() {
    // The plain read spares a block without mail the atomic write. Clearing the flag before the
    // scan lets a post that comes during it raise the flag again for the next block.
    if (!mHasMail || !mHasMail.exchange(false))
        return;
    for (size_t i = 0; i < mWords.size(); ++i)
        if (mMailboxes[i] != 0)
            mWords[i] = static_cast<Word>(mMailboxes[i].exchange(0));
}

void Context::publishPrivateData() {
    std::vector<Word>& copy = mCopies[mWriterCopy];
    std::copy_n(mWords.begin(), copy.size(), copy.begin());
    // At the start the writer has copy 0 and the spare is 2: this stores 0 | 4 = 4 and makes copy
    // 2 the next to write.
    mWriterCopy = mSpareCopy.exchange(mWriterCopy | kFreshMark) & ~kFreshMark;
}

} // namespace qlm::host
