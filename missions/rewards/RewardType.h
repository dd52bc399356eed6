#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/variables/IntVariable.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "engine/core/Asset.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace QuestEngine {

/// A countable resource handed out as a reward (coins, experience, food...): the balance it adds to
/// and how its icons are drawn and flown to their on-screen counter.
class RewardType : public Engine::Asset {
public:
    /// Adds `value` x `Price()` to the balance through the variable's normal write (it announces and
    /// stores itself), then raises `_onTakeReward`. Without a balance variable nothing is credited and
    /// an error is logged.
    void GetReward(int value);

    [[nodiscard]] Engine::Sprite* Icon() const { return _icon.get(); }
    /// Units added to the balance per unit of reward.
    [[nodiscard]] int Price() const { return _price; }
    /// The on-screen counter the icons fly to, or null.
    [[nodiscard]] Engine::Transform* Target() const;
    /// Pool key of the flying icon template.
    [[nodiscard]] const std::string& TemplateKey() const { return _templateKey; }
    [[nodiscard]] Engine::AudioClip* OnGetSound() const { return _onGetSound.get(); }
    /// Sprite name used in rich text.
    [[nodiscard]] const std::string& EmojiTag() const { return _emojiTag; }

    Engine::Ref<Engine::Sprite> _icon;
    Engine::Ref<GameCore::IntVariable> _countVariable;
    int _price = 1;
    Engine::Ref<GameCore::RectTransformVariable> _target;
    std::string _templateKey;
    Engine::Ref<Engine::AudioClip> _onGetSound;
    std::string _emojiTag = "coin";
    GameCore::SceneEventVoid _onTakeReward;

    static void Describe(Engine::TypeBuilder<RewardType>& t);
};

} // namespace QuestEngine
