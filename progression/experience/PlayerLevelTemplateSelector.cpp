/*
 * Picks the spawn template for the player's current level. Get reads the level, has Rebuild refill
 * the bag when that level differs from the one it was built for, then either takes a random entry
 * from above the level or draws from the bag. `_lastLevel`, `stackSource_` and `_randomStack`
 * describe the same bag, so Rebuild sets all three together.
 */
#include "progression/experience/PlayerLevelTemplateSelector.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <limits>

namespace QuestEngine {

// Runs on each Get, so an unset variable logs its error on every draw, not just once.
int PlayerLevelTemplateSelector::Level() {
    if (GameCore::IntVariable* level = _playerLevel.get()) return level->value();
    Engine::Log::Error(
        "PlayerLevelTemplateSelector " + name() +
            ": _playerLevel is not set; templates are chosen for level 1. Assign the player level.",
        this);
    return 1;
}

// With entries for levels 1, 3 and 5, level 3 fills the bag with the templates of 1 and 3; level 0
// finds nothing, so `lowest` becomes 1 and that entry alone is used.
void PlayerLevelTemplateSelector::Rebuild(int level) {
    _lastLevel = level;
    stackSource_.clear();
    for (const TemplatesByLevel& entry : _templates)
        if (entry._level <= level && entry._template) stackSource_.push_back(entry._template);
    if (stackSource_.empty()) {
        // Nothing at or below the level: the easiest entries above it stand in, so spawning goes on.
        int lowest = std::numeric_limits<int>::max();
        for (const TemplatesByLevel& entry : _templates)
            if (entry._template && entry._level > level) lowest = std::min(lowest, entry._level);
        for (const TemplatesByLevel& entry : _templates)
            if (entry._template && entry._level == lowest) stackSource_.push_back(entry._template);
        if (stackSource_.empty())
            Engine::Log::Error(
                "PlayerLevelTemplateSelector " + name() +
                    ": there is no template to choose from; nothing is spawned. Add entries to "
                    "_templates.",
                this);
        else
            Engine::Log::Warning(
                Engine::Format("PlayerLevelTemplateSelector {0}: no template for level {1} or "
                               "below; the level-{2} templates are used.",
                               name(), level, lowest),
                this);
    }
    _randomStack.emplace(stackSource_);
}

Engine::Entity* PlayerLevelTemplateSelector::Get() {
    const int level = Level();
    // `_lastLevel` starts at 0, so a level of 0 would match before a bag exists; the bag itself is
    // tested too because the draw below dereferences it.
    if (!_randomStack || _lastLevel != level) Rebuild(level);
    // Collected afresh on each call from the entries above the level; after the fallback in
    // Rebuild it also covers the entries now in the bag.
    std::vector<Engine::Entity*> hard;
    for (const TemplatesByLevel& entry : _templates)
        if (entry._level > level && entry._template) hard.push_back(entry._template.get());
    // The chance is drawn only when there is something above the level to take: the choices are the
    // same, and a world without such entries draws from the shared generator exactly as a plain bag does.
    if (!hard.empty() && Engine::Random::value() < _chanceFromSpawnHard)
        return hard[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(hard.size())))];
    if (stackSource_.empty()) return nullptr;
    const std::optional<Engine::Ref<Engine::Entity>> drawn = _randomStack->Get();
    return drawn ? drawn->get() : nullptr;
}

void PlayerLevelTemplateSelector::TemplatesByLevel::Describe(Engine::TypeBuilder<TemplatesByLevel>& t) {
    ENGINE_FIELD(t, _level);
    ENGINE_FIELD(t, _template);
}

void PlayerLevelTemplateSelector::Describe(Engine::TypeBuilder<PlayerLevelTemplateSelector>& t) {
    t.Base<Engine::Asset>();
    ENGINE_FIELD(t, _playerLevel);
    ENGINE_FIELD(t, _chanceFromSpawnHard);
    ENGINE_FIELD(t, _templates);
    ENGINE_FIELD(t, _lastLevel);
}

} // namespace QuestEngine
