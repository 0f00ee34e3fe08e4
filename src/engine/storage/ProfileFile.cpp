/*
 * Stores one text under two names in a folder that it holds locked. `write` replaces the main file
 * on the caller's thread, then hands the text through `textToCopy_`, guarded by `mutex_`, to the
 * copier thread, which writes and syncs the second file at its own pace. `read` goes through the
 * two in the same order and moves aside one that the reader rejects, so that the next write cannot
 * destroy it.
 */
#include "engine/storage/ProfileFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;
/// A burst of saves, such as a shower of coins, costs the disk one sync.
constexpr std::chrono::seconds kPauseBetweenCopies{1};

enum class Sync { No, Yes };

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A single write may take only a part, so the loop drops what was taken and offers the rest; a
// call broken off by a signal is repeated.
bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::error_code writeNewFile(const fs::path& path, std::string_view text, Sync sync) {
    ::unlink(path.c_str());
    // O_EXCL refuses an existing file, hence the unlink before it: a draft left by a killed
    // process would otherwise block later saves.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (file < 0) return lastError();
    std::error_code error;
    if (!writeAll(file, text) || (sync == Sync::Yes && ::fsync(file) != 0)) error = lastError();
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

// Until the draft is complete, `path` keeps its old text. After an exchange the draft's name holds
// that old file, which the unlink removes.
std::error_code replaceFile(const fs::path& path, std::string_view text, Sync sync) {
    const fs::path draft = path.string() + ".new";
    std::error_code error = writeNewFile(draft, text, sync);
    // Exchanging is as atomic as a plain rename, which on ext4 would start writing the file out on our time.
    if (!error && ::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        // The exchange needs a file at both names, so the first save in a new folder comes through
        // here.
        fs::rename(draft, path, error);
    }
    ::unlink(draft.c_str());
    return error;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file counts as
    // unreadable, like one that cannot be opened.
    if (!(text << std::ifstream(path, std::ios::binary).rdbuf())) return std::nullopt;
    return text.str();
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path unusedNameForDamaged(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
        if (!isPresent(name)) return name;
    }
}

}  // namespace

// The lock is on the folder itself, which needs no writing, and the system lifts it when the process dies.
ProfileFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;  // The first save reports a folder that cannot be made.
    if (fs::create_directories(folder, ignored)) ::chmod(folder.c_str(), kOwnerOnlyFolder);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere throws. The descriptor is closed here because no destructor runs
    // after a constructor throws.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(
            fmt::format("The profile {} is in use by another running game", folder.string()));
    }
}

ProfileFile::FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void ProfileFile::FolderLock::sync() const {
    ::fsync(descriptor_);
}

// The copier is declared last, so its thread starts when the other members are ready, and is
// joined while they live and the folder is still locked.
ProfileFile::ProfileFile(const fs::path& folder)
    : path_(folder / "preferences.json"),
      copyPath_(folder / "preferences.good.json"),
      lock_(folder),
      copier_([this](std::stop_token stop) { keepCopies(std::move(stop)); }) {}

void ProfileFile::read(const Reader& reader) {
    if (readOrSetAside(path_, reader)) return;
    if (readOrSetAside(copyPath_, reader))
        debugLog("Using the profile's last good copy, {}", copyPath_.string());
}

bool ProfileFile::readOrSetAside(const fs::path& path, const Reader& reader) {
    if (!isPresent(path)) return false;
    if (const auto text = readFile(path); text && reader(*text)) return true;

    const fs::path aside = unusedNameForDamaged(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        blocked_ = true;
        debugLog("{} is damaged and cannot be set aside ({}): progress will not be saved", path.string(),
                 error.message());
    } else {
        debugLog("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
    }
    return false;
}

bool ProfileFile::write(std::string text) {
    if (blocked_) return false;
    const std::error_code error = replaceFile(path_, text, Sync::No);
    // Remembers the outcome so that only a change is logged: three failures and then a success
    // give two lines.
    const bool wasFailing = std::exchange(failing_, static_cast<bool>(error));
    if (error) {
        if (!wasFailing) debugLog("Cannot save {}: {}", path_.string(), error.message());
        return false;
    }
    if (wasFailing) debugLog("Saving {} works again", path_.string());
    requestCopy(std::move(text));
    return true;
}

void ProfileFile::requestCopy(std::string text) {
    const std::lock_guard lock(mutex_);
    // Replaces a text not yet picked up: of five saves during the copier's pause, only the last is
    // copied.
    textToCopy_ = std::move(text);
    copyRequested_.notify_one();
}

void ProfileFile::keepCopies(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // A copy that is due is still made after the request to stop.
    while (copyRequested_.wait(lock, stop, [this] { return textToCopy_.has_value(); })) {
        const std::string text = *std::exchange(textToCopy_, std::nullopt);
        // The disk work runs unlocked, so that `requestCopy` does not wait for a sync.
        lock.unlock();
        if (const std::error_code error = replaceFile(copyPath_, text, Sync::Yes)) {
            debugLog("Cannot save {}: {}", copyPath_.string(), error.message());
        }
        lock_.sync();
        lock.lock();
        // The false predicate makes new requests wait out the pause; only time or a request to
        // stop ends it.
        copyRequested_.wait_for(lock, stop, kPauseBetweenCopies, [] { return false; });
    }
}
