#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "spawning/pickers/IPositionPicker.h"
#include "spawning/selectors/ITemplateSelecor.h"

#include <memory>
#include <vector>

namespace Brindle {

/// Keeps `_maxCount` pooled entities alive around its target (normally the player): on its first frame
/// it builds the navigation mesh if the scene has none yet, claims the `SpawnerProxy` at resource path
/// "Brindle" when that has no spawner, spawns `_maxCount` entities and then checks them every
/// `_freqencyUpdate` seconds (the value read when the checks start), replacing each one its position picker
/// wants despawned. Entities are spawned under the spawner's own transform. When the spawner is destroyed the
/// whole static pool is emptied.
///
/// The template selector and the position picker are resolved on first use and remembered: the holder
/// object itself, or the holder entity's component, that implements the interface; otherwise a
/// `RandomTemplateSelector` over `_templates` and a `RadiusPositionPicker` over the ring
/// `_minRadiusSpawn`..`_maxRadiusSpawn` around `_target` (the spawner's own transform when unset). A
/// resolved selector or picker that is destroyed later is resolved again.
class Spawner final : public Engine::Component {
public:
    int _maxCount = 20;
    float _maxRadiusSpawn = 50.0f;
    float _minRadiusSpawn = 25.0f;
    float _freqencyUpdate = 1.0f;
    Engine::Ref<Engine::Object> _templateSelectorHolder;
    Engine::Ref<Engine::Object> _positionPickerHolder;
    Engine::Ref<Engine::Transform> _target;
    std::vector<Engine::Ref<Engine::Entity>> _templates;
    std::vector<Engine::Ref<Engine::Entity>> _spawnedObject;
    /// Logs every check: how many were replaced and how far the kept ones are from the target.
    bool debug = false;

    /// Places one entity: a position from the picker, a template from the selector, a pooled clone there.
    /// Null, with nothing spawned, when either gives none.
    Engine::Entity* Spawn();
    /// Stops keeping `spawned` alive and returns it to the pool.
    void Despawn(Engine::Entity* spawned);
    /// One check: drops entries whose entity is gone, and replaces each entity the picker wants despawned.
    void Check();

    /// The resolved template selector (see the class comment).
    [[nodiscard]] ITemplateSelecor& TemplateSelector();
    /// The resolved position picker (see the class comment).
    [[nodiscard]] IPositionPicker& PositionPicker();
    /// The centre of the ring: `_target`, or the spawner's own transform.
    [[nodiscard]] Engine::Transform& Center() const;

    static void Describe(Engine::TypeBuilder<Spawner>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckLoop();
    void ReportCheck(int replaced) const;

    Engine::Ref<Engine::Object> selectorSource_; // the holder (or its component) that is the selector
    std::unique_ptr<ITemplateSelecor> ownSelector_;
    Engine::Ref<Engine::Object> pickerSource_;
    std::unique_ptr<IPositionPicker> ownPicker_;
    bool started_ = false;
    bool checking_ = false;
    bool reportedNoTemplate_ = false;
};

} // namespace Brindle
