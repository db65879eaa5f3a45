#include "engine/format/date_time.h"
#include "engine/graphics/raycast.h"
#include "engine/text/text.h"
#include "local_server/local_server.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/home/home_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "records/home/banner_dto.h"
#include "records/home/home_dto.h"
#include "records/music/music_master_dto.h"
#include "scenes/control/scene_control_manager.h"
#include "server/vo/story_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/tutorial/lessons.h"

/// A brand-new player's first day: from the very first start, by the lessons' taps alone, through every step of the
/// tutorial that has its lesson, to the home screen, while the sample's events run; the server's books then show what
/// each step paid, once.
namespace tunora::journey {
namespace {

using enum TutorialStatuses;

/// The sample's encounter event, its point event and the rest of them are running then.
int64_t WhileTheEventsRun() { return DateTime::Local(2027, 1, 5, 12).UnixSeconds(); }

constexpr char SECOND_STORY[] = "story_20_0001_0002";
/// What the second story brings for the level-up lesson to spend.
constexpr int SECOND_STORY_GROWTH_POINTS = 5000;

/// What is over the scene, as a part of a picture's name.
std::string Overlay() {
  constexpr std::array OVERLAYS{"Agreement",    "game_skip_dialog",  "StoryRewardPopup",     "UserNameRegister",
                                "SystemDialog", "TutorialGuide/Tip", "TutorialGuide/Cursor", "Tip"};
  for (const std::string overlay : OVERLAYS) {
    if (!Player::Sees(overlay)) continue;
    // Each control that a lesson points at has a picture of its own.
    const std::string pointed = overlay == "TutorialGuide/Cursor" ? PointedControl() : "";
    return "_" + overlay.substr(overlay.rfind('/') + 1) + (pointed.empty() ? "" : "_" + pointed);
  }
  return "";
}

/// The scenes of events, whose lessons are for later: none of them may come among a new player's.
bool IsEventScene(const std::string& scene) {
  return scene.starts_with("Event") || scene == "Encounter" || scene == "SeriesMusicList" ||
         scene == "StartupCoopEvent";
}

/// The scene shown and those that the scene controller holds to come back to.
std::vector<std::string> ShownAndHeldScenes() {
  std::vector<std::string> scenes{CurrentScene()};
  if (!Root::Exists()) return scenes;
  for (const Ref<GameObject>& held : Root::Get().SceneController()->Owner().Children()) scenes.push_back(held->Name());
  return scenes;
}

void NoteEventScenes(std::vector<std::string>& noted) {
  for (const std::string& scene : ShownAndHeldScenes()) {
    if (IsEventScene(scene) && std::ranges::count(noted, scene) == 0) noted.push_back(scene);
  }
}

std::string Moment() { return fmt::format("{}_{}{}", EnumName(StatusOnDevice()), CurrentScene(), Overlay()); }

/// A control that the guide brought to the front for a lesson.
struct GuideTarget {
  std::string step;
  /// Its name, and what it says.
  std::string control;
  std::string texts;
  /// Whether the arrow pointed at it.
  bool isPointedAt = false;
  /// Its words that the arrow lay over.
  std::vector<std::string> coveredWords;
  RECORD_FIELDS(step, control, texts, isPointedAt, coveredWords)
  /// The guide's copy of the control: each lesson that points at a control makes one of its own, so that two lessons
  /// in a row on controls of one name are told apart.
  Ref<GameObject> copy;
};

/// Where a text's words are set, on the screen.
Rect InkOnScreen(const Text& text) {
  const Rect ink = text.Ink();
  const Vec2 one = LocalToScreen(text.GetTransform(), ink.min), other = LocalToScreen(text.GetTransform(), ink.Max());
  return {glm::min(one, other), glm::abs(other - one)};
}

/// What the guide points at now, if anything.
std::optional<GuideTarget> Target() {
  const std::string control = PointedControl();
  if (control.empty()) return std::nullopt;
  const Ref<GameObject> shown = Sight::FindAll("TutorialGuide/" + control).front();
  GuideTarget target{.step = std::string(EnumName(StatusOnDevice())),
                     .control = control,
                     .texts = Sight::TextsOf(*shown),
                     .copy = shown};
  std::ranges::replace(target.texts, '\n', ' ');
  // The arrow's tip is the cursor's point, on the control or beside it, within the arrow's length.
  for (const Ref<GameObject>& arrow : Sight::FindAll("TutorialGuide/Cursor/Arrow")) {
    const Vec2 length = ScreenRectOf(arrow->GetTransform()).size;
    const float reach = std::max(length.x, length.y);
    const Rect bounds = ScreenRectOf(shown->GetTransform());
    const Rect around{bounds.min - Vec2(reach), bounds.size + Vec2(2 * reach)};
    target.isPointedAt = around.Contains(ScreenRectOf(arrow->Parent()->GetTransform()).Center());
    for (const Ref<Text>& text : shown->GetComponentsInChildren<Text>()) {
      if (!text->IsEnabled() || text->Color().a == 0 || text->GetText().empty()) continue;
      const Rect overlap = ScreenRectOf(arrow->GetTransform()).Intersection(InkOnScreen(*text));
      if (overlap.size.x > 0 && overlap.size.y > 0) target.coveredWords.push_back(text->GetText());
    }
  }
  return target;
}

/// What the game saw on its way, which comes back from its process.
struct FirstDay {
  Books beforeTheRoom;
  std::vector<std::string> moments;
  /// The books as each step left them, in order.
  std::vector<Books> steps;
  /// What the lessons' second play played.
  std::string lessonSong;
  /// What the stories' reward pop-ups listed, one pop-up to an entry.
  std::vector<std::string> storyRewards;
  /// Whether one of them had a scroll bar up, which its two rows at most do not need.
  bool scrolledRewards = false;
  /// The events that the home screen's banners lead to at the end of the day.
  std::vector<std::string> bannerEvents;
  /// What the guide pointed at, lesson by lesson, each time it moved.
  std::vector<GuideTarget> guide;
  /// What opened over the home screen after the lessons, in order.
  std::vector<std::string> homePopups;
  /// The scenes of events that were shown or held at any step of the day.
  std::vector<std::string> eventScenes;
  /// What the name field held when the name was last seen being given.
  std::string nameGiven;
  RECORD_FIELDS(beforeTheRoom, moments, steps, lessonSong, storyRewards, scrolledRewards, bannerEvents, guide,
                homePopups, eventScenes, nameGiven)
};

constexpr char NAME_FIELD[] = "UserNameRegister/NameField/Value";

/// Takes the lessons from wherever they are, with a picture of each scene and of what comes over it at each step,
/// and the books at each step, until the condition holds.
void TakeLessonsWithShots(Player& player, const std::function<bool()>& until, std::set<std::string>& shot,
                          FirstDay& day) {
  TakeLessonsUntil(player, "the end of this stretch of lessons", [&] {
    if (const std::string moment = Moment(); CurrentScene() != "" && shot.insert(moment).second) {
      player.Settle();
      // The picture is named after what it shows, which may have moved on meanwhile.
      if (const std::string shown = Moment(); shown == moment || shot.insert(shown).second) player.ShotAsItIs(shown);
    }
    // From the first step on: before it, the player may not even exist on the server.
    const int lastStatus = day.steps.empty() ? static_cast<int>(UserRegistration) : day.steps.back().status;
    if (static_cast<int>(StatusOnDevice()) != lastStatus)
      day.steps.push_back(player.OnServer([](local::LocalServer& server) { return ReadBooks(server); }));
    if (CurrentScene() == "MusicalScene" && StatusOnDevice() >= CardObtaining && day.lessonSong.empty() &&
        Proxy<MusicalProxy>().MusicMaster())
      day.lessonSong = Proxy<MusicalProxy>().MusicMaster()->Code();
    if (const std::optional<GuideTarget> target = Target()) {
      if (day.guide.empty() || day.guide.back().copy != target->copy) day.guide.push_back(*target);
      // The arrow may still be on its way.
      GuideTarget& seen = day.guide.back();
      seen.isPointedAt = seen.isPointedAt || target->isPointedAt;
      for (const std::string& word : target->coveredWords) {
        if (std::ranges::count(seen.coveredWords, word) == 0) seen.coveredWords.push_back(word);
      }
    }
    NoteEventScenes(day.eventScenes);
    if (Player::Sees(NAME_FIELD)) day.nameGiven = Sight::FindAll(NAME_FIELD).front()->GetComponent<Text>()->GetText();
    if (CurrentScene() == "VazararovScene" && Player::CanTap("StoryRewardPopup/Close")) {
      const std::string rewards = Sight::TextsOf(*Sight::FindAll("StoryRewardPopup/Rewards").front());
      if (std::ranges::count(day.storyRewards, rewards) == 0) day.storyRewards.push_back(rewards);
      day.scrolledRewards = day.scrolledRewards || Player::Sees("StoryRewardPopup/Rewards/Scrollbar");
    }
    return until();
  });
}

/// The books of the first step that reached the status.
Books AtStep(const FirstDay& day, TutorialStatuses status) {
  const auto step = std::ranges::find(day.steps, static_cast<int>(status), &Books::status);
  return step == day.steps.end() ? Books{.status = -1} : *step;
}

JOURNEY(tutorial, a_new_player_takes_every_lesson_from_the_first_start) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(UserRegistration));
  Server().SetTime(WhileTheEventsRun());
  const FirstDay day = Play([&](Player& player) {
    std::set<std::string> shot;
    FirstDay seen;
    TakeLessonsWithShots(player, [] { return CurrentScene() == "Camp"; }, shot, seen);
    seen.beforeTheRoom = player.OnServer([](local::LocalServer& server) { return ReadBooks(server); });
    TakeLessonsWithShots(player, [&] { return StatusOnServer(player) == AllClear; }, shot, seen);
    // The start after the name goes by the loading to the login bonus, which the home route taps through.
    TakeLessonsWithShots(player, [] { return CurrentScene() == "LoginBonus" || CurrentScene() == "Home"; }, shot, seen);
    player.Shot("the_first_login_bonus");
    ReachHome(player);
    // What greets the player at home, each in turn, with a picture of each.
    int greetings = 0;
    seen.homePopups = CloseHomePopUps(player, [&](const std::string& shown) {
      player.Shot(fmt::format("home_{}_{}", ++greetings, shown.substr(0, shown.find(':'))));
    });
    NoteEventScenes(seen.eventScenes);
    SettleAtHome(player);
    player.ShotAsItIs("home_after_the_tutorial");
    for (const auto& banner : Proxy<HomeProxy>().Home()->BannerList()) seen.bannerEvents.push_back(banner->LinkParam());
    seen.moments.assign(shot.begin(), shot.end());
    return seen;
  });
  // Each lesson brought its control forward over the cover, in order, and the arrow pointed at it. The room's set is
  // a see-through copy over the real button, with no arrow, so that the button shows whether the cells are free.
  std::vector<std::string> guide;
  for (const GuideTarget& target : day.guide) {
    guide.push_back(
        fmt::format("{} {}: {}{}", target.step, target.control, target.texts, target.isPointedAt ? "" : " (no arrow)"));
  }
  // The level-up lesson taps Plus once for each level that the second story's points buy, from 2 to the cap of 20.
  const std::vector<std::string> toTheLevelUp{
      "CardObtaining MenuButton: ",
      "CardObtaining Game: Play",
      "CardObtaining ButtonDecide: Next",
      "CardObtaining Challenge: Play!",
      "ResultEnd MenuButton: ",
      "ResultEnd Story: Stories NEW",
      "ResultEnd main: Main Story The story of the club, chapter by chapter NEW",
      "ResultEnd MainStoryListIcon: Chapter 1 A Club of Our Own NEW",
      "ResultEnd List: Episode 1 An Empty Court NEW",
      "TrainingPointObtaining MenuButton: ",
      "TrainingPointObtaining Card: Cards",
      "TrainingPointObtaining CardList: Card List Level up and train your cards",
      "TrainingPointObtaining CardIcon: Lv.2",
      "TrainingPointObtaining LevelUp: Level Up",
  };
  const std::vector<std::string> fromTheLevelUp{
      "TrainingPointObtaining Decide: Level Up",
      "CardLevelUp Training: Training",
      "CardLevelUp node_01: 50",
      "CardLevelUp TrainingButton: Train",
      "Training MenuButton: ",
      "Training MySpace: Room",
      "CardInstructionEnd Shop: Shop NEW",
      "CardInstructionEnd Button: Buy",
      "CardInstructionEnd Try: Try It",
      "CardInstructionEnd Set: Place (no arrow)",
      "CardInstructionEnd Gold: Buy",
      "CardInstructionEnd Close: OK",
      "RoomObjectPut Gift: Gifts",
      // The gift's row in the list, then the question before it is given.
      "RoomObjectPut Give: Give",
      "RoomObjectPut Give: Give",
      "CharaGiftPresent Ok: OK",
      "CharaRankUpItemUse MenuButton: ",
      "CharaRankUpItemUse Character: Characters",
      "CharaRankUpItemUse Card: Milo Tanabe",
  };
  std::vector<std::string> expected = toTheLevelUp;
  expected.insert(expected.end(), 20 - 2, "TrainingPointObtaining Plus: ");
  expected.insert(expected.end(), fromTheLevelUp.begin(), fromTheLevelUp.end());
  EXPECT_THAT(guide, testing::ElementsAreArray(expected));
  // Through all its bobs, the arrow left every word of what it pointed at in sight: its name, its level, its NEW.
  std::vector<std::string> covered;
  for (const GuideTarget& target : day.guide) {
    for (const std::string& word : target.coveredWords)
      covered.push_back(fmt::format("{} {}: {}", target.step, target.control, word));
  }
  EXPECT_THAT(covered, testing::IsEmpty());
  // Home greets a new player with its tips and the news, one after the other; the event panels and the gifts for
  // long-standing players are not for the first day.
  EXPECT_THAT(day.homePopups, testing::ElementsAre("Tip: Welcome home", "WebViewManager: News"));

