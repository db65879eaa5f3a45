/*
 * Plays the situation card list against the local server: first as a new player who owns none,
 * then after ranks and a grant have brought two cards, and at last with a refused list. Helpers
 * open the list from the card menu, find thumbnails by code and count the requests that clear a
 * new mark. The checks pair what the screen shows with what the server received. Thumbnails are
 * looked up afresh for each check, and they are those of the tab in view.
 */
#include "local_server/local_server.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/rewards.h"
#include "proxies/user/user_proxy.h"
#include "records/card/situation_card_master_dto.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// The first scene of the sample, given once its two characters reach rank 2.
constexpr char FIRST_SCENE[] = "situation_0001";
constexpr char EVENT_SCENE[] = "situation_0101";
/// Enough for rank 2, and short of rank 3.
constexpr int EXP_FOR_RANK_2 = 60;

/// From the home screen, by the card menu's situation card button.
void OpenSituationCards(Player& player) {
  // The way to the card menu also works from the title, where the second journey starts this
  // again.
  ReachCardMenu(player);
  player.Tap("Buttons/SituationCard");
  player.WaitForScene("SituationCardList");
  player.WaitFor("SituationCards/Count/Value");
  // The tips of a first visit would lie over the list, so they are closed before anything is
  // tapped.
  CloseFirstVisitTips(player, SceneName::SituationCardList);
  player.Settle();
}

std::vector<Ref<SituationCardThumbnail>> Thumbnails() {
  // The grid has to be on screen, as front() needs one; a grid without cards gives an empty
  // vector.
  return Sight::FindAll("SituationCards/Grid/Content").front()->GetComponentsInChildren<SituationCardThumbnail>();
}

Ref<SituationCardThumbnail> ThumbnailOf(const std::string& code) {
  for (const Ref<SituationCardThumbnail>& thumbnail : Thumbnails()) {
    if (thumbnail->SituationCard()->Code() == code) return thumbnail;
  }
  // Throwing instead of returning null lets the callers dereference the result at once.
  throw std::runtime_error("no thumbnail of " + code);
}

// A locked card shows its number, and an owned one has that object switched off.
bool IsLocked(const SituationCardThumbnail& thumbnail) { return thumbnail.Owner().FindDeep("Number")->IsActiveSelf(); }

int NewMarkRemovals(Player& player, std::string code) {
  return player.OnServer(
      [](local::LocalServer& server, std::string code) {
        // Only a PUT that names both the category and this very code counts, so clearing another
        // card's mark does not disturb the number.
        return static_cast<int>(
            std::ranges::count_if(server.Calls("/api/collections/remove_new_mark"), [&](const auto& call) {
              return call.method == "PUT" && call.payload.at("gain_category") == Json("SituationCardMaster") &&
                     call.payload.at("gain_master_code") == Json(code);
            }));
      },
      std::move(code));
}

/// Opens the full picture of an owned card, and closes it.
void LookAt(Player& player, const std::string& code, const std::string& shot) {
  // Opening the picture is what clears a new mark. Waiting until it is gone leaves the list free
  // for the next tap.
  player.TapAt(Sight::CenterOf(ThumbnailOf(code)->Owner()));
  player.WaitFor("FullPicture/Picture");
  player.Shot(shot);
  player.Tap("FullPicture/Close");
  player.WaitUntilGone("FullPicture");
}

