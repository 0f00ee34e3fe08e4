/*
 * Looks a sound up once by name, then holds a pointer to its entry, null for the empty clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipFile.h"
#include "engine/base/Log.h"

AudioClip::AudioClip(std::string_view name) : file_(ClipFile::find(name)) {
    if (!file_) reportFault("Missing sound \"{}\"", name);
}

bool AudioClip::exists(std::string_view name) {
    return ClipFile::find(name) != nullptr;
}

const std::string& AudioClip::name() const {
    // Static, because the name is returned by reference.
    static const std::string kNone;
    return file_ ? file_->name : kNone;
}

float AudioClip::length() const {
    return file_ ? file_->length : 0;
}
