#include "engine/core/scene.h"
#include "engine/graphics/raycast.h"
#include "local_server/core/world.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/rewards.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/root/root.h"
#include "scenes/view/music_select_event.h"
#include "screens/cards/picker/order_select_card_list.h"
#include "screens/song_select/order/order_page.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// A costume of the first deck's leader, and the pack of its figure's body.
constexpr char UNIFORM[] = "costume_38_0102_0002";
constexpr char UNIFORM_BODY[] = "body_0102_12.orvex3d";

Task JumpHomeInTheNextFrame() {
  co_await NextFrame{};
  SceneBase::SceneControl().JumpScene("Home");
}

/// The player meets chara_0203 in the encounter event "meeting" under its rules "rules", for that many seconds.
void MeetTheGuestFor(int64_t seconds) {
  const EncounterCharacterVO guest{.event_master_code = "meeting",
                                   .event_encounter_master_code = "rules",
                                   .character_master_code = "chara_0203",
                                   .end_limit_at = Root::Get().Proxy().ServerTime() + seconds};
  Proxy<EncounterProxy>().UpdateEncounterInfo(MakeShared<EncounterVO>(EncounterVO{
      .event_master_code = "meeting", .current_event_encount_character = MakeShared<EncounterCharacterVO>(guest)}));
}

/// From the order page, through the card picker, and back on the order page with the deck changed.
void ChooseTheLastCardForTheSecondPlace(Player& player) {
  player.Tap("CardSlot2");
  const auto listed = [&] { return player.WaitFor("Grid/Content")->GetComponentsInChildren<SceneCardIcon>(); };
  player.WaitUntil("the cards to pick from", [&] {
    return !listed().empty() && !Scene::FindComponent<OrderSelectCardList>()->Filling().IsRunning();
  });
  player.Settle();
  const auto icons = listed();
  player.TapAt(Sight::CenterOf(icons.back()->Owner()));
  player.WaitFor("Challenge");
  player.Settle();
}

JOURNEY(order, a_boosted_play_costs_its_multiple) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.ShotAsItIs("order");
    // The hint lies in the gap between the decks and the buttons below them, over none of them.
    const Rect hint = ScreenRectOf(player.WaitFor("Hint")->GetTransform());
    for (const char* part : {"Decks/Strip", "Settings", "Boost", "AutoSetting", "Challenge"}) {
      const Rect other = ScreenRectOf(player.WaitFor(part)->GetTransform());
      const bool overlaps = hint.min.x < other.Max().x && other.min.x < hint.Max().x && hint.min.y < other.Max().y &&
                            other.min.y < hint.Max().y;
      EXPECT_FALSE(overlaps) << part;
    }
    const int cost = Proxy<MusicSelectProxy>().PullSelectedMusic()->RequiredActionPoint();
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-" + std::to_string(cost) + ")");

    player.Tap("Boost");
    player.Settle();
    player.TapAt(player.PointOf("BoostDialog/Select"));
    player.Shot("boost");
    player.Tap("ItemTab");
    player.WaitFor("BoostDialog/Held");
    EXPECT_FALSE(player.Sees("BoostDialog/Multiple"));
    player.ShotAsItIs("boost_items");
    player.Tap("BoostDialog/Ok");
    player.WaitUntilGone("BoostDialog");
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-" + std::to_string(2 * cost) + ")");

    // Enough for the plain song, but not for the boost: no play, and the button still works afterwards.
    const Shared<UserDTO> user = Proxy<UserProxy>().LoginInfo()->User();
    const int actionPoints = user->CurrentActionPoint();
    user->SetCurrentActionPoint(2 * cost - 1);
    player.Tap("Challenge");
    player.WaitForText("enough AP");
    player.Tap("LackAP/Close");
    user->SetCurrentActionPoint(actionPoints);

    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().Magnification(), 2);
  });
}

JOURNEY(order, an_item_boost_is_kept_across_the_picker_and_the_settings_and_costs_no_ap) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.Tap("Boost");
    player.Tap("ItemTab");
    player.Tap("BoostDialog/Select");
    player.Tap("BoostDialog/Ok");
    player.Tap("CardSlot1");
    player.Tap("ListHeader/SortOrder");
    player.Settle();
    player.PressBack();
    player.Tap("OrderPage/Settings");
    player.WaitFor("GameSettingManager/Dialog/Ok");
    player.Settle();
    EXPECT_FALSE(player.CanTap("Challenge"));
    player.ShotAsItIs("order_settings");
    player.PressBack();
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-0)");

    const int actionPoints = Proxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint();
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint(), actionPoints);
  });
}

