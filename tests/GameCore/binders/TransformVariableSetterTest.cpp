/*
 * Publishes an entity's transform in a shared variable while a setter is enabled, and takes it
 * back on disable. The variable is the only link between setters, so one that is going away has to
 * check that the value is still its own before clearing it. The rect transform setter follows the
 * same cycle but reports an entity that has only a plain transform.
 */
#include "GameCore/binders/TransformVariableSetter.h"

#include "GameCore/binders/RectTransformVariableSetter.h"
#include "GameCore/variables/RectTransformVariable.h"
#include "GameCore/variables/TransformVariable.h"
#include "RuntimeFixture.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

using PublishersTest = Testing::RuntimeFixture;

TEST_F(PublishersTest, ATransformIsPublishedWhileEnabledAndWithdrawnOnlyByItsPublisher) {
    auto* variable = runtime().CreateAsset<TransformVariable>("PlayerTransform");
    Entity* first = Entity::Create("First");
    first->SetActive(false);
    // Added while the entity is inactive, so that enabling comes after `variable` is assigned. On
    // an active entity the setter would be enabled at once without one, as "Unset" is at the end
    // of the next test.
    first->AddComponent<TransformVariableSetter>()->variable = variable;
    EXPECT_EQ(variable->value(), nullptr);
    first->SetActive(true);
    EXPECT_EQ(variable->value(), &first->transform());
    first->SetActive(false);
    EXPECT_EQ(variable->value(), nullptr);

    // A second publisher took over: the first one going away leaves it published.
    first->SetActive(true);
    Entity* second = Entity::Create("Second");
    second->SetActive(false);
    second->AddComponent<TransformVariableSetter>()->variable = variable;
    second->SetActive(true);
    EXPECT_EQ(variable->value(), &second->transform());
    // The variable holds the second transform by now, so this disable finds a value that is not
    // its own and leaves it.
    first->SetActive(false);
    EXPECT_EQ(variable->value(), &second->transform());
}

TEST_F(PublishersTest, ARectTransformIsPublishedAndAPlainTransformIsReported) {
    auto* variable = runtime().CreateAsset<RectTransformVariable>("CoinTarget");
    Entity* counter = Entity::CreateWith<RectTransform>("CoinCounter");
    auto* setter = counter->AddComponent<RectTransformVariableSetter>();
    // This entity is already active, so the component is switched off and on instead to make it
    // publish with its variable set.
    setter->SetEnabled(false);
    setter->variable = variable;
    setter->SetEnabled(true);
    EXPECT_EQ(variable->value(), &counter->transform());
    setter->SetEnabled(false);
    EXPECT_EQ(variable->value(), nullptr);

    Entity* plain = Entity::Create("Plain");
    plain->SetActive(false);
    plain->AddComponent<RectTransformVariableSetter>()->variable = variable;
    plain->SetActive(true);
    EXPECT_EQ(variable->value(), nullptr);
    EXPECT_TRUE(log().Contains("has no rect transform"));

    // Create gives an active entity, so the setter is enabled within AddComponent, before anything
    // could be assigned.
    Entity::Create("Unset")->AddComponent<TransformVariableSetter>();
    EXPECT_TRUE(log().Contains("no variable is set"));
}

} // namespace
