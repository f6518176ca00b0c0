/*
 * Sets up a plug-in run from the options and guards the files that they name. A Session loads the
 * bundle, makes the instance, applies tempo, state and settings, and opens the state file last, so
 * a mistake in the options shows before any sound is processed. The state itself is written later,
 * by saveState.
 */
#include "host/cli/Session.h"

#include "host/Error.h"
#include "host/Settings.h"
#include "host/State.h"

#include <array>
#include <fstream>

namespace qlm::host {

namespace {
constexpr size_t kMostStateBytes = size_t{1} << 24;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string readFile(const std::string& path, size_t mostBytes) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 4096> piece{};
    // Stops within one piece beyond the limit, so a huge file is not read to its end.
    while (file && bytes.size() <= mostBytes)
        bytes.append(piece.data(), static_cast<size_t>(file.read(piece.data(), piece.size()).gcount()));

    if (bytes.size() > mostBytes)
        throw Error(inQuotes(path) + " is too large; give a file of at most " + std::to_string(mostBytes) +
                    " bytes");
    // A file that did not open never reaches its end, so it is reported here too.
    if (!file.eof())
        throw Error("cannot read " + inQuotes(path) + ": " + std::generic_category().message(errno) +
                    "; give a file that you may read");
    return bytes;
}

void refuseStateOverSound(const SessionOptions& options, const std::string& sound) {
    const auto placeOf = [](const std::string& path) {
        std::error_code ignored;
        // Links and relative parts are resolved first, so a.wav and ./a.wav count as one place,
        // even before the file exists.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    };
    if (options.saveState && placeOf(*options.saveState) == placeOf(sound))
        throw Error("--save-state would replace the sound in " + inQuotes(sound) +
                    "; give it a file of its own");
}

Session::Session(const SessionOptions& options, double sampleRate, uint32_t sourceChannels)
    : mBundle(Bundle::locate(options.plugIn, programFolder())),
      mInstance(mBundle.plugIn(), sampleRate,
                chooseLayout(mBundle.plugIn(), sourceChannels, options.outputChannels)) {
    mInstance.transport().setTempo(options.tempo);
    if (options.loadState)
        restoreState(mInstance, readFile(*options.loadState, kMostStateBytes), inQuotes(*options.loadState));
    // Settings come after the state, so they override what it restored.
    for (const std::string& setting : options.settings)
        applySetting(mInstance.effect(), setting);
    if (options.saveState)
        mStateFile.emplace(*options.saveState);
}

void Session::saveState() {
    if (!mStateFile)
        return;
    mStateFile->write(host::saveState(mInstance));
    mStateFile->close();
    mStateFile->commit();
}

} // namespace qlm::host
