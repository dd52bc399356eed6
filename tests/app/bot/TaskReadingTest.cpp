/*
 * Checks with one table how a mission line is split into a kind of task and the thing to look for.
 */
#include "app/bot/TaskReading.h"

#include <gtest/gtest.h>

using namespace App;

namespace {

TEST(TaskReading, EveryTaskLineTellsWhatToDoAndWhatToLookFor) {
    // The word is expected in lower case and singular, without the count: "Kill wolfs 0/1" gives
    // "wolf". It is empty where the line names no thing, as with "Collect" alone; an empty line
    // reads as Other.
    const struct {
        const char* line;
        Ask ask;
        const char* word;
    } cases[] = {
        {"Collect apples 0/3", Ask::Collect, "apple"},
        {"Collect scared hares 1/2", Ask::Collect, "hare"}, // the word before the count
        {"Scare hares 0/2", Ask::Collect, "hare"},
        {"Kill wolfs 0/1", Ask::Kill, "wolf"},
        {"Fill  Hunger 0/20", Ask::Fill, "hunger"}, // two blanks after the verb
        {"Update Hunger Level", Ask::Upgrade, "hunger"},
        {"Upgrade Energy", Ask::Upgrade, "energy"},
        {"Trade apples", Ask::Trade, "apple"},
        {"Tame a partner", Ask::Tame, ""},
        {"Raise a child", Ask::Child, ""},
        {"<b>Go to the farm</b>", Ask::Other, ""},
        {"", Ask::Other, ""},
        {"Collect", Ask::Collect, ""},
    };
    for (const auto& c : cases) {
        const TaskReading reading = ReadTask(c.line);
        EXPECT_EQ(reading.ask, c.ask) << c.line;
        EXPECT_EQ(reading.word, c.word) << c.line;
    }
    EXPECT_STREQ(AskName(Ask::Other), "go");
}

} // namespace
