#include "engine/runtime/internal/ContentJson.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::ContentJson;
using Engine::JsonArena;

// Longer than any short-string buffer, so that the text itself is allocated.
const std::string kLong = "a text long enough to need memory of its own";

ContentJson Document(int n) {
    ContentJson document = ContentJson::object();
    for (int i = 0; i < n; ++i)
        document[(kLong + std::to_string(i)).c_str()] =
            ContentJson::array({i, kLong.c_str(), ContentJson::object({{"k", kLong.c_str()}})});
    return document;
}

// A document read in a load stays whole while a load nested in it (a template or an asset read on the
// way) makes, uses and drops its own document.
TEST(JsonArenaTest, AnOuterDocumentSurvivesANestedArena) {
    JsonArena outer;
    ContentJson document = Document(100);
    {
        JsonArena inner;
        ContentJson nested = Document(1000);
        EXPECT_EQ(nested.size(), 1000u);
        // Dropping values of the outer document here gives nothing to the heap.
        document.erase((kLong + "1").c_str());
    }
    document[(kLong + "0").c_str()] = (kLong + "!").c_str(); // the outer arena serves again
    ContentJson more = Document(10);
    EXPECT_EQ(document.size(), 99u);
    EXPECT_EQ(document[(kLong + "0").c_str()], kLong + "!");
    EXPECT_EQ(document[(kLong + "99").c_str()][2]["k"], kLong);
    EXPECT_EQ(more.size(), 10u);
}

// Outside any arena the documents use the heap, and values of a document made outside an arena may be
// dropped while one lives (the sanitizer build reports a leak or a bad free otherwise).
TEST(JsonArenaTest, DocumentsOutsideAnArenaUseTheHeap) {
    ContentJson heap = Document(50);
    {
        JsonArena arena;
        heap.erase((kLong + "0").c_str());
        heap = Document(2);
        heap = nullptr;
    }
    heap = Document(3);
    EXPECT_EQ(heap.size(), 3u);
}

// Loads that share a pool take back the blocks of those that ended; a load nested in another takes
// them too, and neither document loses a value (the sanitizer build poisons kept blocks).
TEST(JsonArenaTest, LoadsTakeBackTheBlocksOfEndedLoads) {
    Engine::JsonBlockPool pool;
    {
        JsonArena first(&pool);
        ContentJson document = Document(1000);
    }
    const size_t kept = pool.keptBytes();
    EXPECT_GT(kept, 0u);
    {
        JsonArena outer(&pool);
        ContentJson document = Document(500);
        {
            JsonArena inner(&pool);
            ContentJson nested = Document(1000);
            EXPECT_EQ(nested[(kLong + "999").c_str()][2]["k"], kLong);
        }
        ContentJson more = Document(500); // in blocks the nested load gave back
        EXPECT_EQ(document.size(), 500u);
        EXPECT_EQ(document[(kLong + "499").c_str()][2]["k"], kLong);
        EXPECT_EQ(more[(kLong + "0").c_str()][1], kLong);
    }
    EXPECT_GE(pool.keptBytes(), kept);
}

} // namespace
