// Broken content of every kind gives a located error (file, JSON path, message) and never a crash; the
// broken file yields nothing. Each row is a fresh content folder with one broken file.

#include "RuntimeFixture.h"
#include "engine/core/Asset.h"
#include "engine/events/SceneEvent.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

// Named, so that the unity build keeps these apart from the other files' helpers.
namespace BrokenContentTesting {

// An asset type with a number of each kind and a reference to an entity. The reference lets an
// asset point at a template, which the test of mutual references needs; the broken asset files use
// the two numbers.
class Config : public Asset {
public:
    int count = 0;
    float speed = 0;
    Ref<Entity> prefab;
    static void Describe(TypeBuilder<Config>& t) {
        t.Base<Asset>();
        ENGINE_FIELD(t, count);
        ENGINE_FIELD(t, speed);
        ENGINE_FIELD(t, prefab);
    }
};

// The component that the broken scenes and templates are written against. Its fields cover an
// integer, a float, a string, a reference to an entity, a reference to an asset and a scene event,
// so that a case can break one kind of value while the rest of the file stays well formed.
class Part : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Ref<Entity> prefab;
    Ref<Config> config;
    // Written in JSON as a list of calls, each with a "target" and a "method"; the event cases
    // leave out the target, name an operation that is not registered, or give an object in place
    // of the list.
    SceneEvent<int> onCount;
    void SetLabel(std::string text) { label = std::move(text); }
    void Add(int amount) { count += amount; }
    static void Describe(TypeBuilder<Part>& t) {
        t.Base<Component>();
        ENGINE_FIELD(t, count);
        ENGINE_FIELD(t, speed);
        ENGINE_FIELD(t, label);
        ENGINE_FIELD(t, prefab);
        ENGINE_FIELD(t, config);
        ENGINE_FIELD(t, onCount);
        // Operations are found by these strings. "Add" must stay registered, because the case
        // without a target uses it and should fail for the missing target alone; "Fly" must stay
        // unregistered.
        t.Operation("SetLabel", &Part::SetLabel);
        t.Operation("Add", &Part::Add);
    }
};

// Lists one scene and one tag. The cases rely on "Nobody" and "Nope" not being among the tags, so
// adding either here would remove the error they expect.
constexpr const char* kProject = R"({"scenes": ["Main"], "tags": ["Enemy"]})";

