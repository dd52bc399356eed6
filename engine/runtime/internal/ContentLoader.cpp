/*
 * Turns one JSON content file into live objects: an asset, a template's entity tree or the roots
 * of a scene. Parse must succeed first; then LoadAsset, LoadTemplate or LoadScene reads json_.
 * Entities are made in two passes: BuildEntity creates the objects, records their ids and queues
 * their JSON, and LoadPendingFields fills in the fields once every id is known. OnValidate runs
 * last, and only if no error was reported. Problems are collected under the current JSON path
 * rather than ending the load at the first one, so the result counts only when HasErrors is false.
 */
#include "engine/runtime/internal/ContentLoader.h"

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/internal/PrefetchLines.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/internal/FieldCodec.h"
#include "engine/runtime/internal/StrictJson.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace {
using Json = ContentJson;

// Keys that name an object's own settings rather than fields of its type.
constexpr std::string_view kTypeKey[] = {"type"};
// LoadFields passes over these keys; without the list, "id" and "enabled" would be looked up as
// fields of the component's type. BuildEntity reads them itself.
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled"};

// The members an entity may have, found in one pass over its object.
struct EntityMembers {
    // Each pointer borrows from the document and stays null when the member is absent. That lets
    // BuildEntity keep the default for a missing member, yet report one that is present with the
    // wrong kind.
    const Json* id = nullptr;
    const Json* name = nullptr;
    const Json* tag = nullptr;
    const Json* layer = nullptr;
    const Json* active = nullptr;
    const Json* transform = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;

    // The slot for `key`, or null when an entity has no such member.
    const Json** Slot(std::string_view key) {
        if (key == "id") return &id;
        if (key == "name") return &name;
        if (key == "tag") return &tag;
        if (key == "layer") return &layer;
        if (key == "active") return &active;
        if (key == "transform") return &transform;
        if (key == "components") return &components;
        if (key == "children") return &children;
        return nullptr;
    }
};

// The member `key` of an object, or null.
const Json* Member(const Json& object, std::string_view key) {
    // get_ref throws when the value is not an object, so callers test is_object first.
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto it = members.find(key);
    return it == members.end() ? nullptr : &it->second;
}
} // namespace

// The values of a document are in its arena in the order they were read, so the members of an object
// lie from the object up to the next object read after it; when that is not so, or far, its first lines.
ContentLoader::Span ContentLoader::SpanOf(const ContentJson* json, const ContentJson* next, size_t most) {
    // get_ptr gives null for a value that is not an object, and the span is then empty.
    const auto* from = reinterpret_cast<const char*>(json->get_ptr<const Json::object_t*>());
    const auto* to = reinterpret_cast<const char*>(next->get_ptr<const Json::object_t*>());
    if (!from) return {};
    // With `most` at 4096, a next object 900 bytes further on gives a span of 900 bytes; one 5000
    // bytes on, or one lying before this object, gives kFirstBytes. The span is used only for
    // prefetching, so a poor guess costs time and not correctness.
    if (!to || to <= from || static_cast<size_t>(to - from) > most) to = from + kFirstBytes;
    return {from, to};
}

// The arena takes its blocks from `content`, which must therefore outlive the loader. The id table
// and the queues allocate from the same arena.
ContentLoader::ContentLoader(Content& content, std::string file)
    : JsonLoadContext(std::move(file)), content_(content), arena_(content.blocks_.get()), json_(),
      ids_(&arena_), pending_(&arena_), pendingPaths_(&arena_), built_(&arena_) {}

// json_ is left undestroyed on purpose: arena_ frees all of its memory.
ContentLoader::~ContentLoader() {}

bool ContentLoader::Parse() {
    const std::string path = content_.root() + "/" + file();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error("cannot read the file");
        return false;
    }
    // Read straight into one string sized for the file: a large scene is not grown through a stream.
    // It is in the arena, whose blocks are at hand from the last load.
    std::basic_string<char, std::char_traits<char>, JsonScratchAllocator<char>> text(&arena_);
    std::error_code sizeError;
    // The size is only a hint: if it cannot be had, the text grows as it is read.
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError) text.reserve(size);
    char buffer[1 << 16];
    // The last read comes up short and fails, but gcount still tells how much arrived. A file of
    // 150000 bytes comes as 65536, 65536 and 18928 bytes; the next read gets 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    std::vector<JsonProblem> problems;
    if (ParseStrictJson(text, json_, problems)) return true;
    // Each problem carries its own path, so it is swapped in for the one Error call and the outer
    // path is put back afterwards.
    for (JsonProblem& problem : problems) {
        const std::string outer = SwapPath(std::move(problem.path));
        Error(std::move(problem.message));
        SwapPath(outer);
    }
    return false;
}

