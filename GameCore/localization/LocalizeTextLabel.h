#pragma once

#include "GameCore/localization/LocalizationManager.h"
#include "engine/core/Component.h"
#include "engine/ui/RichLabel.h"

#include <string>

namespace GameCore {

/// Shows the text of its key on a rich text label, in the current language: when enabled, every frame,
/// and at once when the language changes.
class LocalizeTextLabel final : public Engine::Component {
public:
    [[nodiscard]] const std::string& ID() const { return Id; }
    /// Sets the key and shows its text.
    void SetID(std::string localizationID);
    /// Authoring command: imports the translation table into the manager.
    void Parse();

    /// Fills an empty manager with the asset at "Data/LocalizationManager" and an empty label with the
    /// one on this entity.
    void OnValidate() override;

    static void Describe(Engine::TypeBuilder<LocalizeTextLabel>& t);

    Engine::Ref<LocalizationManager> localizator;
    Engine::Ref<Engine::RichLabel> mText;
    std::string Id;
    bool debug = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    [[nodiscard]] LocalizationManager* Manager();

    Engine::Ref<LocalizationManager> subscribed_;
    Engine::DelegateToken token_;
    bool reportedMissing_ = false;
};

} // namespace GameCore
