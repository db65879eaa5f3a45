/*
 * Goes from home to one character's page, tapping the name in the list once an icon shows.
 */
#include "tests/journeys/routes/characters.h"

namespace tunora::journey {

void OpenCharacterDetail(Player& player, const std::string& name) {
  player.Tap("Bottom/Character");
  player.WaitForScene("CharacterList");
  player.WaitFor("Icons/CharacterIcon");
  player.TapText(name);
  player.WaitForScene("CharacterDetail");
}

}  // namespace tunora::journey
