/*
 * Checks when coroutine routines and delayed calls run, and what stops them. A test starts
 * routines on a component, moves the clock with Step(frames, seconds per frame), and compares a
 * list of events, many of them stamped with the frame number, with the exact order expected. A
 * started routine runs at once up to its first wait; after that the runtime's scheduler resumes it
 * while frames are stepped. Routines and delayed calls belong to the component that started them,
 * so they end when it cancels them or its entity is deactivated, not when the component is
 * disabled.
 */
#include "engine/routines/Routine.h"

#include "RuntimeFixture.h"
#include "engine/core/internal/RoutineScheduler.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Records what its routines did in events and counts delayed calls in pings. Ping is registered as
// an operation under the name that the tests pass to Invoke.
class Waiter : public Component {
public:
    std::vector<std::string> events;
    int pings = 0;
    void Ping() { ++pings; }
    static void Describe(TypeBuilder<Waiter>& t) {
        t.Base<Component>();
        t.Operation("Ping", &Waiter::Ping);
    }

    Routine WaitThenMark(float seconds) {
        events.push_back("begin");
        co_await WaitSeconds(seconds);
        events.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        events.push_back("child begin");
        co_await NextFrame();
        events.push_back("child end");
    }
    Routine Parent() {
        events.push_back("parent begin");
        co_await Child();
        events.push_back("parent end");
    }
    // Ticks once when started and once in each frame after that. It has no end of its own, so it
    // shows whether a stop worked.
    Routine Forever() {
        while (true) {
            events.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine ParentOfWait(float seconds) {
        co_await WaitThenMark(seconds);
        events.push_back("parent end " + std::to_string(Time::frameCount()));
    }
    Routine ParentOfEndOfFrame() {
        co_await EndOfFrameTwice();
        events.push_back("parent end " + std::to_string(Time::frameCount()));
    }
    // The second wait begins at the end of a frame, which must not count as the end it is waiting
    // for.
    Routine EndOfFrameTwice() {
        co_await EndOfFrame();
        events.push_back("end " + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        events.push_back("end " + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        TypeRegistry::Instance().Register<Waiter>("Tests.Waiter");
        waiter = Entity::Create("W")->AddComponent<Waiter>();
    }
    Waiter* waiter = nullptr;
};

TEST_F(RoutineTest, WaitSecondsAtDifferentTimeScales) {
    struct Case {
        float timeScale;
        int expectedFrame; // first frame whose scaled time since the wait reaches 1 s at 0.25 s frames
    };
    // A frame adds 0.25 s times the scale: 1 s takes 4 frames at scale 1 and 8 at scale 0.5, while
    // at 0 the scaled clock stands still. The 12 frames stepped below go past both.
    for (const Case c : {Case{1.0f, 4}, Case{0.5f, 8}, Case{0.0f, -1}}) {
        waiter->events.clear();
        Time::SetTimeScale(c.timeScale);
        // The frame count keeps running from one case to the next, so expected frames are counted
        // from here.
        const int start = Time::frameCount();
        waiter->StartRoutine(waiter->WaitThenMark(1.0f));
        for (int i = 0; i < 12; ++i)
            Step(1, 0.25f);
        if (c.expectedFrame < 0) {
            EXPECT_EQ(waiter->events, std::vector<std::string>{"begin"})
                << "a time scale of 0 never ends the wait";
        } else {
            EXPECT_EQ(waiter->events,
                      (std::vector<std::string>{"begin", "after " + std::to_string(start + c.expectedFrame)}))
                << c.timeScale;
        }
        waiter->StopAllRoutines();
    }
}

TEST_F(RoutineTest, ZeroSecondsResumesNextFrameAndRealtimeIgnoresTheTimeScale) {
    waiter->StartRoutine(waiter->WaitThenMark(0));
    EXPECT_EQ(waiter->events.size(), 1u) << "runs synchronously up to its first wait";
    Step();
    EXPECT_EQ(waiter->events.size(), 2u);

    Time::SetTimeScale(0);
    bool done = false;
    struct Local {
        // The flag is a reference parameter because a coroutine keeps its parameters in its frame.
        // The captures of a lambda coroutine would live in the lambda object instead and could be
        // gone by the time it resumes.
        static Routine Realtime(bool& flag) {
            co_await WaitSecondsRealtime(0.5f);
            flag = true;
        }
    };
    waiter->StartRoutine(Local::Realtime(done));
    // Two frames make 0.4 s, short of the 0.5 s wait; the third makes 0.6 s.
    Step(2, 0.2f);
    EXPECT_FALSE(done);
    Step(1, 0.2f);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    waiter->StartRoutine(waiter->Parent());
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"parent begin", "child begin"}));
    Step();
    // The parent goes on in the same frame in which its child ends, with no extra frame in
    // between.
    EXPECT_EQ(waiter->events,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButDisablingDoesNot) {
    waiter->StartRoutine(waiter->Forever());
    waiter->SetEnabled(false);
    Step();
    // One tick from the start and one from the frame stepped while disabled.
    EXPECT_EQ(waiter->events.size(), 2u) << "a disabled component's routines go on";
    waiter->entity().SetActive(false);
    // Reactivated before any frame is stepped, so the routine must already be stopped by the
    // deactivation itself.
    waiter->entity().SetActive(true);
    waiter->SetEnabled(true);
    Step(3);
    EXPECT_EQ(waiter->events.size(), 2u) << "deactivation stopped it for good";
    EXPECT_EQ(runtime().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveEntityIsRefusedAndStopByHandle) {
    RoutineHandle handle = waiter->StartRoutine(waiter->Forever());
    EXPECT_TRUE(handle);
    waiter->StopRoutine(handle);
    Step();
    EXPECT_EQ(waiter->events.size(), 1u);
    waiter->entity().SetActive(false);
    // A refused start gives back a handle that tests false, and a message goes to the log.
    EXPECT_FALSE(waiter->StartRoutine(waiter->Forever()));
    EXPECT_TRUE(log().Contains("inactive"));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameThenTheNext) {
    waiter->StartRoutine(waiter->EndOfFrameTwice());
    Step();
    Step();
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"end 1", "end 2"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineWaitingForTheEndOfFrameIsResumedThere) {
    Step();
    waiter->StartRoutine(waiter->ParentOfEndOfFrame());
    Step(2);
    // Started in frame 1, so the two ends are those of frames 2 and 3. The parent resumes at the
    // end of frame 3 too, not in frame 4.
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"end 2", "end 3", "parent end 3"}));
}

