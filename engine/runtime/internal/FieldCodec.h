#pragma once

#include "engine/reflect/ContentContext.h"
#include "engine/reflect/FieldDescriptor.h"
#include "engine/runtime/internal/JsonLoadContext.h"

#include <nlohmann/json.hpp>
#include <string>

// The content codecs of every field kind: how a field is read from content JSON, copied for
// Instantiate and shown for inspection, driven by its type's descriptor.
namespace Engine::detail {

/// Reads `json` into `value`; problems are reported to `context` at its current path.
void LoadField(const ContentJson& json, const FieldDescriptor& field, void* value, JsonLoadContext& context);
/// Copies `from` into `to`, remapping references that point inside the cloned tree.
void CloneField(const FieldDescriptor& field, const void* from, void* to, CloneContext& context);
/// The value as content JSON (references as their text form).
nlohmann::json DumpField(const FieldDescriptor& field, const void* value);
/// What a field expects, for error messages ("int", "a reference to Engine.Entity").
std::string ExpectedOf(const FieldDescriptor& field);

/// The JSON number `json` as a float type of `size` bytes; an error when it has no finite value there
/// (`1e39` is infinite as a float).
bool ReadFinite(const ContentJson& json, size_t size, double& out, LoadContext& context);

/// "a string", "an object", ... for error messages.
std::string JsonKind(const ContentJson& json);

} // namespace Engine::detail
