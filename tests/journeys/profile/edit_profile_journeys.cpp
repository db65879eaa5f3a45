/*
 * Plays the profile editor as a simulated player: name and comment, card and costume, titles, and
 * the back key pressed at awkward moments. The journeys compare what the widgets show, what the
 * game holds in its proxies (Me, ProfileProxy) and what the server was sent (LastPayload, Calls).
 * SettleAtHome comes first, since it logs the player in, and OpenOwnProfile then leads to the
 * editor.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/rewards.h"
#include "proxies/profile/profile_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

// Reads the user the game holds at this moment, so it shows whether an update reached the client
// as well as the server. It needs a login to have taken place.
const UserDTO& Me() { return *Proxy<UserProxy>().LoginInfo()->User(); }

/// The payload of the last call to that path, as the server got it.
Json LastPayload(Player& player, const std::string& path) {
  // The payload is copied into a Json of its own, so the result stays valid after the callback and
  // after later calls. Only the newest call to the path is seen, so read it before the next update
  // goes out.
  return player.OnServer(
      [](local::LocalServer& server, std::string path) { return Json(server.LastCall(path).payload); }, path);
}

/// How much shows of the words on a title of the grid.
float WordsAlpha(const std::string& icon) {
  // Gives 0 when no words are on the screen and 1 when they have no CanvasGroup to fade them.
  // Otherwise it gives the group's own alpha.
  const auto words = Sight::FindAll(icon + "/Overlay");
  if (words.empty()) return 0;
  const auto fade = words.front()->GetComponent<CanvasGroup>();
  return fade ? fade->Alpha() : 1;
}

int Calls(Player& player, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path) { return static_cast<int>(server.Calls(path).size()); }, path);
}

// A button that is not on the screen counts as one that cannot be pressed, so this can be polled
// before the button appears.
bool CanPress(const std::string& button) {
  const auto found = Sight::FindAll(button);
  return !found.empty() && found.front()->GetComponent<Button>()->Interactable();
}

// The menu may already be open, in which case its button is left alone. The name field is awaited
// after the scene because it shows that the page itself is there.
void OpenOwnProfile(Player& player) {
  if (!Player::Sees("MenuDialog")) player.Tap("MenuButton");
  player.Tap("MenuDialog/Profile");
  player.WaitForScene("EditProfile");
  player.WaitFor("EditProfilePage/Info/Name");
}

/// Puts lines into the open keyboard as they are, and confirms.
void EnterLines(Player& player, const std::string& text) {
  // The caller must have opened the keyboard by tapping a field. Setting the text directly lets
  // line breaks through, and the Step after it gives the game a frame to take the text in before
  // it is confirmed.
  player.WaitFor("Bar/Field")->GetComponent<InputField>()->SetText(text);
  player.Step();
  player.Tap("Bar/Confirm");
  player.WaitUntilGone("Bar/Field");
  player.Step();
}

JOURNEY(profile, changes_name_and_comment) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenOwnProfile(player);
    player.Shot("edit_page");

    player.Tap("Info/ChangeName");
    player.WaitFor("NameDialog/Ok");
    player.Settle();
    // OK depends on the text: it stays off while the field is empty and while it holds the stored
    // name, and comes on for a different one.
    EXPECT_FALSE(CanPress("NameDialog/Ok")) << "nothing typed yet";
    Enter(player, "NameDialog/Field", PLAYER_NAME);
    EXPECT_FALSE(CanPress("NameDialog/Ok")) << "the name stored now";
    // Passes the dialog's own checks, so OK can be pressed and the refusal comes afterwards, in an
    // error dialog over this one.
    Enter(player, "NameDialog/Field", "admin");
    player.ShotAsItIs("name_dialog");
    player.Tap("NameDialog/Ok");
    player.WaitFor("ErrorDialog/Message");
    player.Shot("name_refused");
    EXPECT_EQ(player.TextOf("ErrorDialog/Message"), "That name cannot be used.");
    player.Tap("ErrorDialog/Ok");
    player.WaitUntilGone("ErrorDialog");
    EXPECT_TRUE(Player::Sees("NameDialog/Ok")) << "the dialog stays for another try";
    EXPECT_EQ(Me().Name(), PLAYER_NAME);

    // The word again, with a space that shows nothing in it: the server says what it found.
    Enter(player, "NameDialog/Field", "ad\u200Bmin");
    player.Tap("NameDialog/Ok");
    player.WaitFor("ErrorDialog/Message");
    player.Shot("name_invisible_refused");
    EXPECT_EQ(player.TextOf("ErrorDialog/Message"),
              "A name cannot have invisible characters, such as zero-width spaces or marks that turn the text's "
              "direction.");
    player.Tap("ErrorDialog/Ok");
    player.WaitUntilGone("ErrorDialog");
    EXPECT_EQ(Me().Name(), PLAYER_NAME);

    Enter(player, "NameDialog/Field", "Bob");
    // The keyboard opened again and closed unchanged leaves OK as it was.
    Enter(player, "NameDialog/Field", "Bob");
    EXPECT_TRUE(CanPress("NameDialog/Ok"));
    player.Tap("NameDialog/Ok");
    player.WaitUntilGone("NameDialog");
    EXPECT_EQ(Me().Name(), "Bob");
    EXPECT_EQ(player.TextOf("EditProfilePage/Info/Name"), "Bob");
    // Name and comment travel in one request, so changing one has to send the other as it stands
    // or it would be overwritten. The comment's change below is checked the same way for the name.
    const Json renamed = LastPayload(player, "/api/user_profile");
    EXPECT_EQ(renamed.at("name"), Json("Bob"));
    EXPECT_EQ(renamed.at("comment"), Json(Me().Comment())) << "the comment goes unchanged with the name";

    player.Tap("EditComment");
    player.WaitFor("CommentDialog/Ok");
    player.Settle();
    player.Tap("CommentDialog/Field");
    // The line breaks are dropped and not turned into spaces, so "Serve", "and" and "volley" are
    // stored as "Serveandvolley".
    EnterLines(player, "Serve\nand\nvolley");
    player.ShotAsItIs("comment_dialog");
    player.Tap("CommentDialog/Ok");
    player.WaitUntilGone("CommentDialog");
    EXPECT_EQ(Me().Comment(), "Serveandvolley");
    EXPECT_EQ(LastPayload(player, "/api/user_profile").at("name"), Json("Bob"));

    const std::string longest(100, 'x');
    player.Tap("EditComment");
    player.WaitFor("CommentDialog/Ok");
    player.Settle();
    player.Tap("CommentDialog/Field");
    // 102 characters go in and the first 100 are kept. The different ending shows that it is the
    // tail, "yz", that is cut off.
    EnterLines(player, longest + "yz");
    player.Tap("CommentDialog/Ok");
    player.WaitUntilGone("CommentDialog");
    EXPECT_EQ(Me().Comment(), longest) << "cut to 100 units, which the server takes";
    EXPECT_EQ(player.TextOf("EditProfilePage/Comment/Text"), longest);
    player.ShotAsItIs("edited");
  });
  // The server kept them.
  Play([](Player& player) {
    // A fresh start logs in again, so Me now holds what the server stored and not what the last
    // session remembered.
    SettleAtHome(player);
    EXPECT_EQ(Me().Name(), "Bob");
    EXPECT_EQ(Me().Comment(), std::string(100, 'x'));
  });
}

JOURNEY(profile, chooses_card_and_costume) {
  // Creates the player on the server, so that the cards below have an owner. The next Play logs in
  // after they were granted.
  Play(SettleAtHome);
  // An awakened SSR and an SR not yet awakened: each is listed with both its pictures.
  Server().WithPlayer([](local::Player& me) {
    local::Grant(me, {"CardMaster", "card_4101", 1});
    local::Grant(me, {"CardMaster", "card_3102", 1});
    for (const auto& card : me.State<local::CardsState>().cards) {
      if (card->card_master_code == "card_4101") card->is_awake = 1;
    }
  });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenOwnProfile(player);
    player.Tap("FrameSwitch");
    player.Shot("figure");

    player.Tap("SelectCard");
    player.WaitForScene("EditProfile");
    player.WaitFor("EditProfileCardListPage/Cards/CardIcon");
    player.Shot("card_list");
    player.Tap("ListHeader/Filter");
    player.WaitFor("SchoolFilter/Ok");
    player.Shot("school_filter");
    // With no school chosen the list must be empty; AllOn then brings the cards back for the
    // choice that follows.
    player.Tap("SchoolFilter/AllOff");
    player.Tap("SchoolFilter/Ok");
    player.WaitUntilGone("SchoolFilter");
    player.Settle();
    EXPECT_FALSE(Player::Sees("Cards/CardIcon")) << "no school, no card";
    player.Tap("ListHeader/Filter");
    player.WaitFor("SchoolFilter/Ok");
    player.Tap("SchoolFilter/AllOn");
    player.Tap("SchoolFilter/Ok");
    player.WaitFor("Cards/CardIcon");
    player.Settle();

    // With both pictures of each card listed, #2 is the SSR's awakened picture and #4 the SR's.
    // Only the first may be chosen, as the SR has not been awakened.
    player.TapAt(Sight::CenterOf(*player.WaitFor("Cards/CardIcon#4")));
    player.Settle();
    EXPECT_FALSE(Player::Sees("ConfirmCard/Ok")) << "the SR's awakened picture waits for its awakening";
    player.Tap("Cards/CardIcon#2");
    player.WaitFor("ConfirmCard/Ok");
    player.Shot("confirm_card");
    player.Tap("ConfirmCard/Ok");
    player.WaitFor("CostumeDialog/Ok");
    player.Shot("costume");
    // The position is taken once and tapped twice with no wait between, so the second tap falls on
    // the same spot even if the dialog is already closing.
    const Vec2 decide = player.PointOf("CostumeDialog/Ok");
    player.TapAt(decide);
    player.TapAt(decide);
    player.WaitForScene("EditProfile");
    player.WaitFor("EditProfilePage/Info/Name");
    player.Wait(1);  // time for a second update, had the second tap sent one
    EXPECT_EQ(Calls(player, "/api/user_profile/update_cards"), 1) << "one decision, one update";
    // The card's code alone would not tell its two pictures apart; is_awake in the request does.
    const Json chosen = LastPayload(player, "/api/user_profile/update_cards").at("card_info");
    EXPECT_EQ(chosen.at("is_awake"), Json(1)) << "the awakened picture";
    EXPECT_EQ(Proxy<ProfileProxy>().SelectProfileCard()->CardMaster()->Code(), "card_4101");
    player.Tap("FrameSwitch");
    player.Shot("card_chosen");
  });
}

JOURNEY(profile, arranges_the_titles) {
  Play([](Player& player) {
    SettleAtHome(player);
    // The titles are granted while the game is running, but before the profile is opened, so the
    // grid built later shows them as earned.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& me) {
        for (const char* title : {"deco_expert", "deco_doubles", "deco_harbourlight"})
          local::Grant(me, {"DecorationMaster", title, 1});
      });
    });
    OpenOwnProfile(player);
    // Entering by the third slot's empty place also selects that slot, which is where the first
    // title picked will go.
    player.Tap("DecorationFrame/Empty3");
    player.WaitForScene("EditProfile");
    player.WaitFor("DecorationPage/Grid/DecorationIcon");
    player.Shot("titles");
    // The two icons are compared side by side: #2 has not been earned and #3 has.
    EXPECT_TRUE(Player::Sees("Grid/DecorationIcon#2/Shade"));
    EXPECT_LT(WordsAlpha("Grid/DecorationIcon#2"), 0.5F) << "a title not earned is shaded, its words too";
    EXPECT_FALSE(Player::Sees("Grid/DecorationIcon#3/Shade"));
    EXPECT_FLOAT_EQ(WordsAlpha("Grid/DecorationIcon#3"), 1.F) << "an earned one is not";
    EXPECT_FALSE(CanPress("Decide")) << "nothing changed yet";
    EXPECT_FALSE(CanPress("Remove")) << "an empty slot";

    // The third slot is selected. A title not earned does nothing; an earned one goes in.
    player.Tap("Grid/DecorationIcon#2");
    player.Settle();
    EXPECT_FALSE(CanPress("Decide"));
    player.Tap("Grid/DecorationIcon#3");
    // Picking a title is the first change to the slots, and it is what makes Decide available.
    player.WaitUntil("the decision", [] { return CanPress("Decide"); });
    // The first slot holds the main title. It can be selected, but not emptied.
    player.Tap("Slot1/Holder1/DecorationIcon");
    player.Settle();
    EXPECT_FALSE(CanPress("Remove")) << "the main title stays";
    EXPECT_TRUE(Player::Sees("Slot0Note"));
    // Centre Court, which sits in the third slot, picked for the second: the two swap.
    player.Tap("Slot2/Empty2");
    player.Tap("Grid/DecorationIcon#3");
    player.WaitFor("Slot2/Holder2/DecorationIcon");
    EXPECT_TRUE(Player::Sees("Slot3/Empty3")) << "the third slot takes the second's emptiness";
    player.Tap("Slot3/Empty3");
    player.Tap("Grid/DecorationIcon#5");
    player.Shot("titles_picked");
    // The third slot is still selected after #5 went in, so Remove empties that one. The slots end
    // with the main title, #3 in the second and nothing in the third.
    player.Tap("Remove");
    // Removed again.
    player.WaitFor("Slot3/Empty3");

    // Filtering and changing tabs alter only what the grid lists. The slots keep their titles, as
    // the two ids sent at the end show.
    player.Tap("Filter");
    player.WaitFor("FilterDialog/Ok");
    player.Shot("title_filter");
    player.Tap("FilterDialog/Ungained");
    player.Tap("FilterDialog/Ok");
    player.WaitUntilGone("FilterDialog");
    player.Settle();
    player.Tap("Limited");
    player.Settle();
    player.Tap("Normal");
    player.Settle();

    // Back with a change asks first; no keeps the page as it was stored.
    player.PressBack();
    player.WaitForText("Save the changes to your titles?");
    player.ShotAsItIs("save_question");
    // Yes saves and leads back to the edit page in one step, without a press on Decide.
    player.TapText("Yes");
    player.WaitFor("EditProfilePage/Info/Name");
    player.Wait(1);  // time for a second update, had there been one
    EXPECT_EQ(Calls(player, "/api/user_profile/update_decorations"), 1);
    // The empty third slot is not sent, so three slots give two ids.
    const Json ids = LastPayload(player, "/api/user_profile/update_decorations").at("decoration_ids");
    EXPECT_EQ(ids.as_array().size(), 2u) << "the main title and the one picked";
    player.Shot("titles_saved");
  });
}

// Counts the edit pages on the screen: 1 is right, and 2 would mean that another was built over
// the first.
int EditPages() { return static_cast<int>(Sight::FindAll("EditProfilePage").size()); }

JOURNEY(profile, back_twice_or_back_during_the_card_update_builds_one_edit_page) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenOwnProfile(player);
    player.Tap("SelectCard");
    player.WaitFor("EditProfileCardListPage/Cards/CardIcon");
    player.Settle();
    // No wait stands between the two presses, so the second arrives while the first is still
    // leading back to the edit page. Taken up there, it would leave the editor altogether.
    player.PressBack();
    player.PressBack();
    player.WaitFor("EditProfilePage/Info/Name");
    player.Settle();
    EXPECT_EQ(EditPages(), 1);
    EXPECT_EQ(CurrentScene(), "EditProfile") << "the second back did not leave the editor";

    player.Tap("SelectCard");
    player.WaitFor("EditProfileCardListPage/Cards/CardIcon");
    player.Settle();
    player.Tap("Cards/CardIcon#3");
    player.WaitFor("ConfirmCard/Ok");
    player.Settle();
    player.Tap("ConfirmCard/Ok");
    player.WaitFor("CostumeDialog/Ok");
    player.Settle();
    // Holds back the answer to the coming update, so that the back key can be pressed while the
    // update is surely still under way.
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/user_profile/update_cards"); });
    player.Tap("CostumeDialog/Ok");
    // Waits until the server has the request. Without this, the back might come before the update
    // was sent, and a different case would be played.
    player.WaitUntil("the card update", [&player] { return Calls(player, "/api/user_profile/update_cards") == 1; });
    player.PressBack();
    // The update keeps the player waiting a while after the back.
    player.Wait(0.5);
    // Lets the held update finish. Its completion and the earlier back both lead to the edit page,
    // and together they may build only one.
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitFor("EditProfilePage/Info/Name");
    player.Settle();
    EXPECT_EQ(EditPages(), 1);
    EXPECT_EQ(CurrentScene(), "EditProfile");
    player.ShotAsItIs("after_card_update");
  });
}

}  // namespace
}  // namespace tunora::journey
