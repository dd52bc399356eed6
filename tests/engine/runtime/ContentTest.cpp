/*
 * Runs the content loader from files to live objects: the tests write JSON into a temporary
 * folder, start a runtime on it, and look at the entities, assets and errors that result. The
 * fixture supplies a project and one asset, a test adds its own files, and Start must come after
 * them. The operations of the test component store what they receive in its own fields, so raising
 * its event leaves a trace that shows which object was called and with what. A second component,
 * at the end, records the order of lifecycle hooks in a vector owned by the test.
 */
#include "engine/runtime/Content.h"

#include "RuntimeFixture.h"
#include "engine/core/Asset.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneLoadOperation.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Data : public Asset {
public:
    int value = 0;
    // Not registered as a field, so content cannot set it; it counts OnEnable calls and thereby
    // shows whether an asset was set up more than once.
    int enabledCount = 0;
    void OnEnable() override { ++enabledCount; }
    static void Describe(TypeBuilder<Data>& t) {
        t.Base<Asset>();
        t.Field("value", &Data::value);
    }
};

// The component most scenes here are made of. It has fields for plain values, for references to an
// entity, a component and an asset, and for an event whose calls can reach its own operations.
class Holder : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Ref<Entity> other;
    // The scenes give this the id of an entity, and it must resolve to the Holder on that entity.
    Ref<Holder> peer;
    Ref<Data> data;
    Ref<Entity> prefab;
    SceneEvent<int> onCount;
    // Not registered as a field, so Follow is the way it gets a value; a match in the test
    // therefore proves that the call ran.
    Ref<Transform> followed;
    void Add(int amount) { count += amount; }
    // Follow, Pair and Point differ in their parameter type, and that type decides what an entity
    // given as the argument turns into: its transform, its Holder or the entity itself.
    void Follow(Transform* target) { followed = target; }
    void Pair(Holder* holder) { peer = holder; }
    void Point(Entity* entity) { other = entity; }
    void Show() { label = "shown"; }
    void SetLabel(std::string text) { label = std::move(text); }
    // Passes the current count to the wired calls. A call with no "arg" receives this number, and
    // a call with one receives its "arg" instead.
    void Raise() { onCount.Invoke(count); }
    static void Describe(TypeBuilder<Holder>& t) {
        t.Base<Component>();
        t.Field("count", &Holder::count);
        t.Field("speed", &Holder::speed);
        t.Field("label", &Holder::label);
        t.Field("other", &Holder::other);
        t.Field("peer", &Holder::peer);
        t.Field("data", &Holder::data);
        t.Field("prefab", &Holder::prefab);
        t.Field("onCount", &Holder::onCount);
        // The string is what "method" names in the JSON. Renaming one breaks the scenes below,
        // which are plain text that the compiler does not check.
        t.Operation("Add", &Holder::Add);
        t.Operation("Show", &Holder::Show);
        t.Operation("SetLabel", &Holder::SetLabel);
        t.Operation("Follow", &Holder::Follow);
        t.Operation("Pair", &Holder::Pair);
        t.Operation("Point", &Holder::Point);
    }
};

void RegisterTestTypes() {
    TypeRegistry::Instance().Register<Data>("Tests.Data");
    TypeRegistry::Instance().Register<Holder>("Tests.Holder");
}

// A layer's number is its place in the list, counted from 0. "Animals" is the seventh entry and so
// layer 6, which a test below expects; inserting or removing an entry before it changes that
// number.
const char* kProject = R"({"productName": "Test", "scenes": ["Main"], "tags": ["Enemy"],
                           "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Animals"]})";

class ContentTest : public RuntimeFixture {
protected:
    TempDir dir;
    // Writes the defaults but does not start the runtime, so that a test can still add files or
    // replace the project.
    void SetUp() override {
        RegisterTestTypes();
        dir.Write("project.json", kProject);
        dir.Write("Resources/Data/Coins.asset.json", R"({"type": "Tests.Data", "value": 5})");
    }
    // Call this once the test's files are written.
    void Start() { StartRuntime(dir.path().string()); }
    std::vector<ContentError> Check() { return runtime().content().CheckAll(); }
};

