/*
 * Checks pages that come up while the game starts: panel missions, a Valentine visit and birthday
 * bonuses. Two of the journeys start the game in the very scene they check and follow where it
 * leads. The other two start in StartUpGallery, which loads the packs, and hand their data to the
 * pages themselves. What happened is read from the screen, from the server's recorded calls and,
 * for the birthdays, from the events that the gallery collects.
 */
#include "engine/assets/resources.h"
#include "engine/format/date_time.h"
#include "local_server/core/events.h"
#include "local_server/rules/deeds.h"
#include "proxies/mission/mission_proxy.h"
#include "records/birthday/birthday_character_dto.h"
#include "records/item/item_master_dto.h"
#include "records/mission/missions_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/home/login_bonus/birthday_login_bonus.h"
#include "screens/player/mission/mission_tab.h"
#include "screens/player/panel_mission/panel_mission_list.h"
#include "screens/player/panel_mission/panel_mission_receiver.h"
#include "server/master/master_proxy.h"
#include "server/vo/birthday_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

using local::Deed;
using testing::ElementsAre;

/// The least that a page with the Panel tab is.
class PanelPage : public PanelMissionReceiver {
  COMPONENT(PanelPage, PanelMissionReceiver);

 public:
  // The ordinary missions are an empty set, so only the Panel tab has something to count.
  // Receiving is tied to the change to that tab: a journey can check the count first and then
  // start the stamping by tapping it.
  void Show(const Shared<PanelMissionsDTO>& missions) {
    SetActive(true);
    GetComponentInChildren<MissionTab>()->Setup(MissionTab::TabType::Panel, MakeShared<MissionsDTO>(), missions);
    const auto list = GetComponentInChildren<PanelMissionList>();
    list->StartTask(list->Setup(missions->PanelMissions(), IconBuilder(), 0, {}, ServerTime()));
    AddViewEventHandler(MissionTab::CHANGE_TAB_KIND, [list](MissionTab::TabKind kind) {
      if (kind == MissionTab::TabKind::Panel) list->UpdateReceiveReward();
    });
  }

 private:
  // Keeps the number on the tab in step with what is still to receive; the journey waits for it to
  // go away.
  void OnPanelStatusesChanged() override { GetComponentInChildren<MissionTab>()->UpdatPaneleMention(); }
};

DESCRIBE(PanelPage) {}

class StartUpGallery : public UISceneBase {
  COMPONENT(StartUpGallery, UISceneBase);

 public:
  // Inactive objects are searched too, so a page can be found before it is shown.
  template <class Page>
  Ref<Page> Find() {
    return GetComponentInChildren<Page>(Search::IncludeInactive);
  }

  // One entry for each recorded event, its name and voice joined by a space, in the order of
  // arrival.
  std::vector<std::string> events;

 private:
  Task Prepare() override {
    co_await Super::Prepare();
    PackPaths packs{"contents/mission/panel_mission/rookie.orvex3d"};
    // Packs of all items are loaded, so the icon of whichever item a page gives is at hand.
    for (const auto& item : GetProxy<MasterProxy>().FindAllMasters<ItemMasterDTO>())
      packs.push_back(item->AssetBundleName());
    co_await RequestPreload(packs);
    for (const auto event : {LoginBonusEvent::BirthdayPlayScript, LoginBonusEvent::SkipFadeLive2d}) {
      // The event is captured by value because the handler runs long after the loop's variable is
      // gone.
      AddViewEventHandler(
          event, [this, event](std::string voice, std::string) { events.push_back(event.name + (" " + voice)); });
    }
    // The gallery shows the pages without their characters' models.
    AddViewEventHandler(LoginBonusEvent::CreateBirthdayLive2d, [](Shared<BirthdayCharacterDTO>) {});
    AddViewEventHandler(LoginBonusEvent::DeleteBirthdayLive2d, [] {});
  }
};

DESCRIBE(StartUpGallery) {}

const PlayOptions IN_GALLERY{.firstScene = "StartUpGallery"};

StartUpGallery& Gallery(Player& player) {
  player.WaitForScene("StartUpGallery");
  return *player.WaitFor("StartUpGallery")->GetComponent<StartUpGallery>();
}

