/*
 * Appends text by writing the joined string back through the reference.
 */
#include "GameCore/references/StringReference.h"

namespace GameCore {

std::string StringReference::operator+=(const std::string& text) {
    SetValue(value() + text);
    return value();
}

} // namespace GameCore
