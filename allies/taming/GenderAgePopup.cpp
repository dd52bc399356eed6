/*
 * Drives two page entities from one flag with opposite values, so a call that turns one page on
 * turns the other off. A missing page is skipped and the other still switches.
 */
#include "allies/taming/GenderAgePopup.h"

namespace QuestEngine {

void GenderAgePopup::SetGender() {
    ShowGender(false);
}

void GenderAgePopup::ShowGender(bool show) {
    if (Engine::Entity* gender = _genderGO.get()) gender->SetActive(show);
    if (Engine::Entity* age = _ageGO.get()) age->SetActive(!show);
}

void GenderAgePopup::Describe(Engine::TypeBuilder<GenderAgePopup>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, _genderGO);
    ENGINE_FIELD(t, _ageGO);
    t.Operation("SetGender", &GenderAgePopup::SetGender);
    t.Operation<bool>("ShowGender", &GenderAgePopup::ShowGender);
}

} // namespace QuestEngine
