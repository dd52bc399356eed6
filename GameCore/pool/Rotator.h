#pragma once

#include "GameCore/pool/TransformObject.h"

namespace GameCore {

/// Turns its entity every frame by `axis` × `speed` × the frame's scaled time, in degrees, in `space`.
class Rotator : public TransformObject {
public:
    void SetAxis_forward() { axis = Engine::Vector3::forward(); }
    void SetAxis_back() { axis = Engine::Vector3::back(); }
    void SetAxis_right() { axis = Engine::Vector3::right(); }
    void SetAxis_left() { axis = Engine::Vector3::left(); }
    void SetAxis_up() { axis = Engine::Vector3::up(); }
    void SetAxis_down() { axis = Engine::Vector3::down(); }

    Engine::Vector3 axis; ///< zero: no turning
    float speed = 10;     ///< degrees per second per unit of axis
    Engine::Space space = Engine::Space::World;

    static void Describe(Engine::TypeBuilder<Rotator>& t);

protected:
    void Update() override;
};

} // namespace GameCore
