/*
 * Paints the active scene from above into an RGB buffer and stores it as a PNG. One walk over the
 * active entities collects terrains, crossways and the things to dot; the bounds then fix the
 * scale of the Canvas, which converts between world points and pixels for the drawing steps.
 * Layers go on in order, later ones covering earlier ones: ground, ways, walked path, things,
 * player. The legend takes its colours from the same function as the dots, so the two agree.
 */
#include "app/bot/Snapshot.h"

#include "app/bot/BotView.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/packages/NpcAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "world/waypoints/Crossway.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stb_image_write.h>

namespace App {

using namespace Engine;

namespace {

// The default colour is the background, seen where no terrain covers the picture. The layout must
// stay three bytes without padding, because the buffer goes to the PNG writer as it is.
struct Pixel {
    uint8_t r = 40, g = 40, b = 44;
};

// A picture of width * height pixels stored row by row, with row 0 in the north; minX and minZ are
// the world position of its lower left corner.
struct Canvas {
    int width, height;
    float minX, minZ, scale; // pixels per metre
    std::vector<Pixel> pixels;

    /// Pixel coordinates of a world point; north (+z) is up.
    [[nodiscard]] std::pair<float, float> At(const Vector3& p) const {
        // Rows count downwards while z grows northwards, hence the flip: with height 100, scale 2
        // and minZ 0, z = 10 lands on row 99 - 20 = 79.
        return {(p.x - minX) * scale, static_cast<float>(height) - 1 - (p.z - minZ) * scale};
    }
    [[nodiscard]] Vector3 World(int x, int y) const {
        // Gives the world point at the pixel's centre, hence the half: at scale 2 and minX 0,
        // column 0 lies at x = 0.25.
        return {minX + (static_cast<float>(x) + 0.5f) / scale, 0,
                minZ + (static_cast<float>(height - 1 - y) + 0.5f) / scale};
    }
    // Clips to the picture, so Dot and Line may run over its edge.
    void Set(int x, int y, Pixel c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y * width + x)] = c;
    }
    // A filled disc around the nearest pixel; radius 2 covers 13 pixels.
    void Dot(const Vector3& p, int radius, Pixel c) {
        const auto [cx, cy] = At(p);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius)
                    Set(static_cast<int>(std::lround(cx)) + dx, static_cast<int>(std::lround(cy)) + dy, c);
    }
    void Line(const Vector3& a, const Vector3& b, Pixel c) {
        const auto [ax, ay] = At(a);
        const auto [bx, by] = At(b);
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))));
        if (steps > 100000) return; // a point far outside the picture
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Set(static_cast<int>(std::lround(ax + (bx - ax) * t)),
                static_cast<int>(std::lround(ay + (by - ay) * t)), c);
        }
    }
};

// Visits an entity before its children. An inactive entity cuts off its whole subtree, while a
// visitor that returns early does not: the children are still walked.
template <class Visit>
void Walk(Entity& entity, Visit& visit) {
    if (!entity.activeInHierarchy()) return;
    visit(entity);
    for (size_t i = 0; i < entity.childCount(); ++i)
        Walk(entity.childAt(i), visit);
}

/// A stable colour of a kind name, bright enough to see on grass.
Pixel ColourOf(const std::string& kind) {
    // FNV-1a over the bytes of the name, so a kind keeps its colour from run to run, which
    // std::hash does not promise.
    uint32_t hash = 2166136261u;
    for (unsigned char c : kind)
        hash = (hash ^ c) * 16777619u;
    // Red and blue range over 128 to 255 and green over 64 to 191, each taken from different bits
    // of the hash.
    return {static_cast<uint8_t>(128 + (hash & 127)), static_cast<uint8_t>(64 + ((hash >> 8) & 127)),
            static_cast<uint8_t>(128 + ((hash >> 16) & 127))};
}

} // namespace

