#pragma once

#include "host/Bundle.h"
#include "host/Instance.h"
#include "host/cli/PendingFile.h"

#include <optional>

namespace qlm::host {

/// What every command that runs a plug-in can be told.
struct SessionOptions {
    std::string plugIn;
    /// "NAME=VALUE" each.
    std::vector<std::string> settings;
    double tempo = kDefaultTempo;
    uint32_t blockFrames = kDefaultBlockFrames;
    std::optional<uint32_t> outputChannels;
    std::optional<std::string> loadState;
    std::optional<std::string> saveState;
};

/// The folder of this program, where plug-ins are looked for by name.
[[nodiscard]] std::filesystem::path programFolder();

/// The bytes of a file that the user has named. Throws Error if it is unreadable or beyond `mostBytes`.
[[nodiscard]] std::string readFile(const std::string& path, size_t mostBytes);

/// Throws Error if the state file is to be written where that sound file is.
void refuseStateOverSound(const SessionOptions& options, const std::string& sound);

/// A loaded bundle and one instance of it, set up as the options say. Whatever is wrong with them throws
/// an Error here, before any work has been done.
class Session {
public:
    Session(const SessionOptions& options, double sampleRate, uint32_t sourceChannels);

    [[nodiscard]] Instance& instance() { return mInstance; }

    /// Writes the state file, if one was asked for. It replaces an existing file only when whole.
    void saveState();

private:
    Bundle mBundle;
    Instance mInstance;
    std::optional<PendingFile> mStateFile;
};

} // namespace qlm::host
