#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qlm::sys {

/// The resources that go with a binary: the folder `Resources` beside the folder that holds it.
class Bundle {
public:
    explicit Bundle(std::filesystem::path resources) : mResources(std::move(resources)) {}

    /// The bundle of the binary that the caller is linked into. A test may assign another.
    [[gnu::visibility("hidden")]] static Bundle& own() {
        static Bundle bundle = containing(&bundle);
        return bundle;
    }

    /// The file `name`, or `name.extension`, if the bundle has it. A name cannot lead out of the bundle.
    [[nodiscard]] std::optional<std::filesystem::path> resource(std::string_view name,
                                                                std::string_view extension = {}) const;

private:
    static Bundle containing(const void* address);

    std::filesystem::path mResources;
};

} // namespace qlm::sys
