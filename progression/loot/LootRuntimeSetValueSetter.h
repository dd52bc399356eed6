/*
 * Ties membership in a loot set to this component's enabled state, adding on enable and removing
 * on disable.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/loot/LootRuntimeSet.h"

namespace QuestEngine {

/// Keeps a loot kind in a set while enabled.
class LootRuntimeSetValueSetter : public Engine::Component {
public:
    Engine::Ref<LootRuntimeSet> set;
    Engine::Ref<Loot> value;

    static void Describe(Engine::TypeBuilder<LootRuntimeSetValueSetter>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, set);
        ENGINE_FIELD(t, value);
    }

protected:
    void OnEnable() override {
        if (set) set->Add(value.get());
    }
    void OnDisable() override {
        // Change `set` or `value` only while disabled: this reads them afresh and must name the
        // same pair that was added.
        if (set) set->Remove(value.get());
    }
};

} // namespace QuestEngine
