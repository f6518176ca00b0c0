/*
 * Runs the command line program through a real shell and checks its exit status, its messages and
 * the files it leaves. Sounds are written with libsndfile into a temporary folder made for the
 * test, rendered there, and read back as floats for comparison. The render helper expects success
 * and keeps the outcome in last, while tests of failure call shell themselves. With the master
 * bypass on the samples pass through unchanged, which lets formats, rounding and lengths be judged
 * exactly.
 */
#include "tests/support/Signals.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/host/PlugInRig.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <set>

#include <dlfcn.h>
#include <sys/wait.h>

namespace qlm::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr int kRate = 48000;
constexpr int kFloatWAV = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
/// Lets the input through untouched.
const std::string kBypassed = " --set 'Master Bypass=1'";

struct Outcome {
    int status;
    std::string out;
    std::string error;
};

struct Sound {
    SF_INFO info{};
    std::vector<float> interleaved;
};

struct CommandLine : testing::Test {
    /// Runs a shell command in the folder, without a display, with qlm-host on the path.
    Outcome shell(const std::string& command) {
        // The captured streams go to a folder of their own, so that they do not appear among the
        // files a test compares before and after.
        const TemporaryFolder streams;
        // The parentheses make the redirections apply to the whole command, even when it is a list
        // of several.
        const std::string script = "cd '" + folder.path().string() +
                                   "'; unset DISPLAY WAYLAND_DISPLAY; PATH='" + bundleFolder().string() +
                                   "':$PATH; (" + command + ") >" + (streams / "out").string() + " 2>" +
                                   (streams / "error").string();
        const int status = std::system(script.c_str());
        // std::system returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), contentsOf(streams / "out"), contentsOf(streams / "error")};
    }

    void write(std::string_view name, const std::vector<float>& interleaved, int channels, int rate = kRate,
               int format = kFloatWAV) {
        SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
        // libsndfile counts items here, which are single samples and not frames, so the vector's
        // size fits for any number of channels.
        sf_write_float(file, interleaved.data(), std::ssize(interleaved));
        sf_close(file);
    }

    /// Renders in.wav through the tremolo and reads the result.
    Sound render(const std::string& options, const std::string& output = "out.wav") {
        last = shell("qlm-host render VuroControl in.wav " + output + " " + options);
        EXPECT_EQ(last.status, 0) << last.error;
        return read(output);
    }

    Sound read(const std::string& name) {
        Sound sound;
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_READ, &sound.info);
        // The file is read whole, so the buffer needs a sample for every channel of every frame.
        sound.interleaved.resize(static_cast<size_t>(sound.info.frames * sound.info.channels));
        sf_read_float(file, sound.interleaved.data(), std::ssize(sound.interleaved));
        sf_close(file);
        return sound;
    }

    std::set<std::filesystem::path> files() {
        // A directory is listed in no particular order; the set makes two listings comparable.
        return {std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()};
    }

    TemporaryFolder folder;
    Outcome last;
};

TEST_F(CommandLine, EveryBundleExportsSevenSymbolsAndUnloads) {
    const auto names = host::Bundle::namesIn(bundleFolder());
    ASSERT_THAT(names, testing::Contains("VuroControl"));
    for (const std::string& name : names) {
        const auto binary = host::Bundle::binaryOf(host::Bundle::locate(name, bundleFolder()));
        // LC_ALL=C fixes the order in which nm sorts the names, and xargs joins them into one
        // line.
        EXPECT_EQ(shell("LC_ALL=C nm -D --defined-only -j '" + binary.string() + "' | xargs").out,
                  "ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent "
                  "ACFRegisterPlugin ACFShutdown ACFStartup\n");

        // A second instance of the same bundle comes and goes while this one exists. The survivor
        // must still render afterwards, so closing one instance may not shut down the code they
        // share.
        PlugInRig survivor(name);
        PlugInRig(name).renderSilence(64);
        survivor.renderSilence(64);
    }
    // By now no instance is left. RTLD_NOLOAD loads nothing and yields a handle just for a library
    // that is still in memory, so a null pointer proves that the bundle was unloaded.
    for (const std::string& name : names)
        EXPECT_EQ(dlopen(host::Bundle::binaryOf(host::Bundle::locate(name, bundleFolder())).c_str(),
                         RTLD_NOW | RTLD_NOLOAD),
                  nullptr)
            << name;
}

TEST_F(CommandLine, DescribeListsBundlesAndParameters) {
    EXPECT_THAT(shell("qlm-host describe").out,
                ContainsRegex("VuroControl +Vuro Control +mono to mono, mono to stereo, stereo to stereo"));
    // A bundle can be given by its path as well as by its name.
    const std::string text =
        shell("qlm-host describe '" + (bundleFolder() / "qlm-VuroControl.aaxplugin").string() + "'").out;
    EXPECT_THAT(text, HasSubstr("com.ZVKR.VRO1"));
    EXPECT_THAT(text, ContainsRegex("Input Trim +-24.0 dB to 12.0 dB +0.0 dB"));
    EXPECT_THAT(text, ContainsRegex(R"(Rate Mode +0 to 1 +Hz +yes +0 "BPM", 1 "Hz")"));
}

