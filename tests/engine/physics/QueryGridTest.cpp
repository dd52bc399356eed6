#include "engine/physics/internal/QueryGrid.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Engine {
namespace {

// A model of the grid: each live object's bounds, kept beside it. Every query must visit exactly the
// live objects whose bounds meet its box, each once, with the owner and trigger flag it was added with.
struct Model {
    struct Object {
        uint32_t slot = 0;
        btVector3 lo, hi;
        bool trigger = false;
        bool live = false;
    };
    QueryGrid grid;
    std::vector<Object> objects;

    static bool Meets(const Object& o, const btVector3& lo, const btVector3& hi) {
        return o.lo.x() <= hi.x() && lo.x() <= o.hi.x() && o.lo.y() <= hi.y() && lo.y() <= o.hi.y() &&
               o.lo.z() <= hi.z() && lo.z() <= o.hi.z();
    }

    void Check(const btVector3& lo, const btVector3& hi) {
        std::vector<size_t> visited;
        const bool asked = grid.Query(lo, hi, [&](const QueryGrid::Candidate& c) {
            const auto index = static_cast<size_t>(static_cast<const Object*>(c.owner) - objects.data());
            ASSERT_LT(index, objects.size());
            EXPECT_EQ(c.trigger, objects[index].trigger);
            visited.push_back(index);
        });
        ASSERT_TRUE(asked);
        std::vector<size_t> expected;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i].live && Meets(objects[i], lo, hi)) expected.push_back(i);
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, expected) << "box " << lo.x() << "," << lo.z() << " .. " << hi.x() << ","
                                     << hi.z();
    }
};

TEST(QueryGridTest, QueriesMeetEveryObjectWhoseBoundsMeetTheirBoxOnceThroughCrowdingAndChurn) {
    // Crowds packed many to a cell (slots spilling into chained blocks), objects on cell and chunk borders
    // and at negative coordinates, objects jumping far away (chunks emptying, the table growing and
    // dropping them) and coming back, removals and reused slots; boxes of one cell and of many.
    std::minstd_rand random(3);
    const auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    };
    Model model;
    model.objects.resize(400);
    const auto place = [&](Model::Object& o, float spread) {
        float x = uniform(-spread, spread), z = uniform(-spread, spread);
        if (random() % 4 == 0) x = 16.0f * std::round(x / 16.0f); // on a chunk border
        if (random() % 4 == 0) z = 4.0f * std::round(z / 4.0f);   // on a cell border
        const float half = random() % 10 == 0 ? uniform(2, 12) : uniform(0.05f, 0.8f);
        o.lo = btVector3(x - half, uniform(-1, 0), z - half);
        o.hi = btVector3(x + half, uniform(0, 1), z + half);
    };
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Most objects crowd a few cells near the origin; later rounds send some far out and back.
        const float far = round % 3 == 2 ? 3000.0f : 6.0f;
        for (Model::Object& o : model.objects) {
            const unsigned roll = random() % 10;
            if (!o.live) {
                if (roll < 5) continue;
                place(o, 6.0f);
                o.trigger = roll % 2 == 0;
                o.slot = model.grid.Add(nullptr, &o, o.trigger, o.lo, o.hi);
                o.live = true;
            } else if (roll == 0) {
                model.grid.Remove(o.slot);
                o.live = false;
            } else if (roll < 3) {
                place(o, roll == 1 ? far : 6.0f);
                model.grid.Move(o.slot, o.lo, o.hi);
            } else if (roll == 3) {
                const btVector3 step(uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f));
                o.lo += step;
                o.hi += step;
                model.grid.Move(o.slot, o.lo, o.hi);
            }
        }
        for (int q = 0; q < 200; ++q) {
            const btVector3 at(uniform(-8, 8), 0, uniform(-8, 8));
            if (q % 2 == 0) {
                // A vertical ray's box: one cell.
                model.Check(at - btVector3(0, 2, 0), at + btVector3(0, 2, 0));
            } else {
                const float r = uniform(0.5f, 12.0f);
                model.Check(at - btVector3(r, r, r), at + btVector3(r, r, r));
            }
        }
        for (const Model::Object& o : model.objects)
            if (o.live && std::fabs(o.lo.x()) > 100) model.Check(o.lo, o.lo);
    }
}

} // namespace
} // namespace Engine
