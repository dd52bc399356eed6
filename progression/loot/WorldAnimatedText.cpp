/*
 * Plays a short rise and fade on a single label. `Awake` stores the label's authored place, and
 * both `Show` overloads turn their number into text for `ShowText`, which restarts the animation
 * from that place. The two tween handles are kept so that the next call can stop them.
 */
#include "progression/loot/WorldAnimatedText.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"

namespace QuestEngine {

void WorldAnimatedText::Awake() {
    Engine::RichLabel* label = _text.get();
    if (!label) return;
    // Must make the same choice as `ShowText`: an anchored position and a local position are
    // different coordinates, and the stored value is written back later.
    if (Engine::RectTransform* rect = label->rectTransform())
        startPostion = rect->anchoredPosition3D();
    else
        startPostion = label->transform().localPosition();
}

void WorldAnimatedText::Show(int value) {
    ShowText(Engine::Format("{0}", value));
}

void WorldAnimatedText::Show(float value) {
    ShowText(Engine::Format("{0}", value));
}

void WorldAnimatedText::ShowText(const std::string& text) {
    Engine::RichLabel* label = _text.get();
    if (!label) {
        Engine::Log::Error("WorldAnimatedText: no _text label; " + text + " is not shown.", this);
        return;
    }
    // The fade is stopped along with the rise, or it would go on writing its alpha over the 0 set
    // below.
    rise_.Kill();
    fade_.Kill();
    label->entity().SetActive(true);
    // The number is already text here and fills the placeholder: 7 with a format of "+{0}" shows
    // +7.
    label->SetText(Engine::Format(_format, text));
    label->SetAlpha(0);
    // Measured from the stored start and not from the present place, so repeated calls do not
    // creep upwards: a start height of 10 and a distance of 2 end at 12 each time.
    const Engine::Vector3 end = startPostion + Engine::Vector3::up() * _distance;
    if (Engine::RectTransform* rect = label->rectTransform()) {
        rect->SetAnchoredPosition3D(startPostion);
        rise_ = Engine::Tweens::AnchorPos(*rect, Engine::Vector2(end.x, end.y), _duration);
    } else {
        label->transform().SetLocalPosition(startPostion);
        rise_ = Engine::Tweens::MoveLocal(label->transform(), end, _duration);
    }
    // The rise alone reports completion; the fade has the same duration.
    rise_.OnComplete([self = Engine::Ref<WorldAnimatedText>(this)] {
        if (self) self->_onCompleted.Invoke();
    });
    fade_ = Engine::Tweens::Fade(*label, 1, _duration);
}

void WorldAnimatedText::Describe(Engine::TypeBuilder<WorldAnimatedText>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _format);
    ENGINE_FIELD(t, _text);
    ENGINE_FIELD(t, _distance);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, _onCompleted);
    t.Operation<int>("Show", &WorldAnimatedText::Show);
    t.Operation<float>("Show", &WorldAnimatedText::Show);
}

} // namespace QuestEngine
