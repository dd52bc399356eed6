#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Terrain.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Brindle::Testing {

/// A runtime with helpers for worlds built in code: flat ground with a baked navigation mesh, a
/// player, templates.
class SpawningWorld : public Engine::Testing::RuntimeFixture {
protected:
    /// A flat terrain of `size` × `size` metres centred on the origin, and its navigation mesh.
    void BuildGround(float size = 160.0f) {
        Engine::Entity* ground = Engine::Entity::Create("Ground");
        ground->transform().SetPosition({-size / 2, 0, -size / 2});
        auto* terrain = ground->AddComponent<Engine::Terrain>();
        terrain->SetSize({size, 10, size});
        ASSERT_TRUE(Engine::NavMesh::Build());
    }

    /// An entity tagged "Player" at `position`, facing +z.
    static Engine::Transform& MakePlayer(const Engine::Vector3& position = Engine::Vector3::zero()) {
        Engine::Entity* player = Engine::Entity::Create("Player");
        player->SetTag("Player");
        player->transform().SetPosition(position);
        return player->transform();
    }

    /// An inactive entity used as a template to clone.
    static Engine::Entity& MakeTemplate(const char* name) {
        Engine::Entity* entity = Engine::Entity::Create(name);
        entity->SetActive(false);
        return *entity;
    }

    /// Metres between two points on the ground plane.
    static float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    /// Degrees between +z and the way from `from` to `to` on the ground plane.
    static float FlatAngleFromForward(const Engine::Vector3& from, const Engine::Vector3& to) {
        return Engine::Vector3::Angle(Engine::Vector3::forward(), {to.x - from.x, 0, to.z - from.z});
    }
};

} // namespace Brindle::Testing
