/*
 * Plays a small state machine inside a running engine and checks its transitions, events and
 * callbacks. The fixture writes a project with a controller and a scene to a temporary folder,
 * loads it and hands the scene's Animator to the test, which sets parameters and advances frames
 * with Step. State behaviours and receiver components append to one shared journal, so the order
 * of callbacks is compared as a list. Test types must be registered before content that names them
 * is loaded.
 */
#include "engine/media/Animator.h"

#include "engine/core/Entity.h"
#include "engine/media/StateMachineBehaviour.h"
#include "engine/media/internal/AnimatorSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Content.h"
#include "engine/runtime/Runtime.h"

#include <RuntimeFixture.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Global because the engine creates the behaviours and components from JSON, leaving the tests no
// object to pass a list to. It outlives each test, so SetUp clears it.
std::vector<std::string> journal; // what the behaviours and receivers below saw, in order

/// Writes "enter <label>" and "exit <label>" to the journal.
struct RecordingBehaviour : StateMachineBehaviour {
    // Read from the behaviour's JSON, so that one type can tell the states apart.
    std::string label;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        // A state entered part way through, as by Play with a start time, is marked "late".
        journal.push_back("enter " + label + (info.normalizedTime == 0 ? "" : " late"));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        journal.push_back("exit " + label);
    }
    static void Describe(TypeBuilder<RecordingBehaviour>& t) {
        t.Base<StateMachineBehaviour>();
        // The name must match the "label" key used in kController.
        t.Field("label", &RecordingBehaviour::label);
    }
};

// Receives animation events: an event's functionName is matched against the operation names
// registered in Describe, not against the C++ method names.
class AttackReceiver : public Component {
public:
    void Attack() { journal.push_back("attack"); }
    void Hit(int strength) { journal.push_back("hit " + std::to_string(strength)); }
    static void Describe(TypeBuilder<AttackReceiver>& t) {
        t.Base<Component>();
        t.Operation("Attack", &AttackReceiver::Attack);
        // The int argument is filled from the event's intParameter, 7 in the Jump state.
        t.Operation<int>("Hit", &AttackReceiver::Hit);
    }
};

// Offers the same operation as AttackReceiver, to show that an event goes to each matching
// component and not just to the first.
class OtherAttackReceiver : public Component {
public:
    void Attack() { journal.push_back("other attack"); }
    static void Describe(TypeBuilder<OtherAttackReceiver>& t) {
        t.Base<Component>();
        t.Operation("Attack", &OtherAttackReceiver::Attack);
    }
};

// Idle leaves for Jump on a trigger, or for Run once Run is set and Speed is above 1. Jump returns
// to Idle at its end. Event times are fractions of the state's length, so 0.4 in Jump is 0.2 s.
// Jump lists its events out of time order on purpose, and "Nobody" has no receiver. Run has no
// behaviour, so entering or leaving it adds nothing to the journal.
const char* kController = R"({"type": "Engine.AnimatorController",
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Run", "type": "Bool"},
                 {"name": "Speed", "type": "Float", "defaultFloat": 0.5}, {"name": "Index", "type": "Int", "defaultInt": 2}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"destination": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
                     {"destination": "Run", "conditions": [{"parameter": "Run", "mode": "If"},
                                                           {"parameter": "Speed", "mode": "Greater", "threshold": 1}]}],
     "behaviours": [{"type": "Test.RecordingBehaviour", "label": "idle"}]},
    {"name": "Jump", "length": 0.5,
     "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}],
     "events": [{"time": 0.5, "functionName": "Hit", "intParameter": 7}, {"time": 0.4, "functionName": "Attack"},
                {"time": 0.6, "functionName": "Nobody"}],
     "behaviours": [{"type": "Test.RecordingBehaviour", "label": "jump"}]},
    {"name": "Run", "length": 1, "loop": true, "events": [{"time": 0, "functionName": "Attack"}]}
  ]})";

