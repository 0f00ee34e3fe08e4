/*
 * Throws the `logic_error` for following an empty `Ref`, naming its type.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

void throwEmptyRef(const std::type_info& type) {
    throw std::logic_error(std::string("Followed an empty reference to ") + type.name());
}
