#pragma once

#include <cstdint>
#include <utility>

namespace qlm::sys {

/// Keeps a delayed call or an observation alive. Destroying the token cancels it, and so does
/// assigning another: `mRetry = callAfter(0.1, ...)` replaces the retry that was pending.
/// Cancel on the main thread, where the call cannot be running at the same time.
class [[nodiscard]] Token {
public:
    using Canceller = void (*)(uint64_t id);

    Token() = default;
    Token(Canceller canceller, uint64_t id) : mCanceller(canceller), mId(id) {}
    Token(Token&& other) noexcept : mCanceller(std::exchange(other.mCanceller, nullptr)), mId(other.mId) {}
    Token& operator=(Token&& other) noexcept {
        const Token replaced(std::move(*this));
        mCanceller = std::exchange(other.mCanceller, nullptr);
        mId = other.mId;
        return *this;
    }
    ~Token() { cancel(); }

    void cancel() {
        if (const Canceller canceller = std::exchange(mCanceller, nullptr))
            canceller(mId);
    }

private:
    Canceller mCanceller = nullptr;
    uint64_t mId = 0;
};

} // namespace qlm::sys
