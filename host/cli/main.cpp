/*
 * Turns the command line into options and runs one of three subcommands: describe, render or open.
 * The options live in run, and the parser's callbacks write straight into them by reference. Once
 * a subcommand's options are in, its own callback starts the work, still inside app.parse. So run
 * sees both kinds of exception: it reports parser errors itself and returns kMisuse, while errors
 * from the work pass through it to main, which picks the exit code.
 */
#include "host/Error.h"
#include "host/Text.h"
#include "host/cli/Describe.h"
#include "host/cli/Interruption.h"
#include "host/cli/Messages.h"
#include "host/cli/Open.h"
#include "host/cli/Render.h"
#include "platform/system/Numbers.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace qlm::host {
namespace {

// The command line was understood, but the work it asked for threw an exception.
constexpr int kFailure = 1;
constexpr int kMisuse = 2;
/// A shell reports a program that a signal ended as this plus the signal's number.
constexpr int kSignalled = 128;

// Both ends of the range are accepted.
constexpr int kLowestTempo = 1;
constexpr int kHighestTempo = 999;
constexpr const char* kPlugInHelp = "A name that `describe` lists, or the path of a bundle";

/// Adds an option whose value is a number in a range, and a whole one if `Number` is an integer.
template <typename Number, typename Target>
CLI::Option* addNumber(CLI::App& command, const std::string& name, Target& target, int lowest, int highest,
                       const std::string& help) {
    // The parser calls this after addNumber has returned, so the name and the limits are copied.
    // Only `target` is held by reference, and it has to outlive the parsing.
    const auto take = [=, &target](const std::string& text) {
        constexpr bool isWhole = std::is_integral_v<Number>;
        const auto number = sys::parseNumber(text);
        // The range is checked before the cast below, so the cast never sees a number outside it.
        // With an integer `Number`, 2.5 fails because it truncates to 2; with `double`, a tempo of
        // 120.5 passes.
        if (!number || *number < lowest || *number > highest || (isWhole && *number != std::trunc(*number)))
            throw CLI::ValidationError(inQuotes(text) + " is no value for " + name + "; give a " +
                                       (isWhole ? "whole " : "") + "number from " + std::to_string(lowest) +
                                       " to " + std::to_string(highest));
        target = static_cast<Number>(*number);
    };
    return command.add_option_function<std::string>(name, take, help);
}

// The target stays empty unless the option is given, which is how later code tells a missing file
// from a named one. A `name` without dashes makes a positional argument, as for IN in
// addOpenCommand.
CLI::Option* addFile(CLI::App& command, const std::string& name, std::optional<std::string>& target,
                     const std::string& help) {
    return command
        .add_option_function<std::string>(
            name, [&target](const std::string& path) { target = path; }, help)
        ->type_name("FILE");
}

// Adds what render and open have in common. Positional arguments are filled in the order they are
// added, so a command calls this before it adds its own, and PLUGIN comes first.
void addSessionOptions(CLI::App& command, SessionOptions& options) {
    command.add_option("PLUGIN", options.plugIn, kPlugInHelp)->required()->type_name("");
    // Without allow_extra_args(false), one --set could go on taking the words after it: in `--set
    // a=1 in.wav out.wav` the two file names would be read as settings.
    command
        .add_option("--set", options.settings,
                    "A number in the parameter's units, or one of its labels; repeatable")
        ->allow_extra_args(false)
        ->type_name("NAME=VALUE");
    addNumber<double>(command, "--tempo", options.tempo, kLowestTempo, kHighestTempo,
                      "Default 120; the transport plays from beat 0")
        ->type_name("BPM");
    // The limit in the help is plain text, while the check and its message use kMaxBlockFrames;
    // change them together.
    addNumber<uint32_t>(command, "--block", options.blockFrames, 1, kMaxBlockFrames,
                        "Frames in a block, 1 to 1024; default 512")
        ->type_name("N");
    addNumber<uint32_t>(command, "--channels", options.outputChannels, 1, 2,
                        "Output channels; default: the input's if the plug-in can, else 2")
        ->type_name("1|2");
    addFile(command, "--load-state", options.loadState, "Start from a saved state; --set comes after it");
    addFile(command, "--save-state", options.saveState, "Save the state at the end");
}

SampleFormat parseSampleFormat(const std::string& text) {
    if (text == "16")
        return SampleFormat::kInteger16;
    if (text == "24")
        return SampleFormat::kInteger24;
    if (text == "float")
        return SampleFormat::kFloat;
    throw CLI::ValidationError(inQuotes(text) + " is no value for --bits; give 16, 24 or float");
}

// PLUGIN is optional here, and an empty name lists everything. The string is the same one that
// render and open fill, which works because a single subcommand runs.
void addDescribeCommand(CLI::App& app, std::string& plugIn) {
    CLI::App& command =
        *app.add_subcommand("describe", "List the plug-ins, or one's names, layouts and parameters");
    command.add_option("PLUGIN", plugIn, kPlugInHelp)->type_name("");
    command.callback([&] { plugIn.empty() ? describeAll() : describe(plugIn); });
}

void addRenderCommand(CLI::App& app, SessionOptions& session, RenderOptions& options) {
    CLI::App& command = *app.add_subcommand("render", "Send a sound file through a plug-in");
    addSessionOptions(command, session);
    command.add_option("IN", options.input, "A mono or stereo sound file of 8 to 384 kHz")
        ->required()
        ->type_name("");
    command.add_option("OUT", options.output, "Where the result goes: .wav, .aif, .caf, .w64 or .flac")
        ->required()
        ->type_name("");
    addFile(command, "--automation", options.automation, "Lines of seconds,name,value");
    command
        .add_option_function<std::string>(
            "--bits", [&](const std::string& text) { options.format = parseSampleFormat(text); },
            "Default: float where the format has it, else 24")
        ->type_name("16|24|float");
    // The captured references lead to objects in run, not to locals of this function, so they are
    // still valid when the parser makes the call.
    command.callback([&] { render(session, options); });
}

void addOpenCommand(CLI::App& app, SessionOptions& session, std::optional<std::string>& input) {
    CLI::App& command = *app.add_subcommand("open", "Show a plug-in's window and play a sound through it");
    addSessionOptions(command, session);
    addFile(command, "IN", input, "A mono or stereo sound file to loop; default: silence")->type_name("");
    command.callback([&] { openWindow(session, input); });
}

/// Where to look after a command line that has the wrong shape.
std::string adviceFor(CLI::App& app) {
    // Without an argument, get_subcommands gives those found on the command line. If `render`
    // lacks its OUT, the advice is "; see qlm-host render --help".
    if (const auto given = app.get_subcommands(); !given.empty())
        return "; see qlm-host " + given.front()->get_name() + " --help";
    // With an empty filter, it gives every subcommand that has been defined, used or not.
    return "; the commands are: " +
           listed(app.get_subcommands({}), [](const CLI::App* command) { return command->get_name(); });
}

int run(int argc, char** argv) {
    CLI::App app("Loads Quelmar plug-ins as a workstation would.", "qlm-host");
    // Exactly one subcommand has to be given; none at all is a parse error, which ends in the list
    // of commands from adviceFor.
    app.require_subcommand(1);
    SessionOptions session;
    RenderOptions renderOptions;
    std::optional<std::string> soundToLoop;
    addDescribeCommand(app, session.plugIn);
    addRenderCommand(app, session, renderOptions);
    addOpenCommand(app, session, soundToLoop);

    try {
        // The chosen command does all its work in here, so reaching the next line means that it
        // has finished without an exception.
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too; exit prints the text and returns 0.
        // Success and ValidationError both derive from ParseError, so their handlers have to stand
        // before that one.
        return app.exit(request);
    } catch (const CLI::ValidationError& error) {
        // The validation messages made above already say which values are accepted, so no advice
        // is added.
        complain(error.what());
    } catch (const CLI::ParseError& error) {
        complain(error.what() + adviceFor(app));
    }
    return kMisuse;
}

} // namespace
} // namespace qlm::host

int main(int argc, char** argv) {
    using namespace qlm::host;
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        complain(error.what());
        // A command that was interrupted also ends up here by an exception. If interruption()
        // gives 2, the number of SIGINT, the exit code is 128 + 2 = 130.
        return interruption() != 0 ? kSignalled + interruption() : kFailure;
    }
}