JOURNEY(order, decks_are_swiped_and_inspected) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.DragAt({700, 300}, {300, 0});
    player.WaitUntil("the last deck",
                     [] { return Proxy<DeckProxy>().SelectEditableDeckIndex() == DeckDTO::DECK_LIMIT - 1; });
    player.Settle();
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "10");
    player.Tap("DeckArrows/RightArrow");
    player.WaitUntil("the first deck again", [] { return Proxy<DeckProxy>().SelectEditableDeckIndex() == 0; });
    player.DragAt({700, 300}, {-20, 0});
    player.Settle();
    EXPECT_EQ(Proxy<DeckProxy>().SelectEditableDeckIndex(), 0);

    player.Tap("Panel/Detail");
    player.Shot("deck_details");
    EXPECT_EQ(player.TextOf("StatusDialog/Sum/Value4"),
              std::to_string(Proxy<DeckProxy>().SelectEditableDeck()->TotalOrderValue()));
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
  });
}

JOURNEY(order, a_changed_card_and_costume_hold_after_a_restart) {
  const auto supporterAndCostume = [] {
    const PutDeckDTO& deck = Proxy<DeckProxy>().PutDecks().front();
    return std::to_string(deck.putCardDTOs[1].card_id) + " " + deck.putCardDTOs[0].costume_master_code;
  };
  const Json edited = Play([&](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    const std::vector<int64_t> before = Proxy<DeckProxy>().SelectEditableDeck()->CardIds();
    player.Tap("CardSlot2");
    player.Tap("ListHeader/Sort");
    player.Tap("CardSortDialog/Red");
    player.Tap("CardSortDialog/Key4");
    player.ShotAsItIs("card_sort");
    player.Tap("CardSortDialog/Ok");
    player.WaitUntilGone("CardSortDialog");
    player.ShotAsItIs("order_card_picker");
    const auto icons = player.WaitFor("Grid/Content")->GetComponentsInChildren<SceneCardIcon>();
    for (const auto& icon : icons) EXPECT_NE(icon->CardDTO()->CardMaster()->FeelType(), CardFeelTypes::Red);
    const int64_t picked = icons.back()->CardDTO()->ID();
    player.TapAt(Sight::CenterOf(icons.back()->Owner()));
    player.Tap("CostumeTab");
    EXPECT_NE(picked, before[1]);
    EXPECT_EQ(Proxy<DeckProxy>().SelectEditableDeck()->CardIds()[1], picked);

    player.Shot("costumes");
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog");
    player.Shot("costume_picker");
    player.Tap("CostumeDialog/Locked");
    player.Shot("order_costume_condition");
    player.PressBack();
    player.Tap("CostumeDialog/Ok");
    player.WaitUntilGone("CostumeDialog");
    EXPECT_NE(Proxy<DeckProxy>().PutDecks().front().putCardDTOs[0].costume_master_code, "");

    player.PressBack();
    player.WaitFor("ButtonDecide");
    return ToJson(supporterAndCostume());
  });
  Play([&](Player& player) {
    ReachSongList(player);
    EXPECT_EQ(supporterAndCostume(), FromJson<std::string>(edited));
  });
}

JOURNEY(order, decks_are_saved_on_the_way_out_and_only_when_changed) {
  Play([](Player& player) {
    const auto savedDecks = [&player] {
      return player.OnServer([](local::LocalServer& server) {
        return std::ranges::count(server.Calls("/api/decks"), "PUT", &local::Request::method);
      });
    };
    ReachSongList(player);
    OpenOrderPage(player);
    const int64_t before = Proxy<DeckProxy>().SelectEditableDeck()->CardIds()[1];

    // A look at the cards without a choice, and back: nothing changed.
    player.Tap("CardSlot2");
    player.WaitFor("Grid/Content");
    player.Settle();
    player.PressBack();
    player.WaitFor("Challenge");
    player.Settle();
    EXPECT_EQ(Proxy<DeckProxy>().SelectEditableDeck()->CardIds()[1], before);
    player.PressBack();
    player.WaitFor("ButtonDecide");
    EXPECT_EQ(savedDecks(), 0);

    OpenOrderPage(player);
    ChooseTheLastCardForTheSecondPlace(player);
    EXPECT_NE(Proxy<DeckProxy>().SelectEditableDeck()->CardIds()[1], before);
    EXPECT_EQ(savedDecks(), 0) << "not before the song list is left";
    player.PressBack();
    player.WaitFor("ButtonDecide");
    EXPECT_EQ(savedDecks(), 1);

    OpenOrderPage(player);
    player.PressBack();
    player.WaitFor("ButtonDecide");
    EXPECT_EQ(savedDecks(), 1);
  });
}

