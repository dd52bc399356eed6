/*
 * Keeps one shared pointer to the running world, null until `SetCurrent` installs one; `Current`
 * asserts on null, `TryCurrent` returns it.
 */
#include "engine/core/EntityWorld.h"

#include <cassert>

namespace Engine {

namespace {
EntityWorld* current = nullptr;
} // namespace

EntityWorld& EntityWorld::Current() {
    assert(current && "no runtime is running");
    return *current;
}

EntityWorld* EntityWorld::TryCurrent() {
    return current;
}

void EntityWorld::SetCurrent(EntityWorld* world) {
    current = world;
}

} // namespace Engine
