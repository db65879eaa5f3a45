/*
 * Runs the game client against a local server and follows a player through meeting a partner,
 * looking at the partner's page, giving up or running out of time, and the event's end. A journey
 * sets the server's conditions and clock, plays once to the home screen, changes the player's
 * server state if it needs to, then plays again to tap through the screens and check them. The
 * helpers split the same way: some act on the server, such as meeting a partner without a song,
 * and others drive the screens. Outcomes are read from the screens, from the server's history, or
 * from the requests it received. Client and server share one clock, so the clock and a contact's
 * limit have to be set before the page that counts down is opened.
 */
#include "engine/format/date_time.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "local_server/core/world.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/event_points.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "scenes/root/root.h"
#include "screens/events/encounter/encounter_scene.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

// The encounter event as a player meets it: a play that meets a partner, the introduction, and the partner's page.
namespace tunora::journey {
namespace {

using testing::HasSubstr;

constexpr int TUTORIAL_DONE = 999;

// The banner, the top page and the calls on the server's state all take this one code, so they act
// on the same event.
constexpr char EVENT[] = "event_practice";
/// The sample's encounter event: its end, and that of its results.
constexpr int64_t EVENT_START = 1759276800;
// In Unix seconds this is 10 January 2027, 00:00 UTC, and RESULT_END is 172800 seconds, or two
// days, later. Where local time is UTC, the clock that DuringTheEvent gives stands four and a half
// days before this end.
constexpr int64_t EVENT_END = 1799539200;
constexpr int64_t RESULT_END = 1799712000;

/// While the sample's encounter event runs.
int64_t DuringTheEvent() { return DateTime::Local(2027, 1, 5, 12).UnixSeconds(); }

/// From the home screen through a cleared play of the first song that the list offers, and its results.
void ClearASong(Player& player) {
  // What comes after the results is left to the caller: when the play has met a partner, the
  // Encounter scene follows.
  ReachSongList(player);
  OpenOrderPage(player);
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  FinishSong(player);
  LeaveResults(player);
}

// The list is copied out inside the callback, so the caller can check it after the server has let
// go of the player.
std::vector<EncounterHistoryVO> HistoryOnServer(local::LocalServer& server) {
  std::vector<EncounterHistoryVO> histories;
  server.WithPlayer([&](local::Player& me) { histories = me.State<local::EncounterState>().histories; });
  return histories;
}

JOURNEY(encounter, a_cleared_play_meets_a_partner_who_is_introduced_shown_and_given_up) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Server().SetTime(DuringTheEvent());
  Play(SettleAtHome);
  Play([](Player& player) {
    SettleAtHome(player);
    // No contact may run before the song; otherwise the partner seen later would not prove that
    // the play made the meeting.
    EXPECT_FALSE(Proxy<EncounterProxy>().ExistsActiveContact());
    ClearASong(player);

    // The result leads to the introduction, which takes a tap only once it has shown the partner.
    player.WaitForScene("Encounter");
    player.WaitFor("Introduction/Tap");
    EXPECT_EQ(player.TextOf("Plate/Level"), "Lv.1");
    EXPECT_EQ(player.TextOf("Plate/Name"), "Haru Aoki");
    player.ShotAsItIs("introduction");
    player.Tap("Introduction/Tap");
    player.WaitUntilGone("Introduction");
    // The balloon starts out empty, and any text in it will do: the wait is for the page to begin
    // talking, not for a certain line.
    player.WaitUntil("the partner's line", [&] { return !player.TextOf("Balloon/Line").empty(); });

    EXPECT_EQ(player.TextOf("Level/Value"), "Lv.1");
    // Only hours and minutes are compared, since the seconds depend on how long the introduction
    // took. A contact of one hour reads 00:59 as soon as its first second has passed.
    EXPECT_EQ(player.TextOf("Time/Value").substr(0, 5), "00:59");
    EXPECT_EQ(player.TextOf("Score/Value"), "0");
    EXPECT_EQ(player.TextOf("Score/Max"), "2000");
    EXPECT_THAT(player.TextOf("Attention"), HasSubstr("x1.2"));
    player.ShotAsItIs("detail");

    player.Tap("Buttons/History");
    // The history is still empty here although a partner is in contact: an entry is expected only
    // once the contact has ended, as the server's list shows after the play.
    player.WaitFor("Nothing");
    player.Shot("history");
    player.Tap("Dialog/Close");
    player.WaitUntilGone("Nothing");
    player.Settle();

    player.Tap("Buttons/Hint");
    player.WaitFor("Hints/Next");
    player.Shot("hints");
    player.Tap("Hints/Next");
    player.WaitFor("Hints/Done");
    player.Tap("Hints/Done");
    player.WaitUntilGone("Hints/Done");
    player.Settle();

    player.Tap("Buttons/Retire");
    // Gray is the button that confirms giving up; the tap on it is what leads to the RETIRED entry
    // checked at the end.
    player.WaitFor("Gray");
    player.Shot("give_up");
    player.Tap("Gray");
    // Waiting for any scene but Encounter lets the next line name the scene that came instead, if
    // the page led to a wrong one.
    player.WaitUntil("the event's top", [] { return CurrentScene() != "Encounter"; });
    EXPECT_EQ(CurrentScene(), "EventPage");
    EXPECT_FALSE(Proxy<EncounterProxy>().ExistsActiveContact());
  });
  const auto histories = HistoryOnServer(Server());
  // This must stop the journey when it fails, because the lines below read the first entry.
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_EQ(histories[0].status, local::EncounterRules::RETIRED);
  EXPECT_EQ(histories[0].character_master_code, "chara_0101");
}

// Writes a period as the top page shows it, in local time, padded to two digits and without the
// year. With UTC as local time, EVENT_START and EVENT_END give "10/01 00:00 〜 01/10 00:00".
std::string PeriodOf(int64_t start, int64_t end) {
  const DateTime from = DateTime::LocalFromUnix(start);
  const DateTime to = DateTime::LocalFromUnix(end);
  return fmt::format("{:02}/{:02} {:02}:{:02} 〜 {:02}/{:02} {:02}:{:02}", from.Month(), from.Day(), from.Hour(),
                     from.Minute(), to.Month(), to.Day(), to.Hour(), to.Minute());
}

void OpenTheEvent(local::LocalServer& server) {
  server.SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  server.SetTime(DuringTheEvent());
  // A short way in, for the journeys that count the seconds of a contact.
  PutEventBannerFirst(server, EVENT);
}

/// The event's top page at rest, past the information pop-up of a first visit, which opens once its pages are in.
void OpenEncounterTop(Player& player) {
  OpenEventTop(player, EVENT);
  player.Settle();
  // The pop-up is not there on every visit, so its absence is no failure and the page is ready as
  // it is.
  if (!player.Sees("Info/Window")) return;
  player.ShotAsItIs("information");
  // Done can be tapped only from some page of the pop-up on, so Next is tapped until then. Each
  // turn settles first, so that the check reads the new page and not one still moving.
  while (!player.CanTap("Info/Done")) {
    player.Tap("Info/Next");
    player.Settle();
  }
  player.Tap("Info/Done");
  player.WaitUntilGone("Info/Window");
}

/// From the top page, by its menu button, to the sub page that shows that part.
void OpenSubPage(Player& player, const std::string& button, const std::string& part) {
  player.Tap("Buttons/Menu/" + button);
  player.WaitForScene("EventSubPage");
  // Rewards and ranking both open as EventSubPage, so the scene's name does not tell them apart;
  // the part does.
  player.WaitFor(part);
  player.Settle();
}

/// From the top page at rest to the page of the partner in contact, by its button.
void OpenPartner(Player& player) {
  // Needs a partner in contact. Without one the same button opens the window with the rules and
  // the history, and the Encounter scene never comes.
  OpenEncounterTop(player);
  player.Tap("Contact");
  player.WaitForScene("Encounter");
}

/// The player who has made the last call meets the event's next partner.
void Meet(local::LocalServer& server) {
  // No song is played, so the partner's page opens later without an introduction. The contact
  // starts at the server's present time, so set the clock first.
  server.WithPlayer([](local::Player& me) { local::MeetPartner(me, EVENT); });
}

JOURNEY(encounter, the_top_page_counts_down_the_contact_and_leads_to_the_partner_and_on_to_the_songs) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  // Past the S rank of the partner's level.
  Server().WithPlayer([](local::Player& me) { local::EncounterStateOf(me, EVENT).partner.point = 2389; });
  Play([](Player& player) {
    OpenEncounterTop(player);
    EXPECT_EQ(player.TextOf("Contact/Status"), "In contact");
    EXPECT_TRUE(player.Sees("Contact/Racket"));
    EXPECT_THAT(player.TextOf("Contact/Timer"), HasSubstr("59"));
    EXPECT_EQ(player.TextOf("Scores/Points/Value"), "0");
    EXPECT_EQ(player.TextOf("Scores/Rank/Value"), "---");
    EXPECT_EQ(player.TextOf("Next/Balloon/Value"), "100");
    EXPECT_EQ(player.TextOf("Period/Value"), PeriodOf(EVENT_START, EVENT_END));
    EXPECT_TRUE(player.Sees("Period/Held"));
    // These are the signs of an event that is over; the journey about the counting of results
    // expects their counterparts to be seen.
    EXPECT_FALSE(player.Sees("Scores/Counting") || player.Sees("Ranking/Cover") || player.Sees("Closed"));
    EXPECT_FALSE(player.Sees("Buttons/Story")) << "the event has no chapter of stories";
    player.ShotAsItIs("encounter_top");

    player.Tap("Contact");
    player.WaitForScene("Encounter");
    player.WaitUntil("the partner's line", [&] { return !player.TextOf("Balloon/Line").empty(); });
    EXPECT_FALSE(player.Sees("Introduction")) << "only a play that met the partner introduces them";
    EXPECT_EQ(player.TextOf("Score/Value"), "2389");
    EXPECT_EQ(player.TextOf("Score/Max"), "2000");
    // The score is 2389 of 2000, about 119 percent, so an unlimited bar would be wider than its
    // gauge by almost a fifth. Both widths are measured on the screen, with one unit allowed for
    // rounding.
    const Rect gauge = ScreenRectOf(player.WaitFor("Score/Gauge")->GetTransform());
    const Rect fill = ScreenRectOf(player.WaitFor("Score/Gauge/Mask")->GetTransform());
    EXPECT_NEAR(fill.size.x, gauge.size.x, 1) << "a score past the S rank fills the bar, and no further";
    player.ShotAsItIs("detail_from_top");
    player.Tap("Panel/Play");
    player.WaitForScene("MusicSelect");
  });
}

