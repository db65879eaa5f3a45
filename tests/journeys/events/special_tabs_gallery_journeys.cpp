/*
 * Journeys that set up the special event's pieces one by one in a gallery scene and read back what
 * they draw. The scene's component does the shared steps: it asks for the event's record, loads
 * icon packs and runs a piece's task, each time holding the player until the work is done. A
 * journey that draws rewards needs a fixed order: the record, the packs its masters name, the
 * piece's own filling, then the checks.
 */
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/event_special_reward_manager.h"
#include "screens/events/special/event_special_story_manager.h"
#include "server/vo/event_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the special event's header, its reward page for one character, and the pieces that no screen uses yet.
class SpecialTabsGallery : public UISceneBase {
  COMPONENT(SpecialTabsGallery, UISceneBase);

 public:
  // Searches inactive children too, because a journey may fetch a piece before switching it on, as
  // it does with the sub rewards. The result is dereferenced unchecked, so the scene must hold a
  // T.
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  void Run(Player& player, Task task) {
    const TaskHandle running = StartTask(std::move(task));
    player.WaitUntil("the page", [&] { return !running.IsRunning(); });
  }
  void Show(const std::string& name) { GetObject()->FindDeep(name)->SetActive(true); }
  // For pieces of one type that stand in the scene more than once: The returns a single one, while
  // the object's name tells WithComma from NoComma.
  template <class T>
  Ref<T> Named(const std::string& name) {
    return GetObject()->FindDeep(name)->GetComponent<T>();
  }
  IMasterFinder& Finder() { return GetProxy<UserProxy>().MasterFinder(); }
  /// The special event's record, as the event's screens ask for it.
  void RequestRecord(Player& player, const std::string& code) {
    // The code becomes the proxy's current event before the record is asked for; EventSpecialData
    // later gives the record back without being told a code.
    EventProxy& events = GetProxy<EventProxy>();
    events.SetEventData(code);
    const auto record = events.RequestEventSpecial(code);
    player.WaitUntil("the record", [&] { return record.IsDone(); });
    // The result is taken only once IsDone holds. A failed request is reported here, yet the
    // journey goes on, as EXPECT does not stop it.
    EXPECT_TRUE(record.await_resume());
  }
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
  // Create hands the header over through a callback, so the wait is for the call and not for the
  // header itself: a null header ends the wait too, and the caller's ASSERT_TRUE then reports it.
  Ref<EventSpecialHeader> MakeHeader(Player& player) {
    Ref<EventSpecialHeader> made;
    bool isMade = false;
    EventSpecialHeader::Create(AssetsBinder(), GetObject()->FindDeep("HeaderParent"),
                               [&](Ref<EventSpecialHeader> header) {
                                 made = header;
                                 isMade = true;
                               });
    player.WaitUntil("the header", [&] { return isMade; });
    return made;
  }
};

DESCRIBE(SpecialTabsGallery) {}

namespace {

constexpr char EVENT[] = "event_special_01";
constexpr int64_t EVENT_START = 1804636800;
const PlayOptions IN_GALLERY{.firstScene = "SpecialTabsGallery"};

// Waits for the scene's object before taking its component, so each play here begins with this
// call. The reference is good only while the scene lives.
SpecialTabsGallery& Gallery(Player& player) {
  return *player.WaitFor("SpecialTabsGallery")->GetComponent<SpecialTabsGallery>();
}

JOURNEY(special_tabs_gallery, the_header_reads_by_status_and_moves_by_its_offsets) {
  Server().SetTime(EVENT_START + 86400);
  Play(IN_GALLERY, [](Player& player) {
    SpecialTabsGallery& scene = Gallery(player);
    scene.Load(player, {"out_game/out_game_ui.orvex3d"});
    const Ref<EventSpecialHeader> header = scene.MakeHeader(player);
    ASSERT_TRUE(header);
    // The texts below are read with no wait in between, which works only because this task has
    // already ended when StartTask returns. Rank 0 means no rank and is drawn as dashes.
    const TaskHandle init = header->StartTask(header->Init(EventStatus::OPEN, 12, 1234567, 0, ""));
    EXPECT_FALSE(init.IsRunning()) << "without a picture the header is ready at once";
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "12");
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "1,234,567");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "---") << "unranked";
    header->UpdateMedal(34);
    header->UpdateRank(1234);
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "34");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "1,234");
    // The offsets are subtracted: 100 moves the header 100 to the left, and 50 moves it 50 down.
    // Comparing with the position before keeps the check independent of where the scene puts the
    // header.
    const Vec3 before = header->GetTransform().LocalPosition();
    header->SetOffsetX(100);
    header->SetOffsetY(50);
    const Vec3 after = header->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(after.x, before.x - 100);
    EXPECT_FLOAT_EQ(after.y, before.y - 50);
    player.ShotAsItIs("header_open");

    // The same header is filled again, so Init must also undo what it showed before. During the
    // count the 12 medals and rank 3 passed in are held back: dashes for the medals, a counting
    // notice in place of the rank.
    header->StartTask(header->Init(EventStatus::COUNT, 12, 500, 3, ""));
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "---");
    EXPECT_FALSE(player.Sees("Bar/Rank/Value"));
    EXPECT_TRUE(player.Sees("Bar/Rank/Counting"));
    // With the result out, rank 3 appears and the counting notice goes, while the medals stay
    // dashed although 12 is passed again.
    header->StartTask(header->Init(EventStatus::RESULT, 12, 500, 3, ""));
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "---");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "3");
    EXPECT_FALSE(player.Sees("Bar/Rank/Counting"));
  });
}