TEST_F(ContentTest, SceneLoadsWithFieldsReferencesAndWiredEvents) {
    // A refers to B before B appears in the file. The three calls cover a target given by
    // component id, a target given by entity id whose operation is on a component, and an
    // operation of the entity itself. The first has no "arg"; the others carry a fixed one.
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"id": "a", "name": "A", "tag": "Enemy", "layer": "Animals",
         "transform": {"position": [1, 2, 3], "rotation": {"euler": [0, 90, 0]}},
         "components": [{"type": "Tests.Holder", "id": "ha", "count": 2, "speed": 1.5, "label": "x",
                         "other": {"ref": "b"}, "peer": {"ref": "b"}, "data": {"asset": "Resources/Data/Coins"},
                         "onCount": [{"target": {"ref": "hb"}, "method": "Add"},
                                     {"target": {"ref": "b"}, "method": "SetLabel", "arg": "wired"},
                                     {"target": {"ref": "b"}, "method": "SetActive", "arg": false}]}]},
        {"id": "b", "name": "B", "components": [{"type": "Tests.Holder", "id": "hb"}]}
    ]})");
    Start();
    ASSERT_TRUE(runtime().LoadScene("Main"));
    Entity* a = Entity::FindByName("A");
    Entity* b = Entity::FindByName("B");
    ASSERT_TRUE(a && b);
    Holder* ha = a->GetComponent<Holder>();
    Holder* hb = b->GetComponent<Holder>();
    EXPECT_EQ(ha->count, 2);
    EXPECT_FLOAT_EQ(ha->speed, 1.5f);
    EXPECT_EQ(ha->other.get(), b);
    EXPECT_EQ(ha->peer.get(), hb) << "an entity reference stands for its component of the wanted type";
    EXPECT_EQ(ha->data->value, 5);
    // Resources::Load leaves out the "Resources/" that references in the JSON spell out.
    EXPECT_EQ(ha->data.get(), Resources::Load<Data>("Data/Coins")) << "one instance per asset";
    // By now the asset has been reached by the scene's reference and by Resources::Load, and it
    // must still have been enabled once.
    EXPECT_EQ(ha->data->enabledCount, 1);
    EXPECT_EQ(a->layer(), 6);
    EXPECT_GT(a->instanceId(), 0) << "content objects get positive ids";
    // A's count is 2 and B's starts at 0, so Add(2) leaves 2; the other two calls use their fixed
    // arguments and ignore the number.
    ha->Raise();
    EXPECT_EQ(hb->count, 2);
    EXPECT_EQ(hb->label, "wired");
    EXPECT_FALSE(b->activeSelf());
}

// As in fields, an entity given as the static argument of an operation that takes a component stands
// for its component of that type; the entity itself goes to an operation that takes an entity.
TEST_F(ContentTest, AStaticEntityArgumentStandsForItsComponentOfTheParameterType) {
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"id": "a", "name": "A", "components": [{"type": "Tests.Holder", "onCount": [
            {"target": {"ref": "a"}, "method": "Follow", "arg": {"ref": "b"}},
            {"target": {"ref": "a"}, "method": "Pair", "arg": {"ref": "b"}},
            {"target": {"ref": "a"}, "method": "Point", "arg": {"ref": "b"}}]}]},
        {"id": "b", "name": "B", "components": [{"type": "Tests.Holder"}]}]})");
    // This file is not in the project's scene list, yet CheckAll covers it. The entity "bare" has
    // no Holder to give to Pair.
    dir.Write("bad/NoComponent.scene.json", R"({"entities": [
        {"id": "a", "components": [{"type": "Tests.Holder", "onCount": [
            {"target": {"ref": "a"}, "method": "Pair", "arg": {"ref": "bare"}}]}]},
        {"id": "bare", "name": "Bare"}]})");
    Start();
    const std::vector<ContentError> errors = Check();
    // Exactly one error also means that the three arguments in Main passed the check.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].ToString().starts_with("bad/NoComponent.scene.json: $.entities[0].components[0]."
                                                 "onCount[0].arg: entity 'Bare' has no component that "
                                                 "operation 'Pair'"))
        << errors[0].ToString();

    ASSERT_TRUE(runtime().LoadScene("Main"));
    Entity* a = Entity::FindByName("A");
    Entity* b = Entity::FindByName("B");
    // One raise makes all three calls, each with the same reference to B; the results differ by
    // parameter type.
    a->GetComponent<Holder>()->Raise();
    EXPECT_EQ(a->GetComponent<Holder>()->followed.get(), &b->transform());
    EXPECT_EQ(a->GetComponent<Holder>()->peer.get(), b->GetComponent<Holder>());
    EXPECT_EQ(a->GetComponent<Holder>()->other.get(), b);
}

