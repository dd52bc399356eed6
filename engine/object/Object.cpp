#include "engine/object/Object.h"

#include "engine/object/internal/HandleTable.h"

#include <cassert>
#include <limits>

namespace Engine {

namespace {
int32_t nextContentId = 1;
int32_t nextRuntimeId = -1;
size_t liveObjects = 0;
int contentScopes = 0;
} // namespace

ContentIdScope::ContentIdScope() {
    ++contentScopes;
}
ContentIdScope::~ContentIdScope() {
    --contentScopes;
}

Object::Object() {
    if (contentScopes > 0) {
        assert(nextContentId < std::numeric_limits<int32_t>::max());
        instanceId_ = nextContentId++;
    } else {
        assert(nextRuntimeId > std::numeric_limits<int32_t>::min());
        instanceId_ = nextRuntimeId--;
    }
    handleIndex_ = HandleTable::Acquire(this, handleGeneration_);
    ++liveObjects;
}

Object::~Object() {
    ObjectLifetime::ReleaseHandle(*this);
    --liveObjects;
}

void ObjectLifetime::ReleaseHandle(Object& object) {
    if (object.handleReleased_) return;
    object.handleReleased_ = true;
    HandleTable::Release(object.handleIndex_);
}

std::string_view Object::shortTypeName() const {
    const size_t dot = typeName_.rfind('.');
    return dot == std::string_view::npos ? typeName_ : typeName_.substr(dot + 1);
}

std::string Object::ToString() const {
    std::string text = name();
    text += " (";
    text += typeName_;
    text += ')';
    return text;
}

namespace {
constexpr size_t kAcquireAhead = 16;
} // namespace

std::vector<HandleTable::Slot> HandleTable::slots_(1);
std::vector<uint32_t> HandleTable::free_;

uint32_t HandleTable::Acquire(Object* object, uint32_t& generation) {
    uint32_t index;
    if (!free_.empty()) {
        // A load takes a whole freed scene's slots one after another, long after they were freed: fetch
        // the free list a line ahead, and the slot it will hand out some objects from now.
        const size_t count = free_.size();
        if (count > kAcquireAhead) {
            __builtin_prefetch(&slots_[free_[count - kAcquireAhead]], 1);
            if (count > 2 * kAcquireAhead) __builtin_prefetch(&free_[count - 2 * kAcquireAhead]);
        }
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].object = object;
    generation = slots_[index].generation;
    return index;
}

void HandleTable::Release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.object = nullptr;
    // A generation that wrapped to 0 could match a zero handle; skip it.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
}

size_t HandleTable::LiveCount() {
    return liveObjects;
}

} // namespace Engine
