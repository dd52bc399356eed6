/*
 * Keeps a rich text label in step with the translation of one key. Every path ends in Refresh,
 * which resolves the manager through Manager() and writes the looked-up text. The language event
 * is held from enable to disable.
 */
#include "GameCore/localization/LocalizeTextLabel.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace GameCore {

void LocalizeTextLabel::SetID(std::string localizationID) {
    Id = std::move(localizationID);
    Refresh();
}

void LocalizeTextLabel::Parse() {
    if (LocalizationManager* manager = Manager()) manager->ParseTranslations();
}

void LocalizeTextLabel::OnValidate() {
    if (!localizator) localizator = LocalizationManager::TryInstance();
    if (!mText) mText = GetComponent<Engine::RichLabel>();
}

void LocalizeTextLabel::OnEnable() {
    Refresh();
    if (LocalizationManager* manager = Manager()) {
        // The callback captures this unguarded, so it must be removed with this token while the
        // label still exists.
        token_ = manager->OnLanguageChanged.Add([this] { Refresh(); });
        subscribed_ = manager;
    }
}

void LocalizeTextLabel::OnDisable() {
    // Removes from the manager that issued the token, since localizator may point to another one
    // by now.
    if (LocalizationManager* manager = subscribed_.get()) manager->OnLanguageChanged.Remove(token_);
    subscribed_.Reset();
    token_ = {};
}

void LocalizeTextLabel::Update() {
    Refresh();
}

void LocalizeTextLabel::Refresh() {
    LocalizationManager* manager = Manager();
    Engine::RichLabel* label = mText.get();
    if (!manager || !label) {
        // Update comes here every frame, so the error is logged once per label and not repeated.
        if (!reportedMissing_) {
            reportedMissing_ = true;
            Engine::Log::Error("LocalizeTextLabel on " + entity().name() + " has no " +
                                   (manager ? "rich text label" : "LocalizationManager") +
                                   "; its text is not localized.",
                               this);
        }
        return;
    }
    label->SetText(manager->Localize(Id, debug));
}

LocalizationManager* LocalizeTextLabel::Manager() {
    // Retried on each call while empty, so a manager that becomes available later is still picked
    // up.
    if (!localizator) localizator = LocalizationManager::TryInstance();
    return localizator.get();
}

void LocalizeTextLabel::Describe(Engine::TypeBuilder<LocalizeTextLabel>& t) {
    t.Base<Engine::Component>();
    ENGINE_FIELD(t, localizator);
    ENGINE_FIELD(t, mText);
    ENGINE_FIELD(t, Id);
    ENGINE_FIELD(t, debug);
    t.Operation<std::string>("SetID", &LocalizeTextLabel::SetID);
    t.Operation("Parse", &LocalizeTextLabel::Parse);
}

} // namespace GameCore