// Stops by handle and by owner find their routines among many others, also after finished routines
// were dropped from the scheduler's lists.
TEST_F(RoutineTest, StopsReachOnlyTheirRoutinesAmongManyAfterOthersFinished) {
    Waiter* other = Entity::Create("B")->AddComponent<Waiter>();
    Waiter* third = Entity::Create("C")->AddComponent<Waiter>();
    for (int i = 0; i < 20; ++i)
        waiter->StartRoutine(waiter->WaitThenMark(0));
    const RoutineHandle forever = waiter->StartRoutine(waiter->Forever());
    other->StartRoutine(other->Forever());
    other->StartRoutine(other->Forever());
    third->StartRoutine(third->Forever());
    Step(); // the 20 short ones end
    for (int i = 0; i < 20; ++i)
        waiter->StartRoutine(waiter->WaitThenMark(5));
    // Four endless routines, one of waiter's, two of other's and one of third's, plus the 20 new
    // ones that wait 5 s.
    EXPECT_EQ(runtime().routines().RunningCount(), 24u);

    waiter->StopRoutine(forever);
    other->StopAllRoutines();
    // 24 less the one stopped by its handle and the two that belonged to other.
    EXPECT_EQ(runtime().routines().RunningCount(), 21u);
    const size_t ticks = third->events.size();
    Step();
    EXPECT_EQ(third->events.size(), ticks + 1) << "the third owner's routine goes on";
    waiter->StopAllRoutines();
    other->StopAllRoutines(); // nothing left to stop
    EXPECT_EQ(runtime().routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, AnAwaitedRoutineTimesItsWaitFromTheFrameItBeganIn) {
    Step(10, 0.1f); // the clock is at 1 s
    waiter->StartRoutine(waiter->ParentOfWait(0.25f));
    Step(2, 0.1f);
    // The wait is timed from 1 s, not from zero: after two frames 0.2 s have passed, after the
    // third 0.3 s, which is past 0.25 s, in frame 13.
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"begin"}));
    Step(1, 0.1f);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"begin", "after 13", "parent end 13"}));
}

