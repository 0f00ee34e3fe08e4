/*
 * Opens and closes two libraries and asks the dynamic loader which of them is still there, to show
 * that only the one opened within a KeepLoaded scope outlives its dlclose.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/platform/KeepLoaded.h"

namespace {

bool isLoaded(const char* file) {
    // RTLD_NOLOAD loads nothing, but a hit still takes a reference, which the dlclose below gives
    // back; otherwise asking would itself keep the library loaded.
    void* library = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

void* open(const char* file) {
    void* library = dlopen(file, RTLD_LAZY);
    EXPECT_NE(library, nullptr) << dlerror();
    return library;
}

TEST(KeepLoadedTest, KeepsWhatIsOpenedInItsScopeLoadedOnceClosed) {
    dlclose(open(CLOSED_LIBRARY));
    EXPECT_FALSE(isLoaded(CLOSED_LIBRARY)) << "a library closed before the scope stays loaded";
    void* kept = nullptr;
    {
        const KeepLoaded scope;
        kept = open(KEPT_LIBRARY);
    }
    void* closed = open(CLOSED_LIBRARY);
    dlclose(kept);
    dlclose(closed);
    EXPECT_TRUE(isLoaded(KEPT_LIBRARY)) << "the library opened in the scope was unloaded as it was closed";
    EXPECT_FALSE(isLoaded(CLOSED_LIBRARY)) << "a library opened after the scope stays loaded";
}

}  // namespace
