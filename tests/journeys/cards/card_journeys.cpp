#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/root/root.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char TUTORIAL_CARD[] = "card_15_0102_2001";

std::vector<Ref<SceneCardIcon>> Listed(Player& player) {
  return player.WaitFor("CardList/Grid/Content")->GetComponentsInChildren<SceneCardIcon>();
}

Ref<SceneCardIcon> IconOf(Player& player, const std::string& code) {
  for (const auto& icon : Listed(player)) {
    if (icon->CardDTO()->CardMaster()->Code() == code) return icon;
  }
  return nullptr;
}

void OpenCardMenu(Player& player) {
  player.Tap("Bottom/Card");
  player.WaitForScene("CardMenu");
  player.WaitFor("Buttons/CardList");
  player.Settle();
}

void OpenCardList(Player& player) {
  OpenCardMenu(player);
  player.Tap("Buttons/CardList");
  player.WaitForScene("CardList");
  player.WaitUntil("the player's cards", [&] { return !Listed(player).empty(); });
  player.Settle();
}

void OpenDetail(Player& player, const std::string& code) {
  player.WaitUntil("the card's icon", [&] { return IconOf(player, code) != nullptr; });
  player.TapAt(Sight::CenterOf(IconOf(player, code)->Owner()));
  player.WaitForScene("CardDetail");
  player.WaitFor("Actions/LevelUp");
  player.Settle();
}

/// The card's side and its values stand together in the middle of the screen, as the other pages' panels do, however
/// wide the screen is.
void ExpectTheDetailTogether(Player& player) {
  const Rect side = ScreenRectOf(player.WaitFor("Page/CardSide")->GetTransform());
  const Rect values = ScreenRectOf(player.WaitFor("Page/Values")->GetTransform());
  const float width = Screen::Size().x;
  EXPECT_LT(values.min.x - side.Max().x, 0.05f * width) << "the space between the card's picture and its values";
  EXPECT_NEAR(side.min.x, width - values.Max().x, 2) << "the room left and right of the page";
}

void Choose(Player& player, const std::vector<std::string>& toggles) {
  player.Tap("ListHeader/Sort");
  player.WaitFor("CardSortDialog/Ok");
  player.Settle();
  for (const std::string& toggle : toggles) player.Tap("CardSortDialog/" + toggle);
  player.Tap("CardSortDialog/Ok");
  player.WaitUntilGone("CardSortDialog");
  player.Settle();
}

std::vector<int64_t> Ids(Player& player) {
  std::vector<int64_t> ids;
  for (const auto& icon : Listed(player)) {
    if (icon->IsActiveSelf()) ids.push_back(icon->CardDTO()->ID());
  }
  return ids;
}

/// Whether the page is sliding in again.
bool IsSlidingIn(Player& player) {
  const auto slide = player.WaitFor("CardListManager/Page")->GetComponent<Animator>();
  return slide->StateName() == "RightIn" && slide->NormalizedTime() < 1;
}

void Flip(Player& player) {
  player.Tap("ListHeader/SortOrder");
  player.Step(3);
}

int GrowthPoints() { return Proxy<UserProxy>().LoginInfo()->User()->CardGrowthPoint(); }