// What the walk tests below share: the order in which routines ran, and the handles they reach.
struct Walk {
    explicit Walk(Waiter* o) : owner(o) {}
    Waiter* owner;
    std::vector<std::string> events;
    // Filled in by the test from what StartRoutine returns, so they are not yet set while a
    // routine runs its first stretch.
    RoutineHandle meddler, victim;
    void Mark(const std::string& what) { events.push_back(what + " " + std::to_string(Time::frameCount())); }
};

// A local of this type in a coroutine marks the moment the coroutine's frame is destroyed. It
// writes to walk at that point, so the routine has to be freed while walk still exists.
struct FrameFreed {
    Walk& walk;
    ~FrameFreed() { walk.Mark("meddler freed"); }
};

// The name is taken by value, since the routine outlives the temporary string it is started with;
// a reference would dangle after the first wait.
Routine Ticker(Walk& walk, std::string name) {
    while (true) {
        walk.Mark(name);
        co_await NextFrame();
    }
}

// Waits a frame, then starts enough routines to move the scheduler's list and stops the routine after
// it, all within one resumption; in the next frame it stops itself.
Routine Meddler(Walk& walk) {
    FrameFreed freed{walk};
    // Needed before the handles are used: this first stretch runs inside StartRoutine, before the
    // test has stored either of them.
    co_await NextFrame();
    walk.Mark("meddler");
    for (int i = 0; i < 40; ++i)
        walk.owner->StartRoutine(Ticker(walk, "late" + std::to_string(i)));
    // The victim was started after this routine, so its turn in this frame is still to come and
    // must be skipped.
    walk.owner->StopRoutine(walk.victim);
    co_await NextFrame();
    walk.Mark("meddler");
    // A routine that stops itself is still running, so its frame cannot be destroyed here. It goes
    // on to the next co_await and is freed there, without being resumed again.
    walk.owner->StopRoutine(walk.meddler);
    co_await NextFrame();
    walk.Mark("meddler resumed after its stop");
}

TEST_F(RoutineTest, ChangesMadeByARoutineDuringTheWalkKeepTheOrderAndWaitForTheNextFrame) {
    Walk walk(waiter);
    waiter->StartRoutine(Ticker(walk, "first"));
    walk.meddler = waiter->StartRoutine(Meddler(walk));
    walk.victim = waiter->StartRoutine(Ticker(walk, "victim"));
    // Drops the marks made in frame 0, when the routines ran their first stretch on being started.
    walk.events.clear();
    Step();
    std::vector<std::string> expected = {"first 1", "meddler 1"};
    for (int i = 0; i < 40; ++i)
        expected.push_back("late" + std::to_string(i) + " 1");
    // The "late" marks of frame 1 come from the starts themselves, which run each ticker up to its
    // first wait. Resuming them again in that frame would give a second mark for each.
    EXPECT_EQ(walk.events, expected) << "the stopped routine after it did not run; the new ones ran once";
    walk.events.clear();
    Step();
    expected = {"first 2", "meddler 2", "meddler freed 2"}; // freed once its resumption is over
    for (int i = 0; i < 40; ++i)
        expected.push_back("late" + std::to_string(i) + " 2");
    EXPECT_EQ(walk.events, expected) << "started routines run next frame, in start order";
    // The first ticker and the 40 late ones; the meddler and the victim are gone.
    EXPECT_EQ(runtime().routines().RunningCount(), 41u);
}

