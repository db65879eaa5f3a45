/*
 * Moves a journey from the home banners to an event's top page and works the ranking, gift and
 * drag controls found on event pages. The way in is SettleAtHome, then a banner search that drags
 * the row and reads the banner in the middle, then the pop-up of a first visit. Some helpers first
 * change the player's state on the local server, so that the client meets points or a refusal it
 * could not know of. Checks go through what is on screen, by Sight and Player.
 */
#include "tests/journeys/routes/events.h"

#include <gtest/gtest.h>

#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "local_server/core/world.h"
#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/logins.h"
#include "records/home/banner_dto.h"
#include "screens/events/special/event_special_detail_dialogs.h"
#include "screens/home/home/home_banner.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
std::string ShownEventBanner() {
  // Looks at what lies topmost at the middle of the banner row and climbs to its HomeBanner.
  // Something else lying over that point therefore gives "". The row itself must exist, because
  // front() is taken unchecked.
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
  if (!banner || !banner->Banner()) return {};
  const std::string& target = banner->Banner()->LinkTarget();
  return target == "EventPage" || target == "EventSubPage" ? banner->Banner()->LinkParam() : "";
}

void ShowNextBanner(Player& player) {
  player.Drag("Banners", {-240, 0});
  player.Settle();
}

namespace {

std::string ShownBannerTarget() {
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
  return banner && banner->Banner() ? banner->Banner()->LinkTarget() : "";
}

}  // namespace

void TapEventBanner(Player& player, const std::string& eventCode, const std::string& target) {
  const auto isShown = [&] {
    // The code and the target are read from the same middle banner. An empty target accepts
    // whichever banner of the event comes first.
    return ShownEventBanner() == eventCode && (target.empty() || ShownBannerTarget() == target);
  };
  // At most 20 drags, so a missing banner ends the search; the wait below then reports it by the
  // event's code.
  for (int turn = 0; turn < 20 && !isShown(); ++turn) ShowNextBanner(player);
  player.WaitUntil("the banner of " + eventCode, isShown);
  player.Tap("Banners");
}

void OpenEventTop(Player& player, const std::string& eventCode) {
  SettleAtHome(player);
  TapEventBanner(player, eventCode);
  player.WaitForScene("EventPage");
  if (player.WaitFor("EventPage")) {
    // The information of a first visit opens with the page; the co-op's a second later, holding the page's buttons
    // and the header's until then.
    player.WaitUntil("the information of a first visit, or none", [] {
      // The wait ends on the pop-up or on a back button that reacts, which shows that no pop-up is
      // holding the page.
      return Player::Sees("Info/Next") || Player::Sees("Info/Done") || Reacts("Header/Bar/BackButton");
    });
    player.Settle();
    if (player.Sees("Info/Next") || player.Sees("Info/Done")) {
      // A pop-up of three pages takes Next twice and then Done; one page goes straight to Done.
      while (!player.CanTap("Info/Done")) {
        player.Tap("Info/Next");
        player.Settle();
      }
      player.Tap("Info/Done");
      player.WaitUntilGone("Info/Done");
    }
  }
}

void OpenEventTopWithPoints(Player& player, const std::string& eventCode, int points) {
  SettleAtHome(player);
  player.OnServer(
      [](local::LocalServer& server, std::string code, int value) {
        // The value replaces the points rather than adding to them. It is set before the page
        // opens, so that the page loads with it.
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[code] = value; });
      },
      eventCode, points);
  OpenEventTop(player, eventCode);
}

void WelcomeBack(local::Player& player) { player.State<local::LoginBonusState>().cameBackAt = player.world.now; }

