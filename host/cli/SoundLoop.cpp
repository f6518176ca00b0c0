/*
 * Keeps ring buffers of sound filled from a file that starts again at its end. The constructor
 * fills them on the caller's thread, so early damage throws there; after that a thread tops them
 * up about every 50 ms, and take empties them without waiting.
 */
#include "host/cli/SoundLoop.h"

#include "host/Error.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace qlm::host {

namespace {

constexpr size_t kSecondsAhead = 2;
constexpr std::chrono::milliseconds kTimeBetweenFills{50};

std::span<float> roomIn(const audio::MirroredRing& ring, size_t frames) {
    // The ring's memory appears twice in a row, so a span across its end needs no split.
    return {reinterpret_cast<float*>(ring.head()), frames};
}

} // namespace

SoundLoop::SoundLoop(SoundReader& reader) : mReader(reader) {
    // At 48000 Hz this asks for 384000 bytes a channel.
    const size_t bytes = kSecondsAhead * static_cast<size_t>(reader.sampleRate()) * sizeof(float);
    for (uint32_t channel = 0; channel < reader.channels(); ++channel)
        if (!mRings.emplace_back(audio::MirroredRing::create(bytes)))
            throw Error("there is no memory to play the sound from");
    fill();
    mThread = std::jthread([this](const std::stop_token& stop) { keepFilled(stop); });
}

void SoundLoop::take(std::span<float> left, std::span<float> right) {
    // Both threads come to the last ring last, so its counts hold for the other too.
    if (mRings.back()->fillCount() < left.size_bytes()) {
        std::ranges::fill(left, 0.0F);
        std::ranges::fill(right, 0.0F);
        return;
    }
    // For a mono file both are the same ring, so both copies come before the consuming.
    std::memcpy(left.data(), mRings.front()->tail(), left.size_bytes());
    std::memcpy(right.data(), mRings.back()->tail(), right.size_bytes());
    for (const auto& ring : mRings)
        ring->consume(left.size_bytes());
}

void SoundLoop::check() const {
    if (mHasFailed)
        std::rethrow_exception(mFailure);
}

void SoundLoop::keepFilled(const std::stop_token& stop) {
    try {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(kTimeBetweenFills);
            fill();
        }
    } catch (const Error&) {
        mFailure = std::current_exception();
        // Set after mFailure, so whoever sees the flag finds the exception in place.
        mHasFailed = true;
    }
}

void SoundLoop::fill() {
    bool hasJustRewound = false;
    // A file of 300 frames meets room for 1000 with reads of 300, 0, 300, 0, 300, 0 and 100; two
    // reads of 0 in a row end the filling early.
    for (size_t room = mRings.back()->freeSpace() / sizeof(float); room > 0;) {
        const size_t frames = mReader.read(roomIn(*mRings.front(), room), roomIn(*mRings.back(), room));
        for (const auto& ring : mRings)
            ring->produce(frames * sizeof(float));
        room -= frames;

        // An empty file, or a pipe that has run dry, leaves silence.
        if (frames == 0 && (hasJustRewound || !mReader.rewind()))
            return;
        hasJustRewound = frames == 0;
    }
}

} // namespace qlm::host