void ContentLoader::LoadFields(const ContentJson& json, const TypeInfo& type, Object& object,
                               std::span<const std::string_view> reserved) {
    // Only keys present in the document are visited, so a field left out keeps the value its
    // constructor gave it. An unknown key is reported and the rest are still read. `json` must be
    // an object, which each caller has checked.
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        bool skip = false;
        for (std::string_view r : reserved)
            skip = skip || r == key;
        if (skip) continue;
        LoadContext::Scope scope(*this, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            Error("unknown field '" + CopyText(key) + "' of " + type.name);
            continue;
        }
        detail::LoadField(value, *field->descriptor, field->access(&object), *this);
    }
}

Asset* ContentLoader::LoadAsset(const std::string& contentPath, const std::string& name,
                                const std::function<void(std::unique_ptr<Asset>)>& adopt) {
    if (!json_.is_object()) {
        Error("an asset file holds one object with a \"type\", found " + detail::JsonKind(json_));
        return nullptr;
    }
    if (!json_.contains("type") || !json_["type"].is_string()) {
        Error("an asset needs a \"type\" naming a registered asset type");
        return nullptr;
    }
    const std::string typeName = json_["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    const TypeInfo* assetType = TypeRegistry::Instance().Find<Asset>();
    LoadContext::Scope scope(*this, "type");
    if (!type) {
        Error("unknown type '" + typeName + "'");
        return nullptr;
    }
    // This test is what makes the static_cast to Asset below valid. An abstract type passes it but
    // has no createObject, so it is refused separately.
    if (!type->isObject || !assetType || !type->IsA(*assetType)) {
        Error("type '" + typeName + "' is not an asset type");
        return nullptr;
    }
    if (!type->createObject) {
        Error("type '" + typeName + "' is abstract");
        return nullptr;
    }
    Asset* asset;
    {
        ContentIdScope contentIds;
        asset = static_cast<Asset*>(type->createObject());
    }
    asset->SetName(name);
    asset->assetPath_ = contentPath;
    // The owner receives the asset before its fields are read, so it is already in place while
    // those fields resolve their references. `asset` is still used afterwards, so `adopt` must
    // keep it alive.
    adopt(std::unique_ptr<Asset>(asset));
    // The "type" scope is still open, so field errors would be reported beneath it. The path goes
    // to the document root for the fields and is put back before the scope closes. The asset is
    // returned even when a field failed, so the caller has to look at the errors too.
    const std::string outer = SwapPath("$");
    LoadFields(json_, *type, *asset, kTypeKey);
    SwapPath(outer);
    return asset;
}

// Builds one entity and, by recursion, its subtree; roots have depth 1. With a parent, the
// parent's child list takes the entity; without one, the caller owns the returned pointer. Null is
// returned only when `json` is not an object. Other mistakes are reported and the entity is still
// built, so one load can list many of them.
Entity* ContentLoader::BuildEntity(const ContentJson& json, Entity* parent, size_t depth) {
    if (!json.is_object()) {
        Error("an entity is an object, found " + detail::JsonKind(json));
        return nullptr;
    }
    EntityMembers members;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (const Json** slot = members.Slot(key)) {
            *slot = &value;
        } else {
            LoadContext::Scope scope(*this, key);
            Error("unknown member '" + CopyText(key) + "' of an entity");
        }
    }
    const ProjectSettings& project = content_.project();
    std::string name = "GameObject";
    if (members.name) {
        LoadContext::Scope scope(*this, "name");
        if (members.name->is_string())
            name = members.name->get_ref<const ContentString&>();
        else
            Error("expected a string, found " + detail::JsonKind(*members.name));
    }

    // The transform: an Engine.Transform unless it names a type deriving from it.
    const TypeInfo* transformType = TypeRegistry::Instance().Find<Transform>();
    // Follows the type actually created, so that the fields of a derived transform are later
    // looked up in the derived type.
    const TypeInfo* builtTransformType = transformType;
    std::unique_ptr<Transform> transform;
    const Json* transformJson = members.transform;
    {
        ContentIdScope contentIds;
        // A transform that is not an object counts as untyped here; it gets the default below and
        // its error is reported once the entity exists.
        const Json* typeJson =
            transformJson && transformJson->is_object() ? Member(*transformJson, "type") : nullptr;
        if (typeJson) {
            LoadContext::Scope scope(*this, "transform");
            LoadContext::Scope typeScope(*this, "type");
            const TypeInfo* type =
                typeJson->is_string()
                    ? TypeRegistry::Instance().Find(typeJson->get_ref<const ContentString&>())
                    : nullptr;
            // A type that is not a string also ends here: "type": 5 is reported as unknown type 5.
            if (!type) {
                Error("unknown type " + DumpText(*typeJson));
            } else if (!type->IsA(*transformType) || !type->createObject) {
                Error("type " + type->name + " is not a transform type");
            } else {
                transform.reset(static_cast<Transform*>(type->createObject()));
                builtTransformType = type;
            }
        }
        // Also reached after a bad type was reported, so every entity has a transform and the rest
        // of it can still be checked.
        if (!transform) {
            transform = std::make_unique<Transform>();
            // This transform does not come from the registry's createObject, so its type name is
            // set by hand.
            transform->SetTypeName("Engine.Transform");
        }
    }
    Entity* entity;
    {
        ContentIdScope contentIds;
        entity = Entity::CreateDetached(std::move(name), std::move(transform));
    }
    // Build order puts a parent before its children, and ValidateAll follows the same order.
    built_.push_back(entity);
    entity->scene_ = scene_; // while the entity is at hand: a walk afterwards finds it gone cold
    if (parent) {
        entity->SetParentLink(parent);
        parent->children_.emplace_back(entity);
    }
    // The fields are only queued here, because they may refer to ids that come later in the file.
    if (transformJson) {
        LoadContext::Scope scope(*this, "transform");
        if (!transformJson->is_object())
            Error("expected an object, found " + detail::JsonKind(*transformJson));
        else if (builtTransformType)
            AddPending(*transformJson, entity->transform(), *builtTransformType, kTypeKey);
    }
    if (const Json* id = members.id) {
        LoadContext::Scope scope(*this, "id");
        if (!id->is_string())
            Error("an id is a string, found " + detail::JsonKind(*id));
        else
            AddId(id->get_ref<const ContentString&>(), *entity);
    }
    if (const Json* tag = members.tag) {
        LoadContext::Scope scope(*this, "tag");
        if (!tag->is_string())
            Error("expected a string, found " + detail::JsonKind(*tag));
        else if (!project.HasTag(tag->get_ref<const ContentString&>()))
            Error("unknown tag '" + CopyText(tag->get_ref<const ContentString&>()) +
                  "' (add it to the tags of project.json)");
        else
            entity->tag_ = tag->get_ref<const ContentString&>();
    }
    if (const Json* layer = members.layer) {
        LoadContext::Scope scope(*this, "layer");
        // The kind is tested before get, and the value is read as long long so that it is checked
        // before it is narrowed to int. 31 is accepted; 32 and -1 fall through to the error, and
        // the string "3" is looked up as a layer name.
        if (layer->is_number_integer() && layer->get<long long>() >= 0 && layer->get<long long>() <= 31)
            entity->layer_ = layer->get<int>();
        else if (layer->is_string() && project.LayerIndex(layer->get_ref<const ContentString&>()))
            entity->layer_ = *project.LayerIndex(layer->get_ref<const ContentString&>());
        else
            Error("expected a layer number 0..31 or a layer name of project.json, found " + DumpText(*layer));
    }
    if (const Json* active = members.active) {
        LoadContext::Scope scope(*this, "active");
        if (active->is_boolean())
            entity->activeSelf_ = active->get<bool>();
        else
            Error("expected true or false, found " + detail::JsonKind(*active));
    }
    if (const Json* components = members.components) {
        LoadContext::Scope scope(*this, "components");
        const Json& list = *components;
        if (!list.is_array()) Error("expected a list of components, found " + detail::JsonKind(list));
        const TypeInfo* componentType = TypeRegistry::Instance().Find<Component>();
        if (list.is_array()) entity->components_.reserve(list.size());
        // When the value is not a list, the error above is the only one: the is_array test keeps
        // the loop from running.
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            LoadContext::Scope item(*this, i);
            const Json& c = list[i];
            const Json* typeJson = c.is_object() ? Member(c, "type") : nullptr;
            if (!typeJson || !typeJson->is_string()) {
                Error("a component is an object with a \"type\"");
                continue;
            }
            const std::string_view typeName = typeJson->get_ref<const ContentString&>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type) {
                LoadContext::Scope typeScope(*this, "type");
                Error("unknown type '" + CopyText(typeName) + "'");
                continue;
            }
            // Transforms pass the component test, so they are excluded by name. An entity has one
            // transform, made from its "transform" member and never from this list.
            if (!type->isObject || !type->IsA(*componentType) || type->IsA(*transformType)) {
                LoadContext::Scope typeScope(*this, "type");
                Error("type '" + CopyText(typeName) + "' is not a component type");
                continue;
            }
            if (!type->createObject) {
                LoadContext::Scope typeScope(*this, "type");
                Error("type '" + CopyText(typeName) + "' is abstract");
                continue;
            }
            Component* component;
            {
                ContentIdScope contentIds;
                component = static_cast<Component*>(type->createObject());
            }
            // The entity's list takes the component at once, so it has an owner whatever the steps
            // below report.
            entity->components_.emplace_back(component);
            entity->AttachComponent(*component);
            if (const Json* enabled = Member(c, "enabled")) {
                LoadContext::Scope enabledScope(*this, "enabled");
                if (enabled->is_boolean())
                    component->enabled_ = enabled->get<bool>();
                else
                    Error("expected true or false, found " + detail::JsonKind(*enabled));
            }
            // Components and entities share one id table, so an entity and a component of the same
            // file cannot both be called "door".
            if (const Json* id = Member(c, "id")) {
                LoadContext::Scope idScope(*this, "id");
                if (!id->is_string())
                    Error("an id is a string, found " + detail::JsonKind(*id));
                else
                    AddId(id->get_ref<const ContentString&>(), *component);
            }
            // Queued after the component is attached; its fields are read in LoadPendingFields,
            // when every id of the file is known.
            AddPending(c, *component, *type, kComponentKeys);
        }
    }
    if (const Json* children = members.children) {
        LoadContext::Scope scope(*this, "children");
        const Json& list = *children;
        if (!list.is_array()) {
            // If the limit were 3, a root (1), its child (2) and its grandchild (3) would be
            // built, and a non-empty child list on the grandchild refused. An empty list is
            // accepted at the limit. This also bounds the recursion of BuildEntity itself.
            Error("expected a list of entities, found " + detail::JsonKind(list));
        } else if (depth >= kMaxEntityDepth && !list.empty()) {
            // Walks over the hierarchy (activation, destruction, copies) recurse by depth.
            Error("entities nest deeper than " + std::to_string(kMaxEntityDepth) + " levels");
        } else {
            entity->children_.reserve(list.size());
            for (size_t i = 0; i < list.size(); ++i) {
                LoadContext::Scope item(*this, i);
                // The result is not needed: a child that was built has already joined its parent,
                // and one that was not has been reported.
                BuildEntity(list[i], entity, depth + 1);
            }
        }
    }
    return entity;
}

