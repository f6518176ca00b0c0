/*
 * Sends a sound file through a plug-in batch by batch and reports the result. The reader is opened
 * first, because its sample rate and channels decide how the session is set up; the automation
 * then needs the session's instance. Each batch goes from the reader through mInput, the driver
 * and mOutput to the writer, and the driver's position ties together automation, latency and the
 * end. Output and state stay in temporary files until the whole run has succeeded.
 */
#include "host/cli/Render.h"

#include "host/Automation.h"
#include "host/Error.h"
#include "host/OfflineDriver.h"
#include "host/cli/Interruption.h"
#include "host/cli/Messages.h"
#include "host/cli/Progress.h"
#include "platform/system/Clock.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace qlm::host {

namespace {

/// About how many frames are read and written at a time: few system calls, and still within the cache.
constexpr size_t kBatchFrames = 16384;
constexpr size_t kMostAutomationBytes = size_t{1} << 28;

/// Streams a file through an instance, batch by batch. The plug-in's latency is dropped from the start
/// of what comes out, and as much silence follows the input.
class Pipeline {
public:
    Pipeline(SoundReader& reader, Instance& instance, Automation& automation, SoundWriter& writer,
             uint32_t blockFrames)
        : mReader(reader), mInstance(instance), mAutomation(automation), mWriter(writer), mDriver(instance),
          mBlockFrames(blockFrames) {
        // The size is a whole number of blocks, so a batch has no short block before the input
        // ends: blocks of 1000 frames give 16000. A blockFrames above 16384 would leave no room at
        // all.
        mInput.fill(std::vector<float>(kBatchFrames / blockFrames * blockFrames));
        mOutput = mInput;
    }

    [[nodiscard]] bool isFinished() const {
        // The latency is added because the last input frames come out that much later. An empty
        // input is finished at position 0, without one block processed.
        return mHasInputEnded && mDriver.position() >= mLength + mLatency;
    }

    void runBatch() {
        read();
        const uint64_t start = mDriver.position();
        const size_t frames = process();

        // Output before position mLatency is the plug-in's delay and is left out. With a latency
        // of 20000 and batches of 16384, the first batch loses all its frames, the second 3616 and
        // later ones none. This has to follow process, whose first block sets mLatency.
        const size_t early = std::min<uint64_t>(mLatency - std::min<uint64_t>(mLatency, start), frames);
        mWriter.write(std::span(mOutput[0]).subspan(early, frames - early),
                      std::span(mOutput[1]).subspan(early, frames - early));
    }

    /// Of the input read so far, in frames.
    [[nodiscard]] uint64_t length() const { return mLength; }
    [[nodiscard]] uint32_t latency() const { return mLatency; }

private:
    void read() {
        const size_t frames = mHasInputEnded ? 0 : mReader.read(mInput[0], mInput[1]);
        mLength += frames;
        // A short read marks the end, so a file of exactly one batch needs a second read, of 0
        // frames. The zeros after the input are the silence that pushes out the delayed tail.
        mHasInputEnded = frames < mInput[0].size();
        for (std::vector<float>& channel : mInput)
            std::ranges::fill(std::span(channel).subspan(frames), 0.0F);
    }

    /// Returns how many frames came out.
    size_t process() {
        size_t done = 0;
        while (done < mInput[0].size() && !isFinished()) {
            // With 100 input frames and a latency of 1000, the first block has 100 frames, as
            // mLatency is still 0; after it 1000 remain.
            const uint64_t remaining =
                mHasInputEnded ? mLength + mLatency - mDriver.position() : mBlockFrames;
            const auto frames =
                static_cast<uint32_t>(std::min<uint64_t>({mBlockFrames, remaining, mInput[0].size() - done}));
            processBlock(done, frames);
            done += frames;
        }
        return done;
    }

