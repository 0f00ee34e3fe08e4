#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Service.h"

/// The player's lasting state: integers, floats and texts by key, kept as one JSON file in the profile
/// folder. A value of another type than the one asked for reads as absent. Main thread only.
class PreferenceStore : public Service<PreferenceStore> {
public:
    /// Throws, with one line for the player, while another process has the profile open.
    explicit PreferenceStore(const std::filesystem::path& profileFolder);
    /// Saves what is unsaved.
    ~PreferenceStore();

    bool has(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    /// Changes are read back at once, and reach the file with the next `save`.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    void clear();

    /// The value as JSON text; "null" when it is absent.
    std::string getJson(const std::string& key) const;
    /// Stores a JSON number or string; "null" removes the key. Throws on anything else.
    void setJson(const std::string& key, const std::string& text);

    /// Cheap enough to call after every change. Once it has returned true, killing the process loses nothing.
    /// When the disk refuses, the log says so, the old file stays whole and the next save tries again.
    bool save();

private:
    struct State;
    std::unique_ptr<State> state_;
};

inline PreferenceStore& prefs() {
    return PreferenceStore::current();
}
