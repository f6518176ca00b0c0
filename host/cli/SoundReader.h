#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include <sndfile.h>

namespace qlm::host {

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

/// Streams a mono or stereo sound file as floats, full scale 1.
class SoundReader {
public:
    /// Throws Error unless the file is readable, mono or stereo, and of 8 to 384 kHz.
    explicit SoundReader(const std::filesystem::path& path);

    [[nodiscard]] uint32_t channels() const { return static_cast<uint32_t>(mInfo.channels); }
    [[nodiscard]] int sampleRate() const { return mInfo.samplerate; }
    /// In frames, as the file's header says; 0 if it does not know.
    [[nodiscard]] uint64_t announcedLength() const;
    /// In frames, as the header of a WAV or AIFF file gave the size of its samples when it was written:
    /// more than there are in a file that has been cut short. 0 if the header does not say.
    [[nodiscard]] uint64_t promisedLength() const { return mPromisedLength; }

    /// Reads the next frames into `left` and, from a stereo file, `right`, which is as long. Returns how
    /// many there were: fewer than asked for only at the end. Throws Error if the file is damaged.
    size_t read(std::span<float> left, std::span<float> right);
    /// Goes back to the first frame. False for a pipe, which cannot.
    bool rewind();

private:
    std::string mName;
    SF_INFO mInfo{};
    SoundFile mFile;
    uint64_t mPromisedLength = 0;
    std::vector<float> mInterleaved;
};

} // namespace qlm::host
