#include "app/bot/Bot.h"

#include "app/bot/TaskReading.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/Joystick.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

namespace App {

using namespace Engine;

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

constexpr float kStuckSeconds = 2.5f;
constexpr double kPressAgainSeconds = 30;
constexpr double kSpentSeconds = 1.5;
constexpr double kNoEffectSeconds = 5;
constexpr float kOnMesh = 4;        // metres from the navigation mesh that still count as on it
constexpr float kFarFromMesh = 200; // metres within which the mesh's nearest point is looked for
constexpr double kSpentForSeconds = 60;
constexpr float kDetourSeconds = 1.5f;

} // namespace

void Bot::Update() {
    const double now = Time::timeAsDouble();
    if (now >= nextLook_) {
        nextLook_ = now + lookPeriod;
        Look(now);
    }
    if (Entity* player = Entity::FindWithTag("Player")) Steer(player->transform().position());
}

void Bot::Look(double now) {
    BotView view = BotView::Read(viewRadius);
    if (!view.player) {
        doing_ = "no player";
        return;
    }
    stick_ = Ref<Entity>(view.player->joystick ? &view.player->joystick->entity() : nullptr);
    const Vector3 me = view.player->position;
    if (trail_.empty() || FlatDistance(trail_.back(), me) >= 1) trail_.push_back(me);
    ForgetSpentSpots(view, me, now);

    // Buttons that take what the game gives and go on.
    std::erase_if(pressedOnce_, [&](const std::pair<std::string, double>& pressed) {
        return now - pressed.second >= kPressAgainSeconds &&
               std::none_of(view.buttons.begin(), view.buttons.end(),
                            [&](const BotView::Button& b) { return b.key == pressed.first; });
    });
    PressOnce(view, {"continue", "claim"}, now);

    if (!view.task) {
        Explore(view, "exploring");
        return;
    }
    const TaskReading reading = ReadTask(view.task->text);
    const std::string what = AskName(reading.ask);
    const BotView::Thing* seen = reading.word.empty() ? nullptr : view.Nearest(reading.word);
    if (reading.ask != Ask::Trade) waitingAtTrader_ = -1;
    auto goToArrowOr = [&](const BotView::Thing* other, const char* otherWhy) {
        if (view.arrow) return GoTo(*view.arrow, what + ": to the arrow");
        if (other) return GoTo(other->position, what + ": to " + otherWhy);
        Explore(view, what + ": looking around");
    };

    switch (reading.ask) {
    case Ask::Collect:
        goToArrowOr(seen, "the nearest");
        break;
    case Ask::Kill: {
        // The nearest of the kind asked for; the arrow guides while none is in view.
        if (seen)
            GoTo(seen->position, what + ": at " + seen->kind, attackReach * 0.6f);
        else
            goToArrowOr(nullptr, "");
        const Vector3 target = seen ? seen->position : view.arrow.value_or(Vector3(1e9f, 0, 1e9f));
        if (FlatDistance(target, me) <= attackReach) PressFirst(view, {"attack", "bite"}, now);
        break;
    }
    case Ask::Fill: {
        // What fills a stat is a place to eat, drink or rest, or a button.
        PressFirst(view, {"eat", "drink", "sleep", "refill"}, now);
        const BotView::Thing* place = nullptr;
        for (const char* word : {"trough", "feed", "food", "pond", "water", "bed"})
            if (!place) place = view.Nearest(word);
        goToArrowOr(place, "a place that fills it");
        break;
    }
    case Ask::Upgrade: {
        // The button of the stat named, in the upgrade window or on its pad.
        const BotView::Button* button = view.FindButton({"upgrade", reading.word});
        if (!button) button = view.FindButton({reading.word, "pad"});
        if (!button) button = view.FindButton({"upgrade"});
        if (button) Press(*button, now);
        // Pressed for a while without effect: the price is not there yet, so pick up coins in view.
        const BotView::Thing* coins =
            now - lastTextChange_ > kNoEffectSeconds ? view.Nearest("coin") : nullptr;
        if (coins)
            GoTo(coins->position, what + ": fetching " + coins->kind);
        else
            goToArrowOr(view.Nearest("upgrade"), "the upgrade place");
        break;
    }
    case Ask::Tame:
    case Ask::Child: {
        PressFirst(view, {reading.ask == Ask::Tame ? "tame" : "child"}, now);
        const BotView::Thing* animal =
            reading.ask == Ask::Tame ? view.Nearest("wild") : view.Nearest("partner");
        if (!animal) animal = view.Nearest("ally");
        goToArrowOr(animal, "the animal");
        break;
    }
    case Ask::Trade: {
        if (view.FindButton({"trade"}) || view.FindButton({"sell"})) {
            PressFirst(view, {"trade", "sell"}, now);
            waitingAtTrader_ = -1;
            break;
        }
        const BotView::Thing* trader = view.Nearest("trader");
        const std::optional<Vector3> at = view.arrow ? view.arrow
                                          : trader   ? std::optional(trader->position)
                                                     : std::nullopt;
        // At the trader without an offer: what is to be traded is missing, so fetch it first.
        if (at && FlatDistance(*at, me) <= 4) {
            if (waitingAtTrader_ < 0) waitingAtTrader_ = now;
        }
        const BotView::Thing* goods = view.Nearest(reading.word, "trader");
        if (waitingAtTrader_ >= 0 && now - waitingAtTrader_ > 2 && goods) {
            GoTo(goods->position, what + ": fetching " + goods->kind);
            if (FlatDistance(goods->position, me) <= touch) waitingAtTrader_ = -1;
            break;
        }
        goToArrowOr(trader, "the trader");
        break;
    }
    case Ask::Other:
        goToArrowOr(nullptr, "");
        break;
    }
}

