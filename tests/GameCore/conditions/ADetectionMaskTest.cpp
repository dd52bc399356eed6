/*
 * Asks detection masks whether an entity passes by its layer, its tags or a combination of two
 * other masks. Tests set up an entity with the layer and tag in question and go through the
 * combinations under And and OR. Logic values outside those two are tried as well, because the
 * masks that combine layer and tags do not treat them alike. Null entities, empty tags and missing
 * operands must end in false.
 */
#include "GameCore/conditions/LayerDetectionMask.h"
#include "GameCore/conditions/LayerTagDetectionMask.h"
#include "GameCore/conditions/LayersTagsDetectionMask.h"
#include "GameCore/conditions/LogicDetectionMask.h"
#include "GameCore/conditions/TagDetectionMask.h"
#include "GameCore/variables/StringVariable.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace GameCore;

namespace {

// A fixed answer that counts how often it was asked.
class CountingMask : public ADetectionMask {
public:
    bool answer = true;
    int asked = 0;
    bool IsMasked(const Engine::Entity*) override {
        ++asked;
        return answer;
    }
};

class DetectionMaskTest : public Engine::Testing::RuntimeFixture {
protected:
    Engine::Entity* Make(int layer, const std::string& tag) {
        Engine::Entity* entity = Engine::Entity::Create("Target");
        entity->SetLayer(layer);
        entity->SetTag(tag);
        return entity;
    }
    // The shift is done on an unsigned 1, which has room for bit 31; converted to int, the mask
    // for layer 31 is negative. Layers must be 0 to 31, since a wider shift is undefined.
    static constexpr int Bit(int layer) { return static_cast<int>(1u << layer); }
};

TEST_F(DetectionMaskTest, LayerTestCoversEveryLayerIncluding31) {
    auto* mask = runtime().CreateAsset<LayerDetectionMask>("Animals");
    for (int layer : {0, 6, 30, 31}) {
        Engine::Entity* entity = Make(layer, "Untagged");
        mask->_layerMask = Bit(layer);
        EXPECT_TRUE(mask->IsMasked(entity)) << layer;
        // The complement has every bit set except the entity's own, so reading a neighbouring bit
        // by mistake would answer true here.
        mask->_layerMask = ~Bit(layer);
        EXPECT_FALSE(mask->IsMasked(entity)) << layer;
    }
    // -1 has all 32 bits set, so layer 31 passes. Even this mask rejects a null entity.
    mask->_layerMask = -1;
    EXPECT_TRUE(mask->IsMasked(Make(31, "Untagged")));
    EXPECT_FALSE(mask->IsMasked(nullptr));
}

TEST_F(DetectionMaskTest, TagReadsTheReferenceAndAnEmptyTagMatchesNothing) {
    auto* wanted = runtime().CreateAsset<StringVariable>("WantedTag");
    auto* mask = runtime().CreateAsset<TagDetectionMask>("Wanted");
    // The tag comes from a variable, so changing the variable's value is enough to change what the
    // mask looks for.
    mask->_tag.Variable = wanted;
    Engine::Entity* animal = Make(0, "Animal");
    wanted->SetValue("Animal");
    EXPECT_TRUE(mask->IsMasked(animal));
    wanted->SetValue("Loot");
    EXPECT_FALSE(mask->IsMasked(animal));

    mask->_tag = StringReference(std::string());
    // Both tags are empty, so a bare string comparison would match; the mask still has to answer
    // false.
    EXPECT_FALSE(mask->IsMasked(Make(0, "")));
}

TEST_F(DetectionMaskTest, LayerTagTable) {
    auto* mask = runtime().CreateAsset<LayerTagDetectionMask>("Prey");
    mask->_layerMask = Bit(6);
    mask->_tag = StringReference(std::string("Animal"));
    struct Case {
        Logic logic;
        int layer;
        const char* tag;
        bool masked;
    };
    // Only layer 6 is in the mask. The rows show And needing both layer and tag, and OR needing
    // one of them. In the last row both match, but 2 is neither And nor OR, so the answer is
    // false.
    const std::vector<Case> cases = {
        {Logic::And, 6, "Animal", true},
        {Logic::And, 6, "Loot", false},
        {Logic::And, 0, "Animal", false},
        {Logic::OR, 6, "Loot", true},
        {Logic::OR, 0, "Animal", true},
        {Logic::OR, 0, "Loot", false},
        {static_cast<Logic>(2), 6, "Animal", false},
    };
    for (const Case& c : cases) {
        mask->typeDetection = c.logic;
        EXPECT_EQ(mask->IsMasked(Make(c.layer, c.tag)), c.masked)
            << static_cast<int>(c.logic) << " layer " << c.layer << " " << c.tag;
    }
}

TEST_F(DetectionMaskTest, LayersTagsCombineWithEveryTag) {
    auto* mask = runtime().CreateAsset<LayersTagsDetectionMask>("Targets");
    mask->_layerMask = Bit(6);
    Engine::Entity* animalOnLayer = Make(6, "Animal");
    Engine::Entity* lootOffLayer = Make(0, "Loot");

    mask->typeDetection = Logic::And; // an empty list is the layer test
    EXPECT_TRUE(mask->IsMasked(animalOnLayer));
    EXPECT_FALSE(mask->IsMasked(lootOffLayer));

    // And now asks for the layer and both tags, which differ, so no entity can pass. Under OR one
    // match is enough: the loot passes by its tag though it is off the layer, while "Player" on
    // layer 0 has neither.
    mask->_tags = {StringReference(std::string("Animal")), StringReference(std::string("Loot"))};
    EXPECT_FALSE(mask->IsMasked(animalOnLayer)); // one entity never carries two tags
    mask->typeDetection = Logic::OR;
    EXPECT_TRUE(mask->IsMasked(lootOffLayer));
    EXPECT_FALSE(mask->IsMasked(Make(0, "Player")));
    // For a value that is neither And nor OR, this mask answers here as the layer test alone
    // would: the loot fails on layer 0 in spite of its tag, and the animal passes on layer 6.
    // LayerTagDetectionMask answers false for such a value.
    mask->typeDetection = static_cast<Logic>(5);
    EXPECT_FALSE(mask->IsMasked(lootOffLayer));
    EXPECT_TRUE(mask->IsMasked(animalOnLayer));
}

TEST_F(DetectionMaskTest, LogicMaskShortCircuits) {
    auto* first = runtime().CreateAsset<CountingMask>("First");
    auto* second = runtime().CreateAsset<CountingMask>("Second");
    auto* mask = runtime().CreateAsset<LogicDetectionMask>("Both");
    mask->_first = first;
    mask->_second = second;
    Engine::Entity* entity = Make(0, "Untagged");

    struct Case {
        Logic logic;
        bool first, second;
        bool masked;
        int secondAsked;
    };
    // secondAsked is 0 where the first answer already settles the result: false under And, true
    // under OR. In the other rows the second mask is asked exactly once.
    const std::vector<Case> cases = {
        {Logic::And, false, true, false, 0}, {Logic::And, true, false, false, 1},
        {Logic::And, true, true, true, 1},   {Logic::OR, true, false, true, 0},
        {Logic::OR, false, true, true, 1},   {Logic::OR, false, false, false, 1},
    };
    for (const Case& c : cases) {
        mask->_logic = c.logic;
        first->answer = c.first;
        second->answer = c.second;
        // The asset is shared by the cases, so its count starts again for each of them.
        second->asked = 0;
        EXPECT_EQ(mask->IsMasked(entity), c.masked);
        EXPECT_EQ(second->asked, c.secondAsked) << static_cast<int>(c.logic) << c.first << c.second;
    }

    mask->_second = {};
    mask->_logic = Logic::And;
    // The first mask must answer true for the gap to be reached. With false, And would stop before
    // it and nothing would be logged.
    first->answer = true;
    EXPECT_FALSE(mask->IsMasked(entity));
    EXPECT_TRUE(log().Contains("'_second' is not set"));
}

} // namespace
