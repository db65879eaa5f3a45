/*
 * Gives the local server a table of banners, drags the strip in the song list and checks where its
 * views come to rest. Positions are x offsets from the strip's centre, so the banner at rest
 * stands near 0 and its neighbours near -412 and 412, with less than one unit of tolerance. The
 * strip's children are looked up afresh on every call, so a result holds just for the moment at
 * which it was taken. The table is set before Play starts.
 */
#include "engine/core/json.h"
#include "local_server/local_server.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// The spacing of the carousel's banners in its layout.
constexpr float SPACING = 412;

/// So many banners, all of one picture.
Json Banners(int count) {
  // With a count of 2 the text reads [{"code": "b0", ...},{"code": "b1", ...}], and view_priority
  // rises with the index. A count of 0 gives an empty array.
  std::string rows;
  for (int i = 0; i < count; ++i) {
    rows += (i == 0 ? "" : ",") + std::string(R"({"code": "b)") + std::to_string(i) +
            R"(", "file_name": "39_0001_0002", "view_priority": )" + std::to_string(i) + "}";
  }
  return ParseJson("[" + rows + "]");
}

/// Where the carousel's views stand, from the left.
std::vector<float> Positions() {
  std::vector<float> positions;
  for (const auto& banner : Sight::FindAll("Banners/Strip").front()->Children())
    positions.push_back(banner->GetTransform().AnchoredPosition().x);
  // The order of the children need not be the order on screen, so sorting lets two snapshots be
  // compared element by element.
  std::ranges::sort(positions);
  return positions;
}

/// The view in the middle.
const GameObject* Middle() {
  for (const auto& banner : Sight::FindAll("Banners/Strip").front()->Children()) {
    if (std::abs(banner->GetTransform().AnchoredPosition().x) < 1) return &*banner;
  }
  // Null while the strip is between two banners, so a caller must expect it during a flick.
  return nullptr;
}

bool HasViewNear(const std::vector<float>& positions, float x) {
  return std::ranges::any_of(positions, [x](float position) { return std::abs(position - x) < 1; });
}

JOURNEY(song_list, a_single_banner_stands_still) {
  Server().SetTable("banner_masters", Banners(1));
  Play([](Player& player) {
    ReachSongList(player);
    EXPECT_THAT(Positions(), testing::ElementsAre(testing::FloatNear(0, 1)));
    player.Drag("Banners", {-240, 0}, 0.1);
    // Longer than a banner's turn of five seconds.
    player.Wait(6);
    EXPECT_THAT(Positions(), testing::ElementsAre(testing::FloatNear(0, 1)));
  });
}

JOURNEY(song_list, flicked_banners_wrap_round_and_keep_a_neighbour_on_each_side) {
  // Two banners are the tightest case: views at -412, 0 and 412 are three, more than there are
  // banners. Eight flicks pass the end for each count, going round 2 banners four times, 4 twice
  // and 6 once with two more.
  for (const int count : {2, 4, 6}) {
    SCOPED_TRACE(count);
    Server().SetTable("banner_masters", Banners(count));
    Play([](Player& player) {
      ReachSongList(player);
      for (int flick = 0; flick < 8; ++flick) {
        // Taken before the drag and used just for comparison; the banners share one picture, so
        // the view's identity tells them apart.
        const GameObject* before = Middle();
        player.Drag("Banners", {-240, 0}, 0.1);
        std::vector<float> last;
        // Before the carousel would have turned by itself.
        player.WaitUntil(
            "the next banner at rest in the middle",
            [&] {
              const std::vector<float> now = Positions();
              // The exchange stores the new snapshot and returns the one before, so rest means
              // that two checks in a row saw the same positions. The first comparison is with an
              // empty list and cannot succeed.
              return Middle() != before && HasViewNear(now, 0) && std::exchange(last, now) == now;
            },
            3);
        EXPECT_NE(Middle(), before) << "flick " << flick + 1 << " brings the next banner";
        const std::vector<float> positions = Positions();
        EXPECT_TRUE(HasViewNear(positions, 0) && HasViewNear(positions, -SPACING) && HasViewNear(positions, SPACING))
            << "after flick " << flick + 1 << " the views stand at " << testing::PrintToString(positions);
      }
    });
  }
}

}  // namespace
}  // namespace tunora::journey
