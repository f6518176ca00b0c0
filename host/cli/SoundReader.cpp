#include "host/cli/SoundReader.h"

#include "host/Error.h"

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
