#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// The preference file on disk, guarded against a kill, a power cut, damage and a second process.
///
/// A write replaces the file by rename and does not wait for the disk: the system keeps what a killed process
/// has written. Only a power cut can then tear the file, and for that a background thread keeps the *last
/// good copy*, which it syncs to the disk before it renames it.
class ProfileFile {
public:
    /// Takes a file's text, and says whether it was sound.
    using Reader = std::function<bool(const std::string& text)>;

    /// Creates and locks the folder. Throws when another process holds it.
    explicit ProfileFile(const std::filesystem::path& folder);

    /// Offers the file to `reader`, and failing that the last good copy. Whichever is damaged is set aside.
    void read(const Reader& reader);
    /// False when the disk refuses; the file is then as it was.
    bool write(std::string text);

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

        /// Makes the renames in the folder last.
        void sync() const;

    private:
        int descriptor_;
    };

    bool readOrSetAside(const std::filesystem::path& path, const Reader& reader);
    void requestCopy(std::string text);
    void keepCopies(std::stop_token stop);

    std::filesystem::path path_;
    std::filesystem::path copyPath_;
    FolderLock lock_;
    /// A damaged file could not be set aside, so nothing may be written.
    bool blocked_ = false;
    bool failing_ = false;

    std::mutex mutex_;
    std::condition_variable_any copyRequested_;
    std::optional<std::string> textToCopy_;
    std::jthread copier_;
};
