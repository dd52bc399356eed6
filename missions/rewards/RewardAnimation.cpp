/*
 * Shows rewards as icons that pop up around this object and fly one by one to the reward type's
 * target, paying out a share of the count at each landing. `ShowReward` hands a list to
 * `ShowList`, which delays each entry until `AnimateReward` turns it into points, shares and a
 * `Run`; `PopUp` fills that run with icons and `Fly` empties it. Entries not yet started wait in
 * `queued_` and started ones are tracked in `runs_`, so that `CreditPending` can pay what is left
 * when the component is destroyed or the application quits.
 */
#include "missions/rewards/RewardAnimation.h"

#include "GameCore/references/RandomStack.h"
#include "GameCore/tools/DebugStringExtensions.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/loot/LootIcon.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace QuestEngine {

using namespace GameCore::DebugStringExtensions;

/// The state of one reward being shown, shared by its tweens and callbacks. The settings are taken
/// when the run starts, so a run finishes as it began even if the component changes or goes away.
struct RewardAnimation::Run {
    Engine::Ref<RewardType> type;
    // One amount per icon; together they add up to the reward's count.
    std::vector<int> shares;
    std::vector<Engine::Vector2> points;
    /// Icons popped up and not yet flown, the latest last; an empty entry is an icon the pool could not
    /// give, whose share is credited without a flight.
    std::vector<Engine::Ref<GameCore::SpawnedObject>> shown;
    int icons = 0;
    // The scale an icon shrinks to in flight, so that it arrives about `_endSize` wide.
    float endScale = 1;
    float moveDuration = 2;
    Engine::Ease easeSpawn = Engine::Ease::OutElastic;
    Engine::Ease easeMove = Engine::Ease::InExpo;
    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<GameCore::PoolVariable> pool;
    Engine::Ref<SoundPitcher> pitcher;
    Engine::Ref<GameCore::GameEventAudioClip> playSound;
    Engine::Ref<Engine::AudioClip> spawnSound;
    Engine::Ref<Engine::AudioClip> moveSound;
    /// Shares credited so far; they are credited in order, one per landing.
    size_t credited = 0;

    /// Credits the next share, unless every share has been credited already.
    void CreditNext() {
        // Landings can still happen after `CreditRest` has paid everything; this check keeps them
        // from paying again.
        if (credited >= shares.size()) return;
        if (RewardType* reward = type.get()) {
            reward->GetReward(shares[credited]);
            RaiseSound(reward->OnGetSound());
        }
        ++credited;
    }
    /// Credits every share not yet credited, without sounds.
    void CreditRest() {
        RewardType* reward = type.get();
        for (; credited < shares.size(); ++credited)
            if (reward) reward->GetReward(shares[credited]);
    }

    void RaiseSound(Engine::AudioClip* clip) const {
        if (GameCore::GameEventAudioClip* event = playSound.get(); event && clip) event->Raise(clip);
    }
};

/// A reward of a list waiting for the ones before it to land.
struct RewardAnimation::Queued {
    std::shared_ptr<RewardCount> reward;
    // Shared by the delayed call and `CreditPending`: whichever comes first sets it, so the reward
    // is handled once.
    bool done = false; // shown, or credited without being shown
};

// Splits the count into at most `MAX_COUNT_ICONS` nearly equal shares. Small counts give one share
// of 1 per unit; above the limit the remainder is spread over the first shares. If the limit were
// 10, a count of 23 would give three shares of 3 and seven of 2, which is 23 again.
std::vector<int> RewardAnimation::SplitReward(int count) {
    if (count <= 0) return {};
    if (count <= MAX_COUNT_ICONS) return std::vector<int>(static_cast<size_t>(count), 1);
    std::vector<int> shares(MAX_COUNT_ICONS, count / MAX_COUNT_ICONS);
    for (int i = 0; i < count % MAX_COUNT_ICONS; ++i)
        ++shares[static_cast<size_t>(i)];
    return shares;
}

// One and a half icon widths, kept within 128 to 195: a width of 100 gives 150, a width of 60
// would give 90 and is raised to 128, and a width of 200 would give 300 and is cut to 195.
float RewardAnimation::SpreadRadius(float iconWidth) {
    return std::clamp(iconWidth * 1.5f, 128.0f, 195.0f);
}

// Angle 0 gives (0, radius) and 90 degrees gives (-radius, 0).
Engine::Vector2 RewardAnimation::PointOnCircle(float radius, float degrees) {
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    return {-std::sin(radians) * radius, std::cos(radians) * radius};
}

