/*
 * Keeps named texts as files in one folder. With an empty path, load() finds nothing and save()
 * does nothing. setAside() is for a file that exists, since its rename throws on failure, whereas
 * save() only logs.
 */
#include "server/DataFolder.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace server {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    if (!path_.empty()) std::filesystem::create_directories(path_);
}

std::optional<std::string> DataFolder::load(const std::string& name) const {
    if (path_.empty() || !std::filesystem::exists(path_ / name)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path_ / name).rdbuf();
    return text.str();
}

void DataFolder::save(const std::string& name, const std::string& text) const {
    if (path_.empty()) return;
    const auto draft = path_ / (name + ".new");
    std::ofstream file(draft);
    file << text;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the draft may replace the old file.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path_ / name, error);
    if (!file || error) fmt::print(stderr, "Could not save {}\n", (path_ / name).string());
}

void DataFolder::setAside(const std::string& name) const {
    const auto aside = path_ / (name + ".unreadable");
    std::filesystem::rename(path_ / name, aside);
    fmt::print(stderr, "Could not read {}; it is kept as {}\n", name, aside.string());
}

}  // namespace server
