/*
 * Asks the dynamic loader which binary holds an address, derives the resource folder from that
 * binary's path, and looks up single files there.
 */
#include "platform/system/Bundle.h"

#include <dlfcn.h>
#include <link.h>

namespace qlm::sys {

Bundle Bundle::containing(const void* address) {
    Dl_info info{};
    void* entry = nullptr;
    if (dladdr1(address, &info, &entry, RTLD_DL_LINKMAP) == 0)
        return Bundle({});

    // The loader lists the program itself without a name.
    const char* name = static_cast<const link_map*>(entry)->l_name;
    std::error_code ignored;
    // Symbolic links are resolved first, so the real file's place counts: /opt/q/bin/app gives
    // /opt/q/Resources.
    const auto binary = std::filesystem::canonical(*name ? name : "/proc/self/exe", ignored);
    return Bundle(binary.parent_path().parent_path() / "Resources");
}

std::optional<std::filesystem::path> Bundle::resource(std::string_view name,
                                                      std::string_view extension) const {
    std::string file(name);
    if (!extension.empty())
        file.append(".").append(extension);
    // Tested after the extension is joined on, so a slash in either part is refused. ".." has
    // none, but fails the regular-file test.
    if (file.find('/') != std::string::npos)
        return std::nullopt;

    std::error_code ignored;
    const auto path = mResources / file;
    return std::filesystem::is_regular_file(path, ignored) ? std::optional(path) : std::nullopt;
}

} // namespace qlm::sys
