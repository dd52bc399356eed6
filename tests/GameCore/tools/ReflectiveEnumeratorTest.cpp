/*
 * Lists the registered types derived from a base class and creates one object of each, checking
 * that abstract bases are left out. Types must be registered first, because the enumeration works
 * from the registry.
 */
#include "GameCore/tools/ReflectiveEnumerator.h"

#include "GameCore/selectors/ASelectorAsset.h"
#include "RuntimeFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace GameCore;

namespace {

TEST(ReflectiveEnumerator, CreatesEveryConcreteRegisteredDerivedType) {
    Engine::Testing::RegisterTypesOnce();
    const std::vector<std::string> names = Utils::ReflectiveEnumerator::GetNames<ASelectorAsset>();
    EXPECT_NE(std::find(names.begin(), names.end(), "StringStringSelector"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Vector2ActionSelector"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "ASelectorAsset"), names.end());

    const auto made = Utils::ReflectiveEnumerator::GetEnumerableOfType<ASelectorAsset>();
    // Must be an ASSERT: the loop indexes names by made's positions, and both lists are expected
    // in the same order.
    ASSERT_EQ(made.size(), names.size());
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->shortTypeName(), names[i]);
}

} // namespace
