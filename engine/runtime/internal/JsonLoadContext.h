#pragma once

#include "engine/reflect/ContentContext.h"
#include "engine/runtime/internal/ContentJson.h"

namespace Engine {

class Object;

/// A load context that also resolves the references written in content JSON.
class JsonLoadContext : public LoadContext {
public:
    using LoadContext::LoadContext;

    /// Resolves `{"asset": path}`, `{"ref": id}` or `{"template": path}`; null JSON gives null without
    /// an error. Reports its own errors and returns null for them.
    virtual Object* ResolveReference(const ContentJson& reference) = 0;
};

} // namespace Engine
