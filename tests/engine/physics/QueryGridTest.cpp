#include "engine/physics/internal/QueryGrid.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Engine {
namespace {

// The tests' random numbers: a seeded engine, with floats drawn evenly from a range.
struct Random {
    explicit Random(unsigned seed) : engine(seed) {}
    std::minstd_rand::result_type operator()() { return engine(); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
    std::minstd_rand engine;
};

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
            EXPECT_EQ(c.trigger(), objects[index].trigger);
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
    Random random(3);
    Model model;
    model.objects.resize(400);
    const auto place = [&](Model::Object& o, float spread) {
        float x = random.Uniform(-spread, spread), z = random.Uniform(-spread, spread);
        if (random() % 4 == 0) x = 16.0f * std::round(x / 16.0f); // on a chunk border
        if (random() % 4 == 0) z = 4.0f * std::round(z / 4.0f);   // on a cell border
        const float half = random() % 10 == 0 ? random.Uniform(2, 12) : random.Uniform(0.05f, 0.8f);
        o.lo = btVector3(x - half, random.Uniform(-1, 0), z - half);
        o.hi = btVector3(x + half, random.Uniform(0, 1), z + half);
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
                const btVector3 step(random.Uniform(-0.3f, 0.3f), 0, random.Uniform(-0.3f, 0.3f));
                o.lo += step;
                o.hi += step;
                model.grid.Move(o.slot, o.lo, o.hi);
            }
        }
        for (int q = 0; q < 200; ++q) {
            const btVector3 at(random.Uniform(-8, 8), 0, random.Uniform(-8, 8));
            if (q % 2 == 0) {
                // A vertical ray's box: one cell.
                model.Check(at - btVector3(0, 2, 0), at + btVector3(0, 2, 0));
            } else {
                const float r = random.Uniform(0.5f, 12.0f);
                model.Check(at - btVector3(r, r, r), at + btVector3(r, r, r));
            }
        }
        for (const Model::Object& o : model.objects)
            if (o.live && std::fabs(o.lo.x()) > 100) model.Check(o.lo, o.lo);
    }
}

TEST(QueryGridTest, QueriesFindEveryObjectWhileTheOccupiedAreaGrowsPastCollidersFarAway) {
    // A crowd that starts at the origin and spreads over a square of 2 km, on both sides of zero, while a
    // few colliders stand far off (a corner of that square, a million metres out, past the negative
    // axes): chunks are first found by position near the crowd and by key far away, and as the crowd
    // reaches them, by position there too. Objects leave and come back in reused slots meanwhile.
    Random random(5);
    Model model;
    model.objects.resize(600);
    const btVector3 outposts[] = {{2100, 0, 2100}, {-2050, 0, 2080}, {1e6f, 0, -1e6f}, {-3e6f, 0, -2e6f}};
    const auto put = [&](Model::Object& o, const btVector3& at) {
        const float half = random.Uniform(0.1f, 3.0f);
        o.lo = at - btVector3(half, 1, half);
        o.hi = at + btVector3(half, 1, half);
    };
    for (size_t i = 0; i < model.objects.size(); ++i) {
        Model::Object& o = model.objects[i];
        put(o, i < 8 ? outposts[i % 4] : btVector3(random.Uniform(-6, 6), 0, random.Uniform(-6, 6)));
        o.slot = model.grid.Add(nullptr, &o, false, o.lo, o.hi);
        o.live = true;
    }
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const float reach = 180.0f * static_cast<float>(round + 1);
        for (size_t i = 8; i < model.objects.size(); ++i) {
            Model::Object& o = model.objects[i];
            const unsigned roll = random() % 10;
            const btVector3 at(random.Uniform(-reach, reach), 0, random.Uniform(-reach, reach));
            if (!o.live) {
                put(o, at);
                o.slot = model.grid.Add(nullptr, &o, false, o.lo, o.hi);
                o.live = true;
            } else if (roll == 0) {
                model.grid.Remove(o.slot);
                o.live = false;
            } else if (roll < 7) {
                put(o, at);
                model.grid.Move(o.slot, o.lo, o.hi);
            }
        }
        for (const Model::Object& o : model.objects) {
            if (!o.live) continue;
            const btVector3 middle = (o.lo + o.hi) * 0.5f;
            model.Check(middle - btVector3(0, 2, 0), middle + btVector3(0, 2, 0));
            model.Check(o.lo - btVector3(4, 0, 4), o.lo + btVector3(4, 0, 4));
        }
        for (int q = 0; q < 300; ++q) {
            const btVector3 at(random.Uniform(-reach, reach), 0, random.Uniform(-reach, reach));
            model.Check(at - btVector3(9, 9, 9), at + btVector3(9, 9, 9));
        }
    }
}

