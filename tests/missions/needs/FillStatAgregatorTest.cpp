#include "missions/needs/FillStatAgregator.h"

#include "NeedsWorld.h"
#include "missions/needs/StatFillNeed.h"
#include "missions/needs/UpgradeStatNeed.h"
#include "missions/tasks/CollectTask.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;
using namespace QuestEngine;

namespace {

class FillStatAgregators : public NeedsTesting::NeedsWorld {
protected:
    // A fill need asking for `count` items whose stat is needed or not.
    ANeed* Fill(int count, bool needed) {
        auto* need = runtime().CreateAsset<StatFillNeed>("Fill" + std::to_string(count));
        need->stat = Stat("Stat" + std::to_string(count), 1, needed ? 10.0f : 90.0f);
        need->_countFromFillStat = count;
        return need;
    }
    // An upgrade need that is needed (the balance covers the first price).
    ANeed* Upgrade() {
        auto* need = runtime().CreateAsset<UpgradeStatNeed>("Upgrade");
        need->money = Coins(100);
        need->stat = Stat("Strength");
        return need;
    }
};

// The collect task asks for 3 items until the aggregator prepares its mission.
TEST_F(FillStatAgregators, TheFirstNeededStatFillNeedSetsTheCollectCount) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> fills; // count, needed; 0 stands for a needed upgrade need
        bool satisfied;
        int count;
        bool notFound;
    };
    for (const Case& c :
         std::vector<Case>{{"two needed, first wins", {{5, false}, {7, true}, {9, true}}, true, 7, false},
                           {"none needed", {{5, false}, {9, false}}, false, 3, true},
                           {"no needs", {}, false, 3, true},
                           {"an upgrade need first", {{0, true}, {7, true}}, true, 3, true}}) {
        CollectTask* task = nullptr;
        auto* aggregator = Aggregator<FillStatAgregator>(&task);
        task->_count = 3;
        for (const auto& [count, needed] : c.fills)
            aggregator->_needs.emplace_back(count == 0 ? Upgrade() : Fill(count, needed));
        log().Clear();
        EXPECT_EQ(aggregator->isSatisfied(), c.satisfied) << c.what;
        aggregator->PrepareMission();
        EXPECT_EQ(task->_count, c.count) << c.what;
        EXPECT_EQ(log().Contains("Not Found not satisfied stat!"), c.notFound) << c.what;
    }
}

} // namespace
