/*
 * Finds a plug-in bundle on disk, loads its shared object and copies out what it registers. A name
 * goes through locate to a path, the constructor turns that path into a binary, and Library opens,
 * checks and starts it before registerPlugIn gathers its components and factories. The record
 * refers to code in the library, so the library must stay loaded for as long as the record is in
 * use.
 */
#include "host/Bundle.h"

#include "host/Error.h"
#include "host/Text.h"
#include "platform/aax/AAX_Exports.h"

#include <algorithm>

#include <dlfcn.h>

namespace qlm::host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "qlm-";
constexpr std::string_view kExtension = ".aaxplugin";

std::vector<fs::path> entriesOf(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> paths;
    // With an error code to fill, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path());
    // Directory order is unspecified, so sorting makes both the list of names and the choice of
    // the first binary repeatable.
    std::ranges::sort(paths);
    return paths;
}

struct Closer {
    void operator()(void* handle) const { dlclose(handle); }
};

} // namespace

/// The shared object, from ACFStartup to ACFShutdown.
class Bundle::Library {
public:
    // RTLD_NOW makes an unresolved function fail here rather than at its first call, and
    // RTLD_LOCAL keeps these symbols out of the lookup for libraries loaded later.
    explicit Library(const fs::path& binary)
        : mBinary(binary), mHandle(dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!mHandle)
            throw Error(std::string("cannot load ") + dlerror());
        // The destructor calls these two, and a failed lookup throws, so they are found before the
        // library is started. If this constructor throws, the destructor does not run and mHandle
        // alone closes the library.
        mCanUnloadNow = entry<decltype(ACFCanUnloadNow)>("ACFCanUnloadNow");
        mShutdown = entry<decltype(ACFShutdown)>("ACFShutdown");

        uint64_t version = 0;
        entry<decltype(ACFGetSDKVersion)>("ACFGetSDKVersion")(&version);
        require(version == kAAX_SDKVersion, "was built for another version of this host");
        require(entry<decltype(ACFStartup)>("ACFStartup")() == AAX_SUCCESS, "does not start");
    }

    ~Library() {
        // Unloading would take the code from under an object that is still alive.
        if (mCanUnloadNow() != AAX_SUCCESS)
            static_cast<void>(mHandle.release());
        else
            mShutdown();
    }

    [[nodiscard]] AAX_SPlugIn registerPlugIn() const {
        const AAX_SPlugInIdentity* identity = nullptr;
        const AAX_Result result = entry<decltype(ACFRegisterPlugin)>("ACFRegisterPlugin")(&identity);
        require(result == AAX_SUCCESS && !identity->names.empty(), "does not describe itself");
        AAX_SPlugIn plugIn{*identity};

        const auto registerComponent = entry<decltype(ACFRegisterComponent)>("ACFRegisterComponent");
        const AAX_SComponent* component = nullptr;
        // Indexes run from 0 until the library answers with anything but success. A component that
        // lacks either callback is passed over.
        for (uint32_t index = 0; registerComponent(index, &component) == AAX_SUCCESS; ++index)
            if (component->process && component->init)
                plugIn.components.push_back(*component);
        require(!plugIn.components.empty(), "has nothing to process audio with");

        const auto getFactory = entry<decltype(ACFGetClassFactory)>("ACFGetClassFactory");
        // A factory that the library does not offer gets no entry in the map and is no error here.
        for (const AAX_EProcPtrID id :
             {kAAX_ProcPtrID_Create_EffectParameters, kAAX_ProcPtrID_Create_EffectGUI,
              kAAX_ProcPtrID_Create_EffectDirectData})
            if (const AAX_CCreateObjectProc* factory = nullptr; getFactory(id, &factory) == AAX_SUCCESS)
                plugIn.factories[id] = *factory;
        return plugIn;
    }

private:
    void require(bool condition, const std::string& complaint) const {
        if (!condition)
            throw Error(inQuotes(mBinary.string()) + " " + complaint);
    }

    // The decltype of an exported function serves as the template argument, so the pointer gets
    // the signature that the header declares.
    template <typename Function>
    Function* entry(const char* name) const {
        void* address = dlsym(mHandle.get(), name);
        require(address != nullptr, std::string("is no plug-in: it lacks ") + name);
        return reinterpret_cast<Function*>(address);
    }

    fs::path mBinary;
    std::unique_ptr<void, Closer> mHandle;
    decltype(ACFCanUnloadNow)* mCanUnloadNow = nullptr;
    decltype(ACFShutdown)* mShutdown = nullptr;
};

std::vector<std::string> Bundle::namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& bundle : entriesOf(folder, kExtension))
        if (const std::string stem = bundle.stem(); stem.starts_with(kPrefix))
            names.push_back(stem.substr(kPrefix.size()));
    return names;
}

fs::path Bundle::locate(const std::string& plugIn, const fs::path& folder) {
    // A slash or the extension marks a path, which is returned as it stands, without a look at the
    // disk. Otherwise "name" finds qlm-Name.aaxplugin, and the result has the spelling on disk.
    if (plugIn.find('/') != std::string::npos || plugIn.ends_with(kExtension))
        return plugIn;

    const std::vector<std::string> names = namesIn(folder);
    for (const std::string& name : names)
        if (sameIgnoringCase(name, plugIn))
            return folder / std::string(kPrefix).append(name).append(kExtension);
    throw Error("unknown plug-in " + inQuotes(plugIn) + "; give the path of a bundle" +
                (names.empty() ? "" : " or one of: " + listed(names)));
}

fs::path Bundle::binaryOf(const fs::path& bundle) {
    const std::vector<fs::path> binaries = entriesOf(bundle / "Contents" / "Linux", ".so");
    if (binaries.empty())
        throw Error(inQuotes(bundle.string()) +
                    " is no bundle: expected a folder that holds Contents/Linux/*.so");
    return fs::absolute(binaries.front());
}

Bundle::Bundle(const fs::path& path)
    : mLibrary(std::make_unique<Library>(binaryOf(path))), mPlugIn(mLibrary->registerPlugIn()) {}

Bundle::~Bundle() = default;

} // namespace qlm::host
