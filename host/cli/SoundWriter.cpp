#include "host/cli/SoundWriter.h"

#include "host/Error.h"
#include "host/Text.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlm::host {

namespace {

struct Container {
    std::string_view extension;
    int format;
    int defaultSamples;
};

constexpr std::array kContainers{
    Container{".wav", SF_FORMAT_WAV, SF_FORMAT_FLOAT},   Container{".aif", SF_FORMAT_AIFF, SF_FORMAT_FLOAT},
    Container{".aiff", SF_FORMAT_AIFF, SF_FORMAT_FLOAT}, Container{".caf", SF_FORMAT_CAF, SF_FORMAT_FLOAT},
    Container{".w64", SF_FORMAT_W64, SF_FORMAT_FLOAT},   Container{".flac", SF_FORMAT_FLAC, SF_FORMAT_PCM_24},
};

/// WAV and AIFF files count their bytes in 32 bits; this leaves room for a header.
constexpr uint64_t kMostBytesIn32Bits = 0xFFFF0000;

const Container& containerFor(const std::filesystem::path& name) {
    for (const Container& container : kContainers)
        if (sameIgnoringCase(container.extension, name.extension().string()))
            return container;
    throw Error("cannot tell a format from the name " + inQuotes(name.string()) +
                "; end it in one of: " + listed(kContainers, &Container::extension));
}

int samplesFor(SampleFormat format) {
    if (format == SampleFormat::kFloat)
        return SF_FORMAT_FLOAT;
    return format == SampleFormat::kInteger16 ? SF_FORMAT_PCM_16 : SF_FORMAT_PCM_24;
}

int integerBitsOf(int samples) {
    if (samples == SF_FORMAT_FLOAT)
        return 0;
    return samples == SF_FORMAT_PCM_16 ? 16 : 24;
}

PendingFile& fileOf(void* user) {
    return *static_cast<PendingFile*>(user);
}

/// Every byte goes through the pending file, since some of the library's encoders lose their write errors.
SoundFile openOn(PendingFile& file, SF_INFO info) {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* user) -> sf_count_t { return fileOf(user).length(); },
        .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
            return fileOf(user).seek(offset, whence);
        },
        .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
        .write = [](const void* bytes, sf_count_t count, void* user) -> sf_count_t {
            return fileOf(user).write({static_cast<const char*>(bytes), static_cast<size_t>(count)}) ? count
                                                                                                     : 0;
        },
        .tell = [](void* user) -> sf_count_t { return fileOf(user).seek(0, SEEK_CUR); },
    };
    return SoundFile(sf_open_virtual(&io, SFM_WRITE, &info, &file));
}

} // namespace

SoundWriter::SoundWriter(PendingFile& file, int sampleRate, uint32_t channels,
                         std::optional<SampleFormat> format, uint64_t expectedFrames)
    : mDestination(file), mChannels(channels) {
    const Container& container = containerFor(file.name());
    const int samples = format ? samplesFor(*format) : container.defaultSamples;
    if (samples == SF_FORMAT_FLOAT && container.defaultSamples != SF_FORMAT_FLOAT)
        throw Error("a " + std::string(container.extension) +
                    " file cannot hold float samples; give --bits 16 or 24");
    mBits = integerBitsOf(samples);

    const uint64_t bytesPerFrame = channels * (mBits == 0 ? sizeof(float) : static_cast<size_t>(mBits / 8));
    const bool isHuge = expectedFrames > kMostBytesIn32Bits / bytesPerFrame;
    if (isHuge && container.format == SF_FORMAT_AIFF)
        throw Error("the sound is too long for an AIFF file; end the name in .wav, .caf or .w64");
    const bool needsRF64 = isHuge && container.format == SF_FORMAT_WAV;

    mFile = openOn(file, {.samplerate = sampleRate,
                          .channels = static_cast<int>(channels),
                          .format = (needsRF64 ? SF_FORMAT_RF64 : container.format) | samples});
    check(sf_error(mFile.get()));
    if (needsRF64)
        sf_command(mFile.get(), SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
    // A peak chunk costs a pass over every sample, and its time stamp makes equal renders differ. An AIFF
    // file keeps it, as the library would leave its bytes behind to be read as sound.
    if (!needsRF64 && container.format != SF_FORMAT_AIFF)
        sf_command(mFile.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // A FLAC file would otherwise get its header with the first samples, and there may be none.
    sf_command(mFile.get(), SFC_UPDATE_HEADER_NOW, nullptr, 0);
}

void SoundWriter::write(std::span<const float> left, std::span<const float> right) {
    const std::span<const float> samples = mChannels == 2 ? interleave(left, right) : left;
    mPeak = std::max(mPeak, vec::peak(samples));
    if (mBits == 0)
        sf_write_float(mFile.get(), samples.data(), std::ssize(samples));
    else
        sf_write_int(mFile.get(), quantise(samples).data(), std::ssize(samples));
    check(sf_error(mFile.get()));
}

void SoundWriter::close() {
    check(sf_close(mFile.release()));
    mDestination.close();
}

std::span<const float> SoundWriter::interleave(std::span<const float> left, std::span<const float> right) {
    mInterleaved.resize(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        mInterleaved[2 * i] = left[i];
        mInterleaved[2 * i + 1] = right[i];
    }
    return mInterleaved;
}

std::span<const int32_t> SoundWriter::quantise(std::span<const float> samples) {
    // The library's own conversion scales by one step less than it divides by when it reads, which would
    // move samples off their grid. Integers, which it takes aligned to the top of 32 bits, pass unchanged.
    const float fullScale = std::ldexp(1.0F, mBits - 1);
    const int32_t step = 1 << (32 - mBits);
    mIntegers.resize(samples.size());
    std::ranges::transform(samples, mIntegers.begin(), [=](float sample) {
        const float steps =
            std::isnan(sample) ? 0 : std::clamp(sample * fullScale, -fullScale, fullScale - 1);
        return static_cast<int32_t>(std::lrint(steps)) * step;
    });
    return mIntegers;
}

void SoundWriter::check(int result) const {
    mDestination.check();
    if (result != SF_ERR_NO_ERROR)
        throw Error("cannot write " + inQuotes(mDestination.name().string()) + ": " +
                    sf_error_number(result));
}

} // namespace qlm::host
