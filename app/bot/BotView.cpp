/*
 * Takes one snapshot of the running scene and answers word searches on it. Read finds the player,
 * then a Reader walks the active scene from its roots and writes what it meets into the view it
 * holds by reference. Only after the walk are the player's own parts dropped and the things sorted
 * by distance, and Nearest relies on that order to return its first match. Stored button labels
 * and searched words are both lowered, so case never decides a match.
 */
#include "app/bot/BotView.h"

#include "GameCore/tweens/IPorgressor.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/packages/AnimalController.h"
#include "engine/packages/AnimalInput.h"
#include "engine/packages/Joystick.h"
#include "engine/packages/NpcAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichLabel.h"
#include "missions/flow/Arrow.h"
#include "missions/hud/MissionMiniBox.h"

#include <algorithm>
#include <cctype>

namespace App {

using namespace Engine;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A '>' outside a tag is kept, so "5 > 3" passes unchanged. A '<' that is never closed drops
// everything after it.
std::string StripTags(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            plain += c;
    }
    return plain;
}

std::string KindOf(std::string_view name) {
    if (const size_t clone = name.find("(Clone)"); clone != std::string_view::npos)
        name = name.substr(0, clone);
    // Pooled entities are named by their base name and their (negative) instance id.
    size_t end = name.size();
    // "Wolf-1234" has 9 characters: the digits take end from 9 to 5, and the minus below takes it
    // to 4. Digits go even without a minus, so "Rock2" becomes "Rock".
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    if (end < name.size() && end > 0 && name[end - 1] == '-') --end;
    // A name such as "1234" or "-12" would be cut to nothing, so it is kept whole.
    if (end == 0) end = name.size();
    return std::string(name.substr(0, end));
}

namespace {

// Siblings of the same name get the same path. As the path is also the button's key, Bot paces
// such buttons as one.
std::string PathOf(const Entity& entity) {
    return entity.parent() ? PathOf(*entity.parent()) + "/" + entity.name() : entity.name();
}

/// The words a person reads on a button and around it: its labels' texts and where it sits (the
/// panel and pad it belongs to).
std::string ButtonLabel(const Entity& entity) {
    std::string label = PathOf(entity);
    for (const Label* text : entity.GetComponentsInChildren<Label>())
        label += " " + text->text();
    for (const RichLabel* text : entity.GetComponentsInChildren<RichLabel>())
        label += " " + StripTags(text->text());
    return Lower(label);
}

/// Something the camera would show: an active world entity with a body (a collider or an agent)
/// that is not ground.
bool IsVisibleThing(const Entity& entity) {
    // Entities laid out as screen widgets are not world things, whatever else they carry.
    if (dynamic_cast<const RectTransform*>(&entity.transform())) return false;
    if (entity.GetComponent<Terrain>()) return false;
    // An agent counts even when its collider is missing or disabled.
    if (entity.GetComponent<NpcAgent>()) return true;
    const Collider* collider = entity.GetComponent<Collider>();
    return collider && collider->isActiveAndEnabled();
}

struct Reader {
    BotView& view;
    const Entity* player;
    Vector3 eye;
    float radiusSq;

    // Depth first, parent before children, which gives the buttons their hierarchy order. An
    // inactive entity ends its whole branch.
    void Walk(Entity& entity) {
        if (!entity.activeInHierarchy()) return;
        if (auto* box = entity.GetComponent<QuestEngine::MissionMiniBox>(); box && box->isActiveAndEnabled())
            ReadBox(*box);
        if (auto* arrow = entity.GetComponent<QuestEngine::Arrow>(); arrow && arrow->isActiveAndEnabled())
            ReadArrow(*arrow);
        if (auto* button = entity.GetComponent<Button>(); button && button->IsInteractable())
            view.buttons.push_back({ButtonLabel(entity), PathOf(entity), Ref<Entity>(&entity)});
        // Without a player there is no point to see from: things stay empty, while buttons, box
        // and arrow are still read.
        if (player && &entity != player && IsVisibleThing(entity)) {
            const Vector3 p = entity.transform().position();
            // Squared lengths spare a root: a radius of 60 compares against 3600. Height counts
            // here, unlike in Bot's flat distances.
            if ((p - eye).sqrMagnitude() <= radiusSq)
                view.things.push_back({KindOf(entity.name()), p, Ref<Entity>(&entity)});
        }
        for (size_t i = 0; i < entity.childCount(); ++i)
            Walk(entity.childAt(i));
    }