JOURNEY(situation_cards, locked_cards_tell_their_conditions_and_one_won_by_ranks_shows_its_picture) {
  Play([](Player& player) {
    OpenSituationCards(player);
    player.ShotAsItIs("none_owned");
    EXPECT_EQ(player.TextOf("SituationCards/Count/Value"), "0/6");
    const auto thumbnails = Thumbnails();
    // Six cards are listed although none is owned, which agrees with the total in 0/6.
    ASSERT_EQ(thumbnails.size(), 6u);
    for (size_t index = 0; index < thumbnails.size(); ++index) {
      EXPECT_TRUE(IsLocked(*thumbnails[index])) << index;
      EXPECT_EQ(thumbnails[index]->SituationCard()->OrderIndex(), static_cast<int>(index + 1)) << "in catalogue order";
      EXPECT_EQ(Sight::TextsOf(*thumbnails[index]->Owner().FindDeep("Slot1")), std::to_string(index + 1));
    }

    // The first scene wants its two characters at rank 2; the new player has neither there.
    player.TapAt(Sight::CenterOf(ThumbnailOf(FIRST_SCENE)->Owner()));
    player.WaitFor("UnlockPopup/Rows/RowTemplate");
    player.Shot("unlock_conditions");
    EXPECT_EQ(player.TextOf("UnlockPopup/Number"), "No.1");
    // The rows on show go by the template's name, one for each character whose rank is wanted.
    const auto rows = Sight::FindAll("UnlockPopup/Rows/RowTemplate");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
      EXPECT_EQ(Sight::TextsOf(*row->FindDeep("Rank")), "Rank 2");
      EXPECT_FALSE(row->FindDeep("Check")->IsActiveSelf());
      EXPECT_NE(Sight::TextsOf(*row->FindDeep("Name")), "");
    }
    player.Tap("UnlockPopup/Ok");
    player.WaitUntilGone("UnlockPopup");

    // A secret card keeps its conditions to itself.
    player.TapAt(Sight::CenterOf(ThumbnailOf("situation_0006")->Owner()));
    player.WaitFor("SecretPopup/Ok");
    player.Shot("secret_card");
    EXPECT_EQ(player.TextOf("SecretPopup/Number"), "No.6");
    // The secret popup has to take the place of the conditions, not lie on top of them.
    EXPECT_FALSE(player.Sees("UnlockPopup"));
    player.Tap("SecretPopup/Ok");
    player.WaitUntilGone("SecretPopup");

    player.Tap("EventTab");
    player.WaitFor("SituationCards/EventNote");
    player.Shot("no_event_card");
    // The event tab counts without a total, and cards not owned are not listed there, hence a bare
    // 0 and an empty grid.
    EXPECT_EQ(player.TextOf("SituationCards/Count/Value"), "0");
    EXPECT_TRUE(Thumbnails().empty());
    player.PressBack();
    player.WaitForScene("CardMenu");
    player.PressBack();
    player.WaitForScene("Home");

    // Ranks that win the first scene, and an event's card.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) {
        for (const char* character : {"chara_0101", "chara_0102"})
          local::RaiseCharacterRank(account, *local::FindCharacter(account, character), EXP_FOR_RANK_2);
        local::Grant(account, {"SituationCardMaster", EVENT_SCENE, 1});
      });
    });
    OpenSituationCards(player);
    player.ShotAsItIs("one_owned");
    // Two cards are owned now, but the event's card counts on its own tab only, so this reads 1/6
    // and not 2/6.
    EXPECT_EQ(player.TextOf("SituationCards/Count/Value"), "1/6");
    const Ref<SituationCardThumbnail> won = ThumbnailOf(FIRST_SCENE);
    EXPECT_FALSE(IsLocked(*won));
    EXPECT_TRUE(won->GetNew());
    // This flag covers both tabs. It stays set after the first scene has been looked at and falls
    // once the event's card has been seen too.
    EXPECT_TRUE(UserProxy::NewCard);
    EXPECT_EQ(std::ranges::count_if(Thumbnails(), [](const auto& each) { return !IsLocked(*each); }), 1);

    LookAt(player, FIRST_SCENE, "full_picture");
    EXPECT_EQ(NewMarkRemovals(player, FIRST_SCENE), 1);
    EXPECT_FALSE(ThumbnailOf(FIRST_SCENE)->GetNew());
    EXPECT_TRUE(UserProxy::NewCard) << "the event's card is still new";
    LookAt(player, FIRST_SCENE, "full_picture_again");
    EXPECT_EQ(NewMarkRemovals(player, FIRST_SCENE), 1) << "a card seen before is not sent again";

    player.Tap("EventTab");
    // The grid was filled with the other tab's cards a moment ago, so the count and the missing
    // note are checked after this.
    player.WaitUntil("the event's card", [] { return !Thumbnails().empty(); });
    EXPECT_FALSE(player.Sees("SituationCards/EventNote"));
    EXPECT_EQ(player.TextOf("SituationCards/Count/Value"), "1");
    player.Shot("event_card");
    LookAt(player, EVENT_SCENE, "event_picture");
    EXPECT_EQ(NewMarkRemovals(player, EVENT_SCENE), 1);
    EXPECT_FALSE(UserProxy::NewCard);
    player.PressBack();
    player.WaitForScene("CardMenu");
    // With the button there first, the missing mark cannot be put down to a menu that has not come
    // in yet.
    player.WaitFor("Buttons/SituationCard");
    EXPECT_FALSE(player.Sees("SituationCard/New")) << "every card has been seen";
  });
}

/// A refused list leads to the title, as every refused request does, without the list coming in empty; it opens again
/// afterwards.
JOURNEY(situation_cards, a_refused_list_leads_to_the_title_and_opens_again) {
  Play([](Player& player) {
    ReachCardMenu(player);
    // Only the next request for this path fails, so the list can open at the end without the
    // server being set right.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/collections/situation_card"); });
    player.Tap("Buttons/SituationCard");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);  // time for the page to come in, had the refusal let it
    // Whatever titles are on screen, none may be the list's own.
    for (const auto& title : Sight::FindAll("TitleText")) EXPECT_NE(Sight::TextsOf(*title), "Situation Cards");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    // The helper waits for the list's count, so reaching its end shows that the list opened after
    // the refusal.
    OpenSituationCards(player);
  });
}

}  // namespace
}  // namespace tunora::journey
