/*
 * Checks that a memory store built with a reason fails its saves once something has been written,
 * and logs that reason.
 */
#include "engine/prefs/MemoryPrefs.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryPrefs, UnsavedStoreFailsEverySaveAndSaysWhy) {
    Engine::CaptureLogSink log;
    const auto prefs = Engine::MemoryPrefs::Unsaved("the disk is gone");
    EXPECT_TRUE(prefs->Save()) << "nothing written, nothing lost";
    EXPECT_TRUE(log.entries().empty());

    prefs->SetInt("Coins", 10);
    EXPECT_FALSE(prefs->Save());
    EXPECT_FALSE(prefs->Save()) << "the write stays pending";
    EXPECT_EQ(prefs->GetInt("Coins"), 10);
    // Each failed save logs its own error, so two attempts give two; the save before the write
    // gave none.
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("the disk is gone"));
}

} // namespace
