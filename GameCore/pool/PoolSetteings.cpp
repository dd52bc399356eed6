/*
 * Describes one pool key's settings and prints them as text for messages.
 */
#include "GameCore/pool/PoolSetteings.h"

#include "GameCore/pool/SpawnedObject.h"
#include "GameCore/variables/TransformVariable.h"

namespace GameCore {

std::string PoolSetteings::ToString() const {
    const SpawnedObject* spawned = Template.get();
    const TransformVariable* parent = Parent.get();
    // Key "Puff" with no template, no parent and a startCount of 3 gives the four lines Puff,
    // null, null and 3.
    return Key + "\n" + (spawned ? spawned->ToString() : "null") + "\n" +
           (parent ? parent->ToString() : "null") + "\n" + std::to_string(startCount);
}

void PoolSetteings::Describe(Engine::TypeBuilder<PoolSetteings>& t) {
    ENGINE_FIELD(t, Key);
    ENGINE_FIELD(t, Template);
    ENGINE_FIELD(t, Parent);
    ENGINE_FIELD(t, startCount);
}

} // namespace GameCore
