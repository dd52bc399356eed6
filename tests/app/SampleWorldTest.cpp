#include "RuntimeFixture.h"
#include "engine/runtime/Content.h"
#include "sample/Counter.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class SampleWorldTest : public RuntimeFixture {
protected:
    // Runs the sample world for `frames` and returns a text of every entity's name and pose.
    std::string RunAndDescribe(int frames) {
        StartRuntime((SourceDir() / "content").string());
        EXPECT_TRUE(runtime().LoadScene("Game"));
        Step(frames, 1.0f / 60.0f);
        std::string state;
        std::vector<Entity*> stack = runtime().activeScene().GetRootGameObjects();
        while (!stack.empty()) {
            Entity* e = stack.back();
            stack.pop_back();
            const Vector3 p = e->transform().position();
            const Quaternion r = e->transform().rotation();
            // Pooled clones are named after their run-time id, which differs from run to run in one process.
            std::string name = e->name();
            const std::string id = std::to_string(e->instanceId());
            if (name.size() > id.size() && name.ends_with(id)) name.resize(name.size() - id.size());
            state += name + " " + p.ToString() + " " + r.ToString() + "\n";
            for (size_t i = 0; i < e->childCount(); ++i)
                stack.push_back(&e->childAt(i));
        }
        return state;
    }
};

TEST_F(SampleWorldTest, ContentHasNoErrors) {
    StartRuntime((SourceDir() / "content").string());
    for (const ContentError& e : runtime().content().CheckAll())
        ADD_FAILURE() << e.ToString();
}

TEST_F(SampleWorldTest, SpawnsItsTemplatesAndCountsThemThroughTheWiredEvent) {
    RunAndDescribe(8 * 60);
    Entity* hud = Entity::FindByName("Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetComponent<Sample::Counter>()->count, 4);
    EXPECT_EQ(Entity::FindGameObjectsWithTag("Animal").size(), 4u);
    EXPECT_TRUE(log().Contains("Spawned Rabbit(Clone)"));
}

TEST_F(SampleWorldTest, AScriptedRunIsDeterministic) {
    const std::string first = RunAndDescribe(300);
    const std::string second = RunAndDescribe(300);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("Rabbit(Clone)"), std::string::npos);
}

} // namespace