JOURNEY(encounter, the_partners_page_leaves_with_the_header_which_takes_no_touch_until_it_is_out) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  Play([](Player& player) {
    OpenPartner(player);
    player.WaitUntil("the partner's line", [&] { return !player.TextOf("Balloon/Line").empty(); });
    player.Settle();
    // Both buttons must take a tap beforehand, or the checks below that they take none would prove
    // nothing.
    ASSERT_TRUE(player.CanTap("Header/BackButton") && player.CanTap("Panel/Play"));
    const Ref<Image> cover = player.WaitFor("Header")->FindDeep("WindowCover")->GetComponent<Image>();

    // The callback writes to this local variable, so the wait for it has to stay within this
    // scope.
    bool isOut = false;
    player.WaitFor("Encounter")->GetComponent<Encounter>()->OutDetailPage([&] { isOut = true; });
    // Checked straight after the call, with no wait between: the cover has to be on from the very
    // start of the slide.
    EXPECT_TRUE(cover->IsEnabled()) << "the header takes no touch while the page slides";
    EXPECT_FALSE(Player::CanTap("Header/BackButton"));
    player.WaitUntil("the header and the page out", [&] { return isOut; });
    EXPECT_FALSE(cover->IsEnabled()) << "and takes touches again";
    // The cover is off by now, so what keeps the back button from a tap is that the header has
    // left the screen.
    EXPECT_FALSE(Player::CanTap("Panel/Play") || Player::CanTap("Header/BackButton"));
    player.ShotAsItIs("detail_out");
  });
}

