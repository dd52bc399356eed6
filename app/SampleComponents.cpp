/*
 * Small components that exercise routines, events, logging and per-frame movement, together with
 * their registration. Spawner and StatProbe start a routine in Start that waits between its steps,
 * while Spinner and Walker move their transform in Update, scaled by frame time. Counter acts only
 * when one of its operations is called.
 */
#include "SampleComponents.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Format.h"
#include "progression/stats/StatType.h"

namespace Sample {

using namespace Engine;

void Spawner::Describe(TypeBuilder<Spawner>& t) {
    t.Base<Component>();
    t.Field("prefab", &Spawner::prefab);
    t.Field("interval", &Spawner::interval);
    t.Field("limit", &Spawner::limit);
    t.Field("onSpawned", &Spawner::onSpawned);
}

void Spawner::Start() {
    if (!prefab) {
        Log::Warning("Spawner has no template to spawn.", this);
        return;
    }
    StartRoutine(SpawnLoop());
}

Routine Spawner::SpawnLoop() {
    // `limit` is read again on each pass, so a change at run time moves the end; a limit not above
    // `spawned_` ends the routine. The wait comes before the copy, so the first one appears only
    // after a full interval.
    while (spawned_ < limit) {
        co_await WaitSeconds(interval);
        // The count before the increment is the x offset: with `spawned_` at 2 the copy lands 2
        // units along x from the spawner.
        Entity* copy =
            Instantiate(*prefab, transform().position() + Vector3(static_cast<float>(spawned_), 0, 0),
                        Quaternion::identity(), &entity());
        ++spawned_;
        Log::Info(Format("Spawned {0} at {1}", copy->name(), copy->transform().position().ToString()), this);
        // Raised after the increment, so listeners receive a count that includes the new copy.
        onSpawned.Invoke(spawned_);
    }
}

void Counter::Add(int amount) {
    count += amount;
    Log::Info(Format("<b>{0}</b> is now <color=#00FF00>{1}</color>", label, count), this);
}

void Counter::Report(int value) {
    // Only logs the value; unlike Add it leaves `count` alone.
    Log::Info(Format("{0} heard {1}", label, value), this);
}

void Counter::Describe(TypeBuilder<Counter>& t) {
    t.Base<Component>();
    t.Field("label", &Counter::label);
    t.Field("count", &Counter::count);
    t.Operation("Add", &Counter::Add);
    t.Operation("Report", &Counter::Report);
}

void Spinner::Describe(TypeBuilder<Spinner>& t) {
    t.Base<Component>();
    t.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

void Spinner::Update() {
    // At 90 degrees per second a frame of 0.02 seconds turns 1.8 degrees. World space keeps the
    // axis vertical even when the entity is tilted.
    transform().Rotate(Vector3::up(), degreesPerSecond * Time::deltaTime(), Space::World);
}

void StatProbe::Describe(TypeBuilder<StatProbe>& t) {
    t.Base<Component>();
    t.Field("stat", &StatProbe::stat);
    t.Field("interval", &StatProbe::interval);
}

void StatProbe::Start() {
    if (!stat) {
        Log::Warning("StatProbe has no stat to report.", this);
        return;
    }
    StartRoutine(ReportLoop());
}

Routine StatProbe::ReportLoop() {
    // The handle is resolved again after each wait, so the loop ends once the stat is gone. The
    // first report is made without waiting.
    while (QuestEngine::StatType* probed = stat.get()) {
        Log::Info(Format("{0} {1:F0}/{2:F0}", probed->name(), probed->Current_value(), probed->Max_value()),
                  this);
        co_await WaitSeconds(interval);
    }
}

void Walker::Describe(TypeBuilder<Walker>& t) {
    t.Base<Component>();
    t.Field("end", &Walker::end);
    t.Field("speed", &Walker::speed);
}

void Walker::Start() {
    // Kept as the goal of the way back, since the position itself changes from the first Update
    // on.
    start_ = transform().position();
}

void Walker::Update() {
    const Vector3 goal = outward_ ? end : start_;
    // MoveTowards stops at the goal instead of passing it: with 0.3 units left and a step of 0.5
    // it returns the goal, which lets the comparison below succeed.
    const Vector3 at = Vector3::MoveTowards(transform().position(), goal, speed * Time::deltaTime());
    // Done before SetPosition, while the difference still points along this step. A step that does
    // not move leaves the facing as it is, since the difference may then be zero.
    if (at != transform().position()) transform().SetForward(goal - transform().position());
    transform().SetPosition(at);
    // Takes effect in the next Update, which then heads for the other end.
    if (at == goal) outward_ = !outward_;
}

void RegisterSampleTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<Spawner>("Sample.Spawner");
    registry.Register<Counter>("Sample.Counter");
    registry.Register<Spinner>("Sample.Spinner");
    registry.Register<StatProbe>("Sample.StatProbe");
    registry.Register<Walker>("Sample.Walker");
}

} // namespace Sample
