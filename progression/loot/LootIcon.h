#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace QuestEngine {

/// The label of a flying reward or loot icon: "+ 3" with the plus sprite.
///
/// Kept header-only: the reward display sets it without linking this module.
class LootIcon : public Engine::Component {
public:
    /// Shows `count` through `_format` ({0} is the count); nothing without a label.
    void SetCount(int count) {
        if (Engine::RichLabel* label = _text.get()) label->SetText(Engine::Format(_format, count));
    }

    Engine::Ref<Engine::RichLabel> _text;
    std::string _format = "<sprite name=plus> {0}";

    static void Describe(Engine::TypeBuilder<LootIcon>& t) {
        t.Base<Engine::Component>();
        ENGINE_FIELD(t, _text);
        ENGINE_FIELD(t, _format);
        t.Property("Count", &LootIcon::SetCount);
    }
};

} // namespace QuestEngine