// Places `countIcons` points on a circle, `angle` degrees apart, from a random starting angle. The
// first argument is used as the distance from the centre. One icon or none gives just the centre.
void RewardAnimation::CalculatePointsWithAngle(float diameter, float angle) {
    _points.clear();
    if (countIcons <= 1) {
        _points.emplace_back(0.0f, 0.0f);
        return;
    }
    const int start = Engine::Random::Range(0, 360);
    for (int i = 0; i < countIcons; ++i)
        _points.push_back(PointOnCircle(diameter, static_cast<float>(start) + static_cast<float>(i) * angle));
}

// Two or three icons share a ring with an empty centre, 180 or 120 degrees apart. Otherwise the
// first icon takes the centre and the rest form the ring: five icons leave four on it, 90 degrees
// apart. `countIcons` must be set before the call, and the result replaces `_points`.
void RewardAnimation::LayOut(float iconWidth) {
    const float radius = SpreadRadius(iconWidth);
    if (countIcons == 2 || countIcons == 3) {
        CalculatePointsWithAngle(radius, static_cast<float>(360 / countIcons));
        return;
    }
    _points.clear();
    _points.emplace_back(0.0f, 0.0f);
    if (countIcons <= 1) return;
    const int start = Engine::Random::Range(0, 360);
    const float step = 360.0f / static_cast<float>(countIcons - 1);
    for (int i = 0; i < countIcons - 1; ++i)
        _points.push_back(PointOnCircle(radius, static_cast<float>(start) + static_cast<float>(i) * step));
}

void RewardAnimation::ShowReward(RewardInfo* info) {
    if (!info) {
        Engine::Log::Error("RewardAnimation.ShowReward: no reward info to show.", this);
        return;
    }
    if (Engine::Entity* backdrop = back.get()) backdrop->SetActive(true);
    // Preparation comes before `Reward()` is read, so the list shown is the one the info holds
    // after it.
    info->PrepareForRewardShow();
    ShowList(info->Reward(),
             [info = Engine::Ref<RewardInfo>(info), self = Engine::Ref<RewardAnimation>(this)] {
                 // The info is notified before the display is checked, so it still hears of the
                 // end if this component has gone in the meantime.
                 if (RewardInfo* shown = info.get()) shown->OnRewardGeted();
                 RewardAnimation* display = self.get();
                 if (!display) return;
                 if (Engine::Entity* backdrop = display->back.get()) backdrop->SetActive(false);
                 display->_onCompleteAnimation.Invoke();
             });
}

void RewardAnimation::ShowReward() {
    if (Engine::Entity* backdrop = back.get()) backdrop->SetActive(true);
    RewardCountRuntimeSet* rewards = _rewards.get();
    if (!rewards) {
        Engine::Log::Error("RewardAnimation.ShowReward: no _rewards set to show.", this);
        return;
    }
    // No end action is passed, so this overload does not raise `_onCompleteAnimation` or switch
    // the backdrop off again.
    ShowList(rewards->ToArray(), nullptr);
}

// Schedules all the rewards up front, each after the summed delays of those before it, and then
// `end` after the total. An empty list runs `end` with a delay of 0.
void RewardAnimation::ShowList(const std::vector<std::shared_ptr<RewardCount>>& rewards,
                               const std::function<void()>& end) {
    float delay = 0;
    for (const std::shared_ptr<RewardCount>& reward : rewards) {
        auto queued = std::make_shared<Queued>(Queued{reward});
        queued_.push_back(queued);
        Engine::Tweens::DelayedCall(
            delay,
            [self = Engine::Ref<RewardAnimation>(this), queued] {
                RewardAnimation* display = self.get();
                // `CreditPending` may already have paid this entry; showing it now would pay it a
                // second time.
                if (!display || queued->done) return;
                queued->done = true;
                std::erase(display->queued_, queued);
                display->AnimateReward(queued->reward);
            },
            true);
        // A null reward or a negative count is treated as zero icons, so it cannot shorten the
        // wait of the next one.
        const int icons = std::clamp(reward ? reward->Count() : 0, 0, MAX_COUNT_ICONS);
        if (rewards.size() == 1)
            delay += oneCountSpawnDuration;
        else
            delay += static_cast<float>(icons + 1) * _moveDuration +
                     static_cast<float>(icons + 1) * _spawnDuration;
    }
    if (end) Engine::Tweens::DelayedCall(delay, end, true);
}

