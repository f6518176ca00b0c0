#pragma once

#include <gtest/gtest.h>
#include <hwy/targets.h>

namespace qlm::test {

/// Runs `check` with the kernels held to each instruction set that this processor has, so that the
/// narrow ones are tested on a machine that would never pick them.
void onEveryInstructionSet(auto&& check) {
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        check();
    }
    hwy::SetSupportedTargetsForTest(0);
}

} // namespace qlm::test
