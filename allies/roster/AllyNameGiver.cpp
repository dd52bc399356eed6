/*
 * Holds the fixed table of given names and picks one of them at random, returned as a std::string
 * that owns its copy.
 */
#include "allies/roster/AllyNameGiver.h"

#include "engine/random/Random.h"

namespace QuestEngine {

// The size is written out here and in the header, so adding or removing a name means changing the
// number in both places. With more names than the number the code does not compile; with fewer it
// does, and the remaining entries are null pointers, from which GetName must not build a string.
const std::array<const char*, 161> AllyNameGiver::names = {
    "Tarren",  "Sam",      "Alex",     "Izzy",      "Ricky",   "Charlie",  "Jordan",  "Ainsley",  "Ainslie",
    "Al",      "Alex",     "Alexis",   "Alison",    "Amory",   "Andren",   "Ann",     "Anna",     "Ashlee",
    "Ashley",  "Ashling",  "Bailey",   "Beryl",     "Billie",  "Blaine",   "Brilane", "Brinly",   "Britain",
    "Brooke",  "Brooklyn", "Cady",     "Caley",     "Cam",     "Camdyn",   "Cameron", "Cary",     "Chancey",
    "Charlie", "Chick",    "Chris",    "Christmas", "Clay",    "Colby",    "Corby",   "Courtney", "Crescent",
    "Cristy",  "Dacey",    "Dale",     "Darby",     "Deanne",  "Destry",   "Devon",   "Drew",     "Eda",
    "Eddie",   "Eddy",     "Edsel",    "Fairly",    "Ferran",  "Florence", "Frankie", "Gabi",     "Gael",
    "Gail",    "Gaile",    "Gale",     "Jane",      "Jayla",   "Jem",      "Jennis",  "Jilliann", "Jinny",
    "Jody",    "Johnnie",  "Jordanna", "Jori",      "Kalan",   "Kameron",  "Kasey",   "Kelsey",   "Kendall",
    "Kendra",  "Kim",      "Kolby",    "Kris",      "Laine",   "Lee",      "Leigh",   "Lin",      "Locke",
    "Lyndsay", "Maddison", "Madison",  "Marley",    "Mel",     "Neely",    "Nel",     "Nell",     "Nikki",
    "Pax",     "Payton",   "Pepper",   "Peregrine", "Piper",   "Quinn",    "Rae",     "Rane",     "Raven",
    "Ricard",  "Robin",    "Roddy",    "Ron",       "Ronal",   "Ryley",    "Sal",     "Sandy",    "Saxon",
    "Selby",   "Shandy",   "Shawn",    "Shelby",    "Shelley", "Skye",     "Stacy",   "Storm",    "Sunny",
    "Sydney",  "Tait",     "Tal",      "Tally",     "Tassa",   "Tate",     "Tayte",   "Tegan",    "Temple",
    "Terrin",  "Terry",    "Theo",     "Trffney",   "Toby",    "Tommie",   "Toni",    "Tony",     "Torey",
    "Torrey",  "Trista",   "Tristen",  "Troy",      "Tyler",   "Vail",     "Val",     "Vale",     "Valentine",
    "Wallis",  "Whitley",  "Whitney",  "Willa",     "Willow",  "Willy",    "Winter",  "Zander",
};

std::string AllyNameGiver::GetName() {
    // The index has to stay below names.size(), here 0 to 160, so this counts on Range leaving out
    // its upper bound. Taking the size from the array keeps the range right when the table grows.
    return names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
}

} // namespace QuestEngine
