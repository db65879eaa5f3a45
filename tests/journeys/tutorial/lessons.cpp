#include "tests/journeys/tutorial/lessons.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/user/user_proxy.h"
#include "rhythm/play/musical.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr int FRAMES_BETWEEN_TAPS = 3;
constexpr char FIRST_STORY[] = "story_20_0000_0001";
/// Whose card the lessons level, and who is given the room's gift.
constexpr char LESSON_CHARACTER[] = "chara_0102";
/// Lessons take minutes of the game's time, two songs among them.
constexpr int MAX_STEPS = 20000;

/// The controls that the overlay copies and points at, in every lesson.
constexpr std::array POINTED{
    "MenuButton", "Game",    "Story",    "ButtonDecide",   "Challenge",     "main", "MainStoryListIcon",
    "List",       "Card",    "CardList", "CardIcon",       "LevelUp",       "Plus", "Decide",
    "Training",   "node_01", "MySpace",  "TrainingButton", "CharacterIcon", "Shop", "Button",
    "Try",        "Set",     "Gold",     "Close",          "Gift",          "Give", "Ok",
    "Character",
};
/// What leads on outside the overlay, whichever turns up.
constexpr std::array WAYS_ON{
    "TutorialGuide/Tip/Next", "Tip/Next",   "Agreement/Agree", "game_skip_dialog/Dialog/Play",
    "StoryRewardPopup/Close", "Dialogs/Ok", "SystemDialog/Ok", "TapPanel",
};

void TapAt(Player& player, const std::string& path) { player.TapAt(Sight::CenterOf(*Sight::FindAll(path).front())); }

/// Whether the lesson's dimmer has faded from the screen, as it does once the control that it pointed at is tapped.
bool DimmerGone() {
  const auto dimmers = Sight::FindAll("TutorialGuide/Modal");
  const Ref<Image> dimmer = dimmers.empty() ? nullptr : dimmers.front()->GetComponent<Image>();
  return !dimmer || dimmer->Color().a == 0;
}

bool IsPlaying() { return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING; }

/// Plays on to the lesson's next pause, or to the finish.
void PlayOn(Player& player) {
  SongPlayer(player).PlayUntil("a lesson or the finish", [] {
    return !Musical::IsInstanced() || Musical::SI()->IsPause() ||
           Musical::SI()->GetSequence() == MusicalSequence::FINISHED || Player::Sees("TutorialGuide/Tip/Next");
  });
}

void Act(Player& player) {
  const std::string scene = CurrentScene();
  if (scene == "GameBoot") return player.TapAt(Screen::Size() / 2.0f);
  // The name may be there already: given before a refused answer, or typed in by hand.
  if (CanEnter("UserNameRegister/NameField")) {
    if (!Player::SeesText(PLAYER_NAME)) Enter(player, "UserNameRegister/NameField", PLAYER_NAME);
    if (Player::CanTap("UserNameRegister/Ok")) return player.Tap("UserNameRegister/Ok");
  }
  if (const std::string control = PointedControl(); !control.empty()) {
    return TapAt(player, "TutorialGuide/" + control);
  }
  // The room's gift goes to whoever the player picks in the room, where nothing points, once the lesson's dimmer
  // has faded from the room. A figure behind the room's chair may miss a tap: the next goes when it has walked on.
  if (scene == "Camp" && Room() && Room()->IsSetupEnd() && Room()->IsTutorial() && GiftPage() == 2 && DimmerGone()) {
    for (const Ref<CampChibiChara>& figure : Room()->GetCampChibiCharaManager()->GetUnits()) {
      const bool choosable =
          figure->RankPop() && figure->RankPop()->IsActiveSelf() &&
          (figure->CharaState() == CampChibiChara::ACT_IDLE || figure->CharaState() == CampChibiChara::ACT_WALK);
      if (!choosable) continue;
      // Now its middle, now its head or feet, in case the chair stands in front of one of them.
      static int tries = 0;
      constexpr std::array HEIGHTS{100.f, 170.f, 30.f, 140.f};
      const Vec3 at = figure->GetTransform().WorldPosition() + Vec3(0, HEIGHTS[tries++ % HEIGHTS.size()], 0);
      const Vec3 onScreen = RoomCamera()->WorldToScreenPoint(at);
      return player.TapAt({onScreen.x, onScreen.y});
    }
    return;
  }
  if (scene == "MusicalScene" && Player::SeesText("try that part again") && Player::CanTap("Yes")) {
    return player.Tap("Yes");
  }
  for (const char* path : WAYS_ON) {
    if (Player::CanTap(path)) return TapAt(player, path);
  }
  if (scene == "MusicalScene" && IsPlaying() && !Musical::SI()->IsPause()) return PlayOn(player);
  if (scene == "Result" && Player::Sees("TapNext")) return player.TapAt({400, 30});
  if (Player::CanTap("TitleManager/StartButton")) player.TapAt(Screen::Size() / 2.0f);
}

}  // namespace

std::string PointedControl() {
  for (const char* control : POINTED) {
    if (Player::CanTap(std::string("TutorialGuide/") + control)) return control;
  }
  return "";
}

void TakeNextLesson(Player& player) {
  Act(player);
  player.Step(FRAMES_BETWEEN_TAPS);
}

void TakeLessonsUntil(Player& player, const std::string& what, const std::function<bool()>& condition) {
  for (int step = 0; step < MAX_STEPS && !condition(); ++step) TakeNextLesson(player);
  player.WaitUntil(what, condition, 1);
}

TutorialStatuses StatusOnServer(Player& player) {
  return static_cast<TutorialStatuses>(player.OnServer([](local::LocalServer& server) {
    int status = 0;
    server.WithPlayer([&](local::Player& account) { status = account.State<local::UserState>().tutorialStatus; });
    return status;
  }));
}

TutorialStatuses StatusOnDevice() {
  return Root::Exists() ? Proxy<UserProxy>().TutorialStatus() : TutorialStatuses::UserRegistration;
}

Books ReadBooks(local::LocalServer& server) {
  Books books;
  server.WithPlayer([&](local::Player& player) {
    const local::UserState& user = player.State<local::UserState>();
    books = {.gold = user.gold,
             .growthPoints = user.growthPoints,
             .lessonCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level,
             .lessonSongPlays = local::RecordOf(player, local::TUTORIAL_SONG).playCount,
             .hasReadFirstStory = local::HasReadStory(player, FIRST_STORY),
             .lessonChairs = local::OwnedCount(player, local::ROOM_LESSON_OBJECT),
             .lessonGifts = local::ItemCount(player, local::ROOM_LESSON_GIFT),
             .lessonCharacterRank = local::FindCharacter(player, LESSON_CHARACTER)->rank,
             .status = user.tutorialStatus};
  });
  return books;
}

}  // namespace tunora::journey
