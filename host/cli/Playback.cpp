/*
 * Drives the instance block by block from one of two sources of time. The constructor tries the
 * default sound device, whose callback calls processBlock; if that fails, a thread calls it at the
 * pace of the steady clock. The callback may run before startDevice returns, so it uses only
 * members that are set before the constructor's body. At the end the clock thread, declared last,
 * is joined first, and the buffers outlive both.
 */
#include "host/cli/Playback.h"

#include <portaudio.h>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

namespace qlm::host {

namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the clock carries on from the present, and does not race to catch up.
constexpr std::chrono::milliseconds kLongestArrears{250};

/// Drops what is written to standard error during its life. ALSA and JACK complain there about every
/// device and server that they look for in vain.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(mOriginal, STDERR_FILENO);
        close(mOriginal);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    // Copied before the constructor's body redirects the descriptor, so that the destructor can
    // put it back.
    int mOriginal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace

Playback::Playback(Instance& instance, SoundLoop* source, uint32_t blockFrames)
    : mInstance(instance), mSource(source), mBlockFrames(blockFrames) {
    mDeviceProblem = startDevice();
    if (!mStream)
        mClockThread = std::jthread([this](const std::stop_token& stop) { followClock(stop); });
}

void Playback::DeviceCloser::operator()(void* stream) const {
    // Runs only for a stream that has started, and pairs with the successful Pa_Initialize.
    // Stopping first means that no callback is left when the buffers go.
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
}

std::string Playback::startDevice() {
    const MutedStandardError muted;
    if (Pa_Initialize() != paNoError)
        return "no sound device";

    // Every call is for exactly one block, as the stream is opened with that size.
    const auto callback = [](const void*, void* outputs, unsigned long, const PaStreamCallbackTimeInfo*,
                             PaStreamCallbackFlags, void* self) -> int {
        static_cast<Playback*>(self)->processBlock(static_cast<float* const*>(outputs));
        return paContinue;
    };
    PaStream* stream = nullptr;
    PaError result = Pa_OpenDefaultStream(&stream, 0, static_cast<int>(mInstance.layout().outputs),
                                          paFloat32 | paNonInterleaved, mInstance.sampleRate(), mBlockFrames,
                                          callback, this);
    if (result == paNoError)
        result = Pa_StartStream(stream);
    if (result == paNoError) {
        mStream.reset(stream);
        return {};
    }

    // This must be asked before Pa_Terminate, which also closes a stream that opened but did not
    // start.
    const bool hasDevice = Pa_GetDefaultOutputDevice() != paNoDevice;
    Pa_Terminate();
    return hasDevice ? "the sound device does not start (" + std::string(Pa_GetErrorText(result)) + ")"
                     : "no sound device";
}

void Playback::followClock(const std::stop_token& stop) {
    const auto blockTime = std::chrono::round<Clock::duration>(
        std::chrono::duration<double>(mBlockFrames / mInstance.sampleRate()));
    Buffers unheard{};
    const std::array outputs{unheard[0].data(), unheard[1].data()};

    for (auto due = Clock::now(); !stop.stop_requested(); std::this_thread::sleep_until(due)) {
        processBlock(outputs.data());
        // Lateness of up to 250 ms is made up by blocks without a pause, and the rest is dropped:
        // with 10 ms blocks, a stall of 1 s is followed by about 25 quick blocks, not 100.
        due = std::max(due + blockTime, Clock::now() - kLongestArrears);
    }
}

void Playback::processBlock(float* const* outputs) {
    // Without a source mInput keeps its initial zeros, which are the silence.
    if (mSource)
        mSource->take(std::span(mInput[0]).first(mBlockFrames), std::span(mInput[1]).first(mBlockFrames));
    const std::array<const float*, 2> inputs{mInput[0].data(), mInput[1].data()};
    const Layout layout = mInstance.layout();
    mInstance.process(std::span(inputs).first(layout.inputs), {outputs, layout.outputs}, mBlockFrames);
}

} // namespace qlm::host
