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
    const BotView view = BotView::Read(viewRadius);
    if (!view.player) {
        doing_ = "no player";
        return;
    }
    stick_ = Ref<Entity>(view.player->joystick ? &view.player->joystick->entity() : nullptr);
    const Vector3 me = view.player->position;
    if (trail_.empty() || FlatDistance(trail_.back(), me) >= 1) trail_.push_back(me);

    // Buttons that take what the game gives and go on.
    std::erase_if(pressedOnce_, [&](const std::string& key) {
        return std::none_of(view.buttons.begin(), view.buttons.end(),
                            [&](const BotView::Button& b) { return b.key == key; });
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
            GoTo(seen->position, what + ": at " + seen->kind);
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
            if (FlatDistance(goods->position, me) <= reach) waitingAtTrader_ = -1;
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
        if (!wanted || std::find(pressedOnce_.begin(), pressedOnce_.end(), button.key) != pressedOnce_.end())
            continue;
        pressedOnce_.push_back(button.key);
        Press(button, now);
    }
}

void Bot::GoTo(const Vector3& goal, std::string why) {
    exploring_ = false;
    hasGoal_ = true;
    goal_ = goal;
    doing_ = std::move(why);
}

void Bot::Explore(const BotView& view, std::string why) {
    const Vector3 me = view.player->position;
    if (!exploring_ || FlatDistance(exploreGoal_, me) <= reach) {
        // A point of the navigation mesh some way off, drawn from the bot's own generator.
        const float angle = random_.Range(0.0f, 6.2831853f);
        const float distance = random_.Range(15.0f, 40.0f);
        const Vector3 wanted = me + Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
        NavMeshHit hit;
        exploreGoal_ = NavMesh::SamplePosition(wanted, hit, 20) ? hit.position : wanted;
        exploring_ = true;
    }
    hasGoal_ = true;
    goal_ = exploreGoal_;
    doing_ = std::move(why);
}

void Bot::Steer(const Vector3& me) {
    const double now = Time::timeAsDouble();
    if (!hasGoal_ || FlatDistance(goal_, me) <= reach) {
        Drive(Vector3::zero());
        headwayTime_ = now;
        lastHeadway_ = me;
        return;
    }
    // A new path when the goal moved or the old one is walked.
    if (path_.empty() || FlatDistance(pathGoal_, goal_) > 1.5f) {
        path_.clear();
        pathGoal_ = goal_;
        NavMeshHit from, to;
        NavMeshPath path;
        if (NavMesh::SamplePosition(me, from, 3) && NavMesh::SamplePosition(goal_, to, 6) &&
            NavMesh::CalculatePath(from.position, to.position, NavMesh::AllAreas, path) &&
            path.status() != NavMeshPathStatus::PathInvalid)
            path_.assign(path.corners().begin() + (path.corners().size() > 1 ? 1 : 0), path.corners().end());
        // The goal itself last: a pick-up or a trigger is touched, not the mesh point near it.
        path_.push_back(goal_);
    }
    while (path_.size() > 1 && FlatDistance(path_.front(), me) <= 0.4f)
        path_.erase(path_.begin());

    if (FlatDistance(me, lastHeadway_) >= 1) {
        lastHeadway_ = me;
        headwayTime_ = now;
    } else if (now - headwayTime_ > kStuckSeconds && now >= detourUntil_) {
        // Stuck against something: a short walk sideways, then a fresh path.
        const float angle = random_.Range(0.0f, 6.2831853f);
        detour_ = Vector3(std::cos(angle), 0, std::sin(angle));
        detourUntil_ = now + kDetourSeconds;
        headwayTime_ = now;
        path_.clear();
    }
    Vector3 way = now < detourUntil_ ? detour_ : path_.front() - me;
    way.y = 0;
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
