/*
 * Writes a new file under a temporary name in the target's own folder and renames it over the
 * target at the end. The order is write, close, commit. The first errno is kept in mFailure and
 * stops later writes, until check turns it into an Error; without a commit the destructor removes
 * the temporary file.
 */
#include "host/cli/PendingFile.h"

#include "host/Error.h"
#include "platform/system/Random.h"

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qlm::host {

namespace fs = std::filesystem;

PendingFile::PendingFile(const fs::path& place) : mName(place) {
    // A link keeps leading to the file, which is what gets replaced.
    std::error_code ignored;
    const fs::file_status existing = fs::status(place, ignored);
    mPlace = fs::exists(existing) ? fs::canonical(place, ignored) : place;
    if (!mPlace.has_filename() || (fs::exists(existing) && !fs::is_regular_file(existing)))
        throw Error("cannot write " + inQuotes(place.string()) + "; give the name of an ordinary file");

    constexpr mode_t kReadAndWrite = 0666;
    mTemporary = mPlace.parent_path() / (".qlm-host-" + std::to_string(sys::Random().next()));
    // O_EXCL refuses a name that already exists, so a clash fails instead of overwriting another
    // file.
    mDescriptor = open(mTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadAndWrite);
    if (mDescriptor < 0)
        noteFailure();
    check();
    // The rename brings in a new file, so the old one's permissions are copied to it.
    if (fs::exists(existing))
        fs::permissions(mTemporary, existing.permissions(), ignored);
}

PendingFile::~PendingFile() {
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    if (!mTemporary.empty())
        unlink(mTemporary.c_str());
}

bool PendingFile::write(std::string_view bytes) noexcept {
    while (!bytes.empty() && mFailure == 0) {
        // One call may take only a part: 4096 of 10000 bytes leaves 5904 for the next round.
        const ssize_t written = ::write(mDescriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            noteFailure();
    }
    return mFailure == 0;
}

int64_t PendingFile::seek(int64_t offset, int whence) noexcept {
    return lseek(mDescriptor, offset, whence);
}

int64_t PendingFile::length() const noexcept {
    struct stat status {};
    return fstat(mDescriptor, &status) == 0 ? status.st_size : -1;
}

void PendingFile::check() const {
    if (mFailure != 0)
        throw Error("cannot write " + inQuotes(mName.string()) + ": " +
                    std::generic_category().message(mFailure) +
                    "; give a place in a folder that you may write to and that has room");
}

void PendingFile::close() {
    // The descriptor becomes -1 even on failure, so the destructor does not close it again.
    if (::close(std::exchange(mDescriptor, -1)) != 0)
        noteFailure();
    check();
}

void PendingFile::commit() {
    if (rename(mTemporary.c_str(), mPlace.c_str()) != 0)
        noteFailure();
    check();
    // An empty name tells the destructor that there is nothing left to remove.
    mTemporary.clear();
}

void PendingFile::noteFailure() noexcept {
    if (mFailure == 0)
        mFailure = errno;
}

} // namespace qlm::host