// Ids of a small file go straight into the table. In a large scene they pass through a short ring,
// so that the table slot asked for here has time to arrive before AddOldestId touches it.
void ContentLoader::AddId(std::string_view id, Object& object) {
    if (!large_) {
        if (!ids_.Add(id, &object)) Error("duplicate id '" + CopyText(id) + "'");
        return;
    }
    if (queuedCount_ == kQueuedIds) AddOldestId();
    // The ring wraps around: with kQueuedIds at 8, a first entry at 6 and 3 entries queued, the
    // new one goes to slot (6 + 3) % 8 = 1. A full ring has given up its oldest entry just above,
    // so the slot is free.
    QueuedId& queued = queuedIds_[(queuedFirst_ + queuedCount_) % kQueuedIds];
    ++queuedCount_;
    queued.id = id;
    queued.hash = JsonIdTable::Hash(id);
    __builtin_prefetch(ids_.SlotAddress(queued.hash));
    queued.object = &object;
    // By the time the id is added, more errors may have been reported and the path has moved on.
    // The two counts and the copied path let a duplicate be reported as if it had been found right
    // here.
    queued.errorsBefore = errors().size();
    queued.lateBefore = lateErrors_;
    queued.path.assign(pathView());
}

void ContentLoader::AddOldestId() {
    QueuedId& queued = queuedIds_[queuedFirst_];
    queuedFirst_ = (queuedFirst_ + 1) % kQueuedIds;
    --queuedCount_;
    if (ids_.Add(queued.id, queued.hash, queued.object)) return;
    // Before the errors reported since it was read, after those of ids ahead of it in the queue.
    ErrorAt(queued.errorsBefore + (lateErrors_ - queued.lateBefore), std::move(queued.path),
            "duplicate id '" + CopyText(queued.id) + "'");
    // Tells the ids still queued how far their places have shifted. One queued when there were 2
    // errors and no late ones now has its own error put at index 2 + (1 - 0) = 3, after the late
    // error just inserted.
    ++lateErrors_;
}

