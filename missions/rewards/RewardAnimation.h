#pragma once

#include "GameCore/events/GameEventAudioClip.h"
#include "GameCore/events/SceneEventVoid.h"
#include "GameCore/pool/PoolVariable.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "missions/rewards/RewardCount.h"
#include "missions/rewards/RewardCountRuntimeSet.h"
#include "missions/rewards/RewardInfo.h"
#include "missions/rewards/SoundPitcher.h"

#include <functional>
#include <memory>
#include <vector>

namespace QuestEngine {

/// Shows rewards as icons that pop out around the screen centre and fly one by one to the counter of
/// their type; each icon credits its share of the reward when it lands, so the balance grows in time
/// with the icons. Everything runs in unscaled time, so it also plays while the game is paused.
///
/// Each reward shown is a run of its own: the run keeps its type, its shares and its icons, and its
/// tweens and callbacks hold the run, not this component. Two displays that overlap (a trade while a
/// daily reward still flies) each credit their own type and amounts.
///
/// A reward taken is never lost with its pictures: when the game quits or the display goes away while
/// icons still fly or rewards still wait their turn, what they would have credited is credited at once
/// (before the store is saved), and the icons still in flight then credit nothing more.
class RewardAnimation : public Engine::Component {
public:
    /// The most icons shown for one reward.
    static constexpr int MAX_COUNT_ICONS = 10;

    /// Shows a reward info's list: raises its prepare event first; at the end of the schedule it reports
    /// the rewards taken, hides `back` and raises `_onCompleteAnimation`.
    void ShowReward(RewardInfo* info);
    /// Shows the members of `_rewards` (the shared last-reward set); closing the display is up to the
    /// wiring.
    void ShowReward();
    /// Shows one reward now. A count of 0 logs "Not Reward Count" and shows nothing; a negative count,
    /// or a type without icon, count variable or pool, logs an error and shows nothing.
    void AnimateReward(std::shared_ptr<RewardCount> reward);
    /// Replaces `_points` with `countIcons` points on the circle of radius `diameter`, from a random
    /// whole angle in 0..359 degrees, `angle` degrees apart. With one icon or none: the centre only.
    void CalculatePointsWithAngle(float diameter, float angle);

    /// The amount each icon of a reward of `count` credits: `count` ones up to 10, otherwise 10 shares
    /// that differ by at most one, the larger ones first; they sum to `count`. Empty for 0 or less.
    [[nodiscard]] static std::vector<int> SplitReward(int count);
    /// The radius icons of a sprite `iconWidth` pixels wide spread on: 1.5 x the width, within 128..195.
    [[nodiscard]] static float SpreadRadius(float iconWidth);
    /// The point at `degrees` on the circle of radius `radius`, in the icon parent's anchored space.
    [[nodiscard]] static Engine::Vector2 PointOnCircle(float radius, float degrees);

    float oneCountSpawnDuration = 2;
    float oneCountMoveDuration = 0.5f;
    int countIcons = 10;
    Engine::Ref<Engine::Entity> back;
    Engine::Ref<SoundPitcher> _pitcher;
    Engine::Ref<GameCore::GameEventAudioClip> _playSound;
    float _spawnDuration = 2;
    Engine::Ease easeSpawn = Engine::Ease::OutElastic;
    Engine::Ref<Engine::AudioClip> _spawnSound;
    Engine::Ref<GameCore::PoolVariable> _pool;
    float _moveDuration = 2;
    Engine::Ease easeMove = Engine::Ease::InExpo;
    Engine::Ref<Engine::AudioClip> _moveSound;
    float _endSize = 64;
    GameCore::SceneEventVoid _onCompleteAnimation;
    Engine::Ref<RewardCountRuntimeSet> _rewards;
    /// The icon positions of the reward laid out last.
    std::vector<Engine::Vector2> _points;
    /// The shares of the reward laid out last.
    std::vector<int> rewardsValues;
    /// The reward laid out last.
    std::shared_ptr<RewardCount> _reward;

    static void Describe(Engine::TypeBuilder<RewardAnimation>& t);

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Run;
    struct Queued;

    /// Credits at once every share still to land and every reward still waiting in a list.
    void CreditPending();

    /// Schedules each reward after the one before has landed, then `end` (unscaled).
    void ShowList(const std::vector<std::shared_ptr<RewardCount>>& rewards, const std::function<void()>& end);
    /// Lays out `countIcons` points around the centre for an icon `iconWidth` pixels wide.
    void LayOut(float iconWidth);
    /// Takes icon `index` from the pool and starts its pop-up after `delay` seconds.
    static void PopUp(const std::shared_ptr<Run>& run, int index, Engine::Vector2 position, float delay,
                      float duration);
    /// Flies the most recently shown icon of the run, crediting the next share when it lands, then the
    /// next icon.
    static void Fly(const std::shared_ptr<Run>& run);

    std::vector<std::weak_ptr<Run>> runs_;        // shown and maybe still flying
    std::vector<std::shared_ptr<Queued>> queued_; // scheduled by a list, not yet shown
};

} // namespace QuestEngine
