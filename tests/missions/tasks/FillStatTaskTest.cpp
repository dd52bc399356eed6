/*
 * Follows a stat with FillStatTask and checks that rises count in whole units while falls count
 * for nothing. The task remembers the whole part of the last value it saw in _currentValue and
 * measures the next rise from there. It takes this baseline at StartTask() and stops following the
 * stat once it is completed or stopped.
 */
#include "missions/tasks/FillStatTask.h"

#include "TaskWorld.h"

#include <gtest/gtest.h>

namespace {

using QuestEngine::FillStatTask;
using Lines = std::vector<std::string>;

class FillStatTaskTest : public TaskTesting::TaskWorld {
protected:
    // Sets the stat before the task exists, so the later StartTask() takes `from` as its baseline.
    FillStatTask* MakeFill(int count, float from) {
        hunger = MakeStat("Hunger");
        hunger->SetCurrent_value(from);
        FillStatTask* task = MakeCountTask<FillStatTask>(count);
        task->_stat = hunger;
        return task;
    }
    // Null until MakeFill() runs; each test then changes the stat through it.
    QuestEngine::StatType* hunger = nullptr;
};

TEST_F(FillStatTaskTest, CountsWholeUnitsOfEveryRiseAndNoFalls) {
    FillStatTask* task = MakeFill(30, 20.0f);
    task->StartTask();
    EXPECT_EQ(task->_currentValue, 20);
    EXPECT_EQ(task->ShortDescription(), "Fill  Hunger 0/30");

    // 27.9 is cut to 27, and 27 - 20 = 7 units are counted. The next rise to 30.2 adds 30 - 27 =
    // 3.
    hunger->SetCurrent_value(27.9f);
    EXPECT_EQ(task->CurrentCount(), 7);
    EXPECT_EQ(task->_currentValue, 27);
    hunger->SetCurrent_value(30.2f);
    EXPECT_EQ(task->CurrentCount(), 10);
    EXPECT_EQ(task->_currentValue, 30);
    hunger->SetCurrent_value(30.9f); // less than a whole unit above 30
    // The fall adds nothing but lowers the baseline to 12, so the rise to 13.5 counts one unit
    // although the stat stays below its earlier 30.
    hunger->SetCurrent_value(12.0f); // a fall
    EXPECT_EQ(task->CurrentCount(), 10);
    EXPECT_EQ(task->_currentValue, 12);
    hunger->SetCurrent_value(13.5f);
    EXPECT_EQ(task->CurrentCount(), 11);
    EXPECT_EQ(task->ShortDescription(), "Fill  Hunger 11/30");
    EXPECT_EQ(lines, (Lines{"started", "progress 7", "progress 10", "progress 11"}));
}

TEST_F(FillStatTaskTest, OneRisePastTheGoalCompletesOnceAndTheStatIsLeftAlone) {
    FillStatTask* task = MakeFill(5, 20.0f);
    task->StartTask();
    hunger->SetCurrent_value(40.0f);
    // The whole rise of 20 is reported although the goal is 5; only progress() is held at 1.
    EXPECT_EQ(lines, (Lines{"started", "progress 20", "complete"}));
    EXPECT_FLOAT_EQ(task->progress(), 1.0f);
    hunger->SetCurrent_value(60.0f);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(task->_currentValue, 40); // no longer following the stat
    EXPECT_FALSE(task->IsInvoking());
}

TEST_F(FillStatTaskTest, AStoppedTaskStopsFollowingTheStat) {
    FillStatTask* task = MakeFill(50, 10.0f);
    task->StartTask();
    task->StopTask();
    hunger->SetCurrent_value(30.0f);
    EXPECT_EQ(task->CurrentCount(), 0);
    // Restarting drops the old baseline of 10, so the rise made while stopped is not counted and
    // 32 adds only 2.
    task->StartTask(); // a new run starts from the stat's value now
    EXPECT_EQ(task->_currentValue, 30);
    hunger->SetCurrent_value(32.0f);
    EXPECT_EQ(task->CurrentCount(), 2);
}

} // namespace
