#include "host/cli/SoundReader.h"

#include "host/Error.h"

#include <optional>

namespace qlm::host {

namespace {

constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 384000;

[[noreturn]] void failToRead(const std::string& name, std::string_view reason) {
    if (reason.ends_with('.'))
        reason.remove_suffix(1);
    throw Error("cannot read " + name + " (" + std::string(reason) +
                "); give a sound file such as WAV, AIFF or FLAC");
}

/// Of one sample, for the encodings that give every sample the same room; else 0.
uint32_t bytesPerSample(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
        return 1;
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 4;
    case SF_FORMAT_DOUBLE:
        return 8;
    default:
        return 0;
    }
}

/// The chunk that holds the samples, and how many of its bytes come before them.
struct SampleChunk {
    std::string_view id;
    uint32_t leadingBytes;
};

std::optional<SampleChunk> sampleChunkOf(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
        return SampleChunk{"data", 0};
    case SF_FORMAT_AIFF:
        // An offset and a block size, of four bytes each.
        return SampleChunk{"SSND", 8};
    default:
        return std::nullopt;
    }
}

/// The frames that the header says the sample chunk holds. libsndfile counts only those that are there.
uint64_t promisedFrames(SNDFILE* file, const SF_INFO& info) {
    const auto chunk = sampleChunkOf(info.format);
    const uint32_t frameBytes = bytesPerSample(info.format) * static_cast<uint32_t>(info.channels);
    if (!chunk || frameBytes == 0)
        return 0;

    SF_CHUNK_INFO wanted{};
    chunk->id.copy(wanted.id, chunk->id.size());
    wanted.id_size = static_cast<unsigned>(chunk->id.size());
    SF_CHUNK_INFO found{};
    SF_CHUNK_ITERATOR* iterator = sf_get_chunk_iterator(file, &wanted);
    if (!iterator || sf_get_chunk_size(iterator, &found) != SF_ERR_NO_ERROR)
        return 0;
    // A writer that could not go back to its header leaves a size of 0 or of all ones there.
    if (found.datalen == 0 || found.datalen == UINT32_MAX || found.datalen < chunk->leadingBytes)
        return 0;
    return (found.datalen - chunk->leadingBytes) / frameBytes;
}

} // namespace

SoundReader::SoundReader(const std::filesystem::path& path)
    : mName(inQuotes(path.string())), mFile(sf_open(path.c_str(), SFM_READ, &mInfo)) {
    if (!mFile)
        failToRead(mName, sf_strerror(nullptr));
    if (mInfo.channels > 2)
        throw Error(mName + " has " + std::to_string(mInfo.channels) +
                    " channels; give a mono or stereo file");
    if (mInfo.samplerate < kLowestRate || mInfo.samplerate > kHighestRate)
        throw Error(mName + " has a sample rate of " + std::to_string(mInfo.samplerate) +
                    " Hz; give a file of " + std::to_string(kLowestRate) + " to " +
                    std::to_string(kHighestRate) + " Hz");
    mPromisedLength = promisedFrames(mFile.get(), mInfo);
}

uint64_t SoundReader::announcedLength() const {
    return mInfo.frames == SF_COUNT_MAX ? 0 : static_cast<uint64_t>(mInfo.frames);
}

size_t SoundReader::read(std::span<float> left, std::span<float> right) {
    const bool isStereo = channels() == 2;
    if (isStereo)
        mInterleaved.resize(2 * left.size());

    float* destination = isStereo ? mInterleaved.data() : left.data();
    const auto frames = static_cast<size_t>(sf_readf_float(mFile.get(), destination, std::ssize(left)));
    if (sf_error(mFile.get()) != SF_ERR_NO_ERROR)
        failToRead(mName, sf_strerror(mFile.get()));

    for (size_t i = 0; isStereo && i < frames; ++i) {
        left[i] = destination[2 * i];
        right[i] = destination[2 * i + 1];
    }
    return frames;
}

bool SoundReader::rewind() {
    return mInfo.seekable != SF_FALSE && sf_seek(mFile.get(), 0, SEEK_SET) == 0;
}

} // namespace qlm::host
