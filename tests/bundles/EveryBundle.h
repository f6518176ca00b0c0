#pragma once

#include "tests/support/window/WindowRig.h"

#include <gmock/gmock.h>

#include <random>

// What holds for every bundle, whichever product it is.

namespace qlm::test {

/// One processing component: its input and output stem formats, and its native plug-in type ID.
struct RegisteredComponent {
    uint32_t input;
    uint32_t output;
    std::string typeID;
};

/// What a product tells the host about itself. A host's saved session finds the plug-in by these.
struct Registration {
    /// Effect names, longest first; the package names are the same.
    std::vector<std::string> names;
    /// Category bits.
    uint32_t categories;
    std::string productID;
    std::string offlineID;
    /// In the order in which they are registered.
    std::vector<RegisteredComponent> components;
    bool usesTransport;
};

struct Product {
    std::string name;
    QLMParameterTable table;
    ui::Size windowSize;
    size_t leastPresets;
    Registration registration;
};

inline void PrintTo(const Product& product, std::ostream* out) {
    *out << product.name;
}

[[nodiscard]] const std::vector<Product>& products();

class EveryBundle : public ::testing::TestWithParam<Product> {
protected:
    [[nodiscard]] static const std::string& name() { return GetParam().name; }
    [[nodiscard]] static std::filesystem::path bundlePath() {
        return host::Bundle::locate(name(), bundleFolder());
    }
    [[nodiscard]] static std::filesystem::path resources() { return bundlePath() / "Contents/Resources"; }
    /// Those that the bundle registers.
    [[nodiscard]] static std::vector<host::Layout> layouts();
};

/// The same, for tests that run real threads.
class EveryBundleThreads : public EveryBundle {};

/// Seeded automation that is as awkward as it can be.
class Automator {
public:
    explicit Automator(uint32_t seed) : mRandom(seed) {}

    /// From 0 up to, but not including, `bound`.
    [[nodiscard]] uint32_t below(size_t bound) { return mRandom() % bound; }
    /// Sends some parameter to an end of its range, to anywhere in it, or just beside where it is.
    void moveOne(host::Instance& instance);

private:
    std::mt19937 mRandom;
};

/// Fails for a parameter whose value is not a legal one.
void expectLegalValues(PlugInRig& rig, QLMParameterTable table);

} // namespace qlm::test