// A routine going back and forth between frame and end-of-frame waits is resumed at each frame's end.
TEST_F(RoutineTest, FrameAndEndOfFrameWaitsInTurn) {
    Walk walk(waiter);
    struct Local {
        static Routine Alternate(Walk& w) {
            for (int i = 0; i < 3; ++i) {
                co_await NextFrame();
                w.Mark("frame");
                co_await EndOfFrame();
                w.Mark("end");
            }
        }
    };
    waiter->StartRoutine(Local::Alternate(walk));
    // One frame more than the three rounds need, which shows that nothing follows "end 3".
    Step(4);
    EXPECT_EQ(walk.events,
              (std::vector<std::string>{"frame 1", "end 1", "frame 2", "end 2", "frame 3", "end 3"}));
    EXPECT_EQ(runtime().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileTestTheirConditionOncePerLaterFrame) {
    Walk walk(waiter);
    int tests = 0;
    bool open = true; // already holds when the wait begins
    struct Local {
        static Routine Until(Walk& w, int& tests, bool& open) {
            // The comma operator counts the test and then yields open. The captures refer to
            // variables of the test body, which must outlive the wait.
            co_await WaitUntil([&] { return ++tests, open; });
            w.Mark("until");
        }
        static Routine While(Walk& w, bool& open) {
            co_await WaitWhile([&] { return open; });
            w.Mark("while");
        }
    };
    waiter->StartRoutine(Local::Until(walk, tests, open));
    waiter->StartRoutine(Local::While(walk, open));
    EXPECT_EQ(tests, 0) << "not tested in the frame the wait began";
    Step(3);
    // The condition held at its first test in frame 1, so that wait ended and the two later frames
    // did not test it again.
    EXPECT_EQ(tests, 1);
    open = false;
    Step(2);
    // open was true in frames 1 to 3 and turned false before frame 4, the first frame in which
    // WaitWhile can find it so.
    EXPECT_EQ(walk.events, (std::vector<std::string>{"until 1", "while 4"}));
}

// Cancelling, and asking about, one owner's delayed calls finds them among many others, also after
// fired calls were dropped from the scheduler's list.
TEST_F(RoutineTest, DelayedCallsOfOneOwnerAmongManyAfterOthersFired) {
    Waiter* other = Entity::Create("B")->AddComponent<Waiter>();
    Waiter* third = Entity::Create("C")->AddComponent<Waiter>();
    for (int i = 0; i < 20; ++i)
        waiter->Invoke("Ping", 0);
    other->InvokeRepeating("Ping", 0.1f, 0.1f);
    Step(); // the 20 one-off calls fire
    EXPECT_EQ(waiter->pings, 20);
    EXPECT_FALSE(waiter->IsInvoking());
    third->InvokeRepeating("Ping", 0.1f, 0.1f);
    waiter->Invoke("Ping", 5);
    EXPECT_TRUE(other->IsInvoking("Ping"));
    EXPECT_TRUE(third->IsInvoking());

    other->entity().SetActive(false);
    // No call of that name is pending, so third's repeating Ping must be left as it is.
    third->CancelInvoke("Missing");
    EXPECT_FALSE(other->IsInvoking());
    EXPECT_TRUE(third->IsInvoking("Ping"));
    EXPECT_TRUE(waiter->IsInvoking("Ping"));
    const int otherPings = other->pings, thirdPings = third->pings;
    Step(10);
    EXPECT_EQ(other->pings, otherPings);
    EXPECT_GT(third->pings, thirdPings) << "the third owner's call goes on";
    third->CancelInvoke("Ping");
    EXPECT_FALSE(third->IsInvoking());
    EXPECT_TRUE(waiter->IsInvoking("Ping"));
}

TEST_F(RoutineTest, DelayedCallsByName) {
    waiter->Invoke("Ping", 0.5f);
    waiter->InvokeRepeating("Ping", 1.0f, 0.25f);
    EXPECT_TRUE(waiter->IsInvoking("Ping"));
    Step(2, 0.25f);
    EXPECT_EQ(waiter->pings, 1);
    waiter->SetEnabled(false); // delayed calls fire while disabled
    Step(4, 0.25f);            // t = 1.0, 1.25, 1.5: repeating fires at 1.0, 1.25, 1.5
    // The four frames reach t = 0.75, 1.0, 1.25 and 1.5, and the repeating call fires in the last
    // three: 1 + 3 = 4.
    EXPECT_EQ(waiter->pings, 4);
    waiter->CancelInvoke("Ping");
    Step(4, 0.25f);
    EXPECT_EQ(waiter->pings, 4);
    EXPECT_FALSE(waiter->IsInvoking());

    waiter->Invoke("Missing", 0);
    waiter->Invoke("Missing", 0);
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u) << "an unknown name is logged once";

    waiter->InvokeRepeating("Ping", 0, 0); // never spins
    Step(3, 0.25f);
    // With an interval of 0 the call fires once over the three frames, taking the count from 4 to
    // 5.
    EXPECT_EQ(waiter->pings, 5);

    waiter->InvokeRepeating("Ping", 0.1f, 0.1f);
    waiter->entity().SetActive(false); // deactivation cancels
    waiter->entity().SetActive(true);
    Step(3);
    // Reactivating does not bring the cancelled call back.
    EXPECT_EQ(waiter->pings, 5);
}

