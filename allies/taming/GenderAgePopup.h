#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace QuestEngine {

/// The two pages of the new-child popup: first the gender, then the age. Exactly one page is shown.
class GenderAgePopup : public Engine::Component {
public:
    /// The gender was chosen: the age page replaces the gender page.
    void SetGender();
    /// Shows the gender page when `show`, the age page otherwise.
    void ShowGender(bool show);

    Engine::Ref<Engine::Entity> _genderGO;
    Engine::Ref<Engine::Entity> _ageGO;

    static void Describe(Engine::TypeBuilder<GenderAgePopup>& t);
};

} // namespace QuestEngine