void Bot::ForgetSpentSpots(BotView& view, const Vector3& me, double now) {
    // A spot it stands on while the task line does not move on has nothing left to give (a pick-up
    // taken, an arrow left on it): it is passed over for a while.
    const std::string text = view.task ? view.task->text : std::string();
    if (text != lastText_) {
        lastText_ = text;
        lastTextChange_ = now;
    }
    const bool arrived = hasGoal_ && !exploring_ && FlatDistance(goal_, me) <= stopAt_ + 0.2f;
    if (!arrived)
        arrivedAt_ = -1;
    else if (arrivedAt_ < 0)
        arrivedAt_ = now;
    if (arrived && now - arrivedAt_ >= kSpentSeconds && now - lastTextChange_ >= kSpentSeconds) {
        spent_.emplace_back(goal_, now);
        arrivedAt_ = -1;
    }
    std::erase_if(spent_, [&](const auto& spot) { return now - spot.second > kSpentForSeconds; });
    // What stands off the walkable ground (beyond the edge, falling) cannot be reached.
    NavMeshHit hit;
    if (HasMesh()) {
        auto offMesh = [&](const Vector3& p) { return !NavMesh::SamplePosition(p, hit, kOnMesh); };
        if (view.arrow && offMesh(*view.arrow)) view.arrow.reset();
        std::erase_if(view.things, [&](const BotView::Thing& thing) { return offMesh(thing.position); });
    }
    auto isSpent = [&](const Vector3& p) {
        return std::any_of(spent_.begin(), spent_.end(),
                           [&](const auto& spot) { return FlatDistance(spot.first, p) <= 1; });
    };
    if (view.arrow && isSpent(*view.arrow)) view.arrow.reset();
    std::erase_if(view.things, [&](const BotView::Thing& thing) { return isSpent(thing.position); });
}

void Bot::Press(const BotView::Button& button, double now) {
    auto last = std::find_if(lastPress_.begin(), lastPress_.end(),
                             [&](const auto& entry) { return entry.first == button.key; });
    if (last != lastPress_.end() && now - last->second < clickPause) return;
    if (last == lastPress_.end()) last = lastPress_.insert(lastPress_.end(), {button.key, now});
    last->second = now;
    if (Entity* entity = button.entity.get()) {
        PointerEvents::Click(*entity);
        ++clicks_;
    }
}

void Bot::PressFirst(const BotView& view, std::initializer_list<const char*> roles, double now) {
    for (const char* role : roles) {
        if (!role || !*role) continue;
        if (const BotView::Button* button = view.FindButton({role})) {
            Press(*button, now);
            return;
        }
    }
}

void Bot::PressOnce(const BotView& view, std::initializer_list<const char*> roles, double now) {
    for (const BotView::Button& button : view.buttons) {
        const bool wanted = std::any_of(roles.begin(), roles.end(), [&](const char* role) {
            return button.label.find(role) != std::string::npos;
        });
        if (!wanted || std::any_of(pressedOnce_.begin(), pressedOnce_.end(),
                                   [&](const auto& pressed) { return pressed.first == button.key; }))
            continue;
        pressedOnce_.emplace_back(button.key, now);
        Press(button, now);
    }
}

void Bot::GoTo(const Vector3& goal, std::string why, float stopAt) {
    exploring_ = false;
    hasGoal_ = true;
    goal_ = goal;
    stopAt_ = stopAt;
    doing_ = std::move(why);
}

void Bot::Explore(const BotView& view, std::string why) {
    const Vector3 me = view.player->position;
    if (!exploring_ || FlatDistance(exploreGoal_, me) <= reach) {
        // A point of the navigation mesh some way off, drawn from the bot's own generator.
        exploreGoal_ = me;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float angle = random_.Range(0.0f, 6.2831853f);
            const float distance = random_.Range(15.0f, 40.0f);
            const Vector3 wanted = me + Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
            NavMeshHit hit;
            if (!HasMesh()) {
                exploreGoal_ = wanted;
                break;
            }
            if (NavMesh::SamplePosition(wanted, hit, 2)) {
                exploreGoal_ = hit.position;
                break;
            }
        }
        exploring_ = true;
    }
    hasGoal_ = true;
    goal_ = exploreGoal_;
    stopAt_ = reach;
    doing_ = std::move(why);
}

