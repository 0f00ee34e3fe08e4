/*
 * Keeps preferences as integers, floats or strings in a sorted map, read from the profile file on
 * construction and written back as one JSON object. Every set goes through `State::set`, which
 * renders the entry's line at once and marks the state as unsaved if anything changed. `save`
 * writes only when that mark is up, and the destructor saves a last time.
 */
#include "engine/storage/PreferenceStore.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/storage/ProfileFile.h"

namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// The JSON spelling decides the type: 3 becomes an int, 3.0 a float. Numbers out of range, such as
// 3000000000 or 1e39, give nothing, and so do booleans, null, arrays and objects.
std::optional<Value> toValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const double number = json.get<double>();
    if (json.is_number_float()) {
        if (std::abs(number) <= FLT_MAX) return static_cast<float>(number);
    } else if (number >= INT_MIN && number <= INT_MAX) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

/// Bytes that are not UTF-8 are replaced, so that one odd text cannot stop every save.
std::string toJsonText(const Value& value) {
    // A float is written with the digits of its double, 0.1f as 0.10000000149011612, which reads
    // back as the same float.
    const Json json = std::visit([](const auto& held) { return Json(held); }, value);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

struct PreferenceStore::State {
    struct Entry {
        Value value;
        /// Its line of the file, kept so that a save has only to join the lines.
        std::string line;
    };

    explicit State(const std::filesystem::path& folder) : file(folder) {}

    // Types are not converted: asking for a float where the int 3 is stored gives the fallback.
    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto entry = entries.find(key);
        const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second.value);
        return value ? *value : fallback;
    }

    void set(const std::string& key, Value value) {
        Entry& entry = entries[key];
        // An empty line marks an entry that was created just now. Its value is already the int 0,
        // so without this test a new key set to 0 would pass for unchanged and get no line.
        if (!entry.line.empty() && entry.value == value) return;
        entry.line = "\n  " + toJsonText(key) + ": " + toJsonText(value);
        entry.value = std::move(value);
        unsaved = true;
    }

    bool parse(const std::string& text) {
        const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        // Malformed text yields a discarded value, which is no object either, so the entries stay
        // as they were.
        if (!json.is_object()) return false;
        for (const auto& [key, item] : json.items()) {
            if (auto value = toValue(item)) set(key, std::move(*value));
        }
        // `set` raised the mark, yet these values came from the file.
        unsaved = false;
        return true;
    }

    std::string fileText() const {
        std::string text = "{";
        // One entry gives `{`, its line and a comma, which is then removed. With no entries there
        // is no comma, and `pop_back` would take the brace.
        for (const auto& [key, entry] : entries) text.append(entry.line).push_back(',');
        if (!entries.empty()) text.pop_back();
        return text.append("\n}\n");
    }

    ProfileFile file;
    std::map<std::string, Entry> entries;
    bool unsaved = false;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& profileFolder)
    : state_(std::make_unique<State>(profileFolder)) {
    state_->file.read([this](const std::string& text) { return state_->parse(text); });
}

PreferenceStore::~PreferenceStore() {
    save();
}

bool PreferenceStore::has(const std::string& key) const {
    return state_->entries.contains(key);
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    return state_->get(key, fallback);
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    return state_->get(key, fallback);
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return state_->get(key, fallback);
}

void PreferenceStore::setInt(const std::string& key, int value) {
    state_->set(key, value);
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    state_->set(key, value);
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    state_->set(key, value);
}

void PreferenceStore::remove(const std::string& key) {
    if (state_->entries.erase(key) > 0) state_->unsaved = true;
}

void PreferenceStore::clear() {
    state_->entries.clear();
    state_->unsaved = true;
}

std::string PreferenceStore::getJson(const std::string& key) const {
    return has(key) ? toJsonText(state_->entries.at(key).value) : "null";
}

void PreferenceStore::setJson(const std::string& key, const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Null stands for a missing key, as in `getJson`. Malformed text is not null: it fails in
    // `toValue` and throws, leaving the stored value alone.
    if (json.is_null()) return remove(key);
    auto value = toValue(json);
    if (!value) throw std::invalid_argument("A preference is a 32-bit integer, a float or a JSON string");
    state_->set(key, std::move(*value));
}

bool PreferenceStore::save() {
    // A failed write leaves the mark up, so the next save tries again. With nothing unsaved the
    // file is not touched and the result is true.
    if (state_->unsaved && state_->file.write(state_->fileText())) state_->unsaved = false;
    return !state_->unsaved;
}