JOURNEY(encounter, a_partner_given_up_leaves_the_top_waiting_and_its_contact_button_opens_the_history) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  Play([](Player& player) {
    OpenPartner(player);
    player.WaitFor("Buttons/Retire");
    player.Settle();
    player.Tap("Buttons/Retire");
    player.WaitFor("Gray");
    player.Tap("Gray");
    player.WaitForScene("EventPage");
    player.WaitForTextOf("Contact/Status", "Waiting for an encounter");
    player.Settle();
    EXPECT_FALSE(player.Sees("Contact/Racket"));
    player.ShotAsItIs("waiting");

    player.Tap("Contact");
    // No scene change is waited for: with no partner in contact the button opens a window over the
    // top page.
    player.WaitFor("Rules");
    player.Tap("Tabs/History");
    player.WaitForText("Gave up");
    player.Shot("history_given_up");
  });
}

JOURNEY(encounter, while_the_results_are_counted_the_top_covers_the_ranking_and_the_plays_and_hides_the_contact) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  // Ten minutes after the end is still within the counting, as the period of the results, checked
  // below, starts an hour after the end.
  Server().SetTime(EVENT_END + 600);
  Play([](Player& player) {
    OpenEncounterTop(player);
    EXPECT_TRUE(player.Sees("Ranking/Cover"));
    EXPECT_TRUE(player.Sees("Scores/Counting"));
    EXPECT_FALSE(player.Sees("Scores/Rank"));
    EXPECT_TRUE(player.Sees("EventPlay/Closed") && player.Sees("NormalPlay/Closed"));
    EXPECT_FALSE(player.Sees("Contact"));
    EXPECT_FALSE(player.Sees("Scores/Medals"));
    EXPECT_TRUE(player.Sees("Period/Result"));
    // With UTC as local time this reads "01/10 01:00 〜 01/12 00:00".
    EXPECT_EQ(player.TextOf("Period/Value"), PeriodOf(EVENT_END + 3600, RESULT_END));
    player.ShotAsItIs("encounter_counting");

    // The reward page's header counts too: no medals, and the counting text in place of the rank.
    OpenSubPage(player, "Reward", "Rewards/Tabs");
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "---");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "Counting…");
    EXPECT_TRUE(player.Sees("Bar/Rank/Counting"));
    player.ShotAsItIs("rewards_counting");
  });
}

