#include "engine/platform/KeepLoaded.h"

#include <algorithm>

#include <dlfcn.h>
#include <link.h>

namespace {

/// The files of the shared libraries in the process, sorted.
std::vector<std::string> loadedLibraries() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

KeepLoaded::KeepLoaded() : loadedBefore_(loadedLibraries()) {}

KeepLoaded::~KeepLoaded() {
    const std::vector<std::string> loaded = loadedLibraries();
    std::vector<std::string> added;
    std::set_difference(loaded.begin(), loaded.end(), loadedBefore_.begin(), loadedBefore_.end(),
                        std::back_inserter(added));
    // Opening what is loaded loads nothing: it only marks the library as one that is never unloaded. The
    // handle is never closed.
    for (const std::string& file : added) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
