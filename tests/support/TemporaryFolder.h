#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qlm::test {

/// A fresh folder that is removed, with all that is in it, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return mPath; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return mPath / name; }

    /// Makes or replaces a file, and returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path mPath;
};

/// The file's bytes; none when it cannot be read.
[[nodiscard]] std::string contentsOf(const std::filesystem::path& file);

} // namespace qlm::test
