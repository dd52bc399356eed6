/*
 * Writes a small project into a temporary directory, starts the runtime on it, loads its only
 * scene and runs one frame, so that each test begins with a live pool. Everything meets at the
 * Data/Pool asset: the templates' components name it, the scene's setter component names it, and
 * the accessors read the pool back through it. The accessors dereference their results unchecked,
 * so they are for use once StartWorld has succeeded.
 */
#pragma once

#include "GameCore/pool/Pool.h"
#include "GameCore/pool/PoolVariable.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

namespace GameCore::Testing {

/// A small world with a pool: keys "Puff" (3 in advance), "Timed" (returns itself after 0.5 s),
/// "Sound" (an audio source) and "Broken" (no template); the pool at (10, 0, 0) publishes itself in
/// Data/Pool. The pool has had its first frame when `StartWorld` returns.
class PoolTestWorld : public Engine::Testing::RuntimeFixture {
protected:
    // A derived fixture can override this to write extra files into dir first and then call
    // StartWorld itself.
    void SetUp() override { StartWorld(); }

    void StartWorld() {
        dir.Write("project.json", R"({"scenes": ["Main"]})");
        dir.Write("Resources/Data/Pool.asset.json", R"({"type": "GameCore.PoolVariable"})");
        dir.Write("Resources/Data/PoolSettings.asset.json", R"({"type": "GameCore.PoolSettingsData",
            "Settings": [
              {"Key": "Puff", "Template": {"template": "Templates/Puff"}, "startCount": 3},
              {"Key": "Timed", "Template": {"template": "Templates/Timed"}},
              {"Key": "Sound", "Template": {"template": "Templates/Sound"}},
              {"Key": "Broken", "Template": null}]})");
        dir.Write("Templates/Puff.template.json", R"({"name": "Puff", "components": [
            {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}}]})");
        dir.Write("Templates/Timed.template.json", R"({"name": "Timed", "components": [
            {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}},
            {"type": "GameCore.AutoPushTimer", "pool": {"asset": "Resources/Data/Pool"}}]})");
        dir.Write("Templates/Sound.template.json", R"({"name": "Sound", "components": [
            {"type": "GameCore.SpawnedObject", "pool": {"asset": "Resources/Data/Pool"}},
            {"type": "Engine.AudioSource", "playOnAwake": false}]})");
        dir.Write("scenes/Main.scene.json", R"({"entities": [
            {"name": "Pool", "transform": {"position": [10, 0, 0]}, "components": [
              {"type": "GameCore.Pool", "data": {"asset": "Resources/Data/PoolSettings"}},
              {"type": "GameCore.PoolVariableSetter", "variable": {"asset": "Resources/Data/Pool"}}]},
            {"name": "Holder", "transform": {"position": [5, 5, 5]}}]})");
        // The runtime is handed the directory only after the files are written, as the scene and
        // the assets it names are read from there.
        StartRuntime(dir.path().string());
        // A failed assertion returns from StartWorld at once, so the first frame is then not run.
        ASSERT_TRUE(runtime().LoadScene("Main"));
        Step();
    }

    // The load path drops the "Resources/" prefix and the ".asset.json" ending that the file was
    // written with.
    PoolVariable& variable() { return *Engine::Resources::Load<PoolVariable>("Data/Pool"); }
    Pool& pool() { return *variable().value(); }
    Engine::Entity& holder() { return *Engine::Entity::FindByName("Holder"); }

    Engine::Testing::TempDir dir;
};

} // namespace GameCore::Testing