TEST_F(CommandLine, TheOutputIsAsLongAsTheInputAndInTimeWithIt) {
    // Switched off, the tremolo passes its input delayed by the latency of its HQ mode.
    for (const auto& [frames, block] :
         {std::pair(40001, "512"), {16384, "1024"}, {9000, "1"}, {16380, "333"}}) {
        // Two samples make a stereo frame. The lengths include whole numbers of blocks, such as
        // 16384 frames in blocks of 1024, and lengths that end within a block, such as 40001 in
        // blocks of 512.
        const auto input = noise(2 * frames, 0.5);
        write("in.wav", input, 2);
        const Sound sound =
            render(std::string("--set 'HQ Mode=On' --set 'Master On/Off=Off' --block ") + block);
        EXPECT_THAT(
            last.out,
            ContainsRegex(" s, latency [1-9][0-9]* samples, peak -?[0-9.]+ dBFS, [0-9.]+x real time\n$"));
        ASSERT_EQ(sound.info.frames, frames);
        // The latency reported above is not zero, yet the output matches the input at the same
        // positions, so the host has to drop the delay at the start and still fetch the delayed
        // end. Comparing the tail leaves out the beginning, and in particular covers the last
        // frames.
        EXPECT_LT(largestDifference(tail(sound.interleaved, 8000), tail(input, 8000)), 1e-6) << block;
    }
    // An empty sound and one shorter than the latency must keep their lengths too, in each kind of
    // file.
    for (const int frames : {0, 1}) {
        write("in.wav", noise(frames), 1);
        for (const char* output : {"out.wav", "out.aif", "out.caf", "out.w64"})
            EXPECT_EQ(render("--set 'HQ Mode=On'", output).info.frames, frames) << output;
    }
}

TEST_F(CommandLine, FormatAndChannelsFollowTheInputTheNameAndTheOptions) {
    write("in.wav", {0.5F, -0.25F}, 1, 8000);
    // Without options the output takes over the float format, the single channel and the rate of
    // the input.
    const Sound same = render(kBypassed);
    EXPECT_EQ(std::tuple(same.info.format, same.info.channels, same.info.samplerate),
              std::tuple(kFloatWAV, 1, 8000));
    // FLAC has no float format, so the float input becomes 24-bit. Both values are exact in 24
    // bits, and widening repeats each sample for the second channel.
    const Sound wide = render(kBypassed + " --channels 2", "out.flac");
    EXPECT_EQ(wide.info.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_24);
    EXPECT_THAT(wide.interleaved, testing::ElementsAre(0.5F, 0.5F, -0.25F, -0.25F));
}

TEST_F(CommandLine, IntegerOutputRoundsClipsAndKeepsWhatIsOnItsGrid) {
    for (const int bits : {16, 24}) {
        // The distance between neighbouring integer levels when full scale is 1: 2 to the power of
        // -15 for 16 bits. The highest level is then 1 - step and the lowest -1.
        const float step = std::ldexp(1.0F, 1 - bits);
        write("in.wav",
              {1 - step, -1, 12345 * step, -step, 0.6F * step, -0.4F * step, 1, 3, -3, HUGE_VALF, NAN}, 1);
        // 0.6 of a step rounds up to one and -0.4 of a step to 0. Values beyond the range,
        // infinity included, stop at the nearest end, and NaN becomes silence.
        EXPECT_THAT(render(kBypassed + " --bits " + std::to_string(bits)).interleaved,
                    testing::ElementsAre(1 - step, -1, 12345 * step, -step, step, 0, 1 - step, 1 - step, -1,
                                         1 - step, 0));
    }
}

TEST_F(CommandLine, ASixteenBitFileLosesNothingOfASixteenBitDither) {
    write("source.wav", noise(4000, 0.9), 2);
    // The dithered file is float, like its source, but its samples lie on the 16-bit grid. Writing
    // them with 16 bits must therefore give back identical samples, with no further dither or
    // scaling.
    ASSERT_EQ(shell("qlm-host render NimbDither source.wav in.wav --set 'Bit Depth=16 Bit'").status, 0);
    const Sound dithered = render(kBypassed);
    ASSERT_EQ(dithered.info.frames, 2000);
    EXPECT_EQ(render(kBypassed + " --bits 16").interleaved, dithered.interleaved);
}

