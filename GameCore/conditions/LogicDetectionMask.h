#pragma once

#include "GameCore/conditions/ADetectionMask.h"
#include "GameCore/conditions/Logic.h"
#include "engine/object/Ref.h"

namespace GameCore {

/// Combines two masks: `And` asks `_second` only when `_first` matched, `OR` only when it did not; any
/// other logic value matches nothing. A missing mask is logged and matches nothing.
class LogicDetectionMask : public ADetectionMask {
public:
    [[nodiscard]] bool IsMasked(const Engine::Entity* entity) override;

    Engine::Ref<ADetectionMask> _first;
    Logic _logic = Logic::And;
    Engine::Ref<ADetectionMask> _second;

    static void Describe(Engine::TypeBuilder<LogicDetectionMask>& t) {
        t.Base<ADetectionMask>();
        ENGINE_FIELD(t, _first);
        ENGINE_FIELD(t, _logic);
        ENGINE_FIELD(t, _second);
    }

private:
    bool Ask(const Engine::Ref<ADetectionMask>& mask, const char* field, const Engine::Entity* entity);
};

} // namespace GameCore
