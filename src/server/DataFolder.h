#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// The files that outlive a run. With an empty path nothing is kept.
class DataFolder {
public:
    /// Makes the folder; throws when it cannot.
    explicit DataFolder(std::filesystem::path path);

    std::optional<std::string> load(const std::string& name) const;
    /// Replaces the file in one step, so that a crash leaves the old text or the new. A failure is logged.
    void save(const std::string& name, const std::string& text) const;
    /// Moves an unreadable file out of the way of the next save, and says so in the log.
    void setAside(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace server
