/*
 * Turns names into sources in two cached steps: a name leads to a file, and a file to a source
 * that is read once. The constructor indexes the SVG files by stem; other names are tried as paths
 * below the asset folder. Pointers handed out stay valid because map entries don't move and none
 * is erased.
 */
#include "engine/draw/SpriteLibrary.h"

#include <algorithm>

#include "engine/base/Letters.h"

namespace fs = std::filesystem;

namespace {

/// A name can come from outside, as a rival's country does.
bool staysInsideFolder(std::string_view name) {
    // Joining a path that starts with a slash would replace the asset folder. Two dots are refused
    // anywhere, even in "a..b".
    return !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
}

}  // namespace

SpriteLibrary::SpriteLibrary(fs::path assetFolder) : assetFolder_(std::move(assetFolder)) {
    const fs::path folder = assetFolder_ / "sprites";
    std::error_code unreadable;
    // With an error code, a missing folder gives an empty loop instead of an exception, and the
    // check below reports it.
    for (const auto& entry : fs::recursive_directory_iterator(folder, unreadable)) {
        // Of several files with one stem, the first one visited is kept.
        if (entry.path().extension() == ".svg") filesByStem_.emplace(entry.path().stem(), entry.path());
    }
    if (filesByStem_.empty()) throw std::runtime_error("The sprites are missing from " + folder.string());
}

const SpriteSource* SpriteLibrary::find(std::string_view name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    const fs::path file = fileOf(name);
    // A name without a file is not remembered and is searched for again next time; a file that
    // could not be read is remembered as null.
    return file.empty() ? nullptr : found_.emplace(name, sourceOf(name, file)).first->second;
}

const SpriteSource* SpriteLibrary::sourceOf(std::string_view name, const fs::path& file) {
    const auto [entry, isNew] = sources_.try_emplace(file);
    std::optional<SpriteSource>& source = entry->second;
    // A failed read leaves an empty entry, so the file is not tried again and no serial is used
    // up. The source keeps the name that first led to it.
    if (isNew && (source = SpriteSource::read(std::string(name), file))) source->serial = ++sourcesRead_;
    return source ? &*source : nullptr;
}

fs::path SpriteLibrary::fileOf(std::string_view name) const {
    if (const auto entry = filesByStem_.find(name); entry != filesByStem_.end()) return entry->second;
    if (!staysInsideFolder(name)) return {};

    const fs::path path = assetFolder_ / name;
    // "Country flag/VN" tries VN.svg, VN.png, vn.svg and vn.png in that order. Just the last part
    // is put in lower case, not its folders.
    for (const std::string& stem : {path.filename().string(), lowerCase(path.filename().string())}) {
        for (const char* extension : {".svg", ".png"}) {
            fs::path file = path.parent_path() / (stem + extension);
            if (std::error_code unreadable; fs::is_regular_file(file, unreadable)) return file;
        }
    }
    return {};
}
