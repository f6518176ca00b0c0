#pragma once

#include <cstdint>

namespace qlm::audio {

/// While it lives, the calling thread takes subnormal numbers as 0, so that a decaying tail costs no
/// more than sound. The thread's own mode is put back afterwards.
class ScopedFlushDenormals {
public:
    ScopedFlushDenormals();
    ~ScopedFlushDenormals();

    ScopedFlushDenormals(const ScopedFlushDenormals&) = delete;
    ScopedFlushDenormals& operator=(const ScopedFlushDenormals&) = delete;

private:
    uint32_t mSavedMode;
};

} // namespace qlm::audio