JOURNEY(cards, the_menu_leads_to_the_list_and_a_card_levels_up_by_the_points_previewed) {
  const int spent = Play([](Player& player) -> int {
    SettleAtHome(player);
    OpenCardMenu(player);
    player.ShotAsItIs("card_menu");
    for (const char* button : {"Buttons/CardList", "Buttons/OrderFormation", "Buttons/SituationCard"}) {
      EXPECT_TRUE(Player::CanTap(button)) << button;
    }
    EXPECT_EQ(player.Sees("SituationCard/New"), UserProxy::NewCard);

    player.Tap("Buttons/CardList");
    player.WaitForScene("CardList");
    player.WaitUntil("the player's cards", [&] { return Listed(player).size() == 5; });
    player.Shot("card_list");
    EXPECT_EQ(player.TextOf("ListHeader/Count"), "5");
    if (!IconOf(player, TUTORIAL_CARD)) {
      ADD_FAILURE() << "every new player has the lessons' card";
      return 0;
    }

    OpenDetail(player, TUTORIAL_CARD);
    player.ShotAsItIs("card_detail");
    ExpectTheDetailTogether(player);
    const Shared<CardDTO> card = Proxy<CardProxy>().SelectCard();
    EXPECT_EQ(card->CardMaster()->Code(), TUTORIAL_CARD);
    const int level = card->Level();
    const int pointsBefore = GrowthPoints();

    player.Tap("Actions/LevelUp");
    player.WaitFor("LevelUpPanel/Popup/Decide");
    player.Shot("level_up_panel");
    EXPECT_EQ(player.TextOf("Left/Value"), player.TextOf("HeaderGroup/Growth/Label"))
        << "the points held, written as the header writes them";
    player.Tap("Steps/Plus");
    player.Tap("Steps/Plus");
    player.Tap("Steps/Minus");
    player.Shot("level_up_previewed");
    const std::string spend = player.TextOf("Spend/Value");
    EXPECT_NE(player.TextOf("LevelRow/After").find(std::to_string(level + 1)), std::string::npos);

    player.Tap("LevelUpPanel/Popup/Decide");
    player.WaitFor("LevelUpEffect/Burst");
    // A moment of the burst.
    player.Wait(0.5);
    player.ShotAsItIs("level_up_effect");
    // The character says a line of its training voices a moment later.
    player.WaitUntil(
        "the level-up voice",
        [] {
          return std::ranges::any_of(Audio::PlayingCues(),
                                     [](const std::string& cue) { return cue.starts_with("cv_26_0102"); });
        },
        4);
    player.WaitUntilGone("LevelUpEffect/Burst");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->Level(), level + 1);
    EXPECT_EQ(GrowthPoints(), pointsBefore - std::stoi(spend));
    EXPECT_EQ(player.TextOf("Growth/Label"), Format("{0:#,0}", GrowthPoints())) << "the header's figure follows";

    // Back in the list, the icon shows the new level.
    player.PressBack();
    player.WaitForScene("CardList");
    player.WaitUntil("the new level on the icon", [&] {
      const Ref<SceneCardIcon> icon = IconOf(player, TUTORIAL_CARD);
      return icon && Sight::TextsOf(icon->Owner()).find("Lv." + std::to_string(level + 1)) != std::string::npos;
    });

    // The situation cards' mark follows the player's news each time the menu shows, as it starts to slide in; back
    // there leads home, even while it slides.
    UserProxy::NewCard = !UserProxy::NewCard;
    player.PressBack();
    player.WaitForScene("CardMenu");
    EXPECT_EQ(player.Sees("SituationCard/New"), UserProxy::NewCard);
    EXPECT_TRUE(player.Sees("Pictures/MenuBack"));
    player.PressBack();
    player.WaitForScene("Home");
    player.Settle();
    EXPECT_FALSE(player.Sees("Pictures/MenuBack")) << "the back images are cleared";
    return std::stoi(spend);
  });
  // The detail asked for the card's stories once, as it opened.
  const auto stories = Server().Calls("/api/cards/story");
  ASSERT_EQ(stories.size(), 1u);
  EXPECT_EQ(stories[0].method, "GET");
  const auto levelUps = Server().Calls("/api/cards/level_up");
  ASSERT_EQ(levelUps.size(), 1u);
  EXPECT_EQ(FromJson<std::string>(levelUps[0].payload.at("card_growth_point")), std::to_string(spent));
}