// Ids still in the ring cannot be found by ids_.Find, so it has to be emptied before the first
// reference is resolved.
void ContentLoader::AddQueuedIds() {
    while (queuedCount_ > 0)
        AddOldestId();
}

void ContentLoader::AddPending(const ContentJson& json, Object& object, const TypeInfo& type,
                               std::span<const std::string_view> reserved) {
    const std::string_view path = pathView();
    // The paths are packed into one string and kept as start and size, which stay right when the
    // string reallocates. Paths of 13 and 21 characters start at 0 and 13. The JSON, the type and
    // the `reserved` keys are only borrowed and must last until LoadPendingFields; both key lists
    // used are static.
    pending_.push_back({&json, &object, &type, pendingPaths_.size(), path.size(), reserved});
    pendingPaths_ += path;
}

void ContentLoader::LoadPendingFields() {
    // Every object of the file exists now, so references by id resolve in any order.
    AddQueuedIds();
    const std::string outer = CurrentPath();
    const size_t count = pending_.size();
    for (size_t k = 0; k < count; ++k) {
        // As in the build, in two steps: the values that hold the objects, then the objects' members
        // and the objects they are read into.
        if (large_ && k + 2 * kPendingAhead < count) __builtin_prefetch(pending_[k + 2 * kPendingAhead].json);
        // The extra 1 in the bound is for the entry after the one prefetched, since SpanOf needs
        // it to tell where the members end.
        if (large_ && k + kPendingAhead + 1 < count) {
            const Pending& ahead = pending_[k + kPendingAhead];
            const Span span = SpanOf(ahead.json, pending_[k + kPendingAhead + 1].json, kPendingBytes);
            PrefetchLines(span.from, static_cast<size_t>(span.to - span.from));
            __builtin_prefetch(ahead.object);
        }
        const Pending& p = pending_[k];
        // The scopes open when the entry was queued have long closed, so its saved path is
        // restored for errors to name the right place.
        SetPath(std::string_view(pendingPaths_).substr(p.pathStart, p.pathSize));
        LoadFields(*p.json, *p.type, *p.object, p.reserved);
    }
    SetPath(outer);
    pending_.clear();
    pendingPaths_.clear();
}