/// From home: the partner of the last meeting has that many seconds left, by the server's clock.
void EndContactIn(Player& player, int64_t seconds) {
  // Home is reached before the limit is set, so the way there uses up none of the seconds. With 20
  // seconds, the contact ends 20 seconds after the server's time at the moment of the change.
  SettleAtHome(player);
  player.OnServer(
      [](local::LocalServer& server, int64_t left) {
        server.WithPlayer([left](local::Player& me) {
          me.State<local::EncounterState>().partner.end_limit_at = me.world.now + left;
        });
      },
      seconds);
}

JOURNEY(encounter, a_contact_that_runs_out_on_the_top_page_turns_to_waiting_and_its_button_to_the_history) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  Play([](Player& player) {
    EndContactIn(player, 20);
    OpenEncounterTop(player);
    EXPECT_EQ(player.TextOf("Contact/Status"), "In contact");
    // The status is read right after this text appears, so both have to change together; the
    // racket gets two more seconds to go.
    player.WaitForText("Time's up");
    EXPECT_EQ(player.TextOf("Contact/Status"), "Waiting for an encounter");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("Contact/Racket"));
    EXPECT_FALSE(Proxy<EncounterProxy>().ExistsActiveContact());
    player.ShotAsItIs("contact_ran_out");

    player.Tap("Contact");
    player.WaitFor("Rules");
    EXPECT_EQ(CurrentScene(), "EventPage") << "no partner to look at any more";
    player.Tap("Tabs/History");
    // The row holds the partner's level, how the contact ended, and dashes, each on a line of its
    // own.
    player.WaitForTextOf("Content/Row", "Lv. 1\nTime's up\n---");
    player.Shot("history_timed_up");
  });
  const auto histories = HistoryOnServer(Server());
  ASSERT_EQ(histories.size(), 1u);
  // The journey only moved the limit and gave nothing up, so running out is enough to bring the
  // partner into the history, with a status other than RETIRED.
  EXPECT_EQ(histories[0].status, local::EncounterRules::TIMED_UP);
}

