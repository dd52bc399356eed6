/*
 * Checks the text helpers that reduce entity names to a kind, drop markup tags and lower the case.
 */
#include "app/bot/BotView.h"

#include <gtest/gtest.h>
#include <string>

using namespace App;

namespace {

TEST(BotView, ReadsNamesAndTextsAsAPersonSeesThem) {
    const struct {
        const char* name;
        const char* kind;
    } kinds[] = {
        {"Wolf", "Wolf"},
        {"Wolf(Clone)", "Wolf"},
        {"Wolf-1234", "Wolf"},
        {"Wolf(Clone)-17", "Wolf"},
        {"Rabbit2", "Rabbit"},
        {"1234", "1234"},
        {"", ""},
        {"Big-Wolf", "Big-Wolf"},
    };
    for (const auto& c : kinds)
        EXPECT_EQ(KindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(StripTags("<b><color=#00FF00>Partner</color></b> 1/2"), "Partner 1/2");
    // A "<" that is never closed swallows the rest of the text, but the blank before it stays.
    EXPECT_EQ(StripTags("a < b"), "a ");
    EXPECT_EQ(Lower("Collect Apples"), "collect apples");
}

} // namespace
