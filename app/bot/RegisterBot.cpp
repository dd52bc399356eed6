/*
 * Makes the bot component known to a type registry as "App.Bot".
 */
#include "app/bot/RegisterBot.h"

#include "app/bot/Bot.h"
#include "engine/reflect/TypeRegistry.h"

namespace App {

void RegisterBot(Engine::TypeRegistry& registry) {
    registry.Register<Bot>("App.Bot");
}

} // namespace App
