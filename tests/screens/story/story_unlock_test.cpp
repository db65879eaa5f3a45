#include "screens/story/scene/story_unlock.h"

#include <gtest/gtest.h>

#include "screens/story/scene/event_special_story_unlock_popup.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;

/// When the two unlock pop-ups offer keys: the story menus' one, and the special events' one, which differ for
/// stories outside events.
class StoryUnlockRulesTest : public ProxyTest {
 protected:
  void SetUp() override {
    now = Server().Now();
    Server().SetTable<EventMasterVO>({{.code = "event_running", .start_at = now - 24 * HOUR, .end_at = now + 24 * HOUR},
                                      {.code = "event_over", .start_at = now - 72 * HOUR, .end_at = now - 48 * HOUR}});
    const auto story = [&](std::string code, std::string event, bool keys, bool windowOpen, int episode = 1) {
      StoryMasterVO row{.code = std::move(code), .story_type = event.empty() ? 1 : 3, .episode = episode};
      if (!event.empty()) {
        row.target_category = "EventMaster";
        row.target_master_code = std::move(event);
      }
      if (keys) {
        row.require_item_master_code = "STORY_KEY";
        row.require_item_quantity = 2;
        row.use_item_release_start_at = windowOpen ? now - HOUR : now - 3 * HOUR;
        row.use_item_release_end_at = windowOpen ? now + HOUR : now - 2 * HOUR;
      }
      return row;
    };
    Server().SetTable<StoryMasterVO>({
        story("plain", "", false, false),
        story("keys_open", "", true, true),
        story("keys_closed", "", true, false),
        story("running_keys_open", "event_running", true, true),
        story("running_keys_closed", "event_running", true, false),
        story("running_epilogue", "event_running", true, true, 999),
        story("over_keys_open", "event_over", true, true),
        story("over_keys_closed", "event_over", true, false),
        story("over_plain", "event_over", false, false),
    });
    LogIn();
  }

  const StoryMasterDTO& Story(const std::string& code) { return *Finder().FindMaster<StoryMasterDTO>(code); }

  int64_t now = 0;
};

TEST_F(StoryUnlockRulesTest, KeysAreOfferedInsideTheirWindowAndShownAsClosedOnlyOutsideARunningEvent) {
  struct Case {
    const char* story;
    bool canRelease;
    bool showsRelease;
    bool specialCanRelease;
    bool specialShowsRelease;
  };
  const Case cases[] = {
      // Outside events the menus' pop-up follows the keys alone; the special events' one never offers them.
      {"plain", false, false, false, false},
      {"keys_open", true, true, false, false},
      {"keys_closed", false, true, false, false},
      // While the event runs, only an open window shows the keys at all.
      {"running_keys_open", true, true, true, true},
      {"running_keys_closed", false, false, false, false},
      {"running_epilogue", false, false, false, false},
      // After it, a story with keys always shows them, open or closed.
      {"over_keys_open", true, true, true, true},
      {"over_keys_closed", false, true, false, true},
      {"over_plain", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    const auto menu = StoryUnLockPopUp::DecideRelease(Story(c.story), now);
    EXPECT_EQ(menu.canRelease, c.canRelease);
    EXPECT_EQ(menu.showReleaseGroup, c.showsRelease);
    const auto special = EventSpecialStoryUnlockPopUp::DecideRelease(Story(c.story), now);
    EXPECT_EQ(special.canRelease, c.specialCanRelease);
    EXPECT_EQ(special.showRelease, c.specialShowsRelease);
  }
}

}  // namespace
}  // namespace tunora
