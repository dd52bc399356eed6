#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The base of every engine object: entities, components and assets.
///
/// Every object has an instance id that is unique for the whole run and never reused: objects built from
/// content get positive ids, objects created at run time negative ones. Objects are owned by exactly one
/// parent (the runtime for assets, a scene for root entities, an entity for its components and children);
/// everything else refers to them through `Ref<T>`, which reads as empty once the object is destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Components read and write their entity's name, as the engine we stand in for does.
    [[nodiscard]] virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] int32_t instanceId() const { return instanceId_; }

    /// The registered, qualified type name ("GameCore.IntVariable"); "Engine.Object" until a factory sets it.
    [[nodiscard]] std::string_view typeName() const { return typeName_; }
    /// The type name without its namespace ("IntVariable").
    [[nodiscard]] std::string_view shortTypeName() const;
    void SetTypeName(std::string_view qualifiedName) { typeName_ = qualifiedName; }

    /// "<name> (<TypeName>)" with the qualified type name: "Coins (GameCore.IntVariable)".
    [[nodiscard]] std::string ToString() const;

    /// True once Destroy was called on it (it may still be live until the end of the frame).
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }
    /// True once it was destroyed: handles to it read empty, its memory is freed at a safe point.
    [[nodiscard]] bool IsRetired() const { return handleReleased_; }

    /// Index and generation of this object's slot in the handle table.
    [[nodiscard]] uint32_t handleIndex() const { return handleIndex_; }
    [[nodiscard]] uint32_t handleGeneration() const { return handleGeneration_; }

private:
    friend class ObjectLifetime;

private:
    // What walks over many objects read (the handle and the flags) shares the first cache line with the
    // virtual table pointer; the name comes last.
    int32_t instanceId_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
    bool destroyRequested_ = false;
    bool handleReleased_ = false;
    std::string_view typeName_ = "Engine.Object"; // points into the type registry, which lives for the run
    std::string name_;
};

/// While alive, objects created get content ids (positive) instead of run-time ids (negative).
/// The content loader holds one while it builds objects from files.
class ContentIdScope {
public:
    ContentIdScope();
    ~ContentIdScope();
    ContentIdScope(const ContentIdScope&) = delete;
    ContentIdScope& operator=(const ContentIdScope&) = delete;
};

/// Lets the owners (scenes, entities, the runtime) retire an object: handles read empty from then on,
/// while the memory stays valid until the owner frees it at a safe point.
class ObjectLifetime {
public:
    static void MarkDestroyRequested(Object& object) { object.destroyRequested_ = true; }
    static void ReleaseHandle(Object& object);
    /// For walks over many objects: asks the memory system for the object's table pointer, handle and
    /// flags (usually one line; two when a block does not start on a line). Always inlined: the
    /// compiler drops calls to a function that does nothing but prefetch.
    [[gnu::always_inline]] static void Prefetch(const Object* object) {
        __builtin_prefetch(object);
        __builtin_prefetch(&object->handleReleased_);
    }
};

} // namespace Engine
