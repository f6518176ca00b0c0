/*
 * Keeps the process's pending calls in one vector sorted by due time, behind a mutex. Scheduling
 * takes a fresh owner number, inserts an entry under it and returns a token that, when cancelled,
 * removes whatever that owner still has pending. Whoever serves the loop asks for the time to the
 * next call, sleeps, and then has the due entries taken off the front and run one by one with the
 * lock released.
 */
#include "platform/system/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace qlm::sys {
namespace {

constexpr double kLongestDelay = 1e9;

// Zero, negative and NaN delays fail the comparison and give 0; the cap keeps an infinite one from
// reaching llround.
uint64_t ticksIn(double seconds) {
    return seconds > 0
               ? static_cast<uint64_t>(std::llround(std::min(seconds, kLongestDelay) / kSecondsPerTick))
               : 0;
}

/// The pending calls. None is run or destroyed under the lock, since either may come back here.
class Schedule {
public:
    /// Never destroyed: tokens with static storage may outlast any destructor of ours.
    static Schedule& shared() {
        static Schedule* const schedule = std::make_unique<Schedule>().release();
        return *schedule;
    }

    uint64_t newOwner() {
        const std::lock_guard lock(mMutex);
        return ++mSerial;
    }

    void add(uint64_t owner, uint64_t delay, uint64_t period, Call call) {
        auto held = std::make_shared<Call>(std::move(call));
        const std::lock_guard lock(mMutex);
        const bool isNext = insert({owner, 0, monotonicTicks() + delay, period, std::move(held)});
        if (isNext && mWake)
            mWake();
    }

    void cancel(uint64_t owner) {
        // Declared before the lock, so that the calls are destroyed after it is released.
        std::vector<std::shared_ptr<Call>> cancelled;
        const std::lock_guard lock(mMutex);
        for (Entry& entry : mEntries)
            if (entry.owner == owner)
                cancelled.push_back(std::move(entry.call));
        std::erase_if(mEntries, [](const Entry& entry) { return !entry.call; });
    }

    void runDueCalls() {
        const uint64_t now = monotonicTicks();
        // Owners and entries draw on one counter, so entries added from here on get higher
        // serials: a call that posts itself again runs once in this pass.
        const uint64_t endOfPass = newOwner();
        while (const std::shared_ptr<Call> call = takeDue(now, endOfPass))
            (*call)();
    }

    std::optional<uint64_t> nextDue() {
        const std::lock_guard lock(mMutex);
        return mEntries.empty() ? std::nullopt : std::optional(mEntries.front().due);
    }

    void setWakeHandler(Call wake) {
        const std::lock_guard lock(mMutex);
        mWake.swap(wake);
    }

private:
    struct Entry {
        uint64_t owner;
        uint64_t serial;
        uint64_t due;
        /// 0 for a call that runs once.
        uint64_t period;
        // Shared with the running pass, so a repeating call that cancels its own token stays alive
        // until it returns.
        std::shared_ptr<Call> call;
    };

    /// True if the entry is now the first to be due.
    bool insert(Entry entry) {
        entry.serial = ++mSerial;
        // upper_bound goes past entries with the same due time, which keeps them in the order of
        // scheduling.
        const auto place = std::ranges::upper_bound(mEntries, entry.due, {}, &Entry::due);
        const bool isFirst = place == mEntries.begin();
        mEntries.insert(place, std::move(entry));
        return isFirst;
    }

    std::shared_ptr<Call> takeDue(uint64_t now, uint64_t endOfPass) {
        const std::lock_guard lock(mMutex);
        if (mEntries.empty() || mEntries.front().due > now || mEntries.front().serial > endOfPass)
            return nullptr;
        Entry entry = std::move(mEntries.front());
        mEntries.erase(mEntries.begin());
        if (entry.period > 0) {
            // Due at 100 with a period of 10 and taken at 125, the entry moves by (25 / 10 + 1) *
            // 10 to 130; the beats at 110 and 120 are dropped.
            entry.due += ((now - entry.due) / entry.period + 1) * entry.period;
            insert(entry);
        }
        return std::move(entry.call);
    }

    std::mutex mMutex;
    std::vector<Entry> mEntries;
    uint64_t mSerial = 0;
    Call mWake;
};

Token tokenFor(uint64_t owner) {
    return {[](uint64_t id) { Schedule::shared().cancel(id); }, owner};
}

Token schedule(uint64_t delay, uint64_t period, Call call) {
    const uint64_t owner = Schedule::shared().newOwner();
    Schedule::shared().add(owner, delay, period, std::move(call));
    return tokenFor(owner);
}

} // namespace

Token callAfter(double seconds, Call call) {
    return schedule(ticksIn(seconds), 0, std::move(call));
}

Token callEvery(double seconds, Call call) {
    // At least one tick, since a period of 0 marks a call that runs once.
    const uint64_t period = std::max<uint64_t>(ticksIn(seconds), 1);
    return schedule(period, period, std::move(call));
}

// The posts share one owner, so the death of the one token drops those still pending.
MainQueue::MainQueue() : mOwner(Schedule::shared().newOwner()), mToken(tokenFor(mOwner)) {}

void MainQueue::post(Call call) const {
    Schedule::shared().add(mOwner, 0, 0, std::move(call));
}

namespace runloop {

void runDueCalls() {
    Schedule::shared().runDueCalls();
}

std::optional<double> timeToNextCall() {
    const std::optional<uint64_t> due = Schedule::shared().nextDue();
    if (!due)
        return std::nullopt;
    const uint64_t now = monotonicTicks();
    // Without max, an overdue call would wrap the unsigned difference round to a huge delay.
    return static_cast<double>(std::max(*due, now) - now) * kSecondsPerTick;
}

void advance(ManualClock& clock, double seconds) {
    const uint64_t end = monotonicTicks() + ticksIn(seconds);
    for (auto due = Schedule::shared().nextDue(); due && *due <= end; due = Schedule::shared().nextDue()) {
        clock.advanceTo(*due);
        runDueCalls();
    }
    clock.advanceTo(end);
}

void setWakeHandler(Call wake) {
    Schedule::shared().setWakeHandler(std::move(wake));
}

} // namespace runloop
} // namespace qlm::sys
