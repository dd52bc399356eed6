/*
 * Checks that an entity's component list keeps its order when components are destroyed and when
 * the entity is copied. Labelled recorders stand for the components, so a list can be compared as
 * plain strings. Each case runs on a fresh entity and ends by destroying both the entity and its
 * copy.
 */
#include "Recorder.h"
#include "RuntimeFixture.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class EntityTest : public RuntimeFixture {
public:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterRecorder();
    }
    static std::vector<std::string> Labels(const Entity& entity) {
        std::vector<std::string> labels;
        // The cast is unchecked, so the entity may hold nothing but Recorders here.
        for (size_t i = 0; i < entity.componentCount(); ++i)
            labels.push_back(static_cast<Recorder&>(entity.componentAt(i)).label);
        return labels;
    }
};

// A short component list lives inside the entity and a longer one on the heap: removals, copies and
// the destruction of the whole entity must treat both alike.
TEST_F(EntityTest, ComponentsKeepTheirOrderThroughRemovalsAndCopiesInlineAndOnTheHeap) {
    struct Case {
        std::vector<std::string> labels;
        // Positions refer to the list as first made and do not shift: {0, 2, 5} of a to f removes
        // a, c and f.
        std::vector<size_t> destroyed; // positions, destroyed one after another in this frame
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {{"a", "b"}, {0}, {"b"}},
        {{"a", "b"}, {1, 0}, {}},
        {{"a", "b", "c"}, {1}, {"a", "c"}},
        {{"a", "b", "c", "d", "e", "f"}, {0, 2, 5}, {"b", "d", "e"}},
    };
    for (const Case& c : cases) {
        Entity* entity = Entity::Create("E");
        std::vector<Recorder*> made;
        for (const std::string& label : c.labels) {
            made.push_back(entity->AddComponent<Recorder>());
            made.back()->label = label;
        }
        std::vector<Ref<Recorder>> gone;
        for (size_t at : c.destroyed) {
            // The handle is taken before the component is destroyed, so that it can be seen
            // turning null.
            gone.emplace_back(made[at]);
            runtime().DestroyImmediate(made[at]);
        }
        EXPECT_EQ(Labels(*entity), c.left);
        for (const Ref<Recorder>& ref : gone)
            EXPECT_FALSE(ref) << "a destroyed component reads as null";

        // Copied before the next step, while the destroyed components still await freeing; none of
        // them may turn up in the copy.
        Entity* copy = runtime().Instantiate(*entity);
        EXPECT_EQ(Labels(*copy), c.left) << "a copy has the same components in the same order";
        Step(); // frees what was destroyed
        const Ref<Entity> entityRef(entity), copyRef(copy);
        runtime().DestroyImmediate(entity);
        runtime().DestroyImmediate(copy);
        Step();
        EXPECT_FALSE(entityRef);
        EXPECT_FALSE(copyRef);
    }
    EXPECT_TRUE(log().Messages(LogLevel::Error).empty());
}

} // namespace
