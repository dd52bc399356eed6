#pragma once

#include "GameCore/events/SceneEventVoid.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace QuestEngine {

/// A floating number (+7 next to a counter or above an animal): shown at its authored place, it rises
/// by `_distance` while fading in over `_duration` seconds.
class WorldAnimatedText : public Engine::Component {
public:
    void Show(int value);
    void Show(float value);

    std::string _format = "{0}";
    Engine::Ref<Engine::RichLabel> _text;
    float _distance = 2;
    float _duration = 0.5f;
    GameCore::SceneEventVoid _onCompleted;
    Engine::Vector3 startPostion;

    static void Describe(Engine::TypeBuilder<WorldAnimatedText>& t);

protected:
    /// Remembers the label's anchored position as the start of every rise.
    void Awake() override;

private:
    /// Activates the label, shows `text` through `_format` and starts the rise and the fade; a rise
    /// still running is dropped first (two rises would fight over the label).
    void ShowText(const std::string& text);

    Engine::Tween rise_;
    Engine::Tween fade_;
};

} // namespace QuestEngine
