/*
 * Two journeys drive the home settings screen by taps and check what a player then sees, hears and
 * reads. The first spans two plays: one picks a character, a costume and a background and returns
 * the texts of the costume worn, and the next starts the game again and compares them. The second
 * stays in one play and leaves the screen with no change, with a refused change and with an
 * accepted one. OpenSettings needs the home screen to be showing, so each exit is followed by a
 * wait for the Home scene.
 */
#include "engine/audio/audio.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr char FESTIVAL_MUSIC[] = "bgm_32_0001_0017";
constexpr char USUAL_MUSIC[] = "bgm_32_0001_0011";

void OpenSettings(Player& player) {
  player.Tap("Left/Setting");
  player.WaitForScene("HomeSetting");
}

// The popup must be gone before the caller reads or taps the screen beneath it, and the few steps
// after that leave the screen time to catch up.
void Confirm(Player& player, const std::string& popup) {
  player.Tap(popup + "/Ok");
  player.WaitUntilGone(popup);
  player.Step(3);
}

JOURNEY(home_setting, characters_costume_and_background_change_and_hold_after_a_restart) {
  const std::string costume = Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer(
          [](local::Player& account) { AddPossession(account, local::Category::COSTUME, "costume_0102_03"); });
    });
    OpenSettings(player);
    player.Shot("at_first");
    player.Tap("Slot2/ChooseCharacter");
    player.Tap("CharacterSelect/CharacterIcon#1");
    player.ShotAsItIs("characters");
    player.TapAt(Sight::CenterOf(*player.WaitFor("Cover1")));  // the first slot's character is not to be had
    Confirm(player, "CharacterSelect");
    EXPECT_NE(player.TextOf("Slot2/Name"), player.TextOf("Slot1/Name"));

    player.Tap("Slot1/ChooseCostume");
    player.Tap("CostumeSelect/Wear");
    player.Shot("costumes");
    // The Worn mark sits inside the entry of the chosen costume, so the texts of its parent tell
    // which costume that is, and can be compared after the restart.
    const std::string worn = Sight::TextsOf(*player.WaitFor("CostumeSelect/Worn")->Parent());
    Confirm(player, "CostumeSelect");

    player.Tap("Background/Thumbnail");
    player.Shot("backgrounds");
    player.Tap("BgSelect/BgThumbnail#5");
    player.Shot("preview");
    EXPECT_THAT(Audio::PlayingCues(), Contains(FESTIVAL_MUSIC));
    // Cancelling the preview has to bring the earlier music back. The same background is then
    // picked again and confirmed, since the next play expects it.
    player.Tap("BgDetail/Cancel");
    player.WaitUntil("the usual music", [] { return testing::Value(Audio::PlayingCues(), Contains(USUAL_MUSIC)); });
    player.Tap("BgSelect/BgThumbnail#5");
    Confirm(player, "BgDetail");
    player.WaitUntilGone("BgSelect");
    player.ShotAsItIs("chosen");
    player.Tap("Decide");
    player.WaitForScene("Home");
    return worn;
  });
  Play([&](Player& player) {
    SettleAtHome(player);
    player.WaitUntil("the festival's music",
                     [] { return testing::Value(Audio::PlayingCues(), Contains(FESTIVAL_MUSIC)); });
    // The characters' appearance, which answers no tap until it has ended.
    player.Settle();
    player.Tap("Touch2");
    player.WaitUntil("the second character's voice",
                     [] { return testing::Value(Audio::PlayingCues(), Contains(HasSubstr("cv_26_0101"))); });
    player.Shot("two_characters");
    OpenSettings(player);
    EXPECT_EQ(player.TextOf("BgName"), "Festival Night");
    player.Tap("Slot1/ChooseCostume");
    EXPECT_EQ(Sight::TextsOf(*player.WaitFor("CostumeSelect/Worn")->Parent()), costume);
    player.PressBack();
    player.WaitUntilGone("CostumeSelect");

    player.Tap("Slot1/Remove");
    // Slot 1 is emptied first, so slot 2 holds the last character and this removal is refused.
    // That character keeps its place: home then has Touch2 but no Touch1.
    player.Tap("Slot2/Remove");
    EXPECT_FALSE(player.Sees("Slot2/Empty")) << "one character always stays";
    player.Tap("Decide");
    player.WaitForScene("Home");
    EXPECT_FALSE(player.Sees("Touch1"));
    EXPECT_TRUE(player.Sees("Touch2"));
  });
}

JOURNEY(home_setting, leaving_with_changes_asks_whether_to_save) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenSettings(player);
    const std::string first = player.TextOf("BgName");
    // Five steps lead back to the background shown at first, so the back button goes home without
    // the SystemDialog.
    for (int press = 0; press < 5; ++press) player.Tap("NextBackground");
    player.PressBack();  // all the way round is no change
    player.WaitForScene("Home");

    OpenSettings(player);
    player.Tap("NextBackground");
    player.PressBack();
    player.Tap("SystemDialog/No");
    player.WaitForScene("Home");
    OpenSettings(player);
    EXPECT_EQ(player.TextOf("BgName"), first);

    // The menu's way home asks the same question as the back button. Yes keeps the change, one
    // step on from the first background.
    player.Tap("NextBackground");
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Home");
    player.Tap("SystemDialog/Yes");
    player.WaitForScene("Home");
    OpenSettings(player);
    EXPECT_EQ(player.TextOf("BgName"), "Clubroom");
  });
}

}  // namespace
}  // namespace tunora::journey
