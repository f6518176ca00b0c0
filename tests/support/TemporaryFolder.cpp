/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes the whole tree
 * with the object.
 */
#include "tests/support/TemporaryFolder.h"

#include "platform/system/Assert.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qlm::test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "qlm-test-XXXXXX";
    // mkdtemp fills in the X's in place, so the path is taken from the buffer afterwards.
    QLM_ASSERT(mkdtemp(name.data()) != nullptr);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(mPath / name, std::ios::binary) << bytes;
    return mPath / name;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace qlm::test