JOURNEY(start_up, panel_missions_are_shown_once_a_day_and_lead_nowhere) {
  Play(ReachHome);
  // Home was reached on the day before, so the sheet is due again on this one. The last Play stays
  // on the same date and must find it already shown.
  AdvanceDate(TimeSpan::DAY);
  Play({.firstScene = "StartupPanelMission"}, [](Player& player) {
    player.WaitForText("Get a full combo");
    // Checked at once, without settling, because the button comes in later than the cells; the
    // next line waits for it.
    EXPECT_FALSE(Player::Sees("NextButton"));
    player.WaitFor("NextButton");
    player.ShotAsItIs("first_sheet");
    EXPECT_TRUE(Player::Sees("Jump/ButtonMask"));
    EXPECT_FALSE(Player::Sees("LeftArrow")) << "there is only one campaign";
    player.Tap("PreviousSheet");
    player.Settle();
    // Position is checked, not just presence: stepping back from the first sheet has to bring this
    // cell into place.
    EXPECT_LT(Sight::CenterOf(*Sight::FindTexts("Get 3 full combos").at(0)).x, 1200) << "the sheets are a ring";
    player.Tap("NextButton");
    ReachHome(player);
  });
  EXPECT_THAT(Server().Calls("/add_clear_rewards"), testing::IsEmpty());
  // A second start on the same day passes straight on, without a tap.
  Play({.firstScene = "StartupPanelMission"},
       [](Player& player) { player.WaitUntil("the next step", [] { return CurrentScene() == "TransitionToHome"; }); });
}

JOURNEY(start_up, a_completed_sheet_is_celebrated_and_the_next_received) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(IN_GALLERY, [](Player& player) {
    StartUpGallery& gallery = Gallery(player);
    // Enough for all of the first sheet, and for two cells of the second.
    player.OnServer([](local::LocalServer& server) {
      // The deeds are raised before the missions are requested, so the answer already holds their
      // progress.
      server.WithPlayer([](local::Player& me) {
        // Walks the enum by number with both ends included, so it relies on the kinds from LOG_IN
        // to EDIT_DECK having consecutive values.
        for (int kind = Deed::LOG_IN; kind <= Deed::EDIT_DECK; ++kind)
          Raise(me, Deed{static_cast<Deed::Kind>(kind), 3, "music_30_0101_0001_1"});
      });
    });
    const auto missions = gallery.GetProxy<MissionProxy>().RequestPanelMissions();
    // The journey is no coroutine, so it lets the game run until the request is done and only then
    // takes the result.
    player.WaitUntil("the panel missions", [&] { return missions.IsDone(); });
    gallery.Find<PanelPage>()->Show(*missions.await_resume());
    player.WaitForText("Clear 20 songs");
    // Two of the 11 are the second sheet's cells, claimed last; the other 9 belong to the first
    // sheet.
    EXPECT_EQ(player.TextOf("TabPanel/Mention"), "11");
    EXPECT_FALSE(Player::Sees("TabDaily/Mention"));

    player.Tap("TabPanel");
    player.Wait(4);  // a moment of the stamping, which goes on by its own clock
    player.ShotAsItIs("stamps");
    player.WaitFor("Achievement");
    // Too early: the achievement takes no tap for 2 s, which nothing on the screen tells.
    player.Tap("TapPlace");
    // Outlasts the 2 s in which taps are refused, so the next tap counts.
    player.Wait(3);
    player.ShotAsItIs("achievement");
    player.Tap("TapPlace");
    player.WaitUntilGone("TabPanel/Mention");
    player.WaitUntilGone("Inhibit");
    player.ShotAsItIs("second_sheet");
  });

  const auto claims = Server().Calls("/add_clear_rewards");
  // An assertion that ends the test, since the lines below index both claims. The full sheet is
  // claimed by its own code, the two cells after it by their mission codes.
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0].payload.at("panel_sheet_master_code"), "panel_rookie_1");
  EXPECT_EQ(claims[1].payload, ParseJson(R"({"mission_master_codes": ["panel_cell_2_4", "panel_cell_2_5"]})"));
}

