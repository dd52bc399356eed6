#pragma once

#include "GameCore/references/TransformRuntimeSet.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/object/Ref.h"
#include "engine/packages/NpcAgent.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace QuestEngine {

/// Seats the partners on the ship for a boat trip and puts them back on the coast afterwards.
///
/// `Load` seats partner i of `_tamed` on ship pivot i (as many as there are seats) and switches its
/// NPC agent off. `Unload` takes exactly the partners `Load` seated, in seat order: seat i goes to coast
/// pivot i (the last coast pivot when there are fewer), its agent on again, and is detached there.
/// Partners that joined after `Load` were never seated and stay ashore with their agents on; seated
/// partners that are gone by then are skipped.
class FamallyPivotsManager : public Engine::Component {
public:
    /// Seats the partners on the ship pivots (see the class comment). A partner already seated stays.
    void Load();
    /// Puts the seated partners on the coast pivots (see the class comment) and forgets the seats.
    void Unload();
    /// The coast pivots become the holder's active descendants in hierarchy order, the holder excluded.
    void SetCoastPivotsHolder(Engine::Transform* holder);

    Engine::Ref<GameCore::TransformRuntimeSet> _tamed;
    std::vector<Engine::Ref<Engine::Transform>> _shipPivots;
    std::vector<Engine::Ref<Engine::Transform>> _coastPivots;
    /// The agents seated by `Load`, in seat order (run time).
    std::vector<Engine::Ref<Engine::NpcAgent>> _loaded;

    static void Describe(Engine::TypeBuilder<FamallyPivotsManager>& t);

private:
    // The partners seated by `Load`, beside `_loaded`: a partner without an agent still has its seat.
    std::vector<Engine::Ref<Engine::Transform>> seated_;
};

} // namespace QuestEngine
