/*
 * Walks through the characters' screens, from the list to a character's page with its voices,
 * outfits and cards, and checks the requests that reach the local server on the way. Three of the
 * journeys set the account past the tutorial, reach home once, change the player on the server and
 * then play on from home; the fourth starts inside the tutorial's lesson. Scenes are awaited by
 * name, and their contents apart from that, as the name alone does not tell that icons or slots
 * are there. The log of calls at the end shows what was sent, and how often.
 */
#include "engine/graphics/raw_image.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/user.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// Long enough for a model to load, appear and start its first line.
constexpr double MODEL_SECONDS = 3;

/// A new player has five characters; this adds the sixth, a second card of Haru, a new voice and a new outfit.
void FillCollection(local::Player& player) {
  local::AddCard(player, "card_1203");
  local::AddCard(player, "card_2101");
  local::AddPossession(player, local::Category::VOICE, "cv_26_0101_0004");
  local::AddPossession(player, local::Category::COSTUME, "costume_0101_02");
}

// The field must be there and hold a string; the numeric new_status of the tutorial is compared
// without this helper.
std::string Text(const local::Request& call, const char* key) { return std::string(call.payload.at(key).as_string()); }

// Keeps the order in which the icons are found, so a comparison checks the order of the list as
// well as its names.
std::vector<std::string> NamesInList() {
  std::vector<std::string> names;
  for (const Ref<GameObject>& name : Sight::FindAll("Icons/CharacterIcon/Name")) names.push_back(Sight::TextsOf(*name));
  return names;
}

void OpenCharacters(Player& player) {
  player.Tap("Bottom/Character");
  player.WaitForScene("CharacterList");
  player.WaitFor("Icons/CharacterIcon");
  player.Settle();
}

JOURNEY(characters, the_list_leads_to_a_page_that_speaks_dresses_and_shows_its_cards) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer(FillCollection);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenCharacters(player);
    EXPECT_EQ(NamesInList(), (std::vector<std::string>{"Haru Aoki", "Milo Tanabe", "Soren Kai", "Ren Akagi",
                                                       "Luca Mori", "Toby Wren"}));
    // Six marks here and five at the end of the play: hearing Haru's new voice and wearing his new
    // outfit clears his mark and leaves the others.
    EXPECT_EQ(Sight::FindAll("Icons/CharacterIcon/New").size(), 6u);
    player.ShotAsItIs("list");

    player.TapText("Haru Aoki");
    player.WaitForScene("CharacterDetail");
    player.WaitForTextOf("Info/Name", "<i>Haru Aoki</i>");
    player.WaitFor("Subtitle");
    EXPECT_EQ(player.TextOf("Info/Name"), "<i>Haru Aoki</i>");
    EXPECT_EQ(player.TextOf("Level/Value"), "---");
    EXPECT_TRUE(player.Sees("Subtitle")) << "the page's first line";
    EXPECT_TRUE(player.Sees("Voice/New"));
    EXPECT_TRUE(player.Sees("Costume/New"));
    player.ShotAsItIs("detail");
    // The first line ends first, so that the line seen after the tap is the tap's own.
    player.WaitUntilGone("Subtitle", 8);
    player.Tap("Touch");
    // A limit of 1 against the 8 above: the line has to answer the tap, not come up some time
    // later.
    player.WaitFor("Subtitle", 1);
    player.ShotAsItIs("detail_tapped");

    player.Tap("Buttons/Profile");
    player.WaitForText("Year 2, Class A");
    player.WaitForText("4/12 (Aries)");
    player.Shot("profile");
    player.Tap("Profile/Close");
    player.WaitUntilGone("Profile/Close");

    player.Tap("Buttons/Rank");
    player.WaitFor("RankTab/RankRow");
    player.WaitForTextOf("Cap/Value", "20(<color=#16ade7>+0</color>)");
    player.Shot("ranks");
    player.Tap("RewardButton");
    player.WaitFor("RewardTab/RewardRow");
    player.Shot("rank_rewards");
    player.Tap("Ranks/Close");
    player.WaitUntilGone("Ranks/Close");

    player.Tap("Buttons/Voice");
    player.WaitFor("Voices/Rows/Row");
    player.Shot("voices");
    player.TapText("Home 4");
    player.Settle();
    player.TapText("Home 4");
    player.WaitForText("Practice is more fun when you're around.");
    player.Shot("voice_playing");
    player.Drag("Voices/Rows", {0, 160});
    player.Settle();
    player.TapText("Home 5");
    player.WaitForText("Reach character rank 7");
    player.Shot("voice_locked");
    player.Tap("UnlockInfo/Ok");
    player.WaitUntilGone("UnlockInfo/Ok");
    player.Tap("Voices/Close");
    player.Settle();
    // The page speaks again as the voices go; the outfits are shown without its line.
    player.WaitUntilGone("Subtitle");
    EXPECT_FALSE(player.Sees("Voice/New")) << "the new voice was heard";

    player.Tap("Buttons/Costume");
    player.WaitFor("Costumes/Entries/Entry");
    player.Shot("costumes");
    player.TapText("Stage Outfit");
    player.WaitForText("Sold in the costume shop");
    player.Shot("costume_locked");
    player.Tap("UnlockInfo/Ok");
    player.WaitUntilGone("UnlockInfo/Ok");
    // This is the new outfit, costume_0101_02 in the requests checked below; Team Jersey then goes
    // back to costume_0101_01. The locked Stage Outfit before them must send nothing, which is why
    // two changes are expected.
    player.TapText("School Uniform");
    player.Shot("costume_changed");
    player.TapText("Team Jersey");
    player.Settle();
    player.Tap("Costumes/Close");
    player.Settle();

    player.Tap("Buttons/Card");
    player.WaitForScene("CharacterCardList");
    // Two of Haru's three cards are held: the one of a new player and the one added by
    // FillCollection.
    player.WaitForTextOf("Title/Count", "2/3");
    player.Shot("cards");
    player.Tap("Cards/CardThumbnail");
    player.WaitForScene("CardDetail");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CharacterCardList");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CharacterDetail");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CharacterList");
    // The list is kept.
    player.WaitUntil("the six characters", [] { return NamesInList().size() == 6; });
    EXPECT_EQ(Sight::FindAll("Icons/CharacterIcon/New").size(), 5u) << "Haru has nothing new left";
    player.PressBack();
    player.WaitForScene("Home");
  });

  std::vector<std::string> removed;
  // Marks are noted as category and code in the order they were sent. The voice and the outfit
  // must appear once, so using either of them further must not clear its mark a second time.
  for (const local::Request& call : Server().Calls("/api/collections/remove_new_mark"))
    removed.push_back(Text(call, "gain_category") + " " + Text(call, "gain_master_code"));
  EXPECT_EQ(removed, (std::vector<std::string>{"VoiceMaster cv_26_0101_0004", "CostumeMaster costume_0101_02"}))
      << "once each, the outfit's before it is put on";
  const auto changes = Server().Calls("/api/characters/change_costume");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(Text(changes[0], "costume_master_code"), "costume_0101_02");
  EXPECT_EQ(Text(changes[1], "costume_master_code"), "costume_0101_01");
}