bool Bot::HasMesh() {
    if (!meshKnown_) {
        NavMeshHit hit;
        hasMesh_ = NavMesh::SamplePosition(Vector3::zero(), hit, INFINITY);
        meshKnown_ = true;
    }
    return hasMesh_;
}

void Bot::MakePath(const Vector3& me) {
    path_.clear();
    pathGoal_ = goal_;
    if (!HasMesh()) {
        path_.push_back(goal_); // no walkable ground known: straight on
        return;
    }
    NavMeshHit from, to;
    if (!NavMesh::SamplePosition(me, from, kOnMesh)) {
        // Off the walkable ground: back to its nearest point first.
        if (NavMesh::SamplePosition(me, from, kFarFromMesh)) path_.push_back(from.position);
        return;
    }
    // A goal off the mesh is walked to the mesh's point nearest it, never beyond.
    const bool onMesh = NavMesh::SamplePosition(goal_, to, kOnMesh);
    NavMeshPath path;
    if ((onMesh || NavMesh::SamplePosition(goal_, to, kFarFromMesh)) &&
        NavMesh::CalculatePath(from.position, to.position, NavMesh::AllAreas, path) &&
        path.status() != NavMeshPathStatus::PathInvalid)
        path_.assign(path.corners().begin() + (path.corners().size() > 1 ? 1 : 0), path.corners().end());
    // The goal itself last: a pick-up or a trigger is touched, not the mesh point near it.
    if (onMesh && path.status() == NavMeshPathStatus::PathComplete) path_.push_back(goal_);
    if (path_.empty()) path_.push_back(from.position);
}

void Bot::Steer(const Vector3& me) {
    const double now = Time::timeAsDouble();
    if (!hasGoal_ || FlatDistance(goal_, me) <= stopAt_) {
        Drive(Vector3::zero());
        headwayTime_ = now;
        lastHeadway_ = me;
        return;
    }
    // A new path when the goal moved or the old one is walked.
    if (path_.empty() || FlatDistance(pathGoal_, goal_) > 1.5f) MakePath(me);
    while (path_.size() > 1 && FlatDistance(path_.front(), me) <= 0.4f)
        path_.erase(path_.begin());

    if (FlatDistance(me, lastHeadway_) >= 1) {
        lastHeadway_ = me;
        headwayTime_ = now;
    } else if (now - headwayTime_ > kStuckSeconds && now >= detourUntil_) {
        // Stuck against something: a short walk sideways, toward walkable ground, then a fresh path.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float angle = random_.Range(0.0f, 6.2831853f);
            detour_ = Vector3(std::cos(angle), 0, std::sin(angle));
            NavMeshHit ahead;
            if (!HasMesh() || NavMesh::SamplePosition(me + detour_ * 3, ahead, 1)) break;
        }
        detourUntil_ = now + kDetourSeconds;
        headwayTime_ = now;
        path_.clear();
    }
    Vector3 way = now < detourUntil_ ? detour_ : path_.front() - me;
    way.y = 0;
    // At the mesh point nearest an unreachable goal there is nowhere further to go.
    if (now >= detourUntil_ && path_.size() == 1 && way.magnitude() <= 0.4f) way = Vector3::zero();
    Drive(way.sqrMagnitude() > 1e-6f ? way.normalized() : Vector3::zero());
}

void Bot::Drive(const Vector3& direction) {
    const bool moving = direction.sqrMagnitude() > 0;
    Joystick* stick = stick_ ? stick_->GetComponent<Joystick>() : nullptr;
    if (stick && stick->isActiveAndEnabled()) {
        // A thumb on the on-screen stick: held at the centre, pushed toward the way.
        if (moving && !dragging_) {
            PointerEvents::BeginDrag(*stick_, PointerEventData{});
            dragging_ = true;
        }
        if (moving) {
            PointerEventData data;
            data.position = Vector2(direction.x, direction.z) * stick->radius();
            PointerEvents::Drag(*stick_, data);
        } else if (dragging_) {
            PointerEvents::EndDrag(*stick_, PointerEventData{});
            dragging_ = false;
        }
        return;
    }
    Entity* player = Entity::FindWithTag("Player");
    AnimalController* controller = player ? player->GetComponent<AnimalController>() : nullptr;
    if (!controller) return;
    if (moving)
        controller->Move(direction, false);
    else if (controller->isMoving())
        controller->Stop();
}

void Bot::Describe(TypeBuilder<Bot>& t) {
    t.Base<Component>();
    ENGINE_FIELD(t, lookPeriod);
    ENGINE_FIELD(t, viewRadius);
    ENGINE_FIELD(t, reach);
    ENGINE_FIELD(t, attackReach);
    ENGINE_FIELD(t, clickPause);
}

} // namespace App
