/*
 * Shows a task's icon, short text and progress in a small box, skipping whichever display is not
 * set.
 */
#include "missions/hud/MissionMiniBox.h"

#include "engine/log/Log.h"

namespace QuestEngine {

void MissionMiniBox::Awake() {
    (void)progress();
}

GameCore::IPorgressor* MissionMiniBox::progress() {
    // A found display is kept, so changing `_progressHolder` afterwards has no effect while it
    // lives. A failed lookup is tried again on the next call.
    if (!_progress)
        if (Engine::Entity* holder = _progressHolder.get())
            _progress = holder->GetComponent<GameCore::IPorgressor>();
    return _progress.get();
}

void MissionMiniBox::UpdateTask(ITask* task) {
    // A null task leaves the previous task on display.
    if (!task) return;
    if (Engine::Image* icon = _icon.get()) icon->SetSprite(task->Icon());
    if (Engine::RichLabel* text = _text.get()) text->SetText(task->ShortDescription());
    if (GameCore::IPorgressor* shown = progress())
        shown->SetValue(task->progress());
    else
        Engine::Log::Warning("MissionMiniBox on " + name() + ": _progressHolder carries no progress display.",
                             this);
}

void MissionMiniBox::Describe(Engine::TypeBuilder<MissionMiniBox>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _progressHolder);
    ENGINE_FIELD(t, _icon);
    ENGINE_FIELD(t, _text);
    t.Operation<ITask*>("UpdateTask", &MissionMiniBox::UpdateTask);
}

} // namespace QuestEngine