// Returns null while no slot shows the card, which lets the caller poll it until the slots are
// filled. Slots share one path, so the master code is what tells them apart.
Ref<SceneCardThumbnail> ThumbnailOf(Player& player, const std::string& cardMasterCode) {
  for (const auto& thumbnail : player.WaitFor("Cards/Content")->GetComponentsInChildren<SceneCardThumbnail>()) {
    if (thumbnail->CardDTO()->CardMaster()->Code() == cardMasterCode) return thumbnail;
  }
  return nullptr;
}

// The shared texture itself is returned, so callers can compare two of them for identity: an equal
// pointer means that the slot has kept its picture.
Shared<Texture> PictureOf(const Ref<SceneCardThumbnail>& thumbnail) {
  for (const auto& image : thumbnail->Owner().GetComponentsInChildren<RawImage>()) {
    if (image->Owner().Name() == "Picture") return image->Texture();
  }
  return nullptr;
}

JOURNEY(characters, a_card_shown_in_its_awakened_picture_has_that_picture_in_the_list_on_return) {
  constexpr char AWAKENED[] = "card_4101";
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer([&](local::Player& player) { local::AddCard(player, AWAKENED).card->is_awake = 1; });
  Play([&](Player& player) {
    SettleAtHome(player);
    OpenCharacters(player);
    player.TapText("Haru Aoki");
    player.WaitForScene("CharacterDetail");
    player.Settle();
    player.Tap("Buttons/Card");
    player.WaitForScene("CharacterCardList");
    player.WaitUntil("the awakened card's slot", [&] { return ThumbnailOf(player, AWAKENED) != nullptr; });
    player.Settle();
    // Held across the scene changes: the checks after the return need this same slot, not one
    // built anew.
    const Ref<SceneCardThumbnail> thumbnail = ThumbnailOf(player, AWAKENED);
    const Shared<Texture> usual = PictureOf(thumbnail);
    ASSERT_TRUE(usual);

    // Back without a switch: the slot keeps its picture.
    player.TapAt(Sight::CenterOf(thumbnail->Owner()));
    player.WaitForScene("CardDetail");
    player.WaitFor("Awake/After");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CharacterCardList");
    player.Settle();
    EXPECT_EQ(PictureOf(thumbnail), usual);

    // Tapped by position, as the path Cards/CardThumbnail fits both slots.
    player.TapAt(Sight::CenterOf(thumbnail->Owner()));
    player.WaitForScene("CardDetail");
    player.WaitFor("Awake/After");
    player.Shot("card_detail_from_the_character");
    // The control names the picture it leads to: After gives way to Before once the switch is
    // made, so the wait for Before confirms it.
    player.Tap("Awake/After");
    player.WaitFor("Awake/Before");
    player.Shot("card_detail_awakened_picture");
    player.PressBack();
    player.WaitForScene("CharacterCardList");
    // The texture may change some time after the scene is back, so the difference is awaited; a
    // single check could come too early.
    player.WaitUntil("the slot's awakened picture", [&] { return PictureOf(thumbnail) != usual; });
    player.Settle();
    EXPECT_TRUE(thumbnail->CardDTO()->IsAwakeIllust());
    EXPECT_EQ(Sight::FindAll("Cards/CardThumbnail").size(), 2u) << "the slots are not built again";
    player.ShotAsItIs("cards_with_the_awakened_picture");
  });
  // Two visits, one call: the visit without a switch must send nothing.
  const auto calls = Server().Calls("/api/cards/change_awake_illust");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Text(calls[0], "is_awake_illust"), "1");
}

