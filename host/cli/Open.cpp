#include "host/cli/Open.h"

#include "host/TimerThread.h"
#include "host/cli/Interruption.h"
#include "host/cli/Playback.h"
#include "host/cli/PlugInWindow.h"
#include "platform/system/RunLoop.h"

#include <iostream>

namespace qlm::host {

namespace {

constexpr int kSampleRateOfSilence = 48000;
constexpr uint32_t kChannelsOfSilence = 2;
/// A signal handler cannot wake the event loop, so the loop looks for the note that it leaves.
constexpr double kSecondsBetweenLooks = 0.1;

void play(ui::Application& application, Instance& instance, SoundLoop* source, uint32_t blockFrames) {
    const TimerThread timers(instance);
    const Playback playback(instance, source, blockFrames);
    const PlugInWindow window(application, instance);
    if (!playback.deviceProblem().empty())
        std::cerr << "qlm-host: " << playback.deviceProblem() << "; keeping time by the clock, in silence\n";

    const sys::Token watch = sys::callEvery(kSecondsBetweenLooks, [&] {
        if (interruption() != 0 || (source && source->hasFailed()))
            application.quit();
    });
    application.run();
}

} // namespace

void openWindow(const SessionOptions& options, const std::optional<std::string>& input) {
    catchInterruptions();
    std::optional<SoundReader> reader;
    std::optional<SoundLoop> loop;
    if (input) {
        refuseStateOverSound(options, *input);
        loop.emplace(reader.emplace(*input));
    }

    // The bundle may hold fonts and images until it is unloaded, so the application outlives it.
    ui::Application application("qlm-host");
    Session session(options, reader ? reader->sampleRate() : kSampleRateOfSilence,
                    reader ? reader->channels() : kChannelsOfSilence);
    play(application, session.instance(), loop ? &*loop : nullptr, options.blockFrames);

    // What the user has set is kept even if the sound file turned out to be damaged.
    session.saveState();
    if (loop)
        loop->check();
}

} // namespace qlm::host