void ContentLoader::ValidateAll() {
    // The objects of a large scene have gone cold since they were built, and OnValidate does little
    // with each: ask for an entity, then its component list, then its components, four entities apart.
    // The prefetches are written out here because the compiler drops calls to a function that does
    // nothing but prefetch.
    constexpr size_t kStep = 4;
    const size_t count = built_.size();
    for (size_t i = 0; i < count; ++i) {
        // At i = 0 the three steps ask for entity 12, the component list of entity 8 and the
        // components of entity 4. Each step reads what the one before it fetched four rounds
        // earlier.
        if (large_ && i + 3 * kStep < count) __builtin_prefetch(&built_[i + 3 * kStep]->components_);
        if (large_ && i + 2 * kStep < count) __builtin_prefetch(built_[i + 2 * kStep]->components_.data());
        if (large_ && i + kStep < count)
            for (const auto& component : built_[i + kStep]->components_)
                __builtin_prefetch(component.get());
        // The loop walks the list itself, so OnValidate must not add or remove components of this
        // entity.
        for (auto& component : built_[i]->components_)
            component->OnValidate();
    }
}

std::unique_ptr<Entity> ContentLoader::LoadTemplate(const std::function<void(Entity&)>& built) {
    std::unique_ptr<Entity> root(BuildEntity(json_, nullptr, 1));
    // `built` sees the finished tree before its fields are read, and also when the load fails
    // later. In that case the tree is destroyed on return, so no pointer to it may be kept.
    if (root) built(*root);
    LoadPendingFields();
    if (HasErrors()) return nullptr;
    ValidateAll();
    return root;
}