// `depth` entities, each the only child of the one before, inside a scene.
std::string NestedScene(int depth) {
    // The loops start at 1 because the innermost entity is the bare "{}", which leaves depth - 1
    // wrappers. Depth 1 gives {"entities": [{}]} and depth 2 gives {"entities": [{"children":
    // [{}]}]}. The second loop closes what the first one opened, so both need the same bounds.
    std::string text = R"({"entities": [)";
    for (int i = 1; i < depth; ++i)
        text += R"({"children": [)";
    text += "{}";
    for (int i = 1; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// The JSON path of the children of the entity at `depth` in NestedScene.
std::string NestedChildrenPath(int depth) {
    // Depth 1 gives $.entities[0].children and depth 2 gives $.entities[0].children[0].children.
    // The result names the list itself; a caller that means the first entity in it appends "[0]".
    std::string path = "$.entities[0]";
    for (int i = 1; i < depth; ++i)
        path += ".children[0]";
    return path + ".children";
}

// The names L0 to L32, one more than the 32 layers a project may have. The result has no brackets,
// so the caller puts it inside a JSON list.
std::string ThirtyThreeLayers() {
    std::string layers = "\"L0\"";
    for (int i = 1; i < 33; ++i)
        layers += ", \"L" + std::to_string(i) + "\"";
    return layers;
}

// A file to write into the content folder: its path relative to that folder, and its whole text,
// which need not be valid JSON or even valid UTF-8.
struct File {
    std::string path;
    std::string text;
};

class BrokenContentTest : public RuntimeFixture {
protected:
    // The names given here are the ones the "type" members in the JSON use. They have to be
    // registered before CheckFolder starts a runtime, since an unregistered name is itself
    // reported as an unknown type and would hide the error a case is after.
    void SetUp() override {
        TypeRegistry::Instance().Register<Config>("Tests.Config");
        TypeRegistry::Instance().Register<Part>("Tests.Part");
    }

    // The errors of a scene of `count` entities with repeated ids among other errors.
    void CheckIds(int count);

    // Checks a content folder made of `files` (a default project and an empty main scene unless given).
    std::vector<ContentError> CheckFolder(const std::vector<File>& files) {
        // A new folder for each call, so a broken file from an earlier case cannot add errors to
        // this one.
        dir_ = std::make_unique<TempDir>();
        dir_->Write("project.json", kProject);
        dir_->Write("scenes/Main.scene.json", R"({"entities": []})");
        // The given files come after the defaults, so that one with the same path takes the
        // default's place. All of them are written before the runtime starts on the folder.
        for (const File& f : files)
            dir_->Write(f.path, f.text);
        StartRuntime(dir_->path().string());
        return runtime().content().CheckAll();
    }

    // Kept in the fixture and not in CheckFolder, because the tests go on loading from the folder
    // after the check, and one starts a second runtime on it.
    std::unique_ptr<TempDir> dir_;
};

// File and path must match exactly, while the message need only contain the fragment, and all
// three must hold for the same error. Other errors in the list are ignored, so this cannot show
// that an error is the only one.
bool Contains(const std::vector<ContentError>& errors, const std::string& file, const std::string& path,
              const std::string& fragment) {
    for (const ContentError& e : errors)
        if (e.file == file && e.path == path && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

// Text for a failed expectation, one error to a line. Each is cut to 300 characters because the
// path of the deepest nesting case alone runs to more than 24,000; an empty list gives an empty
// string.
std::string Describe(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& e : errors)
        text += "\n  " + e.ToString().substr(0, 300);
    return text;
}

// Checks two things for each case: CheckAll reports the expected error at the expected place, and
// the matching load call then returns nothing usable.
TEST_F(BrokenContentTest, EveryKindOfBrokenFileIsALocatedError) {
    struct Case {
        File file;
        std::string path;     // expected JSON path of the error
        std::string fragment; // expected part of its message
    };
    // The loop below compares a case's path with these to choose the load call, and the names S, A
    // and T are repeated there without their suffixes. Change a path and its load call together.
    const std::string a = "Resources/A.asset.json", s = "scenes/S.scene.json",
                      t = "Templates/T.template.json";
    // A scene left open inside its first component, just after the type. A case adds one member
    // and closes everything with }]}]}, that is component, component list, entity, entity list and
    // scene, so the error lies under $.entities[0].components[0].
    const std::string part = R"({"entities": [{"components": [{"type": "Tests.Part", )";
    // In the first case column 35 is the closing brace, found where the value of "count" should
    // be. For the limit of 4096 levels, the scene object is level 1, its list level 2, and the
    // entity at depth d level 2d + 1. Depth 2047 is thus level 4095, its children list 4096, and
    // the first child 4097, which is the path expected. The limit of 1000 entities is separate and
    // is reported at the children list of the entity at depth 1000.
    const Case cases[] = {
        // Text that is not JSON, or JSON beyond what a document may hold.
        {{a, R"({"type": "Tests.Config", "count": })"},
         "$",
         "invalid JSON: parse error at line 1, column 35"},
        {{a, "\xff\xfe{}"}, "$", "invalid JSON"},
        {{a, ""}, "$", "invalid JSON"},
        {{a, R"({"type": "Tests.Config"} trailing)"}, "$", "invalid JSON"},
        {{a, R"({"type": "Tests.Config", "speed": 1e400})"}, "$.speed", "the number 1e400 is out of range"},
        {{s, part + R"("speed": -1e400}]}]})"},
         "$.entities[0].components[0].speed",
         "the number -1e400 is out of range"},
        {{a, R"({"type": "Tests.Config", "count": 1, "count": 2})"},
         "$.count",
         "the member 'count' appears twice in one object"},
        {{s, R"({"entities": [{"name": "a", "components": [], "name": "b"}]})"},
         "$.entities[0].name",
         "the member 'name' appears twice"},
        {{s, NestedScene(3000)}, NestedChildrenPath(2047) + "[0]", "values nest deeper than 4096 levels"},
        // Files of the wrong shape.
        {{a, "[1, 2]"}, "$", "an asset file holds one object with a \"type\""},
        {{a, R"({"count": 1})"}, "$", "an asset needs a \"type\""},
        {{a, R"({"type": "Tests.Nope"})"}, "$.type", "unknown type 'Tests.Nope'"},
        {{a, R"({"type": "Tests.Part"})"}, "$.type", "type 'Tests.Part' is not an asset type"},
        {{s, R"({"things": []})"}, "$", "a scene file holds an object with a list of \"entities\""},
        {{s, R"({"entities": [], "lights": 1})"}, "$.lights", "unknown member 'lights' of a scene"},
        {{s, R"({"entities": [3]})"}, "$.entities[0]", "an entity is an object, found an integer"},
        {{t, R"({"name": "T", "colour": 1})"}, "$.colour", "unknown member 'colour' of an entity"},
        // Entity members.
        {{s, R"({"entities": [{"name": 5}]})"}, "$.entities[0].name", "expected a string"},
        {{s, R"({"entities": [{"tag": "Nobody"}]})"}, "$.entities[0].tag", "unknown tag 'Nobody'"},
        {{s, R"({"entities": [{"layer": 32}]})"}, "$.entities[0].layer", "expected a layer number 0..31"},
        {{s, R"({"entities": [{"layer": "Sky"}]})"}, "$.entities[0].layer", "expected a layer number 0..31"},
        {{s, R"({"entities": [{"active": 1}]})"}, "$.entities[0].active", "expected true or false"},
        {{s, R"({"entities": [{"id": 7}]})"}, "$.entities[0].id", "an id is a string"},
        {{s, R"({"entities": [{"id": "x"}, {"id": "x"}]})"}, "$.entities[1].id", "duplicate id 'x'"},
        {{s, R"({"entities": [{"transform": 3}]})"}, "$.entities[0].transform", "expected an object"},
        {{s, R"({"entities": [{"transform": {"type": "Tests.Part"}}]})"},
         "$.entities[0].transform.type",
         "is not a transform type"},
        {{s, R"({"entities": [{"children": {}}]})"}, "$.entities[0].children", "expected a list of entities"},
        {{s, NestedScene(1001)}, NestedChildrenPath(1000), "entities nest deeper than 1000 levels"},
        // Components and their fields.
        {{s, R"({"entities": [{"components": {}}]})"},
         "$.entities[0].components",
         "expected a list of components"},
        {{s, R"({"entities": [{"components": [{"count": 1}]}]})"},
         "$.entities[0].components[0]",
         "a component is an object with a \"type\""},
        {{s, R"({"entities": [{"components": [{"type": "Tests.Config"}]}]})"},
         "$.entities[0].components[0].type",
         "type 'Tests.Config' is not a component type"},
        {{s, R"({"entities": [{"components": [{"type": "Engine.Transform"}]}]})"},
         "$.entities[0].components[0].type",
         "is not a component type"},
        {{s, part + R"("enabled": "yes"}]}]})"},
         "$.entities[0].components[0].enabled",
         "expected true or false"},
        {{s, part + R"("cuont": 1}]}]})"}, "$.entities[0].components[0].cuont", "unknown field 'cuont'"},
        {{s, part + R"("count": "five"}]}]})"}, "$.entities[0].components[0].count", "expected an integer"},
        {{s, part + R"("count": 2.5}]}]})"}, "$.entities[0].components[0].count", "expected an integer"},
        {{s, part + R"("label": 3}]}]})"}, "$.entities[0].components[0].label", "expected a string"},
        // References.
        {{s, part + R"("prefab": {"ref": "nobody"}}]}]})"},
         "$.entities[0].components[0].prefab",
         "dangling reference: no entity or component with id 'nobody'"},
        {{s, part + R"("config": {"asset": "Resources/None"}}]}]})"},
         "$.entities[0].components[0].config",
         "dangling reference: no asset at 'Resources/None'"},
        {{s, part + R"("prefab": {"template": "Templates/None"}}]}]})"},
         "$.entities[0].components[0].prefab",
         "dangling reference: no template at 'Templates/None'"},
        {{s, part + R"("prefab": {"link": "x"}}]}]})"},
         "$.entities[0].components[0].prefab",
         "unknown reference kind 'link'"},
        {{s, part + R"("prefab": "x"}]}]})"}, "$.entities[0].components[0].prefab", "expected a reference"},
        {{s, part + R"("prefab": {"ref": 1}}]}]})"},
         "$.entities[0].components[0].prefab",
         "the \"ref\" of a reference is a string"},
        {{s,
          R"({"entities": [{"id": "e", "components": [{"type": "Tests.Part", "config": {"ref": "e"}}]}]})"},
         "$.entities[0].components[0].config",
         "expected a reference to Tests.Config"},
        {{t, R"({"components": [{"type": "Tests.Part", "prefab": {"template": "Templates/T"}}]})"},
         "$.components[0].prefab",
         "templates contain each other in a circle: Templates/T -> Templates/T"},
        // Scene events.
        {{s,
          R"({"entities": [{"id": "e", "components": [{"type": "Tests.Part", "onCount": [{"target": {"ref": "e"}, "method": "Fly"}]}]}]})"},
         "$.entities[0].components[0].onCount[0].method",
         "unknown operation 'Fly'"},
        {{s, part + R"("onCount": [{"method": "Add"}]}]}]})"},
         "$.entities[0].components[0].onCount[0]",
         "a call needs a \"target\" and a \"method\""},
        {{s, part + R"("onCount": {}}]}]})"},
         "$.entities[0].components[0].onCount",
         "expected a list of calls"},
    };
    for (const Case& c : cases) {
        // The text is cut because the deepest scene is about 48,000 characters long.
        SCOPED_TRACE(c.file.path + ": " + c.file.text.substr(0, 120));
        const std::vector<ContentError> errors = CheckFolder({c.file});
        // The whole list of errors goes into the failure text, so that a changed path or wording
        // can be read off directly.
        EXPECT_TRUE(Contains(errors, c.file.path, c.path, c.fragment))
            << "expected " << c.path << ": " << c.fragment << "; got" << Describe(errors);
        // LoadScene takes the bare scene name, the other two a path without its suffix. S is not
        // in the project's scene list, but that alone does not make a load fail: the test at the
        // end of this file loads the unlisted scene Deep.
        if (c.file.path == s) {
            EXPECT_FALSE(runtime().LoadScene("S"));
        } else if (c.file.path == a) {
            EXPECT_EQ(runtime().content().LoadAsset("Resources/A"), nullptr);
        } else {
            EXPECT_EQ(runtime().content().LoadTemplate("Templates/T"), nullptr);
        }
    }
}

// Here the project file is the broken one. The runtime must still start on it, because the errors
// are collected from its content afterwards. The Main scene beside it is valid, so a case that
// lists "Main" has no missing scene to report.
TEST_F(BrokenContentTest, BrokenProjectFilesAreLocatedErrors) {
    struct Case {
        std::string text;
        std::string path;
        std::string fragment;
    };
    // The numbers fail at different stages: 1e400 does not fit a double and is refused as a
    // number, while 1e300 and 1e-9 are valid numbers outside the allowed range. The message prints
    // the latter as 1e-09. In the case with "Nowhere" the path is $.scenes[1], since entry 0 does
    // exist.
    const Case cases[] = {
        {R"({"scenes": ["Main"], "fixedTimestep": 1e400})", "$.fixedTimestep",
         "the number 1e400 is out of range"},
        {R"({"scenes": ["Main"], "fixedTimestep": 1e300})", "$.fixedTimestep",
         "expected a number of seconds from 0.0001 to 1"},
        {R"({"scenes": ["Main"], "fixedTimestep": 1e-9})", "$.fixedTimestep",
         "from 0.0001 to 1, found 1e-09"},
        {R"({"scenes": ["Main"], "fixedTimestep": 0})", "$.fixedTimestep", "from 0.0001 to 1"},
        {R"({"scenes": ["Main"], "fixedTimestep": "fast"})", "$.fixedTimestep", "from 0.0001 to 1"},
        {R"({"scenes": ["Main"], "scenes": ["Main"]})", "$.scenes", "the member 'scenes' appears twice"},
        {R"({"scenes": ["Main"], "settings": {"key": 1, "key": 2}})", "$.settings.key", "appears twice"},
        {R"({"scenes": ["Main", "Nowhere"]})", "$.scenes[1]", "no scene file named 'Nowhere.scene.json'"},
        {R"({"scenes": "Main"})", "$.scenes", "expected a list of strings"},
        {R"({"scenes": ["Main"], "tags": [1]})", "$.tags[0]", "expected a string"},
        {R"({"scenes": ["Main"], "layers": [)" + ThirtyThreeLayers() + "]}", "$.layers", "32 layers at most"},
        {R"({"scenes": ["Main"], "settings": {"key": []}})", "$.settings.key", "a setting is a string"},
        {R"({"scenes": ["Main"], "version": 2})", "$.version", "expected a string"},
        {R"({"scenes": ["Main"], "sky": 1})", "$.sky", "unknown member 'sky' of the project"},
        {R"([])", "$", "the project file holds one object"},
        {R"({"scenes": ["Main"],})", "$", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        dir.Write("project.json", c.text);
        dir.Write("scenes/Main.scene.json", R"({"entities": []})");
        StartRuntime(dir.path().string());
        const std::vector<ContentError> errors = runtime().content().CheckAll();
        EXPECT_TRUE(Contains(errors, "project.json", c.path, c.fragment))
            << "expected " << c.path << ": " << c.fragment << "; got" << Describe(errors);
    }
}

// The circle runs through component fields, not through nested entities: A's prefab is B, and a
// child of B has A as its prefab.
TEST_F(BrokenContentTest, TemplatesThatContainEachOtherNameTheCircle) {
    const std::vector<ContentError> errors = CheckFolder({
        {"Templates/A.template.json",
         R"({"components": [{"type": "Tests.Part", "prefab": {"template": "Templates/B"}}]})"},
        {"Templates/B.template.json",
         R"({"children": [{"components": [{"type": "Tests.Part", "prefab": {"template": "Templates/A"}}]}]})"},
    });
    // The chain starts at A because loading A leads to B, and B's reference then comes back to A
    // while A is still being loaded. The circle is therefore reported in B, at the reference that
    // closes it.
    EXPECT_TRUE(
        Contains(errors, "Templates/B.template.json", "$.children[0].components[0].prefab",
                 "templates contain each other in a circle: Templates/A -> Templates/B -> Templates/A"))
        << Describe(errors);
    // A did nothing wrong by itself, but it needs B, so it gets a second, plainer error at its own
    // reference.
    EXPECT_TRUE(Contains(errors, "Templates/A.template.json", "$.components[0].prefab",
                         "the template 'Templates/B' could not be loaded"))
        << Describe(errors);
    EXPECT_EQ(runtime().content().LoadTemplate("Templates/A"), nullptr);
    EXPECT_EQ(runtime().content().LoadTemplate("Templates/B"), nullptr);
}

// Unlike two templates, a template and an asset may form a circle. The one loaded first is still
// unfinished when the other refers back to it, so both orders are tried.
TEST_F(BrokenContentTest, ATemplateAndAnAssetMayReferToEachOtherFromEitherSide) {
    for (const char* first : {"Templates/T", "Resources/Spawn"}) {
        SCOPED_TRACE(first);
        // Called to build the folder; the errors it returns are not looked at, and the loads below
        // show that both files are usable.
        CheckFolder({
            {"Templates/T.template.json",
             R"({"components": [{"type": "Tests.Part", "config": {"asset": "Resources/Spawn"}}]})"},
            {"Resources/Spawn.asset.json",
             R"({"type": "Tests.Config", "prefab": {"template": "Templates/T"}})"},
        });
        StartRuntime(dir_->path().string()); // a fresh runtime, so that `first` is loaded first
        Content& content = runtime().content();
        if (std::string(first) == "Templates/T")
            ASSERT_NE(content.LoadTemplate(first), nullptr);
        else
            ASSERT_NE(content.LoadAsset(first), nullptr);
        Entity* root = content.LoadTemplate("Templates/T");
        // The cast gives null for a missing asset and for one of another type, so the assertion
        // below covers both.
        auto* config = dynamic_cast<Config*>(content.LoadAsset("Resources/Spawn"));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(config, nullptr);
        // Compared by address: each side must hold the very object that the loader returns, not a
        // second copy made while the circle was being resolved.
        EXPECT_EQ(config->prefab.get(), root);
        EXPECT_EQ(root->GetComponent<Part>()->config.get(), config);
    }
}

// A repeated id is reported at its own path, in reading order among the other errors, and before the
// errors of the field pass; also in a large scene, whose ids go into the table a few entities after
// they are read.
TEST_F(BrokenContentTest, RepeatedIdsAreReportedInReadingOrder) {
    // The special entities go up to index 21, so a count must be at least 22. With 30 they make up
    // much of the scene; with 5000 thousands of plain entities follow them.
    for (int count : {30, 5000}) {
        SCOPED_TRACE(count);
        CheckIds(count);
    }
}

// Builds a scene of plain entities e0, e1 and so on, and swaps a few for faulty ones. Entity 12
// repeats the id of entity 0. The component in entity 14 repeats the id of entity 1, which shows
// that entities and components share one set of ids. Entities 20 and 21 are both "d", and the
// error belongs to the second.
void BrokenContentTest::CheckIds(int count) {
    std::string scene = R"({"entities": [)";
    for (int i = 0; i < count; ++i) {
        std::string entity = R"({"id": "e)" + std::to_string(i) + R"("})";
        if (i == 2) entity = R"({"id": "e2", "components": [{"type": "Tests.Part", "nope": 1}]})";
        if (i == 12) entity = R"({"id": "e0"})";
        if (i == 13) entity = R"({"id": "e13", "bogus": 1})";
        if (i == 14)
            entity = R"({"id": "e14", "tag": "Nope", "components": [{"type": "Tests.Part", "id": "e1"}]})";
        if (i == 20 || i == 21) entity = R"({"id": "d"})";
        scene += (i ? "," : "") + entity;
    }
    const std::string file = "scenes/Ids.scene.json";
    std::vector<std::string> found;
    // The errors keep the order in which CheckAll gave them, since that order is what is being
    // tested.
    for (const ContentError& e : CheckFolder({{file, scene + "]}"}}))
        if (e.file == file) found.push_back(e.path + ": " + e.message);
    // The unknown field sits in entity 2 yet comes last, because fields are read in a later pass
    // than ids, tags and member names. The comparison is exact, so an extra error, a missing one
    // or a changed message fails too.
    const std::vector<std::string> expected = {
        "$.entities[12].id: duplicate id 'e0'",
        "$.entities[13].bogus: unknown member 'bogus' of an entity",
        "$.entities[14].tag: unknown tag 'Nope' (add it to the tags of project.json)",
        "$.entities[14].components[0].id: duplicate id 'e1'",
        "$.entities[21].id: duplicate id 'd'",
        "$.entities[2].components[0].nope: unknown field 'nope' of Tests.Part",
    };
    EXPECT_EQ(found, expected);
}

// The counterpart of the case with 1001 levels: 1000 is still allowed, and it must hold for
// building the scene, for running it and for taking it down, not just for reading the file.
TEST_F(BrokenContentTest, EntitiesNestedToTheLimitLoadRunAndUnload) {
    CheckFolder({{"scenes/Deep.scene.json", NestedScene(1000)}});
    ASSERT_TRUE(runtime().LoadScene("Deep"));
    Step(3);
    // Loading Main replaces Deep, which is how the nested entities get unloaded; the step after it
    // runs a frame on the new scene.
    ASSERT_TRUE(runtime().LoadScene("Main"));
    Step(1);
}

} // namespace BrokenContentTesting