class AnimatorTest : public Testing::RuntimeFixture {
protected:
    Testing::TempDir dir;
    // Not owned: it belongs to the Wolf entity of the loaded scene and is looked up anew for each
    // test.
    Animator* animator = nullptr;

    void SetUp() override {
        TypeRegistry::Instance().Register<RecordingBehaviour>("Test.RecordingBehaviour");
        TypeRegistry::Instance().Register<AttackReceiver>("Test.AttackReceiver");
        TypeRegistry::Instance().Register<OtherAttackReceiver>("Test.OtherAttackReceiver");
        journal.clear();
        dir.Write("project.json", R"({"scenes": ["Main"]})");
        dir.Write("Animators/Wolf.asset.json", kController);
        // Well-formed JSON with mistakes in its content: "Greater" is used on a Bool, the
        // destinations B and Nowhere do not exist, and A appears twice. The Main scene does not
        // refer to it.
        dir.Write("Animators/Broken.asset.json", R"({"type": "Engine.AnimatorController",
          "parameters": [{"name": "Go", "type": "Bool"}],
          "states": [{"name": "A", "transitions": [{"destination": "B", "conditions": [{"parameter": "Go", "mode": "Greater"}]},
                                                   {"destination": "Nowhere", "hasExitTime": true}]},
                     {"name": "A"}]})");
        dir.Write("scenes/Main.scene.json", R"({"entities": [{"name": "Wolf", "components": [
            {"type": "Engine.Animator", "controller": {"asset": "Animators/Wolf"}},
            {"type": "Test.AttackReceiver"}, {"type": "Engine.AudioSource"}, {"type": "Test.OtherAttackReceiver"}]}]})");
        // Comes after the registrations and the writes, since the runtime is started on this
        // folder.
        StartRuntime(dir.path().string());
        // A failed load ends SetUp here, before the Wolf entity is dereferenced.
        ASSERT_TRUE(runtime().LoadScene("Main"));
        animator = Entity::FindByName("Wolf")->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
    }
    [[nodiscard]] bool In(const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST(NameHash, IsTheStandardCrc32) {
    // This is the well-known CRC-32 check value for these nine digits. Its top bit is set, so the
    // id is a negative int: a negative id is valid.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // Names are case-sensitive.
    EXPECT_NE(Animator::StringToHash("Jump"), Animator::StringToHash("jump"));
}

TEST_F(AnimatorTest, ParametersByHashAndName) {
    // The hash and the name reach the same parameter, so a value set through one is read back
    // through the other.
    const int speed = Animator::StringToHash("Speed");
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.5f); // the authored default
    animator->SetFloat(speed, 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3);
    animator->SetInteger("Index", 5);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Index")), 5);
    animator->SetBool("Run", true);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_EQ(animator->parameterCount(), 4);

    // Unknown ids and wrong kinds change nothing and warn once per id.
    animator->SetFloat("Missing", 1);
    animator->SetFloat("Missing", 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0);
    // Speed is a Float, so an integer write is refused and the 3 set earlier stays.
    animator->SetInteger("Speed", 9);
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 3);
    // One warning for "Missing", although it was used three times, and one for the integer write
    // to Speed.
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 2u);

    // Puts the parameters back to their authored defaults, dropping what was set at run time.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 0.5f);
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndIsConsumedByIt) {
    Step(1, 0.1f);
    EXPECT_TRUE(In("Idle"));
    // Set and reset between two frames, the trigger is gone before the next step can look at it.
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Step(1, 0.1f);
    EXPECT_TRUE(In("Idle"));

    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Jump")));
    Step(1, 0.1f);
    EXPECT_TRUE(In("Jump"));
    // The transition clears the trigger, otherwise Idle would jump again as soon as it was
    // re-entered.
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Jump")));

    Step(5, 0.1f); // 0.5 s: the Jump state's exit time
    EXPECT_TRUE(In("Idle"));
    // Attack at 0.4 precedes Hit at 0.5 although the controller lists them the other way round,
    // and both come before the exit.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter idle", "exit idle", "enter jump", "attack",
                                                 "other attack", "hit 7", "exit jump", "enter idle"}));
}