TEST(QueryGridTest, HoldsOnlyAndOtherInTellWhoElseIsInTheCellUnderAPoint) {
    // Objects spread thinly, so that many have their cells to themselves, with some of one and of many
    // cells; between rounds they step across cell borders, land on another's cells, leave, go and come
    // back in reused slots.
    constexpr float kCell = 4.0f; // the grid's cell size
    const auto cell = [](float coordinate) { return static_cast<int>(std::floor(coordinate / kCell)); };
    Random random(9);
    Model model;
    model.objects.resize(120);
    const auto place = [&](Model::Object& o) {
        const float x = random.Uniform(-60, 60), z = random.Uniform(-60, 60);
        const float half = random() % 8 == 0 ? random.Uniform(2, 6) : random.Uniform(0.1f, 0.6f);
        o.lo = btVector3(x - half, 0, z - half);
        o.hi = btVector3(x + half, 1, z + half);
    };
    const auto inCells = [&](const Model::Object& o, int cx, int cz) {
        return cell(o.lo.x()) <= cx && cx <= cell(o.hi.x()) && cell(o.lo.z()) <= cz && cz <= cell(o.hi.z());
    };
    int alone = 0, crowded = 0, aloneBesideShared = 0, paired = 0, pairedKnown = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (Model::Object& o : model.objects) {
            const unsigned roll = random() % 10;
            if (!o.live) {
                if (roll < 4) continue;
                place(o);
                o.slot = model.grid.Add(nullptr, &o, false, o.lo, o.hi);
                o.live = true;
            } else if (roll == 0) {
                model.grid.Remove(o.slot);
                o.live = false;
            } else if (roll == 1) {
                // Onto another's cells.
                const Model::Object& other = model.objects[random() % model.objects.size()];
                const btVector3 shift = (other.lo + other.hi) * 0.5f - (o.lo + o.hi) * 0.5f;
                o.lo += btVector3(shift.x(), 0, shift.z());
                o.hi += btVector3(shift.x(), 0, shift.z());
                model.grid.Move(o.slot, o.lo, o.hi);
            } else if (roll < 5) {
                const btVector3 step(random.Uniform(-2, 2), 0, random.Uniform(-2, 2));
                o.lo += step;
                o.hi += step;
                model.grid.Move(o.slot, o.lo, o.hi);
            }
        }
        for (const Model::Object& o : model.objects) {
            if (!o.live) continue;
            for (int q = 0; q < 6; ++q) {
                // Points in its bounds, and next to them.
                const btVector3 at(random.Uniform(o.lo.x() - 2, o.hi.x() + 2), 0.5f,
                                   random.Uniform(o.lo.z() - 2, o.hi.z() + 2));
                const int cx = cell(at.x()), cz = cell(at.z());
                bool holdsOnly = inCells(o, cx, cz), sharesOther = false;
                std::vector<uint32_t> here; // the others in the cell under the point
                for (const Model::Object& other : model.objects) {
                    if (&other == &o || !other.live) continue;
                    holdsOnly = holdsOnly && !inCells(other, cx, cz);
                    if (inCells(other, cx, cz)) here.push_back(other.slot);
                    for (int x = cell(o.lo.x()); x <= cell(o.hi.x()); ++x)
                        for (int z = cell(o.lo.z()); z <= cell(o.hi.z()); ++z)
                            if (x != cx || z != cz) sharesOther = sharesOther || inCells(other, x, z);
                }
                SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.z());
                // Exact for the one cell under the point, whatever the object's other cells hold.
                EXPECT_EQ(model.grid.HoldsOnly(o.slot, at), holdsOnly);
                // The one other is told only when it is so, and then truly; it may be unknown.
                const bool pair = inCells(o, cx, cz) && here.size() == 1 && !sharesOther;
                const uint32_t told = model.grid.OtherIn(o.slot, at);
                if (told != QueryGrid::kNoSlot) {
                    EXPECT_TRUE(pair && told == here[0]);
                }
                paired += pair;
                pairedKnown += pair && told != QueryGrid::kNoSlot;
                (holdsOnly ? alone : crowded) += 1;
                aloneBesideShared += holdsOnly && sharesOther;
            }
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(alone, 1000);
    EXPECT_GT(crowded, 1000);
    EXPECT_GT(aloneBesideShared, 100);
    EXPECT_GT(paired, 300);
    EXPECT_GT(pairedKnown, paired * 9 / 10);
}

} // namespace
} // namespace Engine