    // A box whose text is hidden still sets a task, with empty text. With several boxes, the last
    // one walked wins.
    void ReadBox(QuestEngine::MissionMiniBox& box) {
        BotView::Task task;
        if (RichLabel* text = box._text.get(); text && text->entity().activeInHierarchy())
            task.text = StripTags(text->text());
        if (Image* icon = box._icon.get(); icon && icon->sprite()) task.icon = icon->sprite()->name();
        if (GameCore::IPorgressor* progress = box.progress()) task.progress = progress->Value();
        view.task = std::move(task);
    }

    void ReadArrow(QuestEngine::Arrow& arrow) {
        Transform* target = arrow.target.get();
        if (!target) return;
        // An arrow with no graphic assigned counts as shown.
        if (Entity* shown = arrow._arrowGO.get(); shown && !shown->activeInHierarchy()) return;
        view.arrow = target->position();
    }
};

} // namespace

BotView BotView::Read(float viewRadius) {
    BotView view;
    Entity* player = Entity::FindWithTag("Player");
    if (player) {
        Player p;
        p.entity = Ref<Entity>(player);
        p.position = player->transform().position();
        p.controller = Ref<AnimalController>(player->GetComponent<AnimalController>());
        // With the input disabled the joystick stays null, and Bot then drives the animal's
        // controller directly.
        if (AnimalInput* input = player->GetComponent<AnimalInput>(); input && input->isActiveAndEnabled())
            p.joystick = Ref<Joystick>(input->joystick());
        view.player = p;
    }
    Reader reader{view, player, player ? player->transform().position() : Vector3::zero(),
                  viewRadius * viewRadius};
    for (Entity* root : Runtime::Current().activeScene().GetRootGameObjects())
        reader.Walk(*root);
    if (player) {
        // Children of the player (its gear, its sight) are part of its own body.
        std::erase_if(view.things, [&](const Thing& t) { return t.entity && t.entity->IsChildOf(*player); });
        const Vector3 eye = reader.eye;
        // A stable sort leaves things at equal distance in walk order, so the same scene gives the
        // same choice.
        std::stable_sort(view.things.begin(), view.things.end(), [&](const Thing& a, const Thing& b) {
            return (a.position - eye).sqrMagnitude() < (b.position - eye).sqrMagnitude();
        });
    }
    return view;
}

// The result points into `things`, so it is valid only until that list changes or the view is
// gone.
const BotView::Thing* BotView::Nearest(std::string_view word, std::string_view unless) const {
    const std::string wanted = Lower(word), passed = Lower(unless);
    // An empty word would be found in every kind, so it is refused first.
    if (wanted.empty()) return nullptr;
    for (const Thing& thing : things) {
        const std::string kind = Lower(thing.kind);
        if (kind.find(wanted) != std::string::npos &&
            (passed.empty() || kind.find(passed) == std::string::npos))
            return &thing;
    }
    return nullptr;
}

const BotView::Button* BotView::FindButton(std::initializer_list<std::string_view> words) const {
    for (const Button& button : buttons) {
        const bool all = std::all_of(words.begin(), words.end(), [&](std::string_view word) {
            // An empty word fails the match instead of fitting every button: {"upgrade", ""} finds
            // nothing, and Bot moves on to its next search.
            return !word.empty() && button.label.find(Lower(word)) != std::string::npos;
        });
        // all_of is true for an empty list, hence the size check.
        if (all && words.size() > 0) return &button;
    }
    return nullptr;
}

} // namespace App