JOURNEY(order, a_tap_or_a_back_on_the_page_being_left_does_nothing) {
  Play([](Player& player) {
    ReachSongList(player);
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) { local::Grant(account, {"CostumeMaster", UNIFORM, 1}); });
    });
    OpenOrderPage(player);
    // The figure in the uniform waits for its body, and so the way back to the song list waits for the figure.
    player.OnServer([](local::LocalServer& server) { server.StallNext(UNIFORM_BODY); });
    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog");
    player.Settle();
    // From here until the body is let go, the figure is on its way, which a settle would wait out.
    player.Tap("CostumeDialog/Select");
    player.PressBack();
    player.WaitUntilGone("CostumeDialog");
    player.PressBack();
    // The page and the header slide away meanwhile.
    player.Wait(1);
    // The page stays until the figure is done, and the back key still finds the header's button above the screen.
    player.TapAt(Sight::CenterOf(*player.WaitFor("CardSlot2")));
    // A while for the tap on the page being left to do what it would.
    player.Wait(1);
    for (int press = 0; press < 3; ++press) {
      player.PressBack();
      player.Step(10);
    }
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitFor("ButtonDecide");
    player.Settle();
    OpenOrderPage(player);
    EXPECT_TRUE(Player::CanTap("Challenge"));
  });
}

JOURNEY(order, a_met_character_is_the_opponent_only_while_its_event_runs) {
  constexpr int ENCOUNTER = static_cast<int>(EventMasterDTO::Types::ENCOUNTER);
  Server().SetTable<EventEncounterMasterVO>({{.code = "rules", .event_master_code = "meeting"}});
  Server().SetTable<EventEncounterCharacterMasterVO>({{.code = "guest",
                                                       .event_encounter_master_code = "rules",
                                                       .character_master_code = "chara_0203",
                                                       .character_group_master_code = "CG_3"}});
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Whose first member is the one met. The contact outlasts the event in the second run.
  constexpr char GUEST_AS_OPPONENT[] = "CGM_3_0202";
  for (const bool isRunning : {true, false}) {
    Server().SetTable<EventMasterVO>(
        {{.code = "meeting", .event_type = ENCOUNTER, .end_at = isRunning ? 4'000'000'000 : 1'000'000'000}});
    Play({.firstScene = "MusicSelect"}, [&](Player& player) {
      player.WaitForScene("MusicSelect");
      MeetTheGuestFor(600);
      ASSERT_TRUE(Proxy<EncounterProxy>().ExistsActiveContact());
      std::vector<std::string> ownGroup;
      for (const auto& member : Proxy<MusicSelectProxy>()
                                    .PullSelectedMusic()
                                    ->MusicMaster()
                                    ->MusicProfileMaster()
                                    ->CharacterGroupMaster()
                                    ->CharacterGroupMemberMasters())
        ownGroup.push_back(member->Code());
      OpenOrderPage(player);
      player.Tap("Challenge");
      player.WaitForScene("MusicalScene");
      const MusicalProxy& play = Proxy<MusicalProxy>();
      EXPECT_EQ(play.EventMasterCode(), isRunning ? "meeting" : "");
      if (isRunning) {
        EXPECT_EQ(play.EnemyCgmmCode(), GUEST_AS_OPPONENT);
      } else {
        EXPECT_THAT(ownGroup, testing::Contains(play.EnemyCgmmCode()));
      }
    });
  }
}

