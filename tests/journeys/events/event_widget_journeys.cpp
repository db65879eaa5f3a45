/*
 * Opens a gallery scene that holds the event widgets and drives them without the screens around
 * them. A journey fetches a widget by its type, feeds it data by direct calls, then taps and reads
 * it through the Player as a user would. Callbacks count or collect into locals, which shows both
 * that a widget answered and that it did so just once. Art a widget needs is preloaded before the
 * widget is given its data or opened, and canned server answers are set before the game starts.
 */
#include "local_server/local_server.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/music_select_event.h"
#include "screens/events/common/event_base_page_manager.h"
#include "screens/events/common/event_bg.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_play_dialogs.h"
#include "screens/events/encounter/encounter_bonus_views.h"
#include "screens/events/encounter/encounter_history_dialog.h"
#include "screens/events/encounter/encounter_timer.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the widgets that the event screens share.
class EventGallery : public UISceneBase {
  COMPONENT(EventGallery, UISceneBase);

 public:
  // Finds the widget by type among the scene's children. Inactive ones are searched too, because
  // dialogs are hidden until they are opened. The result is dereferenced at once, so T must be
  // present in the gallery.
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  // Lets a journey listen for a view event that a widget raises, such as the start of play after
  // the gems dialog's OK.
  void Handle(ViewEvent<> event, Action<> handler) { AddViewEventHandler(event, std::move(handler)); }
  // Starts the preload and holds the journey until its task has stopped running, so a caller can
  // use the packs on its next line.
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
};

DESCRIBE(EventGallery) {}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const PlayOptions IN_GALLERY{.firstScene = "EventGallery"};

// Waits for the object first, so this can be the first call of a journey, while the scene may
// still be coming up.
EventGallery& Gallery(Player& player) { return *player.WaitFor("EventGallery")->GetComponent<EventGallery>(); }

JOURNEY(event_widgets, a_top_page_counts_missions_explains_itself_and_leads_to_the_songs) {
  Play(IN_GALLERY, [](Player& player) {
    EventGallery& scene = Gallery(player);
    auto& page = scene.The<EventBasePageManager>();
    page.SetTitleImage("contents/event/none/logo.png");
    page.SetGotoMissionButton(true, 0);
    // Neither the image path nor the button call makes a logo, a count or a waiting mark appear.
    // The count shows only once SetMission gives it 12.
    EXPECT_FALSE(player.Sees("Logo") || player.Sees("Count") || player.Sees("Waiting"));
    page.SetMission(12);
    EXPECT_EQ(player.TextOf("Count"), "12");

    // The pack comes first, because the two page images set next have paths under its name.
    scene.Load(player, {"contents/event/info_parade.orvex3d"});
    scene.The<EventInfo>().SetData({"contents/event/info_parade/event_info01_info_parade.png",
                                    "contents/event/info_parade/event_info02_info_parade.png"});
    int closings = 0;
    page.SetInfoCloseCallback([&] { ++closings; });
    // Two images make two pages, hence one Next and then Done. The second round shows that the
    // close callback stays in place after a closing and runs once for each.
    for (int round = 1; round <= 2; ++round) {
      player.Tap("Information");
      player.Tap("Info/Next");
      player.Tap("Info/Done");
      player.WaitUntilGone("Info");
      EXPECT_EQ(closings, round);
    }

    bool hasFaded = false;
    scene.The<EventBg>().FadeOut([&] { hasFaded = true; });
    player.WaitUntil("the background's fade", [&] { return hasFaded; });
    player.Tap("Normal");
    player.WaitForScene("MusicSelect");
  });
}

JOURNEY(event_widgets, the_encounter_timer_counts_down_and_names_what_ran_out) {
  Play(IN_GALLERY, [](Player& player) {
    using enum EncounterTimer::TimeUpCause;
    auto& timer = Gallery(player).The<EncounterTimer>();
    // The shorter time is shown: 3661 s is 1 h, 1 min and 1 s, while the event has 9999 s left.
    // The text lists the three numbers before the two colons.
    timer.StartTimer(3661, 9999, {}, EncounterTimer::Mode::DEFAULT);
    EXPECT_EQ(player.TextOf("Digits"), "01\n01\n01\n:\n:");
    Gallery(player).The<EncounterScoreUpInfo>().Setup(2);
    player.ShotAsItIs("timer");

    // The limit that is reached first names the cause, and a tie, as in {2, 2}, goes to the event.
    const std::tuple<int, int, EncounterTimer::TimeUpCause> cases[] = {
        {0, 5, CONTACT_LIMIT}, {2, 5, CONTACT_LIMIT}, {3, 1, EVENT_LIMIT}, {2, 2, EVENT_LIMIT}};
    for (const auto& [contact, event, expected] : cases) {
      std::vector<EncounterTimer::TimeUpCause> causes;
      timer.StartTimer(contact, event, [&](auto cause) { causes.push_back(cause); }, EncounterTimer::Mode::DEFAULT);
      // Six seconds outlast the longest limit of five, so a second call, made when the other limit
      // passes, would also land in the list and fail ElementsAre.
      player.Wait(6);
      EXPECT_THAT(causes, ElementsAre(expected)) << contact << " s of contact, " << event << " s of event";
      // A contact that starts with no time left still reports its cause, but does not show the
      // time-up notice.
      EXPECT_EQ(player.Sees("TimedUp"), contact > 0);
    }
  });
}

