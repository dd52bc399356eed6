#pragma once

#include "app/bot/BotView.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/random/Random.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
class Entity;
} // namespace Engine

namespace App {

/// A player that plays the game headless. It sees what a person sees (the mission box's icon, text
/// and progress, the guiding arrow, the things in view around the animal, the buttons on screen) and
/// acts only through the player's inputs: the on-screen stick (or the animal's move input when the
/// content has no stick), and clicks on buttons, the attack button among them.
///
/// Each look (every `lookPeriod` seconds of game time) it reads the mission box, decides what the task
/// asks (go where the arrow points, pick things up, attack, tame, trade, upgrade, fill a stat) and
/// chooses a goal and the buttons to press; every frame it walks a navigation path to the goal. It
/// uses only game time and a private generator seeded at start, so the same content and seed give the
/// same run.
class Bot : public Engine::Component {
public:
    /// What the bot is doing now, for the progress line ("collect: to the arrow", ...).
    [[nodiscard]] const std::string& doing() const { return doing_; }
    /// The player's position at each look, for the snapshot.
    [[nodiscard]] const std::vector<Engine::Vector3>& trail() const { return trail_; }
    /// Button clicks so far.
    [[nodiscard]] int clicks() const { return clicks_; }
    /// Seeds the bot's own choices (detours, exploring); the program passes its seed.
    void SetSeed(uint32_t seed) { random_.InitState(seed); }

    float lookPeriod = 0.2f;             ///< seconds of game time between looks
    float viewRadius = 60;               ///< metres around the animal that it sees
    float reach = 2;                     ///< metres at which a place it explores counts as reached
    static constexpr float touch = 0.3f; ///< metres at which it touches what it walks to
    float attackReach = 2.5f;            ///< metres at which it presses attack
    float clickPause = 0.5f;             ///< seconds between presses of the same button

    static void Describe(Engine::TypeBuilder<Bot>& t);

protected:
    void Update() override;

private:
    void Look(double now);
    /// Drops from `view` what lies on spots that gave nothing when it stood there.
    void ForgetSpentSpots(BotView& view, const Engine::Vector3& me, double now);
    void Press(const BotView::Button& button, double now);
    /// Whether the world has a navigation mesh (asked once: it is built when the scene loads).
    bool HasMesh();
    /// The corners from `me` to the goal over the mesh.
    void MakePath(const Engine::Vector3& me);
    void PressFirst(const BotView& view, std::initializer_list<const char*> roles, double now);
    /// Presses each button with one of `roles` once while it stays on screen, as a person takes a
    /// reward or goes on: a button that stays after the press is not pressed again until it has gone
    /// and half a minute has passed.
    void PressOnce(const BotView& view, std::initializer_list<const char*> roles, double now);
    /// Walks to `goal` until within `stopAt` metres of it (by default near enough to touch it).
    void GoTo(const Engine::Vector3& goal, std::string why, float stopAt = touch);
    void Explore(const BotView& view, std::string why);
    void Steer(const Engine::Vector3& me);
    void Drive(const Engine::Vector3& direction);

    Engine::RandomGenerator random_{1};
    std::string doing_ = "starting";
    std::vector<Engine::Vector3> trail_;
    int clicks_ = 0;
    double nextLook_ = 0;
    std::vector<std::pair<std::string, double>> lastPress_; // button path -> game time
    // Offers taken: a button is pressed again only once it has gone and some seconds have passed.
    std::vector<std::pair<std::string, double>> pressedOnce_;

    bool hasGoal_ = false;
    Engine::Vector3 goal_;
    float stopAt_ = 0;
    std::vector<Engine::Vector3> path_; // corners still to walk
    Engine::Vector3 pathGoal_;          // the goal the path was made for
    bool exploring_ = false;
    Engine::Vector3 exploreGoal_;
    // Stuck detection: where the animal was when it last made headway.
    Engine::Vector3 lastHeadway_;
    double headwayTime_ = 0;
    double detourUntil_ = -1;
    Engine::Vector3 detour_;
    std::string lastText_; // the task line at the last look
    double lastTextChange_ = 0;
    double arrivedAt_ = -1;                                 // since when it stands at its goal
    std::vector<std::pair<Engine::Vector3, double>> spent_; // spots that gave nothing, and when
    double waitingAtTrader_ = -1; // since when it stands at the trader without an offer
    bool dragging_ = false;
    bool meshKnown_ = false, hasMesh_ = false;
    Engine::Ref<Engine::Entity> stick_;
};

} // namespace App
