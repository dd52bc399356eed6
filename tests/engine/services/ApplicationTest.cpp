/*
 * Checks which addresses may be opened, how a system language is derived from text or a locale,
 * and how the application service answers from a project. The plain tests call free functions or
 * the type registry directly. The fixture tests fill the project's settings first, then build a
 * DefaultApplication from it and read its answers and the log. One of them goes through the
 * service registry instead, where a fake takes the place of the default.
 */
#include "RuntimeFixture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/ProjectSettings.h"
#include "engine/services/FakeApplication.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/services/internal/DefaultApplication.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

TEST(Application, OpensOnlyWebAndStoreAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=com.animalworld.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.animalworld.game", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"", false},
    };
    for (const auto& [address, openable] : cases)
        EXPECT_EQ(IsOpenableAddress(address), openable) << address;
}

TEST(SystemLanguage, ComesFromNamesNumbersAndLocales) {
    EXPECT_EQ(ParseSystemLanguage("Russian"), SystemLanguage::Russian);
    // Digits are taken as the enum's number, while names must match in exact case. With 43 values
    // and Russian at 30, "43" is one past the last index and gives no language.
    EXPECT_EQ(ParseSystemLanguage("30"), SystemLanguage::Russian);
    EXPECT_EQ(ParseSystemLanguage("russian"), std::nullopt);
    EXPECT_EQ(ParseSystemLanguage("43"), std::nullopt);
    EXPECT_EQ(ParseSystemLanguage(""), std::nullopt);
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");

    // An encoding or modifier after the locale does not count: "de@euro" is German. The territory
    // does for Chinese, where TW, CN and none give three different languages. Unmatched or empty
    // text gives Unknown here, not an empty optional.
    const std::pair<const char*, SystemLanguage> locales[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US", SystemLanguage::English},
        {"pt_BR.utf8", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"de@euro", SystemLanguage::German},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : locales)
        EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
}

class DefaultApplicationFixture : public RuntimeFixture {
public:
    ProjectSettings project;
    // GoogleTest builds a new fixture for each test, so settings assigned in one never reach the
    // next.
    DefaultApplicationFixture() {
        project.productName = "Animal World";
        project.applicationIdentifier = "com.example.animals";
    }
};

TEST_F(DefaultApplicationFixture, AnswersFromTheProjectAndItsSettings) {
    project.settings = {{"systemLanguage", "Russian"}, {"internetReachability", "NotReachable"}};
    DefaultApplication application(project);
    EXPECT_EQ(application.identifier(), "com.example.animals");
    EXPECT_EQ(application.productName(), "Animal World");
    EXPECT_EQ(application.systemLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(application.internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DefaultApplicationFixture, ReadsTheLanguageFromTheEnvironmentWithoutASetting) {
    const char* saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards the pointer is only
    // tested for null, which tells an unset variable from an empty one.
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "uk_UA.UTF-8", 1);
    // A setting that names no language is logged and passed over, so the locale decides.
    project.settings = {{"systemLanguage", "Klingon"}};
    DefaultApplication application(project);
    // The environment is restored before the language is checked, so the answer must have been
    // settled during construction.
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(application.systemLanguage(), SystemLanguage::Ukrainian);
    EXPECT_TRUE(log().Contains("\"systemLanguage\" names no language"));
}

TEST_F(DefaultApplicationFixture, RecordsOpenedAddressesAndRefusesOthers) {
    // With this setting an accepted address still returns true and is recorded, but the system is
    // not asked to open it.
    project.settings = {{"openAddresses", "false"}};
    DefaultApplication application(project);
    EXPECT_TRUE(application.OpenURL("market://details?id=com.example.animals"));
    EXPECT_FALSE(application.OpenURL("file:///home/player/.ssh/id_rsa"));
    EXPECT_EQ(application.openedAddresses(),
              std::vector<std::string>{"market://details?id=com.example.animals"});
    EXPECT_TRUE(log().Contains("not handed to the system"));
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log().Contains("Refused to open \"file:///home/player/.ssh/id_rsa\""));
}

TEST_F(DefaultApplicationFixture, RegistryMakesTheDefaultOnceAndTakesAFake) {
    Application& first = Services::Application();
    EXPECT_EQ(&first, &Services::Application());
    EXPECT_EQ(first.identifier(), runtime().project().applicationIdentifier);

    auto fake = std::make_unique<FakeApplication>();
    // Taken before the move, which leaves the pointer null; the object lives on in the registry.
    FakeApplication& application = *fake;
    application.language = SystemLanguage::Russian;
    runtime().System<ServiceRegistry>().SetApplication(std::move(fake));
    EXPECT_EQ(Services::Application().systemLanguage(), SystemLanguage::Russian);
    // The fake refuses unsuitable schemes too, and leaves them out of its list.
    EXPECT_FALSE(Services::Application().OpenURL("ftp://example.com"));
    EXPECT_TRUE(Services::Application().OpenURL("https://example.com"));
    EXPECT_EQ(application.opened(), std::vector<std::string>{"https://example.com"});
}

TEST(ServiceTypes, LanguagesAndReachabilityAreRegisteredByName) {
    RegisterTypesOnce();
    const EnumInfo* languages = TypeRegistry::Instance().FindEnum(typeid(SystemLanguage));
    const EnumInfo* reachability = TypeRegistry::Instance().FindEnum(typeid(NetworkReachability));
    // Stops the test here, before a null result is dereferenced below.
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(reachability, nullptr);
    EXPECT_EQ(languages->values.size(), 43u);
    EXPECT_EQ(languages->values[30], (std::pair<std::string, long long>{"Russian", 30}));
    EXPECT_EQ(reachability->values[2],
              (std::pair<std::string, long long>{"ReachableViaLocalAreaNetwork", 2}));
}

} // namespace
