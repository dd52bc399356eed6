/*
 * Builds content errors that carry the JSON path being read. Nested Scope objects extend one
 * shared path string and cut it back as they end, so an inner scope must end before the one around
 * it.
 */
#include "engine/reflect/ContentContext.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

std::string ContentError::ToString() const {
    return file + ": " + path + ": " + message;
}

void LoadContext::Error(std::string message) {
    errors_.push_back(ContentError{file_, path_, std::move(message)});
}

// An index past the end is clamped: with 3 errors, index 5 inserts at 3, which appends.
void LoadContext::ErrorAt(size_t index, std::string path, std::string message) {
    errors_.insert(errors_.begin() + static_cast<std::ptrdiff_t>(std::min(index, errors_.size())),
                   ContentError{file_, std::move(path), std::move(message)});
}

std::string LoadContext::CurrentPath() const {
    return path_;
}

LoadContext::Scope::Scope(LoadContext& context, std::string_view key)
    : context_(context), length_(context.path_.size()) {
    context_.path_ += '.';
    context_.path_ += key;
}

LoadContext::Scope::Scope(LoadContext& context, size_t index)
    : context_(context), length_(context.path_.size()) {
    context_.path_ += '[';
    context_.path_ += std::to_string(index);
    context_.path_ += ']';
}

LoadContext::Scope::~Scope() {
    context_.path_.resize(length_);
}

} // namespace Engine