TEST_F(ContentTest, InstantiateRemapsReferencesInsideTheTemplateAndKeepsOthers) {
    // The template refers to itself in both directions, root to kid and kid to root, and also
    // wires an event to the kid. The asset reference leads outside the template.
    dir.Write("Templates/Pair.template.json", R"({"id": "root", "name": "Pair",
        "components": [{"type": "Tests.Holder", "peer": {"ref": "kid"}, "data": {"asset": "Resources/Data/Coins"},
                        "onCount": [{"target": {"ref": "kid"}, "method": "Add"}]}],
        "children": [{"id": "kid", "name": "Kid", "components": [{"type": "Tests.Holder", "other": {"ref": "root"}}]}]})");
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Spawner",
        "components": [{"type": "Tests.Holder", "prefab": {"template": "Templates/Pair"}}]}]})");
    Start();
    ASSERT_TRUE(runtime().LoadScene("Main"));
    // This is the template itself and not an instance of it, so anything changed here would show
    // in later copies.
    Entity* templ = Entity::FindByName("Spawner")->GetComponent<Holder>()->prefab.get();
    ASSERT_TRUE(templ);
    EXPECT_FALSE(templ->activeInHierarchy()) << "templates never become active";
    Entity* copy = Instantiate(*templ, Vector3{4, 0, 0}, Quaternion::identity());
    EXPECT_EQ(copy->name(), "Pair(Clone)");
    EXPECT_FLOAT_EQ(copy->transform().position().x, 4);
    Holder* root = copy->GetComponent<Holder>();
    Holder* kid = copy->childAt(0).GetComponent<Holder>();
    EXPECT_EQ(root->peer.get(), kid) << "remapped into the copy";
    EXPECT_EQ(kid->other.get(), copy);
    EXPECT_EQ(root->data.get(), templ->GetComponent<Holder>()->data.get()) << "assets are kept";
    // The kid of the copy goes from 0 to 3. The kid of the template must stay at 0, or the call
    // still points at the original.
    root->count = 3;
    root->Raise();
    EXPECT_EQ(kid->count, 3) << "the wired call targets the copy";
    EXPECT_EQ(templ->childAt(0).GetComponent<Holder>()->count, 0);

    // Cloning through a component copies its whole entity, children included, and returns the
    // matching component of the copy.
    Holder* viaComponent = Instantiate(*templ->GetComponent<Holder>());
    EXPECT_EQ(viaComponent->entity().name(), "Pair(Clone)") << "a component's entity is cloned";
    EXPECT_EQ(viaComponent->peer.get(), viaComponent->entity().childAt(0).GetComponent<Holder>());
}

