#include "RuntimeFixture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

enum class Kind { Health = 0, Food = 2 };

struct Reward {
    std::string title;
    int amount = 0;
    static void Describe(TypeBuilder<Reward>& t) {
        t.Field("title", &Reward::title);
        t.Field("amount", &Reward::amount);
    }
};

struct Rule {
    virtual ~Rule() = default;
    bool inverse = false;
    [[nodiscard]] virtual bool Holds(int value) const = 0;
    static void Describe(TypeBuilder<Rule>& t) { t.Field("inverse", &Rule::inverse); }
};

struct AtLeast final : Rule {
    int minimum = 0;
    [[nodiscard]] bool Holds(int value) const override { return (value >= minimum) != inverse; }
    static void Describe(TypeBuilder<AtLeast>& t) {
        t.Base<Rule>();
        t.Field("minimum", &AtLeast::minimum);
    }
};

class Table : public Component {
public:
    Kind kind = Kind::Health;
    Reward reward;
    std::vector<std::shared_ptr<Reward>> shared;
    std::vector<std::unique_ptr<Rule>> rules;
    AnimationCurve curve;
    Color tint;
    std::vector<Vector3> points;
    static void Describe(TypeBuilder<Table>& t) {
        t.Base<Component>();
        t.Field("kind", &Table::kind);
        t.Field("reward", &Table::reward);
        t.Field("shared", &Table::shared);
        t.Field("rules", &Table::rules);
        t.Field("curve", &Table::curve);
        t.Field("tint", &Table::tint);
        t.Field("points", &Table::points);
    }
};

class FieldTraitsTest : public RuntimeFixture {
protected:
    TempDir dir;
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.RegisterEnum<Kind>("Tests.Kind", {{"Health", Kind::Health}, {"Food", Kind::Food}});
        registry.Register<Reward>("Tests.Reward");
        registry.Register<Rule>("Tests.Rule");
        registry.Register<AtLeast>("Tests.AtLeast");
        registry.Register<Table>("Tests.Table");
        dir.Write("project.json", R"({"scenes": ["Main"]})");
    }
    Table* Load(const std::string& fields) {
        dir.Write("Main.scene.json",
                  R"({"entities": [{"name": "T", "components": [{"type": "Tests.Table", )" + fields +
                      "}]}]}");
        StartRuntime(dir.path().string());
        if (!runtime().LoadScene("Main")) return nullptr;
        return Entity::FindByName("T")->GetComponent<Table>();
    }
};

TEST_F(FieldTraitsTest, RecordsEnumsCurvesAndPolymorphicValuesLoadAndCloneDeeply) {
    Table* table = Load(R"("kind": "Food", "reward": {"title": "Coins", "amount": 3},
        "shared": [{"title": "A", "amount": 1}, null],
        "rules": [{"type": "Tests.AtLeast", "minimum": 5, "inverse": true}],
        "curve": {"keys": [[0, 0], [1, 10]]}, "tint": "#FF000080", "points": [[1, 2, 3], [4, 5, 6]])");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->kind, Kind::Food);
    EXPECT_EQ(table->reward.title, "Coins");
    ASSERT_EQ(table->shared.size(), 2u);
    EXPECT_EQ(table->shared[0]->amount, 1);
    EXPECT_EQ(table->shared[1], nullptr);
    ASSERT_EQ(table->rules.size(), 1u);
    EXPECT_FALSE(table->rules[0]->Holds(7)) << "the derived record's fields and its base's both loaded";
    EXPECT_TRUE(table->rules[0]->Holds(2));
    EXPECT_FLOAT_EQ(table->curve.Evaluate(0.5f), 5.0f);
    EXPECT_NEAR(table->tint.a, 128 / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(table->points[1].z, 6);

    Entity* copy = Instantiate(table->entity());
    Table* cloned = copy->GetComponent<Table>();
    EXPECT_NE(cloned->rules[0].get(), table->rules[0].get()) << "polymorphic values are copied, not shared";
    EXPECT_FALSE(cloned->rules[0]->Holds(7));
    EXPECT_NE(cloned->shared[0].get(), table->shared[0].get());
    EXPECT_EQ(cloned->shared[0]->title, "A");
}

TEST_F(FieldTraitsTest, WrongShapesAreLocatedErrors) {
    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {R"("kind": "Water")", "$.entities[0].components[0].kind: unknown value 'Water' of Tests.Kind"},
        {R"("reward": {"titel": "x"})",
         "$.entities[0].components[0].reward.titel: unknown field 'titel' of Tests.Reward"},
        {R"("rules": [{"minimum": 1}])",
         "$.entities[0].components[0].rules[0]: type 'Tests.Rule' is abstract"},
        {R"("rules": [{"type": "Tests.Reward"}])",
         "$.entities[0].components[0].rules[0].type: type 'Tests.Reward' is not a kind of Tests.Rule"},
        {R"("points": [[1, 2]])", "$.entities[0].components[0].points[0]: expected [x, y, z]"},
        {R"("tint": "red")", "$.entities[0].components[0].tint: expected a colour"},
        {R"("reward": {"amount": 3000000000})",
         "$.entities[0].components[0].reward.amount: integer 3000000000 out of range"},
    };
    for (const Case& c : cases) {
        Load(c.fields);
        EXPECT_TRUE(log().Contains(std::string("Main.scene.json: ") + c.error)) << c.error;
        log().Clear();
    }
}

} // namespace
