/*
 * Checks how described C++ fields are filled from scene JSON, copied by Instantiate, and refused
 * when the JSON does not fit them. The fixture registers the types by name, and Load wraps a
 * fragment of JSON fields in a one-entity scene, starts the runtime on a temporary project and
 * hands back the loaded Table. Good input is checked on that component and its clone; bad input is
 * checked through the log, where the message must give the file, the JSON path of the offending
 * value and the reason.
 */
#include "RuntimeFixture.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// The values leave a gap at 1, so a name's position in the registered list is not its value:
// "Food" is second but stands for 2.
enum class Kind { Health = 0, Food = 2 };

struct Reward {
    std::string title;
    int amount = 0;
    static void Describe(TypeBuilder<Reward>& t) {
        ENGINE_FIELD(t, title);
        ENGINE_FIELD(t, amount);
    }
};

// Abstract because of Holds, so a JSON record for a Rule has to name a concrete registered type in
// its "type" key.
struct Rule {
    virtual ~Rule() = default;
    bool inverse = false;
    [[nodiscard]] virtual bool Holds(int value) const = 0;
    static void Describe(TypeBuilder<Rule>& t) { ENGINE_FIELD(t, inverse); }
};

struct AtLeast final : Rule {
    int minimum = 0;
    // Comparing with != flips the result when inverse is set. With minimum 5 and inverse true, 7
    // gives true != true, which is false, and 2 gives false != true, which is true.
    [[nodiscard]] bool Holds(int value) const override { return (value >= minimum) != inverse; }
    static void Describe(TypeBuilder<AtLeast>& t) {
        // Brings in the fields described by Rule, which lets "inverse" stand beside "minimum" in
        // the same JSON record.
        t.Base<Rule>();
        ENGINE_FIELD(t, minimum);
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
    float weight = 0;
    long long total = 0;
    SceneEvent<> changed;
    void SetWeight(float value) { weight = value; }
    // Takes an int although total is a long long, so an argument in a scene is held to the
    // narrower int range while the field itself accepts far larger numbers.
    void SetCount(int value) { total = value; }
    static void Describe(TypeBuilder<Table>& t) {
        t.Base<Component>();
        ENGINE_FIELD(t, kind);
        ENGINE_FIELD(t, reward);
        ENGINE_FIELD(t, shared);
        ENGINE_FIELD(t, rules);
        ENGINE_FIELD(t, curve);
        ENGINE_FIELD(t, tint);
        ENGINE_FIELD(t, points);
        ENGINE_FIELD(t, weight);
        ENGINE_FIELD(t, total);
        ENGINE_FIELD(t, changed);
        t.Operation("SetWeight", &Table::SetWeight);
        t.Operation("SetCount", &Table::SetCount);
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
    // The fragment is pasted into the scene text as it stands, so it must be a list of JSON
    // members without outer braces. The scene is written before the runtime starts. Returns null
    // when the scene fails to load; the reason is then in the log.
    Table* Load(const std::string& fields) {
        dir.Write("Main.scene.json",
                  R"({"entities": [{"name": "T", "id": "t", "components": [{"type": "Tests.Table", )" +
                      fields + "}]}]}");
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
    // A null in the JSON keeps its place in the list as an empty pointer instead of being dropped.
    EXPECT_EQ(table->shared[1], nullptr);
    ASSERT_EQ(table->rules.size(), 1u);
    EXPECT_FALSE(table->rules[0]->Holds(7)) << "the derived record's fields and its base's both loaded";
    EXPECT_TRUE(table->rules[0]->Holds(2));
    // Halfway between the keys (0, 0) and (1, 10).
    EXPECT_FLOAT_EQ(table->curve.Evaluate(0.5f), 5.0f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(table->tint.a, 128 / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(table->points[1].z, 6);

    Entity* copy = Instantiate(table->entity());
    Table* cloned = copy->GetComponent<Table>();
    EXPECT_NE(cloned->rules[0].get(), table->rules[0].get()) << "polymorphic values are copied, not shared";
    EXPECT_FALSE(cloned->rules[0]->Holds(7));
    // Even a shared_ptr field gets a Reward of its own in the clone, so changing one entity's
    // record leaves the other's alone.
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
        // Emptied after each case so that a message left by one case cannot satisfy the next.
        log().Clear();
    }
}

// Numbers that have no value in the field's type are refused where they stand, never converted.
TEST_F(FieldTraitsTest, NumbersOutsideTheFieldsRangeAreLocatedErrors) {
    struct Case {
        const char* fields;
        const char* error;
    };
    // Each number is just the wrong size for its target: 1e39 fits a double but exceeds the float
    // maximum of about 3.4e38, -1e19 lies below the long long minimum of about -9.2e18, and
    // 3000000000 is above the int maximum of 2147483647. Event arguments are checked against the
    // parameter type of the named method.
    const Case cases[] = {
        {R"("weight": 1e39)", "weight: expected a finite number, found 1e+39 (out of range for float)"},
        {R"("weight": -1e39)", "weight: expected a finite number, found -1e+39 (out of range for float)"},
        {R"("points": [[0, 1e39, 0]])", "points[0][1]: expected a finite number, found 1e+39"},
        {R"("curve": {"keys": [[0, 1e300]]})", "curve.keys[0][1]: expected a finite number"},
        {R"("total": 1e300)", "total: number 1e+300 out of range for integer"},
        {R"("total": -1e19)", "total: number -1e+19 out of range for integer"},
        {R"("reward": {"amount": 1e10})", "reward.amount: integer 10000000000 out of range for int"},
        {R"("changed": [{"target": {"ref": "t"}, "method": "SetWeight", "arg": 1e39}])",
         "changed[0].arg: expected a finite number, found 1e+39 (out of range for float)"},
        {R"("changed": [{"target": {"ref": "t"}, "method": "SetCount", "arg": 3000000000}])",
         "changed[0].arg: integer 3000000000 out of range for int"},
    };
    for (const Case& c : cases) {
        // One bad number fails the whole scene; the field is not skipped or left at its default.
        EXPECT_EQ(Load(c.fields), nullptr) << c.fields;
        EXPECT_TRUE(log().Contains(std::string("Main.scene.json: $.entities[0].components[0].") + c.error))
            << c.error;
        log().Clear();
    }

    // The largest values that do fit still load.
    Table* table = Load(R"("weight": 3e38, "total": 4e18, "reward": {"amount": 2147483647.0},
        "changed": [{"target": {"ref": "t"}, "method": "SetCount", "arg": -2147483648}])");
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(table->weight, 3e38f);
    EXPECT_EQ(table->total, 4000000000000000000LL);
    // Written as 2147483647.0 in the scene: a number with a decimal point is accepted for an int
    // when its value is whole.
    EXPECT_EQ(table->reward.amount, 2147483647);
    // The event's target refers to this same entity by its id "t", so invoking it calls SetCount
    // here and replaces the 4e18 in total with the stored argument.
    table->changed.Invoke();
    EXPECT_EQ(table->total, -2147483648LL);
}

} // namespace