JOURNEY(characters, a_refused_then_lost_costume_change_is_tried_again_and_made_once) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) {
    local::AddPossession(player, local::Category::COSTUME, "costume_0101_02").isNew = false;
  });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenCharacters(player);
    player.TapText("Haru Aoki");
    player.WaitForScene("CharacterDetail");
    player.Settle();
    player.Tap("Buttons/Costume");
    player.WaitFor("Costumes/Entries/Entry");
    player.Settle();
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/characters/change_costume", local::Status::SERVER_ERROR, "The courts are closed.");
    });
    player.TapText("School Uniform");
    player.WaitForText("The courts are closed.");
    player.Shot("costume_change_refused");
    // Set between the refusal and the retry, so it is the retry whose answer is lost. The second
    // Yes then asks for the same outfit once more.
    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/characters/change_costume"); });
    player.Tap("Yes");
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Tap("Yes");
    // A subtitle of the model before the change is still in sight until then: only the time tells the new line.
    player.Wait(MODEL_SECONDS + 1);
    EXPECT_TRUE(player.Sees("Subtitle")) << "the model is back, in its new outfit, and speaks";
  });
  // The refused call, the lost one and the last retry.
  EXPECT_EQ(Server().Calls("/api/characters/change_costume").size(), 3u);
  Server().WithPlayer([](local::Player& player) {
    for (const auto& character : player.State<local::CharactersState>().characters) {
      if (character->character_master_code == "chara_0101")
        EXPECT_EQ(character->costume_master_code, "costume_0101_02");
    }
  });
}

JOURNEY(characters, the_lesson_points_at_milo_and_ends_at_the_title_with_the_name) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 80);
  Play([](Player& player) {
    ReachScene(player, "CharacterList");
    // The guide's copy of the icon is the one to wait for; the list's own icons take no tap during
    // the lesson.
    player.WaitUntil("the pointer at Milo", [] { return Player::CanTap("TutorialGuide/CharacterIcon"); });
    EXPECT_EQ(Sight::TextsOf(*Sight::FindAll("TutorialGuide/CharacterIcon/Name").front()), "Milo Tanabe");
    EXPECT_FALSE(Player::CanTap("Icons/CharacterIcon")) << "only the one character takes the tap";
    player.Shot("lesson");
    player.Tap("TutorialGuide/CharacterIcon");

    player.WaitForScene("CharacterDetail");
    player.WaitFor("Tip/Next");
    player.Shot("lesson_tips");
    // The number of tips is not fixed here: the closing text ends the loop, and Next is tapped
    // when it can be.
    while (!Player::SeesText("the end of the lessons")) {
      if (Player::CanTap("Tip/Next")) player.Tap("Tip/Next");
      player.Settle();
    }
    player.Shot("lesson_end");
    ExpectAllButTheDialogDimmed();
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    // The start takes a tap in the middle of the screen, but not before its button can be tapped.
    // The loop ends early when the name field shows; after 20 rounds without it, the wait below
    // decides.
    for (int taps = 0; taps < 20 && !Player::Sees("UserNameRegister/NameField"); ++taps) {
      if (Player::CanTap("TitleManager/StartButton")) player.TapAt(Screen::Size() / 2.0f);
      player.Settle();
    }
    player.WaitFor("UserNameRegister/NameField");
    player.Shot("name_after_the_lesson");
    // Goes on from the name field, so the account is named on the way and reaches status 999.
    ReachHome(player);
  });
  // The first step that the lesson reports moves the status from 80 to 90; the payload holds it as
  // a number.
  EXPECT_EQ(Server().Calls("/api/tutorials").front().payload.at("new_status"), 90);
  Server().WithPlayer([](local::Player& player) {
    EXPECT_EQ(player.State<local::UserState>().tutorialStatus, 999) << "named, and past the tutorial";
  });
}

}  // namespace
}  // namespace tunora::journey