JOURNEY(special_tabs_gallery, a_characters_rank_rewards_mark_those_reached_and_hide_the_event_tabs) {
  Server().SetTime(EVENT_START + 86400);
  Play(IN_GALLERY, [](Player& player) {
    SpecialTabsGallery& scene = Gallery(player);
    scene.RequestRecord(player, EVENT);
    const auto character = MakeShared<EventCharactertListVO>(
        EventCharactertListVO{.rank = 3, .rank_exp = 0, .rank_cap = 6, .character_master_code = "chara_0101"});
    // Gathered from the masters themselves, so a change to the character's reward table needs no
    // change here.
    PackPaths icons;
    for (const auto& reward :
         scene.Finder().FindMasters<EventCharacterRankRewardMasterDTO>("character_master_code", "chara_0101"))
      icons.push_back(reward->Reward()->AssetName());
    scene.Load(player, icons);
    auto& rewards = scene.The<EventSpecialRewardManager>();
    scene.Run(player, rewards.SpecialRewardInit(EVENT, 12345,
                                                MakeShared<EventCharacterListDTO>(*character, scene.Finder()), {}));
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Rewards/Tabs"));
    EXPECT_FALSE(player.Sees("Rewards/Panel/Points"));
    EXPECT_EQ(player.TextOf("Special/Held/Value"), "12,345");
    const auto rows = Sight::FindAll("Special/List/EventSpecialCharacterRewardNode");
    // An ASSERT, since the checks below index up to rows[3] and would read past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 4u) << "ranks 2, 3, 5 and 6 pay; 4 pays nothing";
    EXPECT_EQ(Sight::TextsOf(*rows[0]->FindDeep("Title")), "Cheer Lv 2  (total 100 pt)");
    EXPECT_EQ(Sight::TextsOf(*rows[3]->FindDeep("Title")), "Cheer Lv 6  (total 1,500 pt)");
    // Rows follow the paying ranks, not every rank: rows[0] is rank 2, rows[1] rank 3 and rows[2]
    // rank 5. At rank 3 the first two are reached and rank 5 is not.
    EXPECT_TRUE(rows[0]->FindDeep("Reached")->IsActiveSelf());
    EXPECT_TRUE(rows[1]->FindDeep("Reached")->IsActiveSelf()) << "the character's own rank counts";
    EXPECT_FALSE(rows[2]->FindDeep("Reached")->IsActiveSelf());
    player.ShotAsItIs("character_rewards");
  });
}

JOURNEY(special_tabs_gallery, the_event_rewards_title_each_point_row_with_the_event_words) {
  Server().SetTime(EVENT_START + 86400);
  Play(IN_GALLERY, [](Player& player) {
    SpecialTabsGallery& scene = Gallery(player);
    scene.RequestRecord(player, EVENT);
    PackPaths icons;
    for (const auto& reward : scene.Finder().FindMasters<EventPointRewardMasterDTO>("event_master_code", EVENT))
      icons.push_back(reward->Reward()->AssetName());
    scene.Load(player, icons);
    auto& rewards = scene.The<EventSpecialRewardManager>();
    // 150 points lie between the first two thresholds: the 100 pt row is reached and the next is
    // not.
    scene.Run(player, rewards.Init(EVENT, 150, {}));
    player.Settle();
    const auto rows = Sight::FindAll("Panel/Points/EventSpecialRewardNode");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(Sight::TextsOf(*rows[0]->FindDeep("Title")), "Cheers 100 pt 達成");
    EXPECT_TRUE(rows[0]->FindDeep("Reached")->IsActiveSelf());
    EXPECT_FALSE(rows[1]->FindDeep("Reached")->IsActiveSelf());
    player.ShotAsItIs("event_rewards");
  });
}

