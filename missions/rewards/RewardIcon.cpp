/*
 * Builds a reward line from inline sprite markup and a number, and writes it to a label.
 */
#include "missions/rewards/RewardIcon.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace QuestEngine {

std::string RewardIcon::SpriteTag(const std::string& name) {
    return "<sprite name=" + name + ">";
}

void RewardIcon::Init(const std::string& tag, int count) {
    Engine::RichLabel* label = _text.get();
    if (!label) {
        Engine::Log::Error("RewardIcon: no _text label to show the reward in.", this);
        return;
    }
    // The plus sprite is fixed and the count is printed as it stands, so a count of -3 would read
    // as a plus followed by -3.
    label->SetText(Engine::Format("{0} {1} {2}", SpriteTag(tag), SpriteTag("plus"), count));
}

void RewardIcon::Describe(Engine::TypeBuilder<RewardIcon>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _text);
    t.Operation<const std::string&, int>("Init", &RewardIcon::Init);
}

} // namespace QuestEngine
