#pragma once

#include "GameCore/tweens/IPorgressor.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "missions/flow/ITask.h"

namespace QuestEngine {

/// The HUD box of the running task: its icon, its one-line text and its progress, refreshed by
/// `UpdateTask`, which content wires to the task game events.
class MissionMiniBox : public Engine::Component {
public:
    /// Shows `task`'s icon, short description and progress; nothing for no task.
    void UpdateTask(ITask* task);

    /// The progress display of `_progressHolder`, or null.
    [[nodiscard]] GameCore::IPorgressor* progress();

    Engine::Ref<Engine::Entity> _progressHolder;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::RichLabel> _text;

    static void Describe(Engine::TypeBuilder<MissionMiniBox>& t);

protected:
    void Awake() override;

private:
    Engine::Ref<GameCore::IPorgressor> _progress; // taken from the holder when created
};

} // namespace QuestEngine
