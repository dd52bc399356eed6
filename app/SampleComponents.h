#pragma once

#include "engine/core/Entity.h"
#include "engine/events/SceneEvent.h"

#include <string>

namespace QuestEngine {
class StatType;
}

namespace Sample {

/// Spawns its template every `interval` seconds under its own entity, up to `limit` copies, and raises
/// `onSpawned` with the running count. Shows the content path end to end in the sample world.
class Spawner final : public Engine::Component {
public:
    Engine::Ref<Engine::Entity> prefab;
    float interval = 1;
    int limit = 5;
    Engine::SceneEvent<int> onSpawned;

    static void Describe(Engine::TypeBuilder<Spawner>& t);

protected:
    void Start() override;

private:
    Engine::Routine SpawnLoop();
    int spawned_ = 0;
};

/// Counts what it is told and writes each change to the log under its label.
class Counter final : public Engine::Component {
public:
    std::string label = "Counter";
    int count = 0;

    void Add(int amount);
    void Report(int value);
    static void Describe(Engine::TypeBuilder<Counter>& t);
};

/// Turns its entity about the world up axis, in degrees per second.
class Spinner final : public Engine::Component {
public:
    float degreesPerSecond = 90;
    static void Describe(Engine::TypeBuilder<Spinner>& t);

protected:
    void Update() override;
};

/// Writes its stat's value and maximum to the log every `interval` seconds, so that a run shows the
/// stat changing.
class StatProbe final : public Engine::Component {
public:
    Engine::Ref<QuestEngine::StatType> stat;
    float interval = 2;
    static void Describe(Engine::TypeBuilder<StatProbe>& t);

protected:
    void Start() override;

private:
    Engine::Routine ReportLoop();
};

/// Walks its entity back and forth along a straight line from where it starts to `end`, at `speed`
/// metres per second, facing the way it goes (a stand-in for the player's input in the sample world).
class Walker final : public Engine::Component {
public:
    Engine::Vector3 end;
    float speed = 4;
    static void Describe(Engine::TypeBuilder<Walker>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 start_;
    bool outward_ = true;
};

void RegisterSampleTypes();

} // namespace Sample
