#include "progression/experience/MissionMiniBoxExperianceAnimation.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace QuestEngine {

void MissionMiniBoxExperianceAnimation::Awake() {
    (void)Progress(); // taken when created, as the box is built
}

void MissionMiniBoxExperianceAnimation::OnDestroy() {
    step_.Kill();
}

GameCore::IPorgressor* MissionMiniBoxExperianceAnimation::Progress() {
    if (!_progress)
        if (Engine::Entity* holder = _progressHolder.get())
            _progress = holder->GetComponent<GameCore::IPorgressor>();
    return _progress.get();
}

void MissionMiniBoxExperianceAnimation::OnGetRewardExperienceCount(int count) {
    // A new reward replaces a drain still running, so two drains never write the display at once.
    if (drain_) StopRoutine(drain_);
    step_.Kill();
    drain_ = StartRoutine(Drain(count));
}

Engine::Routine MissionMiniBoxExperianceAnimation::Drain(int count) {
    const int steps = count > 0 ? count : 0;
    const float step = steps > 0 ? 1.0f / static_cast<float>(steps) : 0.0f;
    const float stepTime = _duration * step;
    if (GameCore::IPorgressor* progress = Progress())
        progress->SetValue(1.0f);
    else
        Engine::Log::Warning("MissionMiniBoxExperianceAnimation: no progress display on _progressHolder; the "
                             "drain runs without one.",
                             this);
    for (int i = 0; i < steps; ++i) {
        // Each step starts where the previous one ends, also when the previous tween lands in the same
        // frame as this wait: the display never drifts from 1 - i × step.
        const float from = 1.0f - static_cast<float>(i) * step;
        const float to = 1.0f - static_cast<float>(i + 1) * step;
        Engine::Ref<GameCore::IPorgressor> shown = _progress;
        step_ = Engine::Tweens::Float(from, to, stepTime,
                                      [shown](float value) {
                                          if (GameCore::IPorgressor* progress = shown.get())
                                              progress->SetValue(value);
                                      })
                    .SetTarget(this)
                    .OnStart([this] { onStartStep.Invoke(); })
                    .OnComplete([this] { onEndStep.Invoke(); });
        co_await Engine::WaitSeconds(stepTime);
    }
    co_await Engine::NextFrame();
    drain_ = {};
    onComplete.Invoke();
}

void MissionMiniBoxExperianceAnimation::Describe(Engine::TypeBuilder<MissionMiniBoxExperianceAnimation>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _progressHolder);
    ENGINE_FIELD(t, _duration);
    ENGINE_FIELD(t, onStartStep);
    ENGINE_FIELD(t, onEndStep);
    ENGINE_FIELD(t, onComplete);
    t.Operation<int>("OnGetRewardExperienceCount",
                     &MissionMiniBoxExperianceAnimation::OnGetRewardExperienceCount);
}

} // namespace QuestEngine