// One routine waiting in turn for each kind of wait, an awaited routine's among them: each resumes on
// the frame its own wait ends, never on one an earlier wait of the same routine would have ended.
Routine AwaitedWait(Walk& walk) {
    co_await WaitSeconds(0.1f);
    walk.Mark("awaited");
}

// go is a reference so that the condition sees the test's later change to it; a copy would stay
// false and the routine would wait for good.
Routine WaitsOfEveryKind(Walk& walk, const bool& go) {
    co_await WaitSeconds(0.25f);
    walk.Mark("seconds");
    co_await NextFrame();
    walk.Mark("next frame");
    co_await WaitSecondsRealtime(0.35f);
    walk.Mark("realtime");
    co_await AwaitedWait(walk);
    co_await WaitUntil([&go] { return go; });
    walk.Mark("until");
    co_await WaitSeconds(2.0f);
    walk.Mark("long");
}

TEST_F(RoutineTest, EachWaitOfARoutineEndsOnItsOwnFrame) {
    Walk walk(waiter);
    bool go = false;
    const int start = Time::frameCount();
    waiter->StartRoutine(WaitsOfEveryKind(walk, go));
    Step(11, 0.1f);
    // Set after frame 11, so the condition is first found true in frame 12.
    go = true;
    Time::SetTimeScale(0.5f); // the last wait, begun at this scale, takes 4 s of frames
    Step(43, 0.1f);
    const auto at = [&](const char* what, int frame) {
        return std::string(what) + " " + std::to_string(start + frame);
    };
    // At 0.1 s a frame, 0.25 s ends in frame 3 and the next frame is 4. The realtime wait of 0.35
    // s takes four frames, to 8, and the awaited 0.1 s one more, to 9. From frame 12 the last 2 s
    // grow by 0.05 s a frame at half scale, which takes 40 frames, to 52.
    EXPECT_EQ(walk.events, (std::vector<std::string>{at("seconds", 3), at("next frame", 4), at("realtime", 8),
                                                     at("awaited", 9), at("until", 12), at("long", 52)}));
}

} // namespace
