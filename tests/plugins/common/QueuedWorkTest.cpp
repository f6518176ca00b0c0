/*
 * Checks at compile time that the classes the queue works for stay where they are, so a violation
 * stops the build instead of failing a run.
 */
#include "plugins/common/QLMTiltEQ.h"

#include "externals/GenericAudio/QLMPublicDSP.h"
#include "tests/support/StaysPut.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

/// What derives from the queue's abstract clients stays put with them.
class Maker final : public QLMCurveMaker {
    void keepSettings() override {}
    void makeCurve(std::span<double>) override {}
};

class Passband final : public QLMPassband {
    void keepSettings() override {}
    void powerResponse(std::span<double>, std::span<const double>) override {}
};

TEST(QueuedWork, WhatTheQueueWorksForCannotBeCopiedOrMoved) {
    static_assert(kStaysPut<QLMTiltEQ>);
    static_assert(kStaysPut<QLMFAMEQ<float>>);
    static_assert(kStaysPut<QLMFIRDesigner<float>>);
    // Maker and Passband add only overrides and no data, so their result reflects what the
    // abstract bases allow.
    static_assert(kStaysPut<Maker>);
    static_assert(kStaysPut<Passband>);
    static_assert(kStaysPut<QLMPublicDSP>);
}

} // namespace
} // namespace qlm::test