TEST_F(ContentTest, BrokenFilesGiveLocatedErrors) {
    struct Case {
        const char* file;
        const char* text;
        const char* error; // the expected "file: path: message" (a prefix of the message is enough)
    };
    // Every file here holds a single fault, which the count at the end of the test relies on. In
    // WrongKind the id "me" comes after the reference to it, so the reference does resolve and the
    // error is about the type, not about a dangling id.
    const Case cases[] = {
        {"bad/Json.asset.json", R"({"type": "Tests.Data", "value": })",
         "bad/Json.asset.json: $: invalid JSON"},
        {"bad/Type.asset.json", R"({"type": "Tests.Nope"})",
         "bad/Type.asset.json: $.type: unknown type 'Tests.Nope'"},
        {"bad/Field.asset.json", R"({"type": "Tests.Data", "valu": 1})",
         "bad/Field.asset.json: $.valu: unknown field 'valu' of Tests.Data"},
        {"bad/Value.asset.json", R"({"type": "Tests.Data", "value": "five"})",
         "bad/Value.asset.json: $.value: expected an integer, found a string"},
        {"bad/Dangling.scene.json",
         R"({"entities": [{"components": [{"type": "Tests.Holder", "other": {"ref": "x"}}]}]})",
         "bad/Dangling.scene.json: $.entities[0].components[0].other: dangling reference: no entity or "
         "component with id 'x'"},
        {"bad/MissingAsset.scene.json",
         R"({"entities": [{"components": [{"type": "Tests.Holder", "data": {"asset": "Resources/Data/None"}}]}]})",
         "bad/MissingAsset.scene.json: $.entities[0].components[0].data: dangling reference: no asset at "
         "'Resources/Data/None'"},
        {"bad/Operation.scene.json",
         R"({"entities": [{"id": "e", "components": [{"type": "Tests.Holder", "onCount": [{"target": {"ref": "e"}, "method": "Fly"}]}]}]})",
         "bad/Operation.scene.json: $.entities[0].components[0].onCount[0].method: unknown operation 'Fly'"},
        {"bad/Signature.scene.json",
         R"({"entities": [{"id": "e", "components": [{"type": "Tests.Holder", "onCount": [{"target": {"ref": "e"}, "method": "SetLabel", "arg": 3}]}]}]})",
         "bad/Signature.scene.json: $.entities[0].components[0].onCount[0].arg: operation 'SetLabel' of"},
        {"bad/WrongKind.scene.json",
         R"({"entities": [{"components": [{"type": "Tests.Holder", "data": {"ref": "me"}}], "id": "me"}]})",
         "bad/WrongKind.scene.json: $.entities[0].components[0].data: expected a reference to Tests.Data"},
        {"bad/Tag.scene.json", R"({"entities": [{"tag": "Nobody"}]})",
         "bad/Tag.scene.json: $.entities[0].tag: unknown tag 'Nobody'"},
    };
    for (const Case& c : cases)
        dir.Write(c.file, c.text);
    dir.Write("scenes/Main.scene.json", R"({"entities": []})");
    Start();
    const std::vector<ContentError> errors = Check();
    for (const Case& c : cases) {
        bool found = false;
        for (const ContentError& e : errors)
            found = found || e.ToString().starts_with(c.error);
        EXPECT_TRUE(found) << "missing: " << c.error;
    }
    // With every expected error found and the totals equal, no file gives a second error and the
    // valid Main scene gives none.
    EXPECT_EQ(errors.size(), std::size(cases));
    // A scene is loaded by its file name even from the folder "bad", and the broken files beside
    // it do not keep Main from loading.
    EXPECT_FALSE(runtime().LoadScene("Dangling"));
    EXPECT_TRUE(runtime().LoadScene("Main"));
}

TEST_F(ContentTest, ReplacingASceneDisablesThenDestroysItsEntitiesAndKeepsAssets) {
    dir.Write(
        "scenes/Main.scene.json",
        R"({"entities": [{"name": "A", "components": [{"type": "Tests.Holder", "data": {"asset": "Resources/Data/Coins"}}]}]})");
    dir.Write("scenes/Other.scene.json", R"({"entities": [{"name": "B"}]})");
    // Replaces the project from SetUp, so that Other has a place in the scene list, index 1;
    // LoadScene(0) is then Main.
    dir.Write("project.json", R"({"scenes": ["Main", "Other"]})");
    Start();
    ASSERT_TRUE(runtime().LoadScene(0));
    // A Ref and not a plain pointer, because it can still be tested after the entity is destroyed,
    // when it reads as empty.
    Ref<Entity> a(Entity::FindByName("A"));
    Data* coins = Resources::Load<Data>("Data/Coins");
    ASSERT_TRUE(runtime().LoadScene("Other"));
    EXPECT_FALSE(a);
    EXPECT_EQ(runtime().activeScene().name(), "Other");
    EXPECT_EQ(runtime().activeScene().buildIndex(), 1);
    // The same address as before: the asset outlives the scene that referred to it.
    EXPECT_EQ(Resources::Load<Data>("Data/Coins"), coins);
    // A load that fails leaves the current scene in place.
    EXPECT_FALSE(runtime().LoadScene("Nowhere"));
    EXPECT_EQ(runtime().activeScene().name(), "Other");
}