TEST_F(CommandLine, AutomationStartsWithTheFirstBlockAtOrAfterItsTime) {
    const auto input = noise(2000, 0.5);
    write("in.wav", input, 1);
    // At 48000 Hz this is frame 484.8. The block that starts at 400 is too early, so the bypass
    // begins with the one at 500.
    folder.write("curve.csv", "0.0101,Master Bypass,1\n");
    const auto output = render("--automation curve.csv --block 100 --set 'Output Trim=-24'").interleaved;
    // Of 2000 samples the last 1500 begin at 500, and they must equal the input exactly. Sample
    // 499 still has the trim of -24 dB.
    EXPECT_EQ(largestDifference(tail(output, 1500), tail(input, 1500)), 0);
    EXPECT_NE(output.at(499), input[499]);
}

TEST_F(CommandLine, APlugInsClockKeepsAudioTime) {
    // After five seconds off, and only then, the power switch takes one block to wake.
    constexpr size_t kBlock = 1000;
    // Two blocks follow the sixth second: one for the power switch to wake and one in which the
    // effect can be heard.
    const auto input = noise(6 * kRate + 2 * kBlock, 0.5);
    write("in.wav", input, 1);
    for (const auto& [seconds, dryFrames] : {std::pair<int, size_t>(4, 4 * kRate), {6, 6 * kRate + kBlock}}) {
        folder.write("curve.csv", "0,Master On/Off,Off\n" + std::to_string(seconds) + ",Master On/Off,On\n");
        const auto output = render("--automation curve.csv --block 1000").interleaved;
        // While switched off the output equals the input, so the first difference marks the
        // effect's return. Dividing by the block size compares blocks, because the first wet
        // sample need not differ. After 4 seconds that is block 192; after 6 seconds it is 289,
        // one later than the switch. Rendering can run faster than real time, so the seconds must
        // be counted in audio frames.
        const auto firstWet = std::ranges::mismatch(output, input).in1 - output.begin();
        EXPECT_EQ(static_cast<size_t>(firstWet) / kBlock, dryFrames / kBlock) << seconds;
    }
}

TEST_F(CommandLine, ASavedStateComesBackUnderLaterSettings) {
    write("in.wav", sine(kRate / 2, 440, kRate, 0.5), 1);
    // Turning the tube noise down keeps random sound out of the comparison. The restored run does
    // not repeat this setting and has to get it from the state.
    const std::string noiseless = " --set 'Tube Noise Gain=-96' --tempo 150";
    const Sound direct = render("--set Rate=9 --set Depth=60" + noiseless);
    const Sound other = render("--set Rate=9 --set Depth=10 --save-state state" + noiseless);
    // Depth stands before the state on the command line and still wins over the saved 10, so the
    // state is loaded first whatever the order of the options.
    const Sound restored = render("--set Depth=60 --load-state state --tempo 150");
    EXPECT_LT(largestDifference(direct.interleaved, restored.interleaved), 1e-6);
    // Makes the comparison above meaningful: had the restored run kept a depth of 10, the
    // difference would have been plain.
    EXPECT_GT(largestDifference(direct.interleaved, other.interleaved), 0.05);
    EXPECT_THAT(contentsOf(folder / "state"), HasSubstr("\nTempo=150\n"));
}

