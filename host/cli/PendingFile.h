#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qlm::host {

/// A file that is written beside its place and takes that place only when it is whole. Until then,
/// and for good if that never happens, whatever was there stays as it was.
class PendingFile {
public:
    /// Throws Error if nothing can be written there.
    explicit PendingFile(const std::filesystem::path& place);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    /// A failure is kept for `check`, so that a C library can call this.
    bool write(std::string_view bytes) noexcept;
    /// As lseek.
    int64_t seek(int64_t offset, int whence) noexcept;
    [[nodiscard]] int64_t length() const noexcept;

    /// Throws Error if a write has failed.
    void check() const;
    /// Ends the writing, and checks it.
    void close();
    /// Puts the closed file in its place.
    void commit();

    /// As the user gave it.
    [[nodiscard]] const std::filesystem::path& name() const { return mName; }

private:
    void noteFailure() noexcept;

    std::filesystem::path mName;
    std::filesystem::path mPlace;
    std::string mTemporary;
    int mDescriptor = -1;
    int mFailure = 0;
};

} // namespace qlm::host
