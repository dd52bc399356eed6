#pragma once

#include "engine/runtime/internal/ContentJson.h"
#include "engine/runtime/internal/JsonIdTable.h"
#include "engine/runtime/internal/JsonLoadContext.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Asset;
class Content;
class Entity;
class Object;
class Scene;
struct TypeInfo;

/// Entities of a content file nest at most this deep.
inline constexpr size_t kMaxEntityDepth = 1000;

/// Reads one content file into objects, strictly: every problem is reported with the file, the JSON
/// path and what was expected; a file with errors yields nothing.
class ContentLoader final : public JsonLoadContext {
public:
    ContentLoader(Content& content, std::string file);
    ~ContentLoader() override;
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    /// Parses the file; false (with an error) when it is not valid JSON.
    bool Parse();
    [[nodiscard]] const ContentJson& json() const { return json_; }

    /// Reads an asset file. The new asset is handed to `adopt` before its fields are read, so that
    /// references may go round in a circle; check HasErrors() afterwards.
    Asset* LoadAsset(const std::string& contentPath, const std::string& name,
                     const std::function<void(std::unique_ptr<Asset>)>& adopt);
    /// The root entity of a template file; detached, never active. The root is shown to `built` before
    /// the fields are read, so that assets the template refers to may refer back to it.
    std::unique_ptr<Entity> LoadTemplate(const std::function<void(Entity&)>& built);
    /// A scene's root entities, not yet active.
    bool LoadScene(Scene& scene);

    Object* ResolveReference(const ContentJson& reference) override;

    /// Reads every member of `json` into the fields of `object` of `type`, except the reserved keys.
    void LoadFields(const ContentJson& json, const TypeInfo& type, Object& object,
                    std::span<const std::string_view> reserved);

private:
    struct Pending {
        const ContentJson* json;
        Object* object;
        const TypeInfo* type;
        size_t pathStart; // the path is this span of pendingPaths_
        size_t pathSize;
        std::span<const std::string_view> reserved; // static lists
    };

    // An id on its way into ids_. Its slot there is a cache miss in a large scene, so there ids wait in a
    // short queue: the slot is asked for when the id is read and has arrived when the id goes in. A
    // repeated id is still reported at its own path and in its place among the errors.
    struct QueuedId {
        std::string_view id;
        size_t hash;
        Object* object;
        size_t errorsBefore; // errors when it was read
        size_t lateBefore;   // lateErrors_ then
        std::string path;
    };
    static constexpr size_t kQueuedIds = 8;
    // The document of a large scene has left the caches by the time it is built, and again by the
    // time the fields are read: both walks ask for the objects some steps ahead, at most this much of
    // each (or the first bytes when an object's extent is unclear). A scene is large from this many
    // roots on; below it all of a load stays in the caches and fetching ahead would only cost.
    static constexpr size_t kLargeScene = 4096;
    struct Span {
        const char* from = nullptr;
        const char* to = nullptr;
    };
    static constexpr size_t kRootsAhead = 4;
    static constexpr size_t kRootBytes = 4096;
    static constexpr size_t kPendingAhead = 4;
    static constexpr size_t kPendingBytes = 1024;
    static constexpr size_t kFirstBytes = 256;

    /// The memory of the object `json`, read just before `next` (empty when `json` is no object).
    static Span SpanOf(const ContentJson* json, const ContentJson* next, size_t most);

    /// Adds `id` of `object` to ids_, at once in a small file; in a large scene it is queued, and the
    /// oldest queued id is added when the queue is full.
    void AddId(std::string_view id, Object& object);
    /// Adds the queued ids, oldest first.
    void AddQueuedIds();
    void AddOldestId();
    /// Keeps `object` for reading its fields once every object of the file exists.
    void AddPending(const ContentJson& json, Object& object, const TypeInfo& type,
                    std::span<const std::string_view> reserved);
    /// `depth` counts from 1 for a root.
    Entity* BuildEntity(const ContentJson& json, Entity* parent, size_t depth);
    void LoadPendingFields();
    void ValidateAll();

    template <class T>
    using Scratch = std::vector<T, JsonScratchAllocator<T>>;

    Content& content_;
    // The document and the working lists of the load; its blocks come from, and go back to, the
    // content's pool, so that the next load of a like size finds its memory in place.
    JsonArena arena_;
    // All of the document is in arena_, which drops it in one go: its values are never destroyed one
    // by one (for a large scene that walk over cold memory cost as much as reading it).
    union {
        ContentJson json_;
    };
    JsonIdTable ids_;
    Scratch<Pending> pending_;
    // The paths of pending_, one after another: no string for each.
    std::basic_string<char, std::char_traits<char>, JsonScratchAllocator<char>> pendingPaths_;
    Scratch<Entity*> built_;
    std::array<QueuedId, kQueuedIds> queuedIds_;
    size_t queuedFirst_ = 0;
    size_t queuedCount_ = 0;
    size_t lateErrors_ = 0;  // repeated ids reported when they left the queue
    Scene* scene_ = nullptr; // the scene whose entities are being built, if any
    bool large_ = false;     // a scene of kLargeScene roots or more
};

} // namespace Engine