TEST_F(CommandLine, AFileCutShortIsRenderedAsFarAsItGoesAndSaidSoInOneLine) {
    constexpr int kFrames = 3 * kRate;
    // 49920 frames at 48000 Hz are the 1.04 seconds that the messages below mention.
    constexpr int kKept = 49920;
    // The last number is the size of a stereo frame in bytes: twice 4 for float, twice 2 for 16
    // bits and twice 3 for 24 bits.
    const std::tuple<std::string, int, uintmax_t> cases[]{
        {"in.wav", kFloatWAV, 8},
        {"in.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4},
        {"in.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 6},
    };
    for (const auto& [name, format, frameBytes] : cases) {
        SCOPED_TRACE(format);
        write(name, noise(2 * kFrames, 0.5), 2, kRate, format);
        const std::string command = "qlm-host render VuroControl " + name + " out.wav" + kBypassed;
        // The complete file must pass without a word, so that the later warning can be put down to
        // the cut.
        EXPECT_EQ(shell(command).error, "");

        const uintmax_t whole = std::filesystem::file_size(folder / name);
        // Takes 94080 frames off the end and leaves the header alone, which goes on promising
        // 144000. For the float file that is 752640 bytes.
        std::filesystem::resize_file(folder / name, whole - (kFrames - kKept) * frameBytes);
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.out, testing::StartsWith("out.wav: 1.04 s, latency "));
        EXPECT_EQ(outcome.error, "qlm-host: warning: premature end of \"" + name +
                                     "\": read 1.04 s (49920 frames) of the 3.00 s (144000 frames) that its "
                                     "header promised\n");
        EXPECT_EQ(read("out.wav").info.frames, kKept);
    }
}

TEST_F(CommandLine, BadInputGetsOneLineAndLeavesFilesAsTheyWere) {
    write("in.wav", noise(kRate), 1);
    write("stereo.wav", noise(8), 2);
    write("quad.wav", noise(8), 4);
    write("slow.wav", noise(8), 1, 4000);
    // The same text serves below as a sound, a plug-in, an automation curve and a saved state, and
    // is refused as each of them.
    folder.write("junk", "junk");
    folder.write("out.wav", "old sound");
    folder.write("state", "old state");
    // Taken once everything is in place, so a leftover temporary file or a missing one shows up
    // after any case.
    const auto before = files();

    const std::string command = "qlm-host render --save-state state ";
    const std::string good = command + "VuroControl in.wav out.wav ";
    // The second text is a part of the advice the message must contain. One case names the output
    // again as ./out.wav, which must be recognised as the same file. The ulimit case lets the
    // render begin but caps the size of a written file far below the roughly 192000 bytes that a
    // second of mono float sound needs.
    const std::pair<std::string, std::string> cases[]{
        {"qlm-host", "describe, render"},
        {command + "VuroControl in.wav", "OUT"},
        {command + "Vibrato in.wav out.wav", "VuroControl"},
        {command + "./junk in.wav out.wav", "Contents/Linux"},
        {command + "VuroControl missing.wav out.wav", "missing.wav"},
        {command + "VuroControl junk out.wav", "WAV, AIFF or FLAC"},
        {command + "VuroControl quad.wav out.wav", "mono or stereo"},
        {command + "VuroControl slow.wav out.wav", "8000 to 384000"},
        {command + "VuroControl stereo.wav out.wav --channels 1", "stereo to stereo"},
        {command + "VuroControl in.wav out.txt", ".wav"},
        {command + "VuroControl in.wav out.flac --bits float", "16 or 24"},
        {command + "VuroControl in.wav nowhere/out.wav", "nowhere/out.wav"},
        {command + "VuroControl in.wav /dev/null", "ordinary file"},
        {"qlm-host render VuroControl in.wav out.wav --save-state ./out.wav", "a file of its own"},
        {good + "--set 'Sp\need=1'", "Rate Multiplier"},
        {good + "--set Depth=101", "0.0 % to 100.0 %"},
        {good + "--block 1025", "1 to 1024"},
        {good + "--block 1.5", "whole number"},
        {good + "--tempo nan", "1 to 999"},
        {good + "--bits 8", "16, 24 or float"},
        {good + "--automation junk", "seconds,name,value"},
        {good + "--automation .", "cannot read"},
        {good + "--load-state junk", "--save-state"},
        {"qlm-host describe VuroControl >/dev/full", "standard output"},
        {"ulimit -f 16; " + good, "has room"},
    };
    for (const auto& [line, advice] : cases) {
        SCOPED_TRACE(line);
        const Outcome outcome = shell(line);
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
        // The pattern has to match the whole stream, which rules out a second line, even where the
        // mistyped name itself contains a line break.
        EXPECT_THAT(outcome.error,
                    testing::AllOf(testing::MatchesRegex("qlm-host: [^\n]*\n"), HasSubstr(advice)));
        // Both files are checked after each case, since a render that failed late may have
        // replaced one but not the other.
        EXPECT_EQ(contentsOf(folder / "out.wav") + ", " + contentsOf(folder / "state"),
                  "old sound, old state");
        EXPECT_EQ(files(), before);
    }
}

TEST_F(CommandLine, AnInterruptedRenderLeavesFilesAsTheyWere) {
    write("in.wav", noise(10 * kRate), 1);
    folder.write("out.wav", "old sound");
    // The pipe is made before the listing, so it counts as one of the files that must remain.
    ASSERT_EQ(shell("mkfifo pipe").status, 0);
    const auto before = files();

    // Once far more than a pipe holds has been written, the render is under way and cannot have ended.
    const Outcome outcome = shell("qlm-host render VuroControl pipe out.wav --save-state state & exec 3>pipe;"
                                  "head -c 1000000 in.wav >&3; kill -INT $!; exec 3>&-; wait $!");
    // Opening the pipe for writing waits until the program opens it for reading. The shell holds
    // its end open until after the signal, so the program cannot mistake the pause for the end of
    // the sound, and closes it before waiting. A status of 130 is 128 plus SIGINT's number 2. Such
    // a shell starts background commands with SIGINT ignored, so the program has to install its
    // own handling to be stopped this way.
    EXPECT_EQ(outcome.status, 130) << outcome.error;
    EXPECT_EQ(contentsOf(folder / "out.wav"), "old sound");
    EXPECT_EQ(files(), before);
}

} // namespace
} // namespace qlm::test