JOURNEY(encounter, giving_up_a_partner_whose_time_has_run_out_tells_so_and_leads_to_the_top) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Meet(Server());
  Play([](Player& player) {
    // The 20 seconds have to last until the partner's page is open. Anything slow added on the way
    // would let the contact end on the top page, whose button then opens the history instead.
    EndContactIn(player, 20);
    OpenEncounterTop(player);
    player.Tap("Contact");
    player.WaitForScene("Encounter");
    player.WaitFor("Buttons/Retire");
    player.WaitUntil("the contact's end", [&] { return player.TextOf("Time/Value") == "00:00:00"; });
    // The page reads 00:00:00 from the contact's last second on, which the server still counts in; a second later, not.
    player.Wait(1);
    player.Tap("Buttons/Retire");
    player.WaitForText("The contact time has run out. Back to the event.");
    player.Shot("time_over");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("EventPage");
    player.WaitFor("Contact/Status");
    player.WaitUntil(
        "the contact to wait for an encounter",
        [&] { return player.TextOf("Contact/Status") == "Waiting for an encounter"; }, 0.5);
  });
  // The client answers from its own clock: the dialog appears and no request to give up reaches
  // the server.
  EXPECT_TRUE(Server().Calls("/api/event_encounters/retire").empty()) << "nothing is left to give up";
  const auto histories = HistoryOnServer(Server());
  ASSERT_EQ(histories.size(), 1u);
  EXPECT_EQ(histories[0].status, local::EncounterRules::TIMED_UP);
}

// Counts the requests for the event list that the server has received so far. Callers keep an
// earlier count and compare against it, as opening the page has already made some requests of its
// own.
int CallsOfEvents(Player& player) {
  return player.OnServer(
      [](local::LocalServer& server) { return static_cast<int>(server.Calls("/api/events").size()); });
}

JOURNEY(encounter, the_event_ending_while_its_top_page_is_shown_reloads_the_page_a_second_later) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  // The event has a minute left, enough to open the top page and to have the end come while it is
  // shown.
  Server().SetTime(EVENT_END - 60);
  Meet(Server());
  Play([](Player& player) {
    OpenEncounterTop(player);
    EXPECT_TRUE(player.Sees("Contact"));
    const auto asked = CallsOfEvents(player);
    // Small steps stop soon after the text appears, which the half second below relies on: a
    // longer wait could overrun the second before the reload. The loop gives up after 2000 turns,
    // and the next line then fails the journey.
    for (int i = 0; i < 2000 && !Player::SeesText("Time's up"); ++i) player.Step(3);
    ASSERT_TRUE(Player::SeesText("Time's up"));
    player.Wait(0.5);
    EXPECT_TRUE(Root::Get().IsLoadingViewShowing()) << "a second's wait under the loading view";
    EXPECT_EQ(CallsOfEvents(player), asked);
    player.WaitFor("Scores/Counting");
    // The request goes out as the second after the end turns, which the server reads too: the event is over.
    EXPECT_EQ(CallsOfEvents(player), asked + 1) << "one reload";
    // Long enough for a reload repeated each second to show up as a higher count.
    player.Wait(2.5);
    EXPECT_EQ(CallsOfEvents(player), asked + 1) << "once over, the event is asked for no more";
    EXPECT_TRUE(player.Sees("Ranking/Cover"));
    EXPECT_TRUE(player.Sees("EventPlay/Closed") && player.Sees("NormalPlay/Closed"));
    EXPECT_FALSE(player.Sees("Contact"));
    player.Shot("reloaded_counting");
  });
}

