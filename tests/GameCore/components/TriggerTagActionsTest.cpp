/*
 * Turns trigger contacts into reactions chosen by the tag of the entity that walks in or out.
 * Enter and exit entries receive the entity, while inside entries receive true on the way in and
 * false on the way out. The reactions append to one record, which is compared as a whole, so the
 * order of the lists counts as well: enter before inside, exit before outside.
 */
#include "GameCore/components/TriggerTagActions.h"

#include "RuntimeFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace GameCore;

namespace {

// A trigger zone at the origin whose reactions write what they saw into `seen`, and walkers with a
// kinematic body that step into it and out again.
class TriggerTagActionsTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Entity* zoneEntity = Entity::Create("Zone");
        auto* sphere = zoneEntity->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        // With a walker's radius of 0.5, the two touch at a distance of 2.5, so a walker parked at
        // x = 10 is well clear.
        sphere->SetRadius(2);
        zone = zoneEntity->AddComponent<TriggerTagActions>();
    }

    Entity* Walker(const std::string& tag) {
        Entity* walker = Entity::Create(tag + "Walker");
        walker->SetTag(tag);
        // A kinematic body is not pushed by forces, so the walker stays exactly where the test
        // puts it.
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<SphereCollider>()->SetRadius(0.5f);
        walker->transform().SetPosition({10, 0, 0});
        return walker;
    }
    TagAction Action(const std::string& tag, const std::string& label) {
        TagAction action;
        action.Tag = StringReference(tag);
        // The listener holds the fixture pointer, so an entry must not be used after the test
        // ends. The label is copied and outlives this call.
        action.action.AddListener(
            [this, label](Entity* e) { seen.push_back(label + " " + (e ? e->name() : "none")); });
        return action;
    }
    TagActionInside Inside(const std::string& tag) {
        TagActionInside inside;
        inside.Tag = StringReference(tag);
        inside.action.AddListener([this](bool in) { seen.push_back(in ? "inside" : "outside"); });
        return inside;
    }
    void WalkThrough(Entity* walker) {
        walker->transform().SetPosition({0, 0, 0});
        // Contacts are found while stepping. Without steps between the two moves, the walker would
        // be back outside before the zone could notice it.
        Step(2);
        walker->transform().SetPosition({10, 0, 0});
        Step(2);
    }

    TriggerTagActions* zone = nullptr;
    std::vector<std::string> seen;
};

TEST_F(TriggerTagActionsTest, ReactsToTheTagsOfItsEntriesOnEnterAndExit) {
    // The animal has an enter entry only, so its walk leaves one line although it also goes out
    // again.
    zone->OnEnterTrigger = {Action("Player", "enter"), Action("Animal", "animal")};
    zone->OnExitTrigger = {Action("Player", "exit")};
    zone->OnInsideTrigger = {Inside("Player")};
    struct Case {
        const char* tag;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"Player", {"enter PlayerWalker", "inside", "exit PlayerWalker", "outside"}},
                          Case{"Animal", {"animal AnimalWalker"}}, Case{"Untagged", {}}}) {
        seen.clear();
        Entity* walker = Walker(c.tag);
        WalkThrough(walker);
        EXPECT_EQ(seen, c.expected) << c.tag;
        // Removed at once, so the next case starts with its own walker as the only one.
        DestroyImmediate(walker);
    }
}

TEST_F(TriggerTagActionsTest, TheDefaultTagIsPlayerAndAnActionMayHideTheZone) {
    EXPECT_EQ(TagAction().Tag.value(), "Player");
    EXPECT_EQ(TagActionInside().Tag.value(), "Player");
    // A pick-up: the first reaction counts, the second hides the zone; both run, once.
    TagAction count = Action("Player", "picked");
    // No tag is set here; the entry relies on the default "Player" checked above.
    TagAction hide;
    hide.action.AddListener([this](Entity*) { zone->entity().SetActive(false); });
    // The zone is hidden by the second entry, yet the third must still run: a reaction that
    // deactivates the zone does not cut the list short.
    zone->OnEnterTrigger = {count, hide, Action("Player", "after")};
    WalkThrough(Walker("Player"));
    EXPECT_EQ(seen, (std::vector<std::string>{"picked PlayerWalker", "after PlayerWalker"}));
    EXPECT_FALSE(zone->entity().activeSelf());
}

} // namespace
