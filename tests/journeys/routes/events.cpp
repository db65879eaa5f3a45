#include "tests/journeys/routes/events.h"

#include "local_server/core/world.h"
#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "records/home/banner_dto.h"
#include "screens/home/home/home_banner.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
std::string ShownEventBanner() {
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
  if (!banner || !banner->Banner()) return {};
  const std::string& target = banner->Banner()->LinkTarget();
  return target == "EventPage" || target == "EventSubPage" ? banner->Banner()->LinkParam() : "";
}

void ShowNextBanner(Player& player) {
  player.Drag("Banners", {-240, 0});
  player.Wait(0.7);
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
    return ShownEventBanner() == eventCode && (target.empty() || ShownBannerTarget() == target);
  };
  for (int turn = 0; turn < 20 && !isShown(); ++turn) ShowNextBanner(player);
  player.WaitUntil("the banner of " + eventCode, isShown);
  player.Tap("Banners");
}

void OpenEventTop(Player& player, const std::string& eventCode) {
  SettleAtHome(player);
  TapEventBanner(player, eventCode);
  player.WaitForScene("EventPage");
  if (player.WaitFor("EventPage")) {
    player.Wait(1.2);
    if (player.Sees("Info/Next") || player.Sees("Info/Done")) {
      while (!player.CanTap("Info/Done")) {
        player.Tap("Info/Next");
        player.Wait(0.6);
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
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[code] = value; });
      },
      eventCode, points);
  OpenEventTop(player, eventCode);
}

}  // namespace tunora::journey
