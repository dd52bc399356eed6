/*
 * Runs a lazily loaded asset singleton against real runtimes whose content root is a temporary
 * directory. StartWith registers the type, writes a project file and the asset JSON, and only then
 * constructs the runtime; instance() afterwards finds the asset by its resource path. The fixture
 * at the end registers the same type but writes no asset, which covers the missing case. The load
 * counter is static and so carries over between tests.
 */
#include "GameCore/selectors/SingletonData.h"

#include "RuntimeFixture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace GameCore;

namespace {

class TestSettings final : public SingletonData<TestSettings> {
public:
    void ResetDefault() override { volume = 1; }
    void InitOnLoaded() override { ++initCalls; }
    void Awake() override { ++loads; }

    int volume = 1;
    int initCalls = 0;
    // Static because a load has to be counted across instances; a test that checks it must zero it
    // first, while initCalls starts at 0 with each new object.
    static inline int loads = 0;

    static void Describe(TypeBuilder<TestSettings>& t) {
        t.Base<Asset>();
        t.Field("volume", &TestSettings::volume);
    }
};

std::unique_ptr<Runtime> StartWith(const Testing::TempDir& dir, int volume) {
    Testing::RegisterTypesOnce();
    TypeRegistry::Instance().Register<TestSettings>("Tests.TestSettings");
    dir.Write("project.json", "{}");
    // The path is Resources/ plus resourcePath() plus ".asset.json"; a change to one side needs
    // the same change to the other.
    dir.Write("Resources/Data/TestSettings.asset.json",
              R"({"type": "Tests.TestSettings", "volume": )" + std::to_string(volume) + "}");
    Runtime::Options options;
    options.contentRoot = dir.path().string();
    return std::make_unique<Runtime>(std::move(options));
}

TEST(SingletonData, LoadsOnceAndInitsOnEveryAccess) {
    Testing::TempDir dir;
    auto runtime = StartWith(dir, 7);
    EXPECT_EQ(TestSettings::typeName(), "TestSettings");
    EXPECT_EQ(TestSettings::resourcePath(), "Data/TestSettings");
    TestSettings::loads = 0;

    TestSettings* first = TestSettings::instance();
    TestSettings* second = TestSettings::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->volume, 7);
    EXPECT_EQ(TestSettings::loads, 1);
    // Awake ran once for the load, but InitOnLoaded ran for each of the two instance() calls, so
    // an override must tolerate being repeated.
    EXPECT_EQ(first->initCalls, 2);
}

TEST(SingletonData, LoadsAgainOnceTheInstanceIsGoneWithItsRuntime) {
    Testing::TempDir dirA;
    auto runtimeA = StartWith(dirA, 3);
    ASSERT_NE(TestSettings::instance(), nullptr);
    EXPECT_EQ(TestSettings::instance()->volume, 3);
    // The first instance goes with its runtime, so the next access has to read dirB and give 9,
    // not a remembered 3.
    runtimeA.reset();

    Testing::TempDir dirB;
    auto runtimeB = StartWith(dirB, 9);
    ASSERT_NE(TestSettings::instance(), nullptr);
    EXPECT_EQ(TestSettings::instance()->volume, 9);
}

class SingletonDataAbsent : public Testing::RuntimeFixture {
protected:
    void SetUp() override {
        Testing::RegisterTypesOnce();
        TypeRegistry::Instance().Register<TestSettings>("Tests.TestSettings");
        RuntimeFixture::SetUp();
    }
};

TEST_F(SingletonDataAbsent, ReturnsNoneAndLogsOncePerRun) {
    // TryInstance comes first because it must leave the log empty; the two instance() calls after
    // it share a single error.
    EXPECT_EQ(TestSettings::TryInstance(), nullptr);
    EXPECT_TRUE(log().entries().empty());
    EXPECT_EQ(TestSettings::instance(), nullptr);
    EXPECT_EQ(TestSettings::instance(), nullptr);
    const auto errors = log().Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Resources/Data/TestSettings"), std::string::npos);
}

} // namespace
