#pragma once

#include "host/cli/Session.h"
#include "host/cli/SoundWriter.h"

namespace qlm::host {

struct RenderOptions {
    std::string input;
    std::string output;
    std::optional<std::string> automation;
    std::optional<SampleFormat> format;
};

/// The `render` command: sends a sound file through a plug-in, and prints one line about the result.
/// On an Error, which an interruption is too, existing files are left as they were.
void render(const SessionOptions& sessionOptions, const RenderOptions& options);

} // namespace qlm::host