JOURNEY(cards, the_list_sorts_and_filters_by_a_choice_that_lasts_and_replays_nothing_on_a_flip) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenCardList(player);
    const std::vector<int64_t> byRarity = Ids(player);

    // Level, without red: refiltered, and the direction back to descending.
    Flip(player);
    EXPECT_TRUE(player.Sees("ListHeader/Ascending"));
    Choose(player, {"Key2", "Red"});
    EXPECT_TRUE(player.Sees("ListHeader/Descending")) << "a new choice resets the direction";
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Level");
    EXPECT_TRUE(player.Sees("ListHeader/FilterOn"));
    EXPECT_EQ(player.TextOf("ListHeader/Count"), "5") << "the count is of every card owned";
    const std::vector<int64_t> withoutRed = Ids(player);
    EXPECT_LT(withoutRed.size(), byRarity.size());
    for (const auto& icon : Listed(player)) {
      if (icon->IsActiveSelf()) EXPECT_NE(icon->CardDTO()->CardMaster()->FeelType(), CardFeelTypes::Red);
    }
    player.ShotAsItIs("sorted_by_level_without_red");

    // A flip after a decision only re-sorts: the dialog stays shut and the page stays put.
    Flip(player);
    EXPECT_FALSE(IsSlidingIn(player));
    EXPECT_FALSE(player.Sees("CardSortDialog"));
    player.Settle();
    std::vector<int64_t> flipped = Ids(player);
    std::ranges::reverse(flipped);
    EXPECT_EQ(flipped.size(), withoutRed.size()) << "a flip keeps the filter";
    EXPECT_TRUE(player.Sees("ListHeader/Ascending"));

    // The same choice again changes nothing.
    Choose(player, {});
    EXPECT_TRUE(player.Sees("ListHeader/Ascending")) << "nothing was chosen anew";

    // Every filter off: an empty grid that still counts every card.
    player.Tap("ListHeader/Sort");
    player.WaitFor("CardSortDialog/AllOff");
    player.Settle();
    player.Tap("CardSortDialog/AllOff");
    player.Tap("CardSortDialog/Ok");
    player.WaitUntilGone("CardSortDialog");
    player.WaitUntil("an empty grid", [&] { return Ids(player).empty(); });
    EXPECT_TRUE(player.Sees("CardList/Empty"));
    EXPECT_EQ(player.TextOf("ListHeader/Count"), "5");
    EXPECT_TRUE(player.Sees("ListHeader/FilterOn"));
    player.ShotAsItIs("nothing_left_by_the_filter");

    // Back to Level without red, then into a card's detail and out again: a flip then replays nothing.
    player.Tap("ListHeader/Sort");
    player.WaitFor("CardSortDialog/AllOn");
    player.Settle();
    player.Tap("CardSortDialog/AllOn");
    player.Tap("CardSortDialog/Red");
    player.Tap("CardSortDialog/Ok");
    player.WaitUntilGone("CardSortDialog");
    player.Settle();
    player.TapAt(Sight::CenterOf(Listed(player).front()->Owner()));
    player.WaitForScene("CardDetail");
    player.WaitFor("Actions/LevelUp");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CardList");
    player.WaitUntil("the list back in place", [&] { return !IsSlidingIn(player) && !Ids(player).empty(); });
    player.Settle();
    Flip(player);
    EXPECT_FALSE(IsSlidingIn(player)) << "a flip after the detail must not slide the page in again";
    player.Settle();

    // The choice outlasts leaving the list.
    player.PressBack();
    player.WaitForScene("CardMenu");
    player.Settle();
    player.Tap("Buttons/CardList");
    player.WaitForScene("CardList");
    player.WaitForTextOf("ListHeader/SortKey", "Level");
    EXPECT_TRUE(player.Sees("ListHeader/FilterOn"));
  });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenCardList(player);
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Level") << "and a restart";
    EXPECT_TRUE(player.Sees("ListHeader/FilterOn"));
  });
}

/// The level-up panel of the lessons' card, opened from Home.
void OpenLevelUp(Player& player) {
  SettleAtHome(player);
  OpenCardList(player);
  OpenDetail(player, TUTORIAL_CARD);
  player.Tap("Actions/LevelUp");
  player.WaitFor("LevelUpPanel/Popup/Decide");
  player.Settle();
}

void SetPlayer(Journey& journey, int growthPoints, int level) {
  journey.Server().WithPlayer([=](local::Player& player) {
    player.State<local::UserState>().growthPoints = growthPoints;
    const auto card = local::FindCard(player, local::TUTORIAL_CARD);
    card->level = level;
    card->level_exp = 0;
    local::UpdateParameters(player.world.masters, *card);
  });
}

JOURNEY(cards, plus_buys_a_level_that_the_points_held_pay_exactly_and_nothing_past_the_points_or_the_cap) {
  Play([](Player& player) { SettleAtHome(player); });

  // Level 1 to 2 costs 20 points.
  SetPlayer(*this, 20, 1);
  Play([](Player& player) {
    OpenLevelUp(player);
    EXPECT_FALSE(player.Sees("Steps/Plus/Cover")) << "exactly the points for one level buy it";
    player.Tap("Steps/Plus");
    // And nothing beyond.
    player.WaitFor("Steps/Plus/Cover");
    EXPECT_EQ(player.TextOf("Left/Value"), "0");
    // A refusal is told and changes nothing; the level is bought when the player tries again.
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/cards/level_up", local::Status::BAD_REQUEST, "Not now.");
    });
    player.Tap("LevelUpPanel/Popup/Decide");
    player.WaitForText("Not now.");
    player.Shot("level_up_refused");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->Level(), 1);
    EXPECT_EQ(GrowthPoints(), 20);
    player.Tap("Yes");
    player.WaitFor("LevelUpEffect/Burst");
    player.WaitUntilGone("LevelUpEffect/Burst");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->Level(), 2);
    EXPECT_EQ(GrowthPoints(), 0);
  });
  Server().ClearCalls();

  for (const auto& [points, level, why] :
       {std::tuple{19, 1, "a point short"}, std::tuple{5000, 20, "at the level cap"}}) {
    SetPlayer(*this, points, level);
    Play([why](Player& player) {
      OpenLevelUp(player);
      EXPECT_TRUE(player.Sees("Steps/Plus/Cover")) << why;
      player.Tap("Steps/Plus");
      player.TapAt(player.PointOf("LevelUpPanel/Popup/Decide"));
      player.Settle();
      EXPECT_EQ(player.TextOf("Spend/Value"), "0") << why;
    });
    EXPECT_TRUE(Server().Calls("/api/cards/level_up").empty()) << why;
  }
}