// Needs a current Runtime with an active scene. The legend is replaced even when the file cannot
// be written; the error text is touched on failure alone.
bool Snapshot::Write(const std::string& file, const std::vector<Vector3>& path, int size,
                     std::vector<Kind>& legend, std::string& error) {
    std::vector<const Terrain*> terrains;
    std::vector<Entity*> things;
    std::vector<const QuestEngine::Crossway*> crossways;
    // Starting from infinities lets the first point set both ends, and bounds that are still
    // infinite later mean that nothing was found.
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY;
    auto grow = [&](float x, float z) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minZ = std::min(minZ, z),
        maxZ = std::max(maxZ, z);
    };
    auto visit = [&](Entity& entity) {
        // Entities laid out for the UI have no place on the map.
        if (dynamic_cast<const RectTransform*>(&entity.transform())) return;
        if (const Terrain* terrain = entity.GetComponent<Terrain>();
            terrain && terrain->isActiveAndEnabled()) {
            // Two opposite corners stretch the bounds over the whole terrain. The return below
            // keeps the terrain itself from also becoming a dot through its collider.
            terrains.push_back(terrain);
            const Vector3 o = terrain->transform().position();
            grow(o.x, o.z);
            grow(o.x + terrain->size().x, o.z + terrain->size().z);
            return;
        }
        if (const auto* crossway = entity.GetComponent<QuestEngine::Crossway>())
            crossways.push_back(crossway);
        const Collider* collider = entity.GetComponent<Collider>();
        // An agent is drawn even without an enabled collider; other entities need one.
        if (entity.GetComponent<NpcAgent>() || (collider && collider->isActiveAndEnabled()))
            things.push_back(&entity);
    };
    for (Entity* root : Runtime::Current().activeScene().GetRootGameObjects())
        Walk(*root, visit);
    if (terrains.empty()) {
        // No terrain: the picture frames what there is.
        for (const Entity* thing : things)
            grow(thing->transform().position().x, thing->transform().position().z);
        for (const Vector3& p : path)
            grow(p.x, p.z);
        if (!std::isfinite(minX)) minX = minZ = -50, maxX = maxZ = 50;
        // The margin keeps dots off the edge and gives a lone point some ground: a single thing at
        // (5, 5) yields a square of 20 m, an empty scene one of 120 m.
        minX -= 10, minZ -= 10, maxX += 10, maxZ += 10;
    }
    // The longer side sets the scale: 400 by 200 m at size 1024 gives 2.56 pixels per metre and a
    // picture of 1024 by 512. The floor of 1 m keeps the division below away from zero.
    const float extent = std::max({maxX - minX, maxZ - minZ, 1.0f});
    Canvas canvas;
    canvas.scale = static_cast<float>(std::clamp(size, 16, 8192)) / extent;
    canvas.width = std::max(1, static_cast<int>(std::lround((maxX - minX) * canvas.scale)));
    canvas.height = std::max(1, static_cast<int>(std::lround((maxZ - minZ) * canvas.scale)));
    canvas.minX = minX, canvas.minZ = minZ;
    canvas.pixels.assign(static_cast<size_t>(canvas.width * canvas.height), Pixel{});

    // Terrain: green by height, lit from the north-west by the slope.
    float lowest = INFINITY, highest = -INFINITY;
    // One height range is shared by the terrains, so equal heights get equal greens across their
    // borders.
    for (const Terrain* terrain : terrains)
        for (int z = 0; z < terrain->heightmapResolution(); ++z)
            for (int x = 0; x < terrain->heightmapResolution(); ++x) {
                const float h = terrain->HeightAt(x, z);
                lowest = std::min(lowest, h), highest = std::max(highest, h);
            }
    // The floor keeps perfectly flat ground from dividing by zero.
    const float span = std::max(highest - lowest, 0.01f);
    const float step = 1 / canvas.scale;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const Vector3 p = canvas.World(x, y);
            for (const Terrain* terrain : terrains) {
                const Vector3 o = terrain->transform().position();
                if (p.x < o.x || p.z < o.z || p.x > o.x + terrain->size().x || p.z > o.z + terrain->size().z)
                    continue;
                const float h = terrain->SampleHeight(p);
                // Compares with the height one pixel to the west and north. Ground that falls that
                // way faces the light and brightens: a difference of 0.1 m gives a factor of 1.2,
                // with limits at 0.5 and 1.4.
                const float slope = h - terrain->SampleHeight(p + Vector3(-step, 0, step));
                const float level = std::clamp((h - lowest) / span, 0.0f, 1.0f);
                const float light = std::clamp(1.0f + slope * 2.0f, 0.5f, 1.4f);
                auto shade = [&](float v) {
                    return static_cast<uint8_t>(std::clamp(v * light, 0.0f, 255.0f));
                };
                canvas.Set(x, y, {shade(60 + 80 * level), shade(110 + 70 * level), shade(50 + 40 * level)});
                // Where terrains overlap, the first one collected colours the pixel.
                break;
            }
        }

    // Ways: the points of each way a crossway knows, in order.
    const Pixel way{170, 130, 80};
    for (const QuestEngine::Crossway* crossway : crossways)
        for (const Ref<Transform>& ref : crossway->WorldWays()) {
            const Transform* w = ref.get();
            if (!w) continue;
            // A way's points are the children of its transform, joined in child order; fewer than
            // two children draw nothing.
            const Entity& e = w->entity();
            for (size_t i = 1; i < e.childCount(); ++i)
                canvas.Line(e.childAt(i - 1).transform().position(), e.childAt(i).transform().position(),
                            way);
        }

    // The walked path, then the things by kind, the player on top.
    const Pixel trail{250, 230, 60};
    for (size_t i = 1; i < path.size(); ++i)
        canvas.Line(path[i - 1], path[i], trail);
    std::map<std::string, int> counts;
    Entity* player = Entity::FindWithTag("Player");
    for (Entity* thing : things) {
        // The player and whatever hangs below it stay out of the dots and the counts, since the
        // larger white dot drawn last stands for them.
        if (player && (thing == player || thing->IsChildOf(*player))) continue;
        const std::string kind = KindOf(thing->name());
        ++counts[kind];
        canvas.Dot(thing->transform().position(), 2, ColourOf(kind));
    }
    if (player) canvas.Dot(player->transform().position(), 4, {255, 255, 255});

    legend.clear();
    // The map is sorted by key, so the legend comes out in order of name.
    for (const auto& [kind, count] : counts) {
        const Pixel c = ColourOf(kind);
        legend.push_back({kind, c.r, c.g, c.b, count});
    }
    // The writer is told 3 bytes per pixel and width * 3 per row, so padding in Pixel would skew
    // the picture.
    static_assert(sizeof(Pixel) == 3);
    if (!stbi_write_png(file.c_str(), canvas.width, canvas.height, 3, canvas.pixels.data(),
                        canvas.width * 3)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

} // namespace App
