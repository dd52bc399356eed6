#pragma once

#include "GameCore/references/RandomStack.h"
#include "GameCore/variables/IntVariable.h"
#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "spawning/selectors/ITemplateSelecor.h"

#include <optional>
#include <vector>

namespace QuestEngine {

/// Chooses spawn templates by the player level: a bag draw over the entries at or below the level,
/// and now and then (`_chanceFromSpawnHard`) one of the entries above it. The bag is rebuilt whenever
/// the level changes.
class PlayerLevelTemplateSelector : public Engine::Asset, public Brindle::ITemplateSelecor {
public:
    /// One authored entry: a template and the player level from which it is drawn normally.
    struct TemplatesByLevel {
        int _level = 0;
        Engine::Ref<Engine::Entity> _template;

        [[nodiscard]] int Level() const { return _level; }
        [[nodiscard]] Engine::Entity* Template() const { return _template.get(); }

        static void Describe(Engine::TypeBuilder<TemplatesByLevel>& t);
    };

    /// The template for the next spawn. When no entry is at or below the level, the bag holds the
    /// lowest entries above it instead (logged once per level); null (logged) when there is no
    /// template at all, and the spawner skips that spawn.
    [[nodiscard]] Engine::Entity* Get() override;

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    float _chanceFromSpawnHard = 0.25f; ///< chance of a template above the level, 0..1
    std::vector<TemplatesByLevel> _templates;
    int _lastLevel = 0; ///< the level the bag was built for

    static void Describe(Engine::TypeBuilder<PlayerLevelTemplateSelector>& t);

private:
    [[nodiscard]] int Level();
    void Rebuild(int level);

    std::vector<Engine::Ref<Engine::Entity>> stackSource_; // the bag's templates, in list order
    std::optional<GameCore::RandomStack<Engine::Ref<Engine::Entity>>> _randomStack;
};

} // namespace QuestEngine
