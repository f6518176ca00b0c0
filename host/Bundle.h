#pragma once

#include "platform/aax/AAX_PlugInRecord.h"

#include <filesystem>
#include <memory>

namespace qlm::host {

/// A plug-in bundle, loaded and registered. It outlives every instance made from it.
class Bundle {
public:
    /// The names of the bundles in a folder, in alphabetical order: "Name" for qlm-Name.aaxplugin.
    [[nodiscard]] static std::vector<std::string> namesIn(const std::filesystem::path& folder);
    /// The bundle that `plugIn` means: a name in `folder`, or a path. Throws Error for an unknown name.
    [[nodiscard]] static std::filesystem::path locate(const std::string& plugIn,
                                                      const std::filesystem::path& folder);
    /// The shared object inside a bundle. Throws Error if there is none.
    [[nodiscard]] static std::filesystem::path binaryOf(const std::filesystem::path& bundle);

    /// Throws Error if `path` is no bundle that this host can run.
    explicit Bundle(const std::filesystem::path& path);
    ~Bundle();

    [[nodiscard]] const AAX_SPlugIn& plugIn() const { return mPlugIn; }

private:
    class Library;

    // The record holds code of the library, so it goes first.
    std::unique_ptr<Library> mLibrary;
    AAX_SPlugIn mPlugIn;
};

} // namespace qlm::host