JOURNEY(order, the_deck_shows_an_encounter_until_the_contact_runs_out) {
  constexpr int ENCOUNTER = static_cast<int>(EventMasterDTO::Types::ENCOUNTER);
  Server().SetTable<EventMasterVO>({{.code = "meeting", .event_type = ENCOUNTER, .end_at = 4'000'000'000}});
  Server().SetTable<EventEncounterMasterVO>({{.code = "rules", .event_master_code = "meeting", .divide_point = 6}});
  Server().SetTable<EventEncounterCharacterMasterVO>(
      {{.code = "guest", .event_encounter_master_code = "rules", .character_master_code = "chara_0203"}});
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play({.firstScene = "MusicSelect"}, [](Player& player) {
    player.WaitForScene("MusicSelect");
    MeetTheGuestFor(12);
    OpenOrderPage(player);
    player.WaitFor("EncounterInfo/Timer");
    player.ShotAsItIs("order_encounter");
    EXPECT_EQ(player.TextOf("EncounterInfo/Line1"), "+0%");
    // 4 AP, times the deck's power, times 1.5, divided by 6.
    EXPECT_EQ(player.TextOf("EncounterInfo/Line2"),
              std::to_string(Proxy<DeckProxy>().SelectEditableDeck()->TotalOrderValue()));
    player.WaitFor("EncounterInfo/NoContact");
    EXPECT_EQ(player.TextOf("EncounterInfo/Line2"), "---");
    player.Tap("EncounterInfo");
    player.Shot("order_encounter_cards");
  });
}

JOURNEY(order, a_card_chosen_or_a_back_pressed_while_the_page_leaves_does_nothing) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    // A changed deck, which is saved on the way out: a slow save keeps the page while it leaves.
    ChooseTheLastCardForTheSecondPlace(player);
    const Ref<OrderPage> page = player.WaitFor("Challenge")->GetComponentInParent<OrderPage>();
    player.OnServer([](local::LocalServer& server) { server.StallNext("/api/decks"); });
    player.PressBack();
    player.WaitUntil("the deck to be saved", [&player] {
      return player.OnServer([](local::LocalServer& server) { return server.StalledCount() > 0; });
    });

    // The card's pack has come in late, and the player presses back once more.
    page->DispatchViewEvent(MusicSelectEvent::OrderPageCardClick,
                            MusicSelectEvent::CardClickParam{.cardIndex = DeckDTO::CardIndex::Support2});
    player.PressBack();
    player.OnServer([](local::LocalServer& server) { server.ReleaseStalled(); });
    player.WaitFor("ButtonDecide");
    player.Settle();
    EXPECT_FALSE(player.Sees("Grid/Content")) << "the card picker came after the song list";
  });
}

JOURNEY(order, the_play_settings_tapped_as_the_page_leaves_open_over_the_song_list) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    const Vec2 settings = player.PointOf("Settings");
    player.PressBack();
    player.TapAt(settings);
    player.WaitFor("ButtonDecide");
    player.PointOf("GameSettingManager/Dialog/Ok");
    player.Tap("GameSettingManager/Dialog/Ok");
    player.WaitUntilGone("GameSettingManager");
    OpenOrderPage(player);
  });
}

JOURNEY(order, a_back_while_the_header_slides_away_leaves_the_next_page_to_come) {
  Play([](Player& player) {
    ReachSongList(player);
    const auto backAsTheHeaderLeaves = [&player] {
      player.WaitUntil("the page to leave", [] { return !Root::Get().IsLoadingViewShowing(); });
      player.Step(2);
      player.PressBack();
      player.Step(20);
      player.PressBack();
    };
    // The song list's back would lead home.
    player.Tap("ButtonDecide");
    backAsTheHeaderLeaves();
    player.WaitFor("Challenge");
    player.Settle();
    EXPECT_EQ(SceneBase::SceneControl().ActiveSceneName(), "MusicSelect");
    if (player.Sees("Guide")) player.Tap("Guide/Next");
    player.WaitUntilGone("Guide");
    player.Settle();

    // The order page's back would lead to the song list instead of the card picker.
    player.Tap("CardSlot2");
    backAsTheHeaderLeaves();
    player.WaitFor("Grid/Content");
    player.Settle();
    EXPECT_FALSE(player.Sees("ButtonDecide"));
    player.PressBack();
    player.WaitFor("Challenge");
  });
}

