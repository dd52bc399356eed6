/*
 * Turns one picked-up loot into a staggered series of icon flights. Each usable item borrows an
 * object from the shared pool, resets it and gives it a tween sequence of its own, whose
 * completion callback hands the object back. The component keeps no record of running flights, so
 * a second pick-up can start while the icons of the first are still under way.
 */
#include "progression/loot/LootUICollector.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QuestEngine {

void LootUICollector::OnLootPickuped(Loot* loot) {
    if (!loot) return;
    GameCore::PoolVariable* icons = pool.get();
    if (!icons) {
        Engine::Log::Error(
            "LootUICollector: no pool variable; the icons of " + loot->name() + " are not shown.", this);
        return;
    }
    float delay = 0;
    for (const Loot::ItemInfo& item : loot->ItemsInfo()) {
        // The delay grows before any check can skip the item: with a step of 0.5, three items get
        // 0, 0.5 and 1 second, even if the second is skipped.
        const float startAfter = delay;
        delay += delayStep;
        GameCore::RectTransformVariable* targetVariable = item.MoveUITarget();
        Engine::RectTransform* target = targetVariable ? targetVariable->value() : nullptr;
        if (!target) {
            Engine::Log::Error("LootUICollector: an item of " + loot->name() +
                                   " has no HUD target; its icon is skipped.",
                               this);
            continue;
        }
        GameCore::SpawnedObject* spawned = icons->Pop(Key, &transform());
        if (!spawned) continue; // the pool has logged why
        Engine::Image* image = spawned->GetComponent<Engine::Image>();
        Engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
        if (!rect) {
            Engine::Log::Error("LootUICollector: the pooled icon " + spawned->name() +
                                   " has no image on a rect transform; it is returned.",
                               this);
            // No sequence exists yet to return this object, so it must go back here or the pool
            // would not get it back.
            icons->Push(spawned);
            continue;
        }
        // A reused icon can still have the place, sprite and size of its last flight, so all three
        // are set before the tweens start from them.
        rect->SetAnchoredPosition(Engine::Vector2(0, 0));
        image->SetSprite(item.IconSprite());
        rect->SetSizeDelta(startSizeDelta());
        Engine::Sequence flight = Engine::Tweens::NewSequence();
        flight.Append(Engine::Tweens::Move(*rect, target->position(), durationTime));
        flight.Join(Engine::Tweens::SizeDelta(*rect, endSizeDelta(), durationTime));
        // The wait goes in front of the joined pair, so moving and shrinking still begin together.
        flight.PrependInterval(startAfter);
        // The pool or the icon may be destroyed during the flight, hence the handles that are
        // tested on arrival.
        flight.OnComplete([icons = Engine::Ref<GameCore::PoolVariable>(icons),
                           icon = Engine::Ref<GameCore::SpawnedObject>(spawned)] {
            if (icons && icon) icons->Push(icon.get());
        });
    }
}

void LootUICollector::Describe(Engine::TypeBuilder<LootUICollector>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, Key);
    ENGINE_FIELD(t, _startSize);
    ENGINE_FIELD(t, _endSize);
    ENGINE_FIELD(t, delayStep);
    ENGINE_FIELD(t, durationTime);
    ENGINE_FIELD(t, pool);
    t.Operation<Loot*>("OnLootPickuped", &LootUICollector::OnLootPickuped);
}

} // namespace QuestEngine
