/*
 * Checks which messages a capture sink receives, and how rich-text tags are stripped or turned
 * into terminal escape sequences.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Log, CaptureSinkSeesEveryLevelInOrder) {
    // Must exist before the first log call: nothing below passes it on, so constructing it is what
    // attaches it.
    CaptureLogSink capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string>{"three"});
}

TEST(Log, RichTextTagsBecomeTerminalColoursOrAreStripped) {
    const std::string text = "<b>Coins</b> = <color=#00FF00>5</color> <color=red>!</color> <unknown>";
    EXPECT_EQ(StripRichText(text), "Coins = 5 ! <unknown>");
    EXPECT_EQ(RichTextToAnsi("<color=#00FF00>5</color>"), "\x1b[38;2;0;255;0m5\x1b[0m");
    // Closing the colour resets every attribute, so bold has to be switched on again before "c".
    EXPECT_EQ(RichTextToAnsi("<b>a<color=red>b</color>c</b>"),
              "\x1b[1ma\x1b[38;2;255;0;0mb\x1b[0m\x1b[1mc\x1b[0m");
    EXPECT_EQ(RichTextToAnsi("<color=nonsense>x</color>"), "<color=nonsense>x\x1b[0m")
        << "an unknown colour is kept as text";
}
