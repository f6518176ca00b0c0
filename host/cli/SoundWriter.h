#pragma once

#include "host/cli/PendingFile.h"
#include "host/cli/SoundReader.h"

#include <optional>

namespace qlm::host {

enum class SampleFormat { kInteger16, kInteger24, kFloat };

/// Streams sound into a pending file, in the format that the file's extension names. Integer samples are
/// rounded and clipped; one that is on the grid already stays as it is.
class SoundWriter {
public:
    /// Without a `format`, samples are floats where the file format has them and else of 24 bits.
    /// `expectedFrames` says whether a WAV file needs its 64-bit form. Throws Error.
    SoundWriter(PendingFile& file, int sampleRate, uint32_t channels, std::optional<SampleFormat> format,
                uint64_t expectedFrames);

    /// `right` is as long as `left`, and is ignored for a mono file. Throws Error.
    void write(std::span<const float> left, std::span<const float> right);
    /// Completes the header and closes the pending file. Throws Error.
    void close();

    /// The largest magnitude handed in so far.
    [[nodiscard]] float peak() const { return mPeak; }
    [[nodiscard]] bool hasClipped() const { return mBits != 0 && mPeak > 1; }

private:
    [[nodiscard]] std::span<const float> interleave(std::span<const float> left,
                                                    std::span<const float> right);
    [[nodiscard]] std::span<const int32_t> quantise(std::span<const float> samples);
    void check(int result) const;

    PendingFile& mDestination;
    uint32_t mChannels;
    /// Of integer samples; 0 if the file takes floats.
    int mBits = 0;
    float mPeak = 0;
    std::vector<float> mInterleaved;
    std::vector<int32_t> mIntegers;
    SoundFile mFile;
};

} // namespace qlm::host