JOURNEY(order, a_leader_whose_master_is_unknown_shows_an_empty_place_and_keeps_it_when_the_deck_is_saved) {
  const auto wears = [](const std::string& code) {
    const auto icons = Scene::FindComponents<CostumeIcon>();
    return std::ranges::any_of(icons, [&](const auto& icon) { return icon->CostumeData()->Code() == code; });
  };
  // The first deck's leader puts on a costume.
  Play([&](Player& player) {
    ReachSongList(player);
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) { local::Grant(account, {"CostumeMaster", UNIFORM, 1}); });
    });
    OpenOrderPage(player);
    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog");
    player.Settle();
    player.Tap("CostumeDialog/Select");
    player.Tap("CostumeDialog/Ok");
    player.WaitUntilGone("CostumeDialog");
    player.WaitUntil("the uniform", [&] { return wears(UNIFORM); });
    player.PressBack();
    player.WaitFor("ButtonDecide");
  });

  // A client that does not know the leader's card.
  int64_t leader = 0;
  std::vector<CardMasterVO> masters;
  Server().WithPlayer([&](local::Player& account) {
    leader = local::MainDeck(account)->card_id1;
    const std::string code = local::OwnedCard(account, leader)->card_master_code;
    masters = account.world.masters.All<CardMasterVO>();
    std::erase_if(masters, [&code](const CardMasterVO& row) { return row.code == code; });
  });
  Server().SetTable(masters);
  Play([&](Player& player) {
    player.AllowError("is left out");
    ReachSongList(player);
    OpenOrderPage(player);
    EXPECT_FALSE(Proxy<DeckProxy>().SelectEditableDeck()->LeaderCard());
    player.Tap("CostumeTab");
    player.Settle();
    EXPECT_FALSE(wears(UNIFORM)) << "an empty place shows a costume";
    player.ShotAsItIs("leader_left_out");
    player.Tap("StatusTab");
    player.Settle();
    ChooseTheLastCardForTheSecondPlace(player);
    player.PressBack();
    player.WaitFor("ButtonDecide");
  });
  Server().WithPlayer([&leader](local::Player& account) {
    const auto deck = local::MainDeck(account);
    EXPECT_EQ(deck->card_id1, leader);
    EXPECT_EQ(deck->costume_master_code1, UNIFORM);
  });
}

JOURNEY(order, a_jump_home_while_the_decks_are_still_being_laid_out_leaves_nothing_running) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Tap("ButtonDecide");
    // The decks come one a frame, with the menu scenes' shared icon maker, which a jump lets go of at the end of its
    // frame. The menu jumps from inside a frame, as this does.
    const auto panels = [] { return Sight::FindAll("Decks/Strip/order_content").size(); };
    player.WaitUntil("the first deck", [&] { return panels() > 0; });
    ASSERT_LT(panels() + 2, Proxy<DeckProxy>().EditableDecks().size()) << "too few decks to be laid out over frames";
    StartGlobalTask(JumpHomeInTheNextFrame());
    player.WaitFor("HomeManager");
    // A while at home, in which what the jump left running would show itself.
    player.Wait(1);
  });
}

JOURNEY(order, a_back_as_any_deck_is_laid_out_leaves_for_the_song_list_whose_header_leads_home) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.PressBack();
    player.WaitFor("ButtonDecide");
    player.Settle();
    // The decks come one a frame, and the header slides away over a few: by the moment of the back, the last deck
    // comes after the page has been left, in the frame in which the song list arrives, or while the header slides.
    const auto decks = [] { return Sight::FindAll("Decks/Strip/order_content").size(); };
    const size_t count = Proxy<DeckProxy>().EditableDecks().size();
    for (size_t shown = 1; shown <= count; ++shown) {
      SCOPED_TRACE(fmt::format("back as deck {} of {} appears", shown, count));
      player.Tap("ButtonDecide");
      player.WaitUntil("that deck", [&] { return decks() >= shown; });
      player.PressBack();
      player.Settle();
      ASSERT_FALSE(player.Sees("Challenge")) << "the back was lost";
      ASSERT_TRUE(player.Sees("ButtonDecide"));
      ASSERT_FALSE(player.SeesText("Choose a Deck")) << "the order page's header lies over the song list";
    }
    player.ShotAsItIs("song_list_after_backs");
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(order, the_guide_of_a_first_visit_left_as_it_appears_opens_over_no_other_page) {
  Play([](Player& player) {
    ReachSongList(player);
    // The guide to boosts opens in the frame after the page appears, and a back pressed as it appears reaches the
    // header in that frame, before the guide covers it.
    player.Tap("ButtonDecide");
    player.WaitFor("Decks/Strip/order_content");
    ASSERT_FALSE(player.Sees("Guide")) << "the guide came with the page";
    player.PressBack();
    player.WaitFor("ButtonDecide");
    player.Settle();
    EXPECT_FALSE(player.Sees("Guide"));
    player.ShotAsItIs("song_list_after_a_first_visit_left_at_once");

    // The guide from the boost dialog's help, and the back key closes it over the dialog.
    OpenOrderPage(player);
    player.Tap("Boost");
    player.Tap("BoostDialog/Help");
    player.WaitFor("Guide/Next");
    player.Shot("boost_guide");
    player.PressBack();
    player.WaitUntilGone("Guide");
    EXPECT_TRUE(player.Sees("BoostDialog"));
  });
}

}  // namespace
}  // namespace tunora::journey
