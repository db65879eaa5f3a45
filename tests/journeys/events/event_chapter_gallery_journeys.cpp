/*
 * Runs the sub page's two character-chapter tasks in a bare scene and compares the stories they
 * list with one fixed expectation. The story rows go into the server's master table before the
 * game starts, so that the client's finder can resolve them. The tasks take no arguments: the
 * chosen character and its detail are put on a proxy first, and the finished chapter is read back
 * from the scene. The ordinary event and the valentine event keep this selection on different
 * proxies, so each is filled before its own run.
 */
#include "local_server/local_server.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "server/master/master_proxy.h"
#include "server/vo/event_vo.h"
#include "server/vo/story_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// The event sub scene without a sub page of its own, to build a special or valentine character's chapter, which no
/// event of the sample shows yet.
class EventChapterGallery : public EventSubPage {
  COMPONENT(EventChapterGallery, EventSubPage);

 public:
  // Blocks the journey until the task has ended, so the chapter can be read straight after the
  // call. The handle lives through the whole wait, which lets the condition capture it by
  // reference.
  void Run(Player& player, Task task) {
    const TaskHandle running = StartTask(std::move(task));
    player.WaitUntil("the chapter", [&] { return !running.IsRunning(); });
  }

 protected:
  // Both overrides name UISceneBase and so step over EventSubPage's own opening, which has no page
  // to show here.
  Task Prepare() override { co_await UISceneBase::Prepare(); }
  void SceneIn() override { UISceneBase::SceneIn(); }
};

DESCRIBE(EventChapterGallery) {}

namespace {

constexpr char EVENT[] = "event_point_01";
constexpr char CHARACTER[] = "chara_0101";
const PlayOptions IN_GALLERY{.firstScene = "EventChapterGallery"};

/// The character's stories of the event: one read, one reserved, one that the read one opens, one that waits for a
/// story not read, and one of the same character in another event.
void AddCharacterStories(local::LocalServer& server) {
  // The whole table is read, extended and handed back, so the sample's own stories stay beside the
  // new ones.
  Json rows;
  server.WithWorld([&](local::World& world) {
    rows = ParseJson(world.masters.Tables().at("story_masters").json).at("story_masters");
  });
  // The rows differ only in code, event and required story. The title takes the last character of
  // the code: "story_side_3" becomes "Side story 3".
  const auto story = [](const std::string& code, const std::string& event, const std::string& required) {
    return JsonObject{{"code", code},
                      {"title", "Side story " + code.substr(code.size() - 1)},
                      {"target_category", "EventMaster"},
                      {"target_master_code", event},
                      {"target_sub_category", "CharacterMaster"},
                      {"target_sub_master_code", CHARACTER},
                      {"story_type", 3},
                      {"episode", 1},
                      {"require_story_master_code", required}};
  };
  for (auto row : {story("story_side_1", EVENT, ""), story("story_side_2", EVENT, ""),
                   story("story_side_3", EVENT, "story_side_1"), story("story_side_4", EVENT, "story_side_2"),
                   story("story_side_5", "event_other", "")})
    rows.as_array().push_back(std::move(row));
  server.SetTable("story_masters", rows);
}

// Story 1 counts as read because it is in the detail's story list, and story 2 as reserved. The
// other rows are not named here, so their state has to come from the masters.
Shared<EventCharacterDetailDTO> Detail(IMasterFinder& finder) {
  return MakeShared<EventCharacterDetailDTO>(
      MakeShared<EventCharacterDetailVO>(
          EventCharacterDetailVO{.story = {MakeShared<StoryVO>(StoryVO{.code = "story_side_1", .is_new = 0})},
                                 .reserve_story = {"story_side_2"}}),
      finder);
}

// The defaulted comparison lets two listings be compared as whole vectors, so order and length
// count as well as the flags.
struct Listed {
  std::string code;
  bool isLock;
  bool isReserve;
  bool canRelease;
  bool operator==(const Listed&) const = default;
};

std::vector<Listed> Listing(const StoryChapterDTO& chapter) {
  std::vector<Listed> listed;
  for (const auto& story : chapter.StoryList())
    listed.push_back({story->StoryMaster()->Code(), story->IsLock(), story->IsReserve(), story->IsRelease()});
  return listed;
}

JOURNEY(event_chapter_gallery, a_characters_chapter_lists_read_then_reserved_then_locked_stories_of_the_event_only) {
  AddCharacterStories(Server());
  Play(IN_GALLERY, [](Player& player) {
    auto& scene = *player.WaitFor("EventChapterGallery")->GetComponent<EventChapterGallery>();
    IMasterFinder& finder = scene.GetProxy<MasterProxy>();
    EventProxy& events = scene.GetProxy<EventProxy>();
    events.SetEventData(EVENT);
    // Story 3 is locked but can be released, since the story it requires, story 1, is read. Story
    // 4 requires story 2, which is only reserved, so it cannot. Story 5 has the same character but
    // belongs to "event_other" and must not appear.
    const std::vector<Listed> expected{{"story_side_1", false, false, true},
                                       {"story_side_2", false, true, true},
                                       {"story_side_3", true, false, true},
                                       {"story_side_4", true, false, false}};

    const auto character =
        MakeShared<EventCharacterListDTO>(EventCharactertListVO{.character_master_code = CHARACTER}, finder);
    events.SelectCharacter = character;
    events.SelectCharacterDetail = Detail(finder);
    // Kept so that the selection can be compared after the run: a fetch would have put another
    // object in its place.
    const auto given = events.SelectCharacterDetail;
    scene.Run(player, scene.GetSpecialEventCharacterChapter());
    // A failed ASSERT leaves this lambda, so the chapter is not dereferenced when none was built.
    ASSERT_TRUE(scene.StoryChapter());
    EXPECT_EQ(Listing(*scene.StoryChapter()), expected) << "the special event's character";
    EXPECT_EQ(events.SelectCharacterDetail, given) << "the detail is fetched again only after a story";

    // The valentine run gets a detail of its own, built from the same values, so the same listing
    // is expected.
    EventValentineProxy& valentine = scene.GetProxy<EventValentineProxy>();
    valentine.SelectCharacter = character;
    valentine.SelectCharacterDetail = Detail(finder);
    scene.Run(player, scene.GetValentineEventChacacterChapter());
    EXPECT_EQ(Listing(*scene.StoryChapter()), expected) << "the valentine event's character";
  });
  // Checked after both runs, so neither of them may have asked for the detail.
  EXPECT_TRUE(Server().Calls("/api/events/character_detail").empty());
}

}  // namespace
}  // namespace tunora::journey