  // Nothing of the events came between the lessons, shown or held to come back to.
  EXPECT_THAT(day.eventScenes, testing::IsEmpty());

  // A new player is not welcomed back: the return gift is for those who come back after an absence.
  EXPECT_THAT(day.bannerEvents, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(day.bannerEvents, testing::Not(testing::Contains("event_return_01")));

  // The song that the second play played is the one that its step recorded.
  EXPECT_EQ(day.lessonSong, local::TUTORIAL_SONG);
  EXPECT_EQ(day.beforeTheRoom.lessonSongPlays, 1);

  // The growth points: none until the second story brings them, which its pop-up shows; the level-up lesson spends
  // some of them, and the training none.
  const Books afterTheSong = AtStep(day, ResultEnd);
  const Books afterTheStory = AtStep(day, StoryEnd2);
  const Books afterTheLevelUp = AtStep(day, TutorialStatuses::CardLevelUp);
  EXPECT_EQ(afterTheStory.growthPoints, afterTheSong.growthPoints + SECOND_STORY_GROWTH_POINTS);
  EXPECT_THAT(day.storyRewards,
              testing::Contains(testing::HasSubstr(fmt::format("Growth Point ×{}", SECOND_STORY_GROWTH_POINTS))));
  EXPECT_FALSE(day.scrolledRewards);
  EXPECT_LT(afterTheLevelUp.growthPoints, afterTheStory.growthPoints);
  EXPECT_GT(afterTheLevelUp.lessonCardLevel, 1);
  EXPECT_EQ(AtStep(day, CardInstructionEnd).growthPoints, afterTheLevelUp.growthPoints);

  // The guide led to the first episode of the main story, which is read now and new no more.
  bool isFirstEpisode = false, isRead = false, isNew = true;
  Server().WithPlayer([&](local::Player& player) {
    const auto& story = player.world.masters.Get<StoryMasterVO>(SECOND_STORY);
    const auto episodes = player.world.masters.Where(&StoryMasterVO::chapter_master_code, story.chapter_master_code);
    isFirstEpisode = std::ranges::none_of(episodes, [&](const auto* other) { return other->episode < story.episode; });
    isRead = local::HasReadStory(player, SECOND_STORY);
    isNew = local::IsNewStory(player, story);
  });
  EXPECT_TRUE(isFirstEpisode) << "the lesson's episode comes first in its chapter";
  EXPECT_TRUE(isRead);
  EXPECT_FALSE(isNew);

  const Books& beforeTheRoom = day.beforeTheRoom;
  EXPECT_EQ(beforeTheRoom.status, static_cast<int>(CardInstructionEnd));
  EXPECT_TRUE(beforeTheRoom.hasReadFirstStory);
  EXPECT_EQ(beforeTheRoom.lessonSongPlays, 1);
  EXPECT_GT(beforeTheRoom.lessonCardLevel, 1);
  EXPECT_EQ(beforeTheRoom.lessonChairs, 0);
  EXPECT_EQ(beforeTheRoom.lessonGifts, 1) << "the room's gift comes with the way into the room";
  for (const char* scene : {"Camp", "CharacterList", "CharacterDetail", "Title", "Loading"}) {
    EXPECT_TRUE(std::ranges::any_of(day.moments,
                                    [&](const std::string& moment) { return moment.find(scene) != std::string::npos; }))
        << "no picture of " << scene;
  }

  const Books atHome = ReadBooks(Server());
  EXPECT_EQ(atHome.status, static_cast<int>(AllClear));
  // The name that the last lesson asked for is the one that the server keeps.
  std::string name;
  Server().WithPlayer([&](local::Player& player) { name = player.State<local::UserState>().name; });
  EXPECT_EQ(day.nameGiven, PLAYER_NAME);
  EXPECT_EQ(name, day.nameGiven);
  std::vector<Json> steps;
  for (const auto& call : Server().Calls("/api/tutorials")) steps.push_back(call.payload.at("new_status"));
  EXPECT_EQ(steps, (std::vector<Json>{5, 9, 9, 10, 29, 30, 35, 40, 50, 59, 60, 70, 79, 80, 90, 999}))
      << "each step once, in order; the first story's end twice, before and after its rewards";
  // What was paid in the lessons is there once, and the lessons after them paid nothing of it again.
  EXPECT_EQ(atHome.lessonSongPlays, 1);
  EXPECT_EQ(atHome.lessonCardLevel, beforeTheRoom.lessonCardLevel);
  EXPECT_EQ(atHome.growthPoints, beforeTheRoom.growthPoints);
  EXPECT_EQ(atHome.lessonChairs, 1) << "the chair bought once";
  EXPECT_EQ(atHome.gold, beforeTheRoom.gold - 500) << "and paid once";
  EXPECT_EQ(atHome.lessonGifts, 0) << "the gift given";
  EXPECT_EQ(atHome.lessonCharacterRank, beforeTheRoom.lessonCharacterRank + 1);
  EXPECT_EQ(std::ranges::count_if(Server().Calls("/api/rooms"), [](const auto& call) { return call.method == "PUT"; }),
            1)
      << "the lesson saves the room once";
}

/// Each lesson that leads through the menu, with the menu's request refused the first time: the refusal leads to the
/// title, as every refused request does, and the lesson comes back at the next start and goes on.
JOURNEY(tutorial, a_lesson_whose_menu_is_refused_leads_to_the_title_and_comes_back) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(UserRegistration));
  const auto refused = Play([](Player& player) {
    std::vector<std::string> steps;
    TakeLessonsUntil(player, "the end of the lessons", [&] {
      const std::string step(EnumName(StatusOnDevice()));
      if (PointedControl() == "MenuButton" && std::ranges::count(steps, step) == 0) {
        steps.push_back(step);
        player.OnServer([](local::LocalServer& server) { server.FailNext("/api/user/new_mark_list"); });
        // The copy of the button takes taps once the guide has faded in.
        for (int tap = 0; tap < 100 && !Player::Sees("SystemDialog"); ++tap) {
          if (Player::CanTap("TutorialGuide/MenuButton")) player.Tap("TutorialGuide/MenuButton");
          player.Step(3);
        }
        player.WaitForText("You will return to the title screen.");
        player.Tap("SystemDialog/Ok");
        player.WaitForScene("Title");
      }
      return StatusOnDevice() == AllClear;
    });
    return steps;
  });
  EXPECT_THAT(refused, testing::ElementsAre("CardObtaining", "ResultEnd", "TrainingPointObtaining", "Training",
                                            "CharaRankUpItemUse"));
  EXPECT_EQ(ReadBooks(Server()).status, static_cast<int>(AllClear));
}

}  // namespace
}  // namespace tunora::journey