// Starts one reward at once, without going through the queue. A zero count is only noted in the
// log, while a null reward, a negative count or a missing type is an error; none of these pays
// anything. A missing icon, target or pool is logged too, but the run goes on, because the reward
// must still be credited.
void RewardAnimation::AnimateReward(std::shared_ptr<RewardCount> reward) {
    if (!reward) {
        Engine::Log::Error("RewardAnimation.AnimateReward: no reward to show.", this);
        return;
    }
    _reward = reward;
    const int count = reward->Count();
    if (count == 0) {
        Engine::Log::Info("Not Reward Count", this);
        return;
    }
    RewardType* type = reward->Reward();
    if (count < 0 || !type) {
        Engine::Log::Error(err("RewardAnimation: the reward ") + so(PayloadText(reward)) +
                               err(count < 0 ? " has a negative count" : " has no reward type") +
                               err("; nothing is shown or credited."),
                           this);
        return;
    }
    // The fallback width equals the final size, which makes `endScale` 1 and also avoids a
    // division by zero below.
    float width = _endSize;
    if (Engine::Sprite* icon = type->Icon(); icon && icon->rect().width > 0)
        width = icon->rect().width;
    else
        Engine::Log::Error(err("RewardType ") + so(type->name()) +
                               err(" has no icon with a width; its icons are sized ") +
                               std::to_string(static_cast<int>(_endSize)) + err(" pixels."),
                           type);
    if (!type->Target())
        Engine::Log::Error(err("RewardType ") + so(type->name()) +
                               err(" has no _target; its icons credit where they stand, without flying."),
                           type);
    if (!_pool)
        Engine::Log::Error(err("RewardAnimation has no _pool; the reward of ") + so(PayloadText(reward)) +
                               err(" is credited without icons."),
                           this);

    // The order matters: `LayOut` reads `countIcons`, and the run then copies the points and
    // shares worked out here.
    countIcons = std::min(count, MAX_COUNT_ICONS);
    LayOut(width);
    rewardsValues = SplitReward(count);

    auto run = std::make_shared<Run>();
    // `runs_` holds weak pointers; the tween callbacks keep a run alive, and it expires once the
    // last of them is released. Expired entries are cleared here so the list does not grow with
    // each reward.
    std::erase_if(runs_, [](const std::weak_ptr<Run>& shown) { return shown.expired(); });
    runs_.push_back(run);
    run->type = type;
    run->shares = rewardsValues;
    run->points = _points;
    run->icons = countIcons;
    // A sprite 200 wide with an `_endSize` of 50 ends at scale 0.25.
    run->endScale = _endSize / width;
    run->moveDuration = countIcons == 1 ? oneCountMoveDuration : _moveDuration;
    run->easeSpawn = easeSpawn;
    run->easeMove = easeMove;
    run->parent = &transform();
    run->pool = _pool;
    run->pitcher = _pitcher;
    run->playSound = _playSound;
    run->spawnSound = _spawnSound;
    run->moveSound = _moveSound;

    GameCore::RandomStack<Engine::Vector2> positions(run->points);
    if (countIcons == 1) {
        PopUp(run, 0, positions.Get().value_or(Engine::Vector2()), 0, oneCountSpawnDuration);
    } else {
        // The icons appear one after another: with four icons and a `_spawnDuration` of 0.2 they
        // start at 0, 0.2, 0.4 and 0.6, and the first flight begins at 0.8, when the last one has
        // finished growing.
        for (int i = 0; i < countIcons; ++i)
            PopUp(run, i, positions.Get().value_or(Engine::Vector2()), static_cast<float>(i) * _spawnDuration,
                  _spawnDuration);
    }
    const float flyAfter =
        countIcons == 1 ? oneCountSpawnDuration : _spawnDuration * static_cast<float>(countIcons);
    Engine::Tweens::DelayedCall(
        flyAfter, [run] { Fly(run); }, true);
}

void RewardAnimation::PopUp(const std::shared_ptr<Run>& run, int index, Engine::Vector2 position, float delay,
                            float duration) {
    GameCore::PoolVariable* pool = run->pool.get();
    RewardType* type = run->type.get();
    GameCore::SpawnedObject* icon =
        pool && type ? pool->Pop(type->TemplateKey(), run->parent.get()) : nullptr;
    // Recorded even when null, so that `shown` has one entry per share and each share gets its
    // landing.
    run->shown.emplace_back(icon);
    if (!icon) return;
    LootIcon* label = icon->GetComponent<LootIcon>();
    // The count label may sit on the icon itself or on one of its children.
    if (!label) label = icon->GetComponentInChildren<LootIcon>(true);
    if (label) label->SetCount(run->shares[static_cast<size_t>(index)]);
    if (Engine::Image* image = icon->GetComponent<Engine::Image>()) {
        image->SetSprite(type->Icon());
        image->SetNativeSize();
    }
    Engine::Transform& place = icon->transform();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&place))
        rect->SetAnchoredPosition(position);
    else
        place.SetLocalPosition(Engine::Vector3(position.x, position.y, 0));
    // Scaled to zero at once, since the growing tween may start only after a delay and the icon
    // would otherwise be visible until then.
    place.SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Scale(place, Engine::Vector3::one(), duration)
        .SetEase(run->easeSpawn)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnStart([run] { run->RaiseSound(run->spawnSound.get()); });
}

