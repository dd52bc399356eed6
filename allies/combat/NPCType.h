#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// A kind of NPC (wolf, deer...), identified by the asset itself.
class NPCType : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<NPCType>& t) { t.Base<Engine::Asset>(); }
};

} // namespace QuestEngine