JOURNEY(event_widgets, the_encounter_dialogs_list_contacts_and_bonus_cards) {
  Server().Serve(
      "/api/event_encounters/histories",
      R"({"histories": [{"character_master_code": "chara_0201", "status": 2, "level": 3, "add_event_point": 70},
                                   {"character_master_code": "chara_0202", "status": 3, "level": 12}]})");
  Play(IN_GALLERY, [](Player& player) {
    EventGallery& scene = Gallery(player);
    scene.The<EncounterHistoryDialog>().Open("Event_0001", EncounterHistoryDialog::Tab::HISTORY);
    // The unnumbered path reads the first row, which comes from the first history: level 3, with
    // status 2 shown as given up.
    EXPECT_EQ(player.TextOf("Encounters/Row"), "Lv. 3\nGave up\n---");
    player.Shot("history");
    player.Tap("Tabs/Description");
    EXPECT_FALSE(player.Sees("Encounters/Row"));
    player.PressBack();
    player.WaitUntilGone("Encounters");

    const Shared<CardDTO> card = scene.GetProxy<UserProxy>().LoginInfo()->Cards().front();
    // The card is one the account owns, so its pack's name is known only after login and is loaded
    // here, before the dialog draws it.
    scene.Load(player, {card->AssetBundleName()});
    scene.The<EncounterSpDialog>().Open({card}, scene.ServerTime(), scene.IconBuilder());
    player.Shot("bonus_cards");
    EXPECT_EQ(player.TextOf("Total"), "+0%");
    EXPECT_THAT(player.TextOf("BonusCards/Row/Breaks"), HasSubstr("0/"));
    player.PressBack();
    player.WaitUntilGone("BonusCards");
  });
}

JOURNEY(event_widgets, the_play_entry_dialogs_name_the_item_count_the_gems_and_keep_the_answer) {
  Play(IN_GALLERY, [](Player& player) {
    EventGallery& scene = Gallery(player);
    const auto encounter = scene.GetProxy<UserProxy>().MasterFinder().FindMaster<EventMasterDTO>("event_practice");
    int backs = 0;
    auto& lackMedal = scene.The<EventLackMedal>();
    // Six pieces are needed and two are held. The held number stands inside markup, so it is
    // matched as >2< and not as the whole text.
    lackMedal.OpenDialog(encounter, 6, 2, [&] { ++backs; });
    player.WaitFor("LackMedal/Ok");
    player.WaitForTextOf("LackMedal/Message", "You need more Contact Pieces for this song.");
    EXPECT_EQ(player.TextOf("Need/What"), "Pieces needed");
    EXPECT_EQ(player.TextOf("Need/Value"), "6");
    EXPECT_THAT(player.TextOf("Have/Value"), HasSubstr(">2<"));
    player.Shot("event_lack_medal");
    player.Tap("LackMedal/Ok");
    player.WaitUntilGone("LackMedal");
    EXPECT_EQ(backs, 1);
    // Any other kind of event asks for medals; cancelling leads nowhere.
    lackMedal.OpenDialog(nullptr, 3, 0, [&] { ++backs; });
    player.WaitFor("LackMedal/Cancel");
    EXPECT_EQ(player.TextOf("Need/What"), "Medals needed");
    player.Tap("LackMedal/Cancel");
    player.WaitUntilGone("LackMedal");
    // The callback belongs to OK alone: after the cancel the count is still 1 from the first
    // dialog.
    EXPECT_EQ(backs, 1);

    // The answer of the last opening: a cancel after an earlier OK leaves it false. The count after may go below zero.
    auto& useGems = scene.The<EventUsePulseGem>();
    int plays = 0;
    scene.Handle(MusicSelectEvent::GoToRhythmFromEvent, [&] { ++plays; });
    // 100 less 150 gives the -50 awaited below, and OK can still be tapped.
    useGems.Open(100, 150);
    player.WaitFor("UseEventGems/Ok");
    player.WaitForTextOf("EventGems/After", "-50");
    player.Shot("event_use_gems");
    player.Tap("UseEventGems/Ok");
    player.WaitUntilGone("UseEventGems");
    EXPECT_TRUE(useGems.UsePulseGem());
    EXPECT_EQ(plays, 1);
    useGems.Open(100, 50);
    player.Tap("UseEventGems/Cancel");
    player.WaitUntilGone("UseEventGems");
    EXPECT_FALSE(useGems.UsePulseGem());
    EXPECT_EQ(plays, 1);

    scene.The<EventLackPulseGem>().Open(40);
    player.WaitFor("LackEventGems/Ok");
    player.Shot("event_lack_gems");
    player.Tap("LackEventGems/Ok");
    player.WaitFor("ShopDialog");
    // OK closes the dialog as it leads on to the shop, so the two do not lie on top of each other.
    EXPECT_FALSE(player.Sees("LackEventGems"));
  });
}

}  // namespace
}  // namespace tunora::journey
