#pragma once

#include <string>
#include <vector>

/// Keeps the shared libraries that were loaded while it lived, and are still loaded as it goes, loaded until
/// the process ends, whoever closes them. The graphics driver is set up inside one: it keeps what it made for
/// the whole process in its own globals, so once unloaded, that memory would read as lost at exit, and the
/// next window would load the driver and set it up anew.
class KeepLoaded {
public:
    KeepLoaded();
    KeepLoaded(const KeepLoaded&) = delete;
    KeepLoaded& operator=(const KeepLoaded&) = delete;
    ~KeepLoaded();

private:
    std::vector<std::string> loadedBefore_;
};
