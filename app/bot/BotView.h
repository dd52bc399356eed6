#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Entity;
class Transform;
class AnimalController;
class Joystick;
} // namespace Engine

namespace App {

/// What a person playing sees at one moment: the player's animal, the mission box, the guiding arrow,
/// the things around the animal and the buttons on screen. It is read from the screen's widgets and the
/// world's visible entities, never from the missions' or tasks' own state.
struct BotView {
    struct Player {
        Engine::Ref<Engine::Entity> entity;
        Engine::Vector3 position;
        Engine::Ref<Engine::AnimalController> controller;
        Engine::Ref<Engine::Joystick> joystick; ///< the on-screen stick that steers it, if any
    };
    struct Task {
        std::string text; ///< the mission box's line, rich-text tags removed
        std::string icon; ///< the name of the icon's sprite
        float progress = 0;
    };
    struct Thing {
        std::string kind; ///< what it looks like: its name without clone and pool suffixes
        Engine::Vector3 position;
        Engine::Ref<Engine::Entity> entity;
    };
    struct Button {
        std::string
            label;       ///< lower-case: its text and its entity's path ("upgradewindow/hungerpad/button 50")
        std::string key; ///< stable identity for pacing presses: its path in the hierarchy
        Engine::Ref<Engine::Entity> entity;
    };

    std::optional<Player> player;
    std::optional<Task> task;             ///< while the mission box is shown
    std::optional<Engine::Vector3> arrow; ///< where the guiding arrow points while shown
    std::vector<Thing> things;            ///< within the view radius, nearest first
    std::vector<Button> buttons;          ///< live and interactable, in hierarchy order

    /// Looks at the running scene from the entity tagged "Player", seeing things up to `viewRadius`.
    [[nodiscard]] static BotView Read(float viewRadius);

    /// The nearest thing whose kind contains `word` (case-insensitive), or null.
    /// With `unless`, things whose kind also contains that word are passed over.
    [[nodiscard]] const Thing* Nearest(std::string_view word, std::string_view unless = {}) const;
    /// The first button whose label or place on screen contains every one of `words`, or null.
    [[nodiscard]] const Button* FindButton(std::initializer_list<std::string_view> words) const;
};

/// `text` in lower case (ASCII).
[[nodiscard]] std::string Lower(std::string_view text);
/// `text` without rich-text tags (`<b>`, `<color=...>`, ...).
[[nodiscard]] std::string StripTags(std::string_view text);
/// What an entity named `name` looks like: "Wolf(Clone)" and pooled "Wolf-1234" are both "Wolf".
[[nodiscard]] std::string KindOf(std::string_view name);

} // namespace App