// Sends off the icon that popped up last; its landing starts the next flight, so only one icon of
// a run is in the air at a time. The chain ends when `shown` is empty.
void RewardAnimation::Fly(const std::shared_ptr<Run>& run) {
    if (run->shown.empty()) return;
    const Engine::Ref<GameCore::SpawnedObject> icon = run->shown.back();
    run->shown.pop_back();
    if (SoundPitcher* pitcher = run->pitcher.get()) {
        // The pitch is lowered before each flight sound, except for a reward shown as a single
        // icon.
        if (run->icons > 1) pitcher->DownPitch();
        pitcher->Play(run->moveSound.get());
    }
    // Holds its own references to the run and the icon, so a landing works even after the
    // component is gone. The icon goes back to the pool before the share is paid and the next
    // flight begins.
    auto land = [run, icon] {
        if (GameCore::PoolVariable* pool = run->pool.get(); pool && icon) pool->Push(icon.get());
        run->CreditNext();
        if (!run->shown.empty()) Fly(run);
    };
    GameCore::SpawnedObject* object = icon.get();
    RewardType* type = run->type.get();
    Engine::Transform* target = type ? type->Target() : nullptr;
    // Without an icon or a target there is nothing to animate, so the landing happens immediately
    // and its share is still paid.
    if (!object || !target) {
        land();
        return;
    }
    Engine::Sequence flight = Engine::Tweens::NewSequence();
    flight.Append(Engine::Tweens::Move(object->transform(), target->position(), run->moveDuration)
                      .SetEase(run->easeMove));
    // Joined to the move, so the icon shrinks while it travels.
    flight.Join(Engine::Tweens::Scale(object->transform(), Engine::Vector3(run->endScale, run->endScale, 1),
                                      run->moveDuration));
    flight.SetUpdate(true);
    flight.OnComplete(land);
}

void RewardAnimation::OnApplicationQuit() {
    CreditPending();
}

void RewardAnimation::OnDestroy() {
    CreditPending();
}

// Pays at once what the animations have not paid yet. It may run on quitting and again on
// destruction: both lists are emptied, so the second call finds nothing. Runs are settled share by
// share, and flights still under way then land without paying.
void RewardAnimation::CreditPending() {
    for (const std::weak_ptr<Run>& shown : runs_)
        if (std::shared_ptr<Run> run = shown.lock()) run->CreditRest();
    runs_.clear();
    for (const std::shared_ptr<Queued>& queued : queued_) {
        // Makes the delayed call that still holds this entry return without showing it.
        queued->done = true;
        const RewardCount* reward = queued->reward.get();
        RewardType* type = reward ? reward->Reward() : nullptr;
        // Pays the full count without splitting it, and skips the same entries that
        // `AnimateReward` refuses: null, without a type, or with a count of zero or less.
        if (type && reward->Count() > 0) type->GetReward(reward->Count());
    }
    queued_.clear();
}

void RewardAnimation::Describe(Engine::TypeBuilder<RewardAnimation>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, oneCountSpawnDuration);
    ENGINE_FIELD(t, oneCountMoveDuration);
    ENGINE_FIELD(t, countIcons);
    ENGINE_FIELD(t, back);
    ENGINE_FIELD(t, _pitcher);
    ENGINE_FIELD(t, _playSound);
    ENGINE_FIELD(t, _spawnDuration);
    ENGINE_FIELD(t, easeSpawn);
    ENGINE_FIELD(t, _spawnSound);
    ENGINE_FIELD(t, _pool);
    ENGINE_FIELD(t, _moveDuration);
    ENGINE_FIELD(t, easeMove);
    ENGINE_FIELD(t, _moveSound);
    ENGINE_FIELD(t, _endSize);
    ENGINE_FIELD(t, _onCompleteAnimation);
    ENGINE_FIELD(t, _rewards);
    ENGINE_FIELD(t, _points);
    ENGINE_FIELD(t, rewardsValues);
    ENGINE_FIELD(t, _reward);
    t.Operation<RewardInfo*>("ShowReward", &RewardAnimation::ShowReward);
    // Both overloads are registered under one name and differ by argument; the cast picks the one
    // without parameters.
    t.Operation("ShowReward", static_cast<void (RewardAnimation::*)()>(&RewardAnimation::ShowReward));
    t.Operation<std::shared_ptr<RewardCount>>("AnimateReward", &RewardAnimation::AnimateReward);
    t.Operation<float, float>("CalculatePointsWithAngle", &RewardAnimation::CalculatePointsWithAngle);
}

} // namespace QuestEngine
