/*
 * Checks how a camera keeps its 32 per-layer cull distances, whether set in code or loaded from a
 * scene. A stored 0 means the layer has no limit of its own and is culled at the far plane. A list
 * of the wrong length is refused when set in code but padded when loaded, and both cases are
 * logged.
 */
#include "engine/media/Camera.h"

#include "engine/core/Entity.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

using CameraTest = Testing::RuntimeFixture;

TEST_F(CameraTest, LayerCullDistancesAreThirtyTwoAndDefaultToTheFarPlane) {
    Entity* entity = Entity::Create("Main Camera");
    entity->SetTag("MainCamera");
    auto* camera = entity->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(camera->layerCullDistances().size(), 32u);
    for (float d : camera->layerCullDistances())
        EXPECT_EQ(d, 0);
    EXPECT_FLOAT_EQ(camera->CullDistance(4), camera->farClipPlane());

    std::vector<float> distances(32, 0.0f);
    distances[4] = 50;
    distances[31] = 120;
    camera->SetLayerCullDistances(distances);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[4], 50);
    EXPECT_FLOAT_EQ(camera->CullDistance(31), 120);
    EXPECT_FLOAT_EQ(camera->CullDistance(0), 1000);

    // One entry short: the whole list is dropped, so layer 4 keeps 50 instead of taking 7.
    camera->SetLayerCullDistances(std::vector<float>(31, 7.0f));
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[4], 50); // refused
    EXPECT_TRUE(log().Contains("needs 32 entries"));

    entity->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ShortAuthoredListIsPaddedWithAnError) {
    Testing::TempDir dir;
    dir.Write("project.json", R"({"scenes": ["Main"]})");
    // The field of view 400 is clamped to 179 on load. The three distances fill layers 0 to 2, and
    // layer 3 reads 0.
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Cam", "components": [
        {"type": "Engine.Camera", "fieldOfView": 400, "layerCullDistances": [10, 20, 30]}]}]})");
    StartRuntime(dir.path().string());
    ASSERT_TRUE(runtime().LoadScene("Main"));
    auto* camera = Entity::FindByName("Cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 179);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[2], 30);
    EXPECT_FLOAT_EQ(camera->layerCullDistances()[3], 0);
    EXPECT_TRUE(log().Contains("has 3 entries, expected 32"));
}

} // namespace
} // namespace Engine
