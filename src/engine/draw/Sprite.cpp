/*
 * Looks a name up in the sprite library once, on construction, and answers from the source pointer
 * it got, with empty values when that is null.
 */
#include "engine/draw/Sprite.h"

#include "engine/base/Log.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/draw/SpriteSource.h"

Sprite::Sprite(std::string_view name) : source_(SpriteLibrary::current().find(name)) {
    // An empty name asks for no picture, so finding none is not a fault.
    if (!source_ && !name.empty()) reportFault("Missing sprite \"{}\"", name);
}

bool Sprite::exists(std::string_view name) {
    return SpriteLibrary::current().find(name) != nullptr;
}

const std::string& Sprite::name() const {
    // Static, since the function returns a reference.
    static const std::string kNone;
    return source_ ? source_->name : kNone;
}

Rect Sprite::bounds() const {
    return source_ ? source_->bounds : Rect{};
}