JOURNEY(start_up, a_due_valentine_visit_leaves_the_chain) {
  // Served before Play, because the scene that needs this answer is the first to run.
  Server().Serve("/countdown_event_info", R"({"event_master_code": "valentine", "is_initial_action": 1})");
  // The made-up event's list is refused, which leads to the title before the choice comes in.
  Play({.firstScene = "EventValentineRoomCheck"}, [](Player& player) {
    // Asks only for the current scene's name, so the choice need not have come in.
    player.WaitUntil("the room's choice", [] { return CurrentScene() == "EventValentineRoomCharacterSelect"; });
  });
}

JOURNEY(start_up, birthday_pages_show_their_characters_in_turn) {
  Play(IN_GALLERY, [](Player& player) {
    StartUpGallery& gallery = Gallery(player);
    // Builds all codes from the one id: "0101" gives chara_0101, cv_26_0101_0092 and
    // costume_0101_01. Each call adds a character to the page, with the two sprites for its
    // presents.
    const auto invite = [&](BirthdayLoginBonusPage& page, const std::string& id, int unreadStory) {
      const BirthdayCharacterVO vo{"chara_" + id, "cv_26_" + id + "_0092", "costume_" + id + "_01", true, unreadStory};
      page.SetUp(MakeShared<BirthdayCharacterDTO>(MakeShared<BirthdayCharacterVO>(vo), gallery.GetProxy<MasterProxy>()),
                 {});
      page.AddSprites(Resources::Load<Sprite>("icons/gem"), Resources::Load<Sprite>("title/studio_logo"));
    };
    // One step is enough for the animation to have begun, which is checked so that a later wait
    // for its end cannot pass before it started.
    const auto play = [&](LoginBonusPage& page) {
      page.Show();
      page.StartTask(page.LoginBonusAnimation());
      player.Step();
      EXPECT_TRUE(page.InAnimation());
    };

    const auto gorgeous = gallery.Find<BirthdayGorgeousLoginBonus>();
    invite(*gorgeous, "0101", 1);
    // The second character waits its turn: the first Show presents 0101, and the Show after Hide
    // presents 0201.
    invite(*gorgeous, "0201", 0);
    play(*gorgeous);
    player.WaitUntil("the clip's end", [&] { return !gorgeous->InAnimation(); });
    player.ShotAsItIs("gorgeous_birthday");
    EXPECT_EQ(Sight::FindAll("PresentIcon").size(), 3u);
    EXPECT_TRUE(Player::Sees("StoryNote"));
    EXPECT_THAT(gallery.events, ElementsAre("BirthdayPlayScript cv_26_0101_0092"));
    gorgeous->Hide();
    play(*gorgeous);
    // The second turn is cut short instead of being played out, and must still end with its
    // ribbons and presents in place.
    gorgeous->SkipAnimation();
    player.Step(3);
    EXPECT_TRUE(Player::Sees("Ribbons"));
    EXPECT_EQ(Sight::FindAll("PresentIcon").size(), 2u);
    // This character was invited with unreadStory 0, the first one with 1.
    EXPECT_FALSE(Player::Sees("StoryNote"));
    gorgeous->Hide();
    player.Step();
    // Hiding the last character does away with the page a step later, so the reference must not be
    // used from here on.
    EXPECT_FALSE(gorgeous);

    // Drops what the second turn recorded, so that the last check sees the events of the normal
    // page alone.
    gallery.events.clear();
    const auto normal = gallery.Find<BirthdayNormalLoginBonus>();
    // Soren has no birthday room: his page shows the one present of a first birthday.
    invite(*normal, "0103", 0);
    play(*normal);
    normal->SkipAnimation();
    player.Shot("birthday");
    EXPECT_EQ(Sight::FindAll("PresentIcon").size(), 1u);
    // A skipped page sends the skip event with the voice, where the one played to its end sent
    // BirthdayPlayScript.
    EXPECT_THAT(gallery.events, ElementsAre("SkipFadeLive2d cv_26_0103_0092"));
  });
}

}  // namespace
}  // namespace tunora::journey