bool ContentLoader::LoadScene(Scene& scene) {
    if (!json_.is_object() || !json_.contains("entities") || !json_["entities"].is_array()) {
        Error("a scene file holds an object with a list of \"entities\"");
        return false;
    }
    // A stray member makes the load fail in the end, but the entities are still built so that
    // their errors are reported in the same run.
    for (const auto& [key, value] : json_.items())
        if (key != "entities") {
            LoadContext::Scope scope(*this, key);
            Error("unknown member '" + CopyText(key) + "' of a scene");
        }
    LoadContext::Scope scope(*this, "entities");
    const auto& list = json_["entities"];
    scene.roots_.reserve(scene.roots_.size() + list.size());
    // Most roots of a large scene have an id, a transform and a component: the lists need not grow
    // (growing leaves the old list in the arena) nor the id table rehash while they arrive.
    built_.reserve(list.size());
    // Two entries for each root: its transform and one component.
    pending_.reserve(2 * list.size());
    ids_.Reserve(list.size());
    scene_ = &scene;
    // Must be set before the first BuildEntity, because it decides whether AddId uses the ring.
    // Only roots are counted, so a scene with few roots and many descendants is handled as a small
    // one.
    large_ = list.size() >= kLargeScene;
    for (size_t i = 0; i < list.size(); ++i) {
        if (large_ && i + kRootsAhead + 1 < list.size()) {
            const Span span = SpanOf(&list[i + kRootsAhead], &list[i + kRootsAhead + 1], kRootBytes);
            PrefetchLines(span.from, static_cast<size_t>(span.to - span.from));
        }
        LoadContext::Scope item(*this, i);
        // An element that is not an object yields null and has been reported, so it simply adds no
        // root.
        if (Entity* root = BuildEntity(list[i], nullptr, 1)) scene.roots_.emplace_back(root);
    }
    LoadPendingFields();
    // On failure the scene keeps the roots made so far, with fields perhaps half read, so the
    // caller must discard it.
    if (HasErrors()) return false;
    ValidateAll();
    return true;
}

Object* ContentLoader::ResolveReference(const ContentJson& reference) {
    // A null reference is valid and reports nothing, so a null result alone does not mean failure;
    // the errors tell the two apart.
    if (reference.is_null()) return nullptr;
    // The single key names the kind of reference, so {"ref": "a", "asset": "b"} is refused as
    // ambiguous.
    if (!reference.is_object() || reference.size() != 1) {
        Error(
            "expected a reference {\"asset\": path}, {\"ref\": id} or {\"template\": path}, or null; found " +
            DumpText(reference));
        return nullptr;
    }
    const auto member = reference.begin();
    const std::string kind = CopyText(member.key());
    const ContentJson& value = member.value();
    if (!value.is_string()) {
        Error("the \"" + kind + "\" of a reference is a string, found " + detail::JsonKind(value));
        return nullptr;
    }
    const std::string_view text = value.get_ref<const ContentString&>();
    if (kind == "ref") {
        // Only ids of this file are searched. They are complete by now, because fields are read
        // after the whole tree was built.
        Object* found = ids_.Find(text);
        if (!found)
            Error("dangling reference: no entity or component with id '" + CopyText(text) + "' in this file");
        return found;
    }
    const std::string target = CopyText(text);
    if (kind == "asset") {
        Object* asset = content_.LoadAsset(target, this);
        // A path absent from the content files is reported as dangling; a file that exists but
        // gave no asset is reported as failed to load. Templates below are told apart the same
        // way.
        if (!asset && !content_.files().contains(target))
            Error("dangling reference: no asset at '" + target + "'");
        else if (!asset)
            Error("the asset '" + target + "' could not be loaded");
        return asset;
    }
    if (kind == "template") {
        // A template is registered only once it is complete, so one that contains itself would load
        // again and again.
        if (const std::string cycle = content_.TemplateCycle(target); !cycle.empty()) {
            Error("templates contain each other in a circle: " + cycle);
            return nullptr;
        }
        Object* root = content_.LoadTemplate(target, this);
        if (!root && !content_.files().contains(target))
            Error("dangling reference: no template at '" + target + "'");
        else if (!root)
            Error("the template '" + target + "' could not be loaded");
        return root;
    }
    Error("unknown reference kind '" + kind + "' (expected asset, ref or template)");
    return nullptr;
}

} // namespace Engine