void PageRankingByHundreds(Player& player, const std::string& row, const std::string& shot) {
  player.Tap("Paging/Next");
  player.WaitForText("No. 101 and below");
  EXPECT_TRUE(player.Sees(row + "/Here"));
  EXPECT_FALSE(Reacts("Paging/Next")) << "the last rank is on this page";
  player.ShotAsItIs(shot);
  // Going back to the first page makes the next tap on Bar/Mine prove something: the text of the
  // second page can only return if that button turned the page.
  player.Tap("Paging/Previous");
  player.WaitForText("No. 1–100");
  player.Tap("Bar/Mine");
  player.WaitForText("No. 101 and below");
}

void ShowFavouritesThenProfile(Player& player, const std::string& row, const std::string& shot) {
  // The name is read before the tap because the window's title is then checked for it, which tells
  // this player's favourites from another's.
  const std::string name = player.TextOf(row + "/Name");
  player.Tap(row + "/Favourites");
  player.WaitFor("SubRanking/Window");
  player.WaitUntil("the favourites of " + name, [&] {
    return Player::Sees("SubRanking/Window/Header/Title") &&
           Sight::TextsOf(*Sight::FindAll("SubRanking/Window/Header/Title").front()).find(name) != std::string::npos;
  });
  player.WaitFor("SubRanking/SubRankingNode/Name");
  player.Shot(shot);
  player.Tap("SubRanking/Close");
  player.WaitUntilGone("SubRanking/Window");
  player.Tap(row + "/Card");
  player.WaitForScene("Profile");
}

void EnterSendAmount(Player& player, const std::string& text) {
  player.Tap("Send/Number");
  // SetText puts the whole text in at once, without single key presses.
  player.WaitFor("Bar/Field")->GetComponent<InputField>()->SetText(text);
  player.Type("");
  player.WaitUntilGone("Bar/Field");
  player.Step();
}

void RefuseGiftWithTwoYeses(Player& player, const std::string& eventCode, int left, const std::string& level) {
  player.OnServer(
      [](local::LocalServer& server, std::string code, int points) {
        // Only the server's count drops. The open page still offers the larger gift, so the
        // refusal has to come from the server.
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[code] = points; });
      },
      eventCode, left);
  // Both events' questions are this one.
  const auto dialog = Sight::FindAll("ConfirmDialog")[0]->GetComponent<EventSpecialSendConfirmDialog>();
  // Both calls run with no frame between them, so the second yes comes before the journey has
  // stepped on.
  dialog->OnDecide();
  dialog->OnDecide();
  player.WaitForText("You do not have that many points.");
  // A while after the refusal, the question is still up.
  player.Wait(0.3);
  EXPECT_TRUE(player.Sees("ConfirmDialog/Window")) << "the question stays";
  EXPECT_EQ(player.TextOf("Status/Level"), "<color=#ff4388>" + level + "</color>") << "nothing changes";
  player.ShotAsItIs("refused");
}

std::string EventPeriodText(int64_t startAt, int64_t endAt) {
  // Both ends are turned into local time, and the year is left out. On a device in UTC, 0 and
  // 90000 give "01/01 00:00 〜 01/02 01:00".
  const DateTime start = DateTime::LocalFromUnix(startAt);
  const DateTime end = DateTime::LocalFromUnix(endAt);
  return Format("{0:d2}/{1:D2} {2:D2}:{3:D2} 〜 {4:d2}/{5:D2} {6:D2}:{7:D2}", start.Month(), start.Day(), start.Hour(),
                start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute());
}

bool Reacts(const std::string& path) {
  const auto found = Sight::FindAll(path);
  // Nothing at the path gives false, but the first object found there must carry a Button.
  return !found.empty() && found.front()->GetComponent<Button>()->Interactable();
}

void DragOnto(Player& player, const std::string& path, const std::string& target) {
  const Vec2 from = player.PointOf(path);
  const Vec2 to = Sight::CenterOf(*player.WaitFor(target));
  // Drag takes layout units, which a screen of another size scales.
  const float scale = std::min(Screen::Size().x / Screen::REFERENCE_WIDTH, Screen::Size().y / Screen::REFERENCE_HEIGHT);
  player.Drag(path, (to - from) / scale);
}

}  // namespace tunora::journey
