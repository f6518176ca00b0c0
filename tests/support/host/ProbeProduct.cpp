/*
 * Defines a small product whose behaviour a test can predict and read back. The parameter table
 * feeds both the DSP and the product description, and the description also names the factory
 * through which DSPs are made. In each block the DSP applies the gain, passes on a changed latency
 * and then copies its inputs and call counts into meter slots. An atomic counter, outside any
 * instance, follows the DSPs' construction and destruction.
 */
#include "tests/support/host/ProbeProduct.h"

#include <algorithm>

namespace qlm::test::probe {

namespace {

using namespace rows;

// The rows stand in the order of Pid, because its values index this array, as
// kParameters[kLatency] does below. A row added or moved here needs the same change in the enum.
constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    tenths("Gain", -4, 4, 1, "x"),
    whole("Latency", 0, 64, kStartingLatency, "samples"),
    pairLink("Link", kOff),
    percent("Leader", -100, 100, 0),
    percent("Follower", -100, 100, 0),
    toggle("Sync", kOff).labelled({"SYNC", "SYNC"}),
    tenths("Tempo", 30, 300, 100, "BPM"),
    choice("Mode", {"1", "1/2 D", "Air"}, 1),
    frequency("Cutoff", 15, 250),
};

std::atomic<int> gLiveDSPs{0};

class ProbeDSP final : public QLMAbstractDSP {
public:
    // kSlotCount asks for room beyond the parameters: slots 0 to 9 mirror them, and the counters
    // and host values follow from 10.
    ProbeDSP() : QLMAbstractDSP(kParameters, kSlotCount) { ++gLiveDSPs; }
    ~ProbeDSP() override { --gLiveDSPs; }

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override {
        QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
        // This is the constant that the Latency row uses too. process() compares the parameter
        // with mLatency, so no change is announced until the parameter moves away from 7.
        mLatency = kStartingLatency;
    }

    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override {
        // Outputs beyond the last input repeat it: from mono to stereo, output 1 reads input
        // min(1, 0) = 0.
        for (uint32_t channel = 0; channel < mNumChOut; ++channel)
            std::ranges::transform(in.channel(std::min(channel, mNumChIn - 1), frames),
                                   out.channel(channel, frames).begin(),
                                   [gain = mParams.value(kGain)](float sample) { return gain * sample; });
        if (const auto latency = mParams.choice<uint32_t>(kLatency); latency != mLatency)
            changeLatency(latency);

        // Runs after the latency step and copies the values as the DSP sees them, which may be
        // compared with what the host has set.
        for (int pid = 0; pid < kPidCount; ++pid)
            mMeteringResult.setValue(pid, mParams.value(pid));
        mMeteringResult.setValue(kBeat, static_cast<float>(mBeat));
        mMeteringResult.setValue(kHostTempo, static_cast<float>(mTempo));
        mMeteringResult.setValue(kPlaying, mIsPlaying ? 1 : 0);
        count(kBlocks);
    }

    void reset() override { count(kResets); }
    void resetNumericMeter() override { count(kMeterResets); }
    [[nodiscard]] uint32_t getMaxLatencyInSamps() const override {
        return static_cast<uint32_t>(kParameters[kLatency].maximum);
    }

private:
    // The slot itself is the counter, so a count lasts as long as the slot's value does.
    void count(Slot slot) { mMeteringResult.setValue(slot, mMeteringResult.value(slot) + 1); }
};

} // namespace

// The description is built on the first call, and later calls return the same object.
const QLMProductDescription& product() {
    static constexpr QLMParameterLink kLinks[]{{.toggle = kLink, .leader = kLeader, .follower = kFollower}};
    static const QLMProductDescription description{
        .names = {"Probe", "Probe", "Prb"},
        .categories = {AAX_ePlugInCategory_EQ, AAX_ePlugInCategory_Effect},
        .stemPairs = {{kMonoStem, kMonoStem, AAX_FourCharCode("PRNm")},
                      {kMonoStem, kStereoStem, AAX_FourCharCode("PRNM")},
                      {kStereoStem, kStereoStem, AAX_FourCharCode("PRNs")}},
        .productID = AAX_FourCharCode("PROB"),
        .offlineID = AAX_FourCharCode("PRAS"),
        .engine = {.parameters = kParameters, .createDSP = makeDSP<ProbeDSP>},
        .lastPreset = 9,
        .links = kLinks,
        .tempoFollow = QLMTempoFollow{.sync = kSync, .tempo = kTempo},
    };
    return description;
}

int liveDSPs() {
    return gLiveDSPs;
}

} // namespace qlm::test::probe
