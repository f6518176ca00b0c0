/*
 * Sets the flush-to-zero and denormals-are-zero bits in the thread's MXCSR register, and later
 * restores the whole register.
 */
#include "platform/audio/ScopedFlushDenormals.h"

#include <pmmintrin.h>

namespace qlm::audio {

ScopedFlushDenormals::ScopedFlushDenormals() : mSavedMode(_mm_getcsr()) {
    _mm_setcsr(mSavedMode | _MM_FLUSH_ZERO_ON | _MM_DENORMALS_ZERO_ON);
}

ScopedFlushDenormals::~ScopedFlushDenormals() {
    _mm_setcsr(mSavedMode);
}

} // namespace qlm::audio