JOURNEY(encounter, a_play_that_meets_a_rare_partner_introduces_them_before_the_festival) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  // Two partners met and given up before: the third of the school is rare.
  for (int i = 0; i < 2; ++i) {
    // Each partner is given up before the next is met, so no contact is running when the song is
    // played and that play makes the third meeting. It has to be a real play, since Meet brings no
    // introduction.
    Meet(Server());
    Server().WithPlayer([](local::Player& me) {
      local::EndPractice(me.State<local::EncounterState>(), local::EncounterRules::RETIRED, me.world.now);
    });
  }
  Play([](Player& player) {
    SettleAtHome(player);
    ClearASong(player);
    player.WaitForScene("Encounter");
    player.WaitFor("Introduction/Tap");
    EXPECT_TRUE(player.SeesText("RARE ENCOUNTER!"));
    EXPECT_EQ(player.TextOf("Plate/Level"), "Lv.3");
    player.ShotAsItIs("rare_introduction");
    player.Tap("Introduction/Tap");
    player.WaitUntilGone("Introduction");
    player.WaitUntil("the partner's line", [&] { return !player.TextOf("Balloon/Line").empty(); });
    EXPECT_TRUE(player.SeesText("Event point chance!"));
    EXPECT_EQ(player.TextOf("Score/Max"), "9000") << "a rare partner's S rank at level 3";
    // A rare partner stays for an hour and a half, against the hour of the partner in the first
    // journey.
    EXPECT_EQ(player.TextOf("Time/Value").substr(0, 5), "01:29");
    player.ShotAsItIs("rare_detail");
  });
}

JOURNEY(encounter, the_ranking_and_reward_buttons_open_the_sub_pages_with_the_event_points) {
  OpenTheEvent(Server());
  Play(SettleAtHome);
  Server().WithPlayer(
      [](local::Player& me) { local::AddEventPoints(me, me.world.masters.Get<EventMasterVO>(EVENT), 500); });
  Play([](Player& player) {
    OpenEncounterTop(player);
    // The rank is read and not fixed, as it depends on the rivals; the sub pages must then show
    // the same one.
    const std::string rank = player.TextOf("Scores/Rank/Value");
    EXPECT_NE(rank, "---") << "ranked by event points among the rivals";
    EXPECT_EQ(player.TextOf("Scores/Points/Value"), "500");

    OpenSubPage(player, "Reward", "Rewards/Tabs");
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "500");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), rank);
    player.ShotAsItIs("encounter_rewards");
    player.Tap("Tabs/Ranks");
    // The first place's reward.
    player.WaitForText("Pulse Gem ×300");
    player.Shot("rewards_ranks");
    player.Tap("Tabs/Decorations");
    // The wait ends with the first node. Only after the page has settled can the exact count below
    // tell that no second one follows.
    player.WaitUntil("1 of Panel/Decorations/PointRewardNode",
                     [] { return Sight::FindAll("Panel/Decorations/PointRewardNode").size() >= 1; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Panel/Decorations/PointRewardNode").size(), 1u);
    // The next sub page is opened from the top page's menu, so the journey has to be back there
    // first.
    player.PressBack();
    player.WaitForScene("EventPage");

    OpenSubPage(player, "Ranking", "Ranking/Paging");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), rank);
    player.ShotAsItIs("encounter_ranking");
    player.PressBack();
    player.WaitForScene("EventPage");
  });
}

}  // namespace
}  // namespace tunora::journey
