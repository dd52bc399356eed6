#pragma once

#include "engine/core/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace QuestEngine {

/// One line of a reward list in rich text: the type's sprite, a plus sprite and the count.
class RewardIcon : public Engine::Component {
public:
    /// The label becomes "<sprite name=TAG> <sprite name=plus> COUNT".
    void Init(const std::string& tag, int count);

    /// The rich-text inline sprite of `name`: "<sprite name=NAME>".
    [[nodiscard]] static std::string SpriteTag(const std::string& name);

    Engine::Ref<Engine::RichLabel> _text;

    static void Describe(Engine::TypeBuilder<RewardIcon>& t);
};

} // namespace QuestEngine