JOURNEY(special_tabs_gallery, the_pieces_that_no_screen_uses_yet_fill_as_their_twins_do) {
  Server().SetTime(EVENT_START + 86400);
  Play(IN_GALLERY, [](Player& player) {
    SpecialTabsGallery& scene = Gallery(player);
    scene.RequestRecord(player, EVENT);
    // Filled by RequestRecord above, so it must not be read before that call.
    const auto detail = scene.GetProxy<EventProxy>().EventSpecialData()->EventDetailMaster();
    const auto points = scene.Finder().FindMasters<EventPointRewardMasterDTO>("event_master_code", EVENT);
    ASSERT_FALSE(points.empty());
    // Both rows show the first reward, so its pack alone is enough.
    scene.Load(player, {points.front()->Reward()->AssetName()});
    scene.Show("ValentineRows");
    // The two calls differ only in the flag. With true, 10000 is expected as 10,000 with the
    // reached mark; with false, as 10000 without it.
    scene.Named<EventValentineRewardNode>("WithComma")
        ->SetInfo(10000, true, detail, points.front()->Reward(), scene.IconBuilder());
    scene.Named<EventValentineRewardNode>("NoComma")->SetInfo(10000, false, detail, points.front()->Reward(),
                                                              scene.IconBuilder());
    EXPECT_EQ(player.TextOf("ValentineRows/WithComma/Title"), "Cheers 10,000 pt 達成");
    EXPECT_EQ(player.TextOf("ValentineRows/NoComma/Title"), "Cheers 10000 pt 達成");
    EXPECT_TRUE(player.Sees("ValentineRows/WithComma/Reached"));
    EXPECT_FALSE(player.Sees("ValentineRows/NoComma/Reached"));

    auto& sub = scene.The<EventSpecialSubRewardManager>();
    sub.Owner().SetActive(true);
    // Run returns only after the Init has ended, so the callback must have come by then.
    bool isCalled = false;
    scene.Run(player, sub.Init([&] { isCalled = true; }));
    EXPECT_TRUE(isCalled);
    EXPECT_EQ(player.TextOf("SubRewards/Label"), "Hearts held");
    EXPECT_EQ(player.TextOf("SubRewards/Unit"), " pt");
    player.ShotAsItIs("unused_pieces");
  });
}

JOURNEY(special_tabs_gallery, a_characters_stories_show_under_the_character_with_the_events_period) {
  Server().SetTime(EVENT_START + 86400);
  Play(IN_GALLERY, [](Player& player) {
    SpecialTabsGallery& scene = Gallery(player);
    scene.RequestRecord(player, EVENT);
    // The festival's stories of one of its characters, as the character's page gathers them.
    const auto chapter = MakeShared<StoryChapterDTO>();
    for (const char* code : {"story_70_0201_1101", "story_70_0201_2101"})
      chapter->AddStory(MakeShared<StoryDTO>(scene.Finder().FindMaster<StoryMasterDTO>(code), false));
    const auto character = scene.Finder().FindMaster<CharacterMasterDTO>("chara_0101");
    // The character's name is read below, so a missing master has to stop the journey here.
    ASSERT_TRUE(character);
    auto& stories = scene.The<EventSpecialStoryManager>();
    scene.Run(player, stories.AnotherInit(chapter, character, {}));
    player.Wait(0.3);
    EXPECT_FALSE(player.Sees("Stories/Main"));
    EXPECT_EQ(player.TextOf("Another/Chapter/Title"), character->Name());
    // The expected text goes through a local-time conversion instead of being written out, so it
    // follows the machine's time zone. D2 pads: a month of 3 reads 03.
    const DateTime start = DateTime::LocalFromUnix(1796083200);
    const DateTime end = DateTime::LocalFromUnix(1797897599);
    EXPECT_EQ(player.TextOf("Another/Chapter/Period"),
              Format("{0}/{1:D2}/{2:D2} 〜 {3}/{4:D2}/{5:D2}", start.Year(), start.Month(), start.Day(), end.Year(),
                     end.Month(), end.Day()));
    EXPECT_EQ(Sight::FindAll("Another/List/Row").size(), 2u);
    player.ShotAsItIs("character_stories");
  });
}

}  // namespace
}  // namespace tunora::journey
