/*
 * Rewrites the local server's banner_masters table for a journey: the rows are parsed inside
 * WithWorld, changed or filtered as a separate JSON value, and handed back whole through SetTable.
 */
#include "tests/journeys/routes/event_banners.h"

namespace tunora::journey {

void PutEventBannerFirst(local::LocalServer& server, const std::string& eventCode, const std::string& target) {
  Json rows;
  server.WithWorld([&](local::World& world) {
    rows = ParseJson(world.masters.Tables().at("banner_masters").json).at("banner_masters");
  });
  for (Json& row : rows.as_array()) {
    JsonObject& banner = row.as_object();
    const auto text = [&](const char* key) {
      // A row that lacks the key reads as "", so it matches no real event code.
      return banner.contains(key) ? FromJson<std::string>(banner.at(key)) : "";
    };
    if (text("link_param") == eventCode && text("link_target") == target) banner["view_priority"] = 0;
  }
  server.SetTable("banner_masters", rows);
}

void KeepBannersOfNoEvent(local::LocalServer& server) {
  JsonArray kept;
  server.WithWorld([&](local::World& world) {
    const Json table = ParseJson(world.masters.Tables().at("banner_masters").json);
    for (const Json& row : table.at("banner_masters").as_array()) {
      const auto* target = row.as_object().if_contains("link_target");
      // A row without link_target belongs to no event and stays; the two event targets are the
      // same ones that ShownEventBanner knows.
      if (!target || (target->as_string() != "EventPage" && target->as_string() != "EventSubPage")) kept.push_back(row);
    }
  });
  server.SetTable("banner_masters", kept);
}

}  // namespace tunora::journey
