/*
 * Checks the kernel that advances pairs of 32-bit congruential generators and writes their scaled
 * sums. The same recurrence is written out in scalar code, and both the new generator states and
 * the sums must match it exactly, for float and double.
 */
#include "platform/audio/Congruential.h"

#include "tests/platform/audio/InstructionSets.h"

#include <vector>

namespace qlm::test {
namespace {

constexpr vec::CongruentialStep kStep{.multiplier = 69069, .increment = 0x800587C6};

/// Every length from none to past two vectors, so that each instruction set's tail is covered too.
template <typename T>
void expectThePlainRecurrence() {
    for (size_t length = 0; length <= 20; ++length) {
        std::vector<uint32_t> first(length), second(length);
        for (size_t i = 0; i < length; ++i) {
            first[i] = 0x9E3779B9u * static_cast<uint32_t>(i + 1);
            // These seeds count down from the largest value, so the multiplication wraps modulo
            // 2^32 from the start.
            second[i] = 0xFFFFFFFFu - 977u * static_cast<uint32_t>(i);
        }
        auto expectedFirst = first, expectedSecond = second;
        std::vector<T> expected(length), out(length);
        const T scale = T(0.001) / T(4294967296.0);
        for (size_t i = 0; i < length; ++i) {
            expectedFirst[i] = expectedFirst[i] * 69069u + 0x800587C6u;
            expectedSecond[i] = expectedSecond[i] * 69069u + 0x800587C6u;
            // Each state is converted before the addition, as the sum of two int32_t values could
            // overflow. The scale brings the sum to within 0.001 of zero.
            expected[i] = (T(int32_t(expectedFirst[i])) + T(int32_t(expectedSecond[i]))) * scale;
        }

        vec::sumGeneratorPairs(std::span(out), first, second, kStep, scale);
        EXPECT_EQ(first, expectedFirst) << length;
        EXPECT_EQ(second, expectedSecond) << length;
        EXPECT_EQ(out, expected) << length;
    }
}

TEST(CongruentialKernel, StepsEveryGeneratorAndSumsEachPairExactlyAsTheScalarExpression) {
    onEveryInstructionSet([] {
        expectThePlainRecurrence<float>();
        expectThePlainRecurrence<double>();
    });
}

} // namespace
} // namespace qlm::test
