/*
 * Checks that tap counters are held back until five different ones have gathered, and then go up
 * as one compressed payload.
 */
#include "proxies/tracking/event_tracking_proxy.h"

#include "foundation/codecs/binary_compressor.h"
#include "proxies/settings/system_setting_proxy.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class EventTrackingTest : public ProxyTest {
 protected:
  /// How many uploads there have been in all.
  size_t Dump() {
    EXPECT_TRUE(Await(Proxy<EventTrackingProxy>().Dump(Proxy<SystemSettingProxy>().SystemSetting())));
    return Server().Calls("/api/client_event_tracks").size();
  }

  void Tap(const std::string& code) { Proxy<EventTrackingProxy>().PushEvent(TrackCategories::CharaTapping, code); }
};

TEST_F(EventTrackingTest, CountersAreUploadedOnceThereAreFive) {
  // Six taps but four codes: repeats raise a counter without adding one.
  for (const char* code : {"a", "b", "c", "d", "a", "a"}) Tap(code);
  EXPECT_EQ(Dump(), 0);
  Tap("fifth");
  EXPECT_EQ(Dump(), 1);
  const auto sent = FromJson<std::string>(Server().LastCall("/api/client_event_tracks").payload.at("cdata"));
  EXPECT_NE(BinaryCompressor::DecodeBase64AndDecompressString(sent).find("fifth"), std::string::npos);
  // The upload emptied the counters, so another dump sends nothing and the total stays at 1.
  EXPECT_EQ(Dump(), 1);
}

}  // namespace
}  // namespace tunora