// Outside the lessons, a hold on plus counts on by itself, as the panel's hint says, until the points run out.
JOURNEY(cards, holding_plus_counts_levels_on_until_the_points_held_buy_no_more) {
  Play([](Player& player) { SettleAtHome(player); });
  // From level 1, 20, 40, 60 and 80 points buy levels 2 to 5: no more than a hold of 3 s would count.
  SetPlayer(*this, 200, 1);
  Play([](Player& player) {
    OpenLevelUp(player);
    player.Hold("Steps/Plus", 3);
    EXPECT_EQ(player.TextOf("LevelRow/After"), "<color=#16ade7>5</color>");
    EXPECT_EQ(player.TextOf("Left/Value"), "0");
    EXPECT_TRUE(player.Sees("Steps/Plus/Cover"));
  });
}

JOURNEY(cards, an_awakened_card_switches_its_picture_once_the_server_has_taken_it) {
  constexpr char AWAKENED[] = "card_3102";
  Play([](Player& player) { SettleAtHome(player); });
  Server().WithPlayer([&](local::Player& player) {
    const auto card = local::AddCard(player, AWAKENED).card;
    card->is_awake = 1;
  });
  Play([&](Player& player) {
    ReachCardList(player);
    OpenCardDetail(player, AWAKENED);
    EXPECT_TRUE(player.Sees("Awake/After"));
    EXPECT_FALSE(player.Sees("Awake/Before"));
    EXPECT_FALSE(player.Sees("Awake/Disabled"));
    player.ShotAsItIs("awakened_card");
    const auto picture = [&] { return player.WaitFor("Picture/Art")->GetComponent<RawImage>()->Texture(); };
    const auto usual = picture();

    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/cards/change_awake_illust"); });
    player.Tap("Awake/After");
    player.Wait(0.5);
    EXPECT_EQ(picture(), usual) << "nothing changes before the answer";
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitUntil("the awakened picture", [&] { return picture() != usual; });
    player.WaitFor("Awake/Before");
    player.Settle();
    EXPECT_FALSE(player.Sees("Awake/After"));
    player.ShotAsItIs("awakened_picture");
  });
  const auto calls = Server().Calls("/api/cards/change_awake_illust");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(FromJson<std::string>(calls[0].payload.at("is_awake_illust")), "1");

  // A card that is not awakened shows the locked switch.
  Play([&](Player& player) {
    ReachCardList(player);
    Server().ClearCalls();
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) { local::FindCard(account, "card_3102")->is_awake = 0; });
    });
  });
  Play([&](Player& player) {
    ReachCardList(player);
    OpenCardDetail(player, AWAKENED);
    EXPECT_TRUE(player.Sees("Awake/Disabled"));
    EXPECT_FALSE(player.Sees("Awake/After"));
  });
}

/// A refused story of the card leads to the title, as every refused request does, without the detail's header coming
/// in over no page; the detail opens again afterwards.
JOURNEY(cards, a_refused_card_story_leads_to_the_title_and_the_detail_opens_again) {
  Play([](Player& player) {
    ReachCardList(player);
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/cards/story"); });
    TapListedCard(player, LESSONS_CARD);
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);  // time for the page to come in, had the refusal let it
    for (const auto& title : Sight::FindAll("TitleText")) EXPECT_NE(Sight::TextsOf(*title), "Card Detail");
    EXPECT_FALSE(Player::Sees("Actions/LevelUp"));
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    ReachCardList(player);
    OpenCardDetail(player, LESSONS_CARD);
  });
}

/// The gem shop tapped as the list leaves for a card's detail is still asking for its products when the list is put
/// away: the detail comes without the loading view, and the list comes back without the shop.
JOURNEY(cards, the_gem_shop_tapped_on_the_way_to_a_card_leaves_no_loading_view_behind) {
  Play([](Player& player) {
    ReachCardList(player);
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/shop/googleplay_products"); });
    const Vec2 buy = player.PointOf("BuyButton");
    TapListedCard(player, LESSONS_CARD);
    player.TapAt(buy);
    player.WaitForScene("CardDetail");
    player.WaitFor("Actions/LevelUp");
    ASSERT_EQ(player.OnServer([](local::LocalServer& server) { return server.StalledCount(); }), 1);
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); }, 2);
    player.PressBack();
    player.WaitForScene("CardList");
    player.Wait(1);  // time for the loading view to come back, had the back waited on the released answer
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    EXPECT_FALSE(Player::Sees("ShopDialog"));
    player.Tap("BuyButton");
    player.WaitFor("ShopDialog");
  });
}

}  // namespace
}  // namespace tunora::journey
