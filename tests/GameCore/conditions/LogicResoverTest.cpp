/*
 * Checks how the And and Or resolvers combine a list of elements into one stored result. Resolve
 * asks the elements and keeps the outcome, and Result returns it until the next Resolve. The
 * element used here counts how often it is asked, which makes skipped evaluations visible.
 */
#include "GameCore/conditions/AndLogic.h"
#include "GameCore/conditions/OrLogic.h"
#include "RuntimeFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace GameCore;

namespace {

// `answer` can be changed between resolutions, and `asked` grows with each Value call, whichever
// resolver makes it.
struct Element : ILogicElement {
    explicit Element(bool answer) : answer(answer) {}
    bool Value() override {
        ++asked;
        return answer;
    }
    bool answer;
    int asked = 0;
};

class LogicResoverTest : public Engine::Testing::RuntimeFixture {};

TEST_F(LogicResoverTest, AndAndOrOverEveryCombination) {
    auto* all = runtime().CreateAsset<AndLogic>("All");
    auto* any = runtime().CreateAsset<OrLogic>("Any");
    struct Case {
        std::vector<bool> answers;
        bool allResult, anyResult;
    };
    // An empty list gives true for And and false for Or, the neutral value of each operation.
    const std::vector<Case> cases = {
        {{}, true, false},
        {{true}, true, true},
        {{false}, false, false},
        {{true, false}, false, true},
        {{false, false, true}, false, true},
        {{true, true, true}, true, true},
    };
    for (const Case& c : cases) {
        // All elements are added before any address is taken, since a growing vector may move its
        // contents and leave earlier pointers dangling.
        std::vector<Element> elements;
        for (bool answer : c.answers)
            elements.emplace_back(answer);
        std::vector<ILogicElement*> pointers;
        for (Element& element : elements)
            pointers.push_back(&element);
        all->Resolve(pointers);
        any->Resolve(pointers);
        EXPECT_EQ(all->Result(), c.allResult) << c.answers.size() << " elements";
        EXPECT_EQ(any->Result(), c.anyResult) << c.answers.size() << " elements";
    }
}

TEST_F(LogicResoverTest, EveryElementIsEvaluatedWithoutShortCircuit) {
    Element no(false), yes(true), last(true);
    std::vector<ILogicElement*> elements = {&no, &yes, &last};
    auto* all = runtime().CreateAsset<AndLogic>("All");
    auto* any = runtime().CreateAsset<OrLogic>("Any");
    all->Resolve(elements);
    EXPECT_FALSE(all->Result());
    // The first element already settles And as false, yet the last one was still asked.
    EXPECT_EQ(last.asked, 1);
    // Now the first element settles Or as true. The counts reach 2 because each of the two
    // resolvers asked every element once.
    no.answer = true;
    yes.answer = false;
    any->Resolve(std::vector<ILogicElement*>{&no, &yes, &last});
    EXPECT_TRUE(any->Result());
    EXPECT_EQ(yes.asked, 2);
    EXPECT_EQ(last.asked, 2);
}

TEST_F(LogicResoverTest, ResultKeepsTheLastResolutionAndNullAnswersFalse) {
    auto* all = runtime().CreateAsset<AndLogic>("All");
    Element yes(true);
    all->Resolve(std::vector<ILogicElement*>{&yes});
    EXPECT_TRUE(all->Result());
    yes.answer = false;
    EXPECT_TRUE(all->Result()); // not re-evaluated until the next Resolve

    all->Resolve(std::vector<ILogicElement*>{&yes, nullptr});
    EXPECT_FALSE(all->Result());
    EXPECT_TRUE(log().Contains("a null element"));
}

} // namespace