    void processBlock(size_t offset, uint32_t frames) {
        const bool isFirst = mDriver.position() == 0;
        // For a mono file both pointers lead to channel 0.
        const std::array<const float*, 2> inputs{&mInput[0][offset], &mInput[mReader.channels() - 1][offset]};
        const std::array<float*, 2> outputs{&mOutput[0][offset], &mOutput[1][offset]};
        const Layout layout = mInstance.layout();

        // Automation is applied between blocks, so smaller blocks follow it more finely.
        mAutomation.applyUpTo(mDriver.position());
        mDriver.process(std::span(inputs).first(layout.inputs), std::span(outputs).first(layout.outputs),
                        frames);
        mClock.advance(frames / mInstance.sampleRate());
        // Asked once, after the first block; isFirst was taken before process moved the position.
        if (isFirst)
            mLatency = mInstance.latency();
    }

    SoundReader& mReader;
    Instance& mInstance;
    Automation& mAutomation;
    SoundWriter& mWriter;
    OfflineDriver mDriver;
    /// A plug-in that looks at the clock sees audio time, as it would in playback.
    sys::ManualClock mClock;
    uint32_t mBlockFrames;
    std::array<std::vector<float>, 2> mInput;
    std::array<std::vector<float>, 2> mOutput;
    uint64_t mLength = 0;
    uint32_t mLatency = 0;
    bool mHasInputEnded = false;
};

Automation loadAutomation(const std::optional<std::string>& path, const Instance& instance) {
    return path ? Automation(readFile(*path, kMostAutomationBytes), inQuotes(*path), instance) : Automation();
}

/// Returns how many seconds it took.
double run(Pipeline& pipeline, uint64_t expectedFrames) {
    Progress progress(expectedFrames);
    while (!pipeline.isFinished()) {
        pipeline.runBatch();
        progress.update(pipeline.length());
        // Looked at once a batch. The Error unwinds through render, where the PendingFile
        // destructors remove the unfinished files.
        if (interruption() != 0)
            throw Error("interrupted; nothing was written");
    }
    return progress.elapsedSeconds();
}

std::string secondsText(uint64_t frames, int sampleRate) {
    return sys::formatFixed(static_cast<double>(frames) / sampleRate, 2) + " s";
}

/// A file that was cut short plays as far as it goes, but the user should know.
void warnIfCutShort(const std::string& path, const SoundReader& reader, uint64_t frames) {
    const uint64_t promised = reader.promisedLength();
    // A promise of 0, for unknown, ends here too.
    if (frames >= promised)
        return;
    const auto amount = [&](uint64_t count) {
        return secondsText(count, reader.sampleRate()) + " (" + std::to_string(count) + " frames)";
    };
    warn("premature end of " + inQuotes(path) + ": read " + amount(frames) + " of the " + amount(promised) +
         " that its header promised");
}

std::string peakText(const SoundWriter& writer) {
    // The logarithm of 0 is minus infinity, hence the fixed text; a peak of 0.5 gives -6.0.
    if (writer.peak() == 0)
        return "-inf dBFS";
    return sys::formatFixed(20 * std::log10(writer.peak()), 1) +
           (writer.hasClipped() ? " dBFS (clipped)" : " dBFS");
}

} // namespace

void render(const SessionOptions& sessionOptions, const RenderOptions& options) {
    refuseStateOverSound(sessionOptions, options.input);
    refuseStateOverSound(sessionOptions, options.output);
    SoundReader reader(options.input);
    catchInterruptions();
    Session session(sessionOptions, reader.sampleRate(), reader.channels());
    Automation automation = loadAutomation(options.automation, session.instance());
    PendingFile output(options.output);
    SoundWriter writer(output, reader.sampleRate(), session.instance().layout().outputs, options.format,
                       reader.announcedLength());

    Pipeline pipeline(reader, session.instance(), automation, writer, sessionOptions.blockFrames);
    const double elapsed = run(pipeline, reader.announcedLength());

    // Both files are whole before either takes its place.
    writer.close();
    // If the state cannot be saved, this throws before the sound has replaced anything.
    session.saveState();
    output.commit();
    warnIfCutShort(options.input, reader, pipeline.length());

    const double seconds = static_cast<double>(pipeline.length()) / reader.sampleRate();
    std::cout << options.output << ": " << secondsText(pipeline.length(), reader.sampleRate()) << ", latency "
              << pipeline.latency() << " samples, peak " << peakText(writer) << ", "
              << sys::formatFixed(seconds / elapsed, 1) << "x real time\n";
}

} // namespace qlm::host