// A scene file is read in pieces; one of several hundred kilobytes arrives whole, its last entity
// included, and references across the pieces resolve.
TEST_F(ContentTest, ALargeSceneFileLoadsWhole) {
    constexpr int kCount = 5000;
    std::string text = R"({"entities": [)";
    // The explicit std::string is needed because the conditional yields a plain character pointer,
    // and two of those cannot be joined with +. All entities refer to e0, so the last reference
    // spans nearly the whole file.
    for (int i = 0; i < kCount; ++i)
        text += (i ? "," : "") + std::string(R"({"id": "e)") + std::to_string(i) + R"(", "name": "E)" +
                std::to_string(i) + R"(", "components": [{"type": "Tests.Holder", "count": )" +
                std::to_string(i) + R"(, "other": {"ref": "e0"}}]})";
    text += "]}";
    // Guards the point of the test. An entity takes roughly 113 characters, so 5000 of them come
    // to over 500,000, well above the 262,144 required here.
    ASSERT_GT(text.size(), 256u * 1024u);
    dir.Write("scenes/Main.scene.json", text);
    Start();
    ASSERT_TRUE(runtime().LoadScene("Main"));
    EXPECT_EQ(runtime().activeScene().rootCount(), static_cast<size_t>(kCount));
    Entity* last = Entity::FindByName("E" + std::to_string(kCount - 1));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetComponent<Holder>()->count, kCount - 1);
    EXPECT_EQ(last->GetComponent<Holder>()->other.get(), Entity::FindByName("E0"));
}

TEST_F(ContentTest, BackgroundLoadingWaitsForItsActivationGate) {
    dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "A"}]})");
    Start();
    auto op = runtime().LoadSceneAsync("Main");
    // Closed before the first step, so that the scene cannot become active during the three steps
    // below.
    op->SetAllowSceneActivation(false);
    Step(3);
    // The load stops at 0.9 while the gate is closed, and none of the scene's entities can be
    // found yet.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Entity::FindByName("A"), nullptr);
    bool completed = false;
    // Added before the gate opens, since completion comes during the next step.
    op->completed.Add([&](SceneLoadOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(Entity::FindByName("A"), nullptr);
}

} // namespace

namespace {

// Writes a line such as "A.Start" for each hook it receives, which lets a test compare the order
// across entities.
class Journal : public Component {
public:
    // Shared by all Journal components and used without a null check, so it must point to a live
    // vector before a scene with one is loaded.
    static inline std::vector<std::string>* out = nullptr;
    Ref<Entity> other;
    static void Describe(TypeBuilder<Journal>& t) {
        t.Base<Component>();
        t.Field("other", &Journal::other);
    }

protected:
    // Records whether the reference was already resolved when Awake ran, and to whom.
    void Awake() override { Write("Awake", other ? "sees " + other->name() : "alone"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void OnValidate() override { Write("OnValidate"); }

public:
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

private:
    void Write(const char* hook, const std::string& extra = {}) {
        out->push_back(entity().name() + "." + hook + (extra.empty() ? "" : " " + extra));
    }
};

TEST_F(ContentTest, NoHookRunsBeforeTheWholeSceneIsBuilt) {
    TypeRegistry::Instance().Register<Journal>("Tests.Journal");
    std::vector<std::string> journal;
    Journal::out = &journal;
    // A refers to B, which comes later and is inactive, so "A.Awake sees B" is possible only if B
    // was built before A woke.
    dir.Write("scenes/Main.scene.json", R"({"entities": [
        {"name": "A", "components": [{"type": "Tests.Journal", "other": {"ref": "b"}}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "Tests.Journal"}]},
        {"name": "C", "components": [{"type": "Tests.Journal"}]}]})");
    Start();
    ASSERT_TRUE(runtime().LoadScene("Main"));
    // Validation runs through the whole scene first, inactive B included. After that A gets Awake
    // and OnEnable together before C gets either, and B gets neither.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.OnValidate", "B.OnValidate", "C.OnValidate", "A.Awake sees B",
                                        "A.OnEnable", "C.Awake alone", "C.OnEnable"}));
    journal.clear();
    // Start waits for the first step. B is missing from both this and the pause, as it is
    // inactive.
    Step();
    runtime().SetPaused(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "C.Start", "A.Pause", "C.Pause"}));
    // Journal overrides no hook for disabling or destroying, so taking down the runtime writes
    // nothing through the null pointer. If such a hook is added, reset the runtime before clearing
    // the pointer. Either way the runtime must go while the local vector still exists.
    Journal::out = nullptr;
    runtime_.reset();
}

} // namespace