TEST_F(AnimatorTest, TransitionNeedsAllItsConditions) {
    animator->SetBool("Run", true);
    Step(2, 0.1f);
    EXPECT_TRUE(In("Idle")); // Speed is 0.5, not above 1
    // The Bool is still set, so raising Speed above 1 completes the pair of conditions.
    animator->SetFloat("Speed", 2);
    Step(1, 0.1f);
    EXPECT_TRUE(In("Run"));
}

TEST_F(AnimatorTest, AnimationEventReachesEveryComponentWithTheOperation) {
    animator->Play("Jump");
    // Play switches state immediately, so this drops the entries it has just written.
    journal.clear();
    Step(2, 0.1f); // 0.4 of the state: Attack
    EXPECT_EQ(journal, (std::vector<std::string>{"attack", "other attack"}));
    Step(1, 0.1f); // 0.6: Hit(7), then Nobody, which no component receives
    EXPECT_EQ(journal, (std::vector<std::string>{"attack", "other attack", "hit 7"}));
    // An event without a receiver is logged as an error and does not disturb the others.
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log().Contains("AnimationEvent 'Nobody'"));

    // A looping state fires its events on every pass, also one at time 0 once it moves; held at 0 by a
    // speed of 0 it fires nothing.
    animator->Play("Run");
    journal.clear();
    animator->SetSpeed(0);
    Step(3, 0.25f);
    EXPECT_TRUE(journal.empty());
    animator->SetSpeed(1);
    // Five steps of 0.25 s cover 1.25 passes of the 1 s state. The event fires when the state
    // first moves and again at the wrap, each time for both receivers.
    Step(5, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"attack", "other attack", "attack", "other attack"}));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndKeepsAPlayingState) {
    Step(1, 0.1f);
    animator->Play(Animator::StringToHash("Run"));
    EXPECT_TRUE(In("Run"));
    // The exit from Idle is recorded during the call to Play, without a step in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter idle", "exit idle"}));
    Step(2, 0.1f);
    animator->Play("Run"); // already playing: keeps its time
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    // An explicit start time does move a state that is already playing.
    animator->Play("Run", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // An unknown state is logged and leaves the current one running.
    animator->Play("Flying");
    EXPECT_TRUE(In("Run"));
    EXPECT_TRUE(log().Contains("no state"));

    animator->Play("Jump", 0, 0.3f);
    EXPECT_EQ(journal.back(), "enter jump late");
    animator->Rebind();
    EXPECT_TRUE(In("Idle"));
    // Rebind leaves the old state at once, while the enter callback of the initial state waits for
    // the next step.
    EXPECT_EQ(journal.back(), "exit jump");
    Step(1, 0.1f);
    EXPECT_EQ(journal.back(), "enter idle");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsState) {
    Step(1, 0.1f);
    animator->SetEnabled(false);
    // Parameters can still be set while disabled. The trigger is kept and is consumed in the first
    // step after enabling.
    animator->SetTrigger("Jump");
    Step(3, 0.1f);
    EXPECT_TRUE(In("Idle"));
    // A disabled animator is taken out of the system's count, and stepping no longer advances it.
    EXPECT_EQ(runtime().System<AnimatorSystem>().animatorCount(), 0u);
    animator->SetEnabled(true);
    Step(1, 0.1f);
    EXPECT_TRUE(In("Jump"));
}

TEST_F(AnimatorTest, ControllerMistakesAreReported) {
    // The cast gives null for a missing asset as well as for one of another type. The mistakes are
    // logged, yet the controller still loads.
    auto* broken = dynamic_cast<AnimatorController*>(runtime().content().LoadAsset("Animators/Broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log().Contains("state 'A' is declared twice"));
    EXPECT_TRUE(log().Contains("unknown state 'Nowhere'"));
    EXPECT_TRUE(log().Contains("does not fit its type"));
}

} // namespace
} // namespace Engine
