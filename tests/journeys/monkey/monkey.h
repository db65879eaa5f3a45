#pragma once

#include <random>

#include "devtools/menu/developer_menu.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/selectable.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/tutorial/lessons.h"

/// A monkey: taps, drags and presses back at random on a server that spoils one answer in ten, and now and then
/// makes its way back to the home screen. Any crash, any logged error (an empty reference among them), any state
/// from which Home cannot be reached and any tap that leads to the unavailable scene fails it.
///
/// Each world starts the monkey where random taps from home seldom lead, in journeys of its own folder named
/// monkey.finds_home_from_<where>, which `ctest -L monkey` runs with the rest of the monkey's. Their length and seed
/// come from the environment, so that a long run can be made by hand:
///   TUNORA_MONKEY_ACTIONS=20000 TUNORA_MONKEY_SEED=5 build-asan/bin/journeys --gtest_filter='monkey.*'
namespace tunora::journey {

inline constexpr int DEFAULT_ACTIONS = 200;
/// Taps on the training board before the way home.
inline constexpr int TRAINING_ACTIONS = 40;
inline constexpr uint32_t DEFAULT_SEED = 1;
inline constexpr int ACTIONS_BETWEEN_RETURNS = 500;
/// The lessons' rounds: random taps, then steps of the way home, which takes the lessons, up to the next lesson's step,
/// until home is reached.
inline constexpr int MAX_LESSON_ROUNDS = 1000;
inline constexpr int ACTIONS_AMONG_LESSONS = 10;
inline constexpr int STEPS_BETWEEN_ROUNDS = 25;
/// Taps from each way in, in the run that starts from all of them.
inline constexpr int ACTIONS_FROM_A_WAY_IN = 40;
/// Game time on the way home without a new call to the server before it counts as stuck: more than the longest that
/// the game waits for a download, which is how long a stalled answer may hold it. A way home with several stalled
/// answers on it takes longer, but makes calls all along.
inline constexpr double MAX_SECONDS_WITHOUT_CALLS = 600;
/// However busy it keeps the server, a way home that takes longer than this counts as stuck too.
inline constexpr double MAX_SECONDS_HOME = 3600;
inline constexpr int MAX_FRAMES_AFTER_ACTION = 12;
/// What a player taps to answer or close a box, in that order. A box's own way out goes before a plain "Ok",
/// which on a form sends it: a form sent empty only answers with another box. Tips close at their last page, which
/// the back key reaches only from there.
inline constexpr std::array WAYS_OUT{
    "SystemDialog/Yes", "SystemDialog/Ok", "Close", "CloseButton", "Cancel", "Ok", "OK", "No", "Tip/Next"};
/// A play is given up on the way home. The back key only pauses it, and once more goes on with it after a
/// countdown, so that a player who kept pressing it would see the song crawl on a few frames at a time.
inline constexpr std::array WAYS_OUT_OF_A_PLAY{"PauseDialog/Left", "NoGameDialog/Right", "InterruptionDialog/Left"};
/// The only button of the box before a new story's song.
inline constexpr char NEW_STORY_SONG_PLAY[] = "game_skip_dialog/Dialog/Play";
/// What answers the boxes over the home screen: a failed call's, and the pop-ups that it shows over itself on a first
/// visit or a new day.
inline const std::vector<std::string>& WaysThroughHome() {
  static const std::vector<std::string> ways = [] {
    std::vector<std::string> all{"SystemDialog/Yes", "SystemDialog/Ok"};
    for (const HomePopUp& popUp : HOME_POP_UPS) all.emplace_back(popUp.wayOn);
    return all;
  }();
  return ways;
}

inline bool IsTouchable(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && Sight::IsTouchable(*found.front());
}

/// Taps the first way through the home screen's boxes that can be touched, or else `then` if it can be; returns
/// whether it tapped.
inline bool TapThroughHome(Player& player, const std::string& then = "") {
  const auto way = std::ranges::find_if(WaysThroughHome(), IsTouchable);
  const std::string tapped = way != WaysThroughHome().end() ? *way : !then.empty() && IsTouchable(then) ? then : "";
  if (!tapped.empty()) player.TapAt(Sight::CenterOf(*Sight::FindAll(tapped).front()));
  return !tapped.empty();
}
/// What the game logs, by design, of a request that the server spoils.
inline constexpr std::array ERRORS_OF_A_BAD_NETWORK{"OnWebViewError: ", "OnWebViewHttpError: "};
/// Lets a journey over spoiled answers see those errors without failing on them.
inline void AllowErrorsOfABadNetwork(Player& player) {
  for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
}

/// Where a round of random taps begins, from the home screen at rest: each door of the game lies a few taps from one.
enum class WayIn { Home, Banner, Menu, Shop, Missions, Notices };
struct WayInName {
  WayIn way;
  const char* name;
};
/// Every way in, each once, in the order in which a long run takes them in turn.
inline constexpr std::array WAYS_IN{WayInName{WayIn::Home, "home screen"},  WayInName{WayIn::Banner, "banners"},
                                    WayInName{WayIn::Menu, "menu"},         WayInName{WayIn::Shop, "shop"},
                                    WayInName{WayIn::Missions, "missions"}, WayInName{WayIn::Notices, "notices"}};

inline constexpr const char* NameOf(WayIn way) {
  const auto found = std::ranges::find(WAYS_IN, way, &WayInName::way);
  if (found == WAYS_IN.end()) throw std::logic_error("a way in without its name");
  return found->name;
}

inline bool IsAtRestAtHome() {
  if (CurrentScene() != "Home" || !Player::Sees("HomeManager")) return false;
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  return !scenes->IsLoading() && !Root::Get().IsLoadingViewShowing() && !scenes->Fade()->IsFading();
}

inline std::vector<Ref<GameObject>> TouchableControls() {
  std::vector<Ref<GameObject>> controls;
  for (const Ref<Selectable>& control : Scene::FindComponents<Selectable>()) {
    if (control->IsUsable() && Sight::IsTouchable(control->Owner())) controls.push_back(control->GetObject());
  }
  return controls;
}

class Monkey {
 public:
  Monkey(Player& player, uint32_t seed) : m_player(player), m_random(seed) { DeveloperMenu::InstallKey(); }
  /// No button, banner, menu entry or jump may lead to the scene that stands in for a missing one.
  ~Monkey() { EXPECT_THAT(m_shutDoors, testing::IsEmpty()) << "taps that led to the unavailable scene, by scene"; }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  const std::vector<std::string>& ShutDoors() const { return m_shutDoors; }

  /// The way home then takes the lessons, from the very first start.
  void StartAsANewPlayer() { m_isNewPlayer = true; }
  bool WasAskedTheName() const { return m_wasAskedTheName; }
  const std::string& NameGiven() const { return m_nameGiven; }

  /// Brings the monkey where a journey starts it: from home, `enter` sets off, and every five frames the first of
  /// `ways` that can be touched (none are skipped) is tapped, until `isIn` holds. The failed calls' boxes are answered
  /// by trying again, and a way that leads off (away from home where `isOnTheWay` does not hold) starts over from
  /// home, ten times at the most: the journey then checks `isIn` itself.
  void EnterFromHome(const std::function<void()>& enter, const std::function<bool()>& isIn,
                     const std::function<bool()>& isOnTheWay, const std::vector<const char*>& ways) {
    for (int attempt = 0; attempt < 10 && !isIn(); ++attempt) {
      ReturnHome();
      enter();
      for (int step = 0; step < 600 && !isIn(); ++step) {
        if (CurrentScene() != "Home" && !isOnTheWay()) break;
        for (const char* way : ways) {
          if (!way) continue;
          if (const auto found = Sight::FindAll(way); !found.empty() && Sight::IsTouchable(*found.front())) {
            m_player.TapAt(Sight::CenterOf(*found.front()));
            break;
          }
        }
        m_player.Step(5);
      }
    }
  }

  void Act() {
    const int roll = Between(1, 100);
    if (roll <= 60) {
      TapAControl();
    } else if (roll <= 72) {
      m_player.TapAt(RandomPoint());
    } else if (roll <= 88) {
      const Vec2 distance{Between(-600, 600), Between(-400, 400)};
      m_player.DragAt(RandomPoint(), distance, Between(1, 6) / 10.0);
    } else if (roll <= 97) {
      m_player.PressBack();
    } else {
      TypeIfAsked();
    }
    m_player.Step(Between(1, MAX_FRAMES_AFTER_ACTION));
    LookForShutDoors();
    NoteTheNameEntry();
    // Only its key opens the developer menu: no control of the game's screens leads there.
    if (DeveloperMenu::IsOpen())
      throw std::runtime_error(fmt::format("The developer menu opened in {}", CurrentScene()));
  }

  /// Presses back, answers dialogs and walks the way in, as a player who wants the home screen would.
  void ReturnHome() {
    const double end = Time::Real() + MAX_SECONDS_HOME;
    int64_t calls = CallCount();
    for (double lastCall = Time::Real(); Time::Real() < std::min(end, lastCall + MAX_SECONDS_WITHOUT_CALLS);) {
      if (IsAtRestAtHome()) return;
      StepTowardsHome();
      if (const int64_t now = CallCount(); now != calls) {
        calls = now;
        lastCall = Time::Real();
      }
    }
    throw std::runtime_error(fmt::format("The home screen could not be reached from {}", CurrentScene()));
  }

  void StepTowardsHome() {
    m_player.Step(20);
    LookForShutDoors();
    NoteTheNameEntry();
    if (IsAtRestAtHome()) return;
    if (Player::SeesText("Quit Tunora?") && Player::CanTap("SystemDialog/No")) {
      return TapTouchable("SystemDialog/No");
    }
    if (Player::CanTap("Bar/Field")) return m_player.Type(PLAYER_NAME);
    // A new player's way home is the lessons: what the guide points at, its tips, the stories, the songs and the name.
    if (IsInTheLessons()) {
      if (Player::CanTap("SystemDialog/Yes")) return TapTouchable("SystemDialog/Yes");
      return TakeNextLesson(m_player);
    }
    for (const char* way : WAYS_OUT_OF_A_PLAY) {
      if (Player::CanTap(way)) return TapTouchable(way);
    }
    // A failed call offers to try again, and going home means doing so; any other box is closed.
    for (const char* way : WAYS_OUT) {
      if (Player::CanTap(way)) return TapTouchable(way);
    }
    const std::string scene = CurrentScene();
    // A result page has no back: it goes on at a tap anywhere, and its last page leaves for the song list.
    if (scene == "Result") return TapResultPage(m_player);
    // A story has no back either: it goes on at a tap on its text, and at its end returns to where it was opened.
    // A new story's song has to be played, its box offering no other way: the play is then given up as any other.
    if (scene == "VazararovScene" && Player::CanTap(NEW_STORY_SONG_PLAY)) return TapTouchable(NEW_STORY_SONG_PLAY);
    if (scene == "VazararovScene" && Player::CanTap("TapPanel")) return TapTouchable("TapPanel");
    // A draw's show waits for taps, and has no back either.
    if (scene == "Gacha" && Player::CanTap("GachaAnimationManager/TapArea"))
      return TapTouchable("GachaAnimationManager/TapArea");
    const bool isOnTheWayIn =
        scene == "Title" || scene == "GameBoot" || scene == "LoginBonus" || scene == "LoginBonusStory" || scene.empty();
    // Now and then the back key, for whatever the names above do not close.
    if (isOnTheWayIn && ++m_stepsOnTheWayIn % 5 != 0) return m_player.TapAt(Screen::Size() / 2.0f);
    m_player.PressBack();
  }

  /// Steps towards home for a while, as far as it lies within them, and no further than the lessons' next step: each
  /// step of the lessons then has its own round of random taps, whatever the pace at which the way home takes them.
  void StepTowardsTheNextLesson(int steps) {
    const TutorialStatuses at = StatusOnDevice();
    for (int step = 0; step < steps && !IsAtRestAtHome() && StatusOnDevice() == at; ++step) StepTowardsHome();
  }

  /// Closes the boxes that the home screen shows over itself, and those that taps left open.
  void CloseBoxes() {
    for (int step = 0; step < 60; ++step) {
      const auto canTap = [](const std::string& path) { return Player::CanTap(path); };
      const auto wayOut = std::ranges::find_if(WAYS_OUT, canTap);
      const auto popUp = std::ranges::find_if(WaysThroughHome(), canTap);
      if (wayOut == WAYS_OUT.end() && popUp == WaysThroughHome().end()) return;
      TapTouchable(wayOut != WAYS_OUT.end() ? *wayOut : *popUp);
      m_player.Step(10);
    }
  }

  /// Lets a tap take its course for that long, looking out for the unavailable scene.
  void Settle(double seconds) {
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
      m_player.Step(5);
      LookForShutDoors();
    }
  }

  /// From the home screen at rest, a few taps in by that way, as far as a failing server lets them go; true if all
  /// the way.
  bool EnterBy(WayIn way) {
    const auto waitFor = [this](const std::function<bool()>& isThere) {
      for (int step = 0; step < 60 && !isThere(); ++step) {
        m_player.Step(5);
        LookForShutDoors();
      }
      return isThere();
    };
    const auto tapAndWait = [&](const char* path, const char* until) {
      waitFor([path] { return Player::CanTap(path); });
      TapTouchable(path);
      return waitFor([until] { return Player::CanTap(until); });
    };
    CloseBoxes();
    switch (way) {
      case WayIn::Home: return true;
      case WayIn::Banner:
        // Turned on by a few, so that each banner has its turn over a long run.
        for (int turn = Between(0, 5); turn > 0 && Player::CanTap("Banners"); --turn) {
          m_player.DragAt(Sight::CenterOf(*Sight::FindAll("Banners").front()), {-240, 0}, 0.3);
          m_player.Step(20);
        }
        TapTouchable("Banners");
        m_player.Step(20);
        LookForShutDoors();
        return true;
      case WayIn::Menu: return tapAndWait("MenuButton", "Destinations/Shop");
      case WayIn::Shop:
        return tapAndWait("MenuButton", "Destinations/Shop") && tapAndWait("Destinations/Shop", "Shops/FanClub");
      // The missions open on the tab that was last chosen, whose own button is then not one to tap.
      case WayIn::Missions:
        waitFor([] { return Player::CanTap("Left/Mission"); });
        TapTouchable("Left/Mission");
        return waitFor(
            [] { return CurrentScene() == "Mission" && (Player::CanTap("TabAward") || Player::CanTap("TabDaily")); });
      case WayIn::Notices: return tapAndWait("Left/Notice", "WebViewManager/Close");
    }
    return false;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

  /// From the first start of a new player until the last lesson's step has been told to the server.
  bool IsInTheLessons() const { return m_isNewPlayer && StatusOnDevice() != TutorialStatuses::AllClear; }

  /// Notes the name entry, and what its field holds while it is there: the name given is the last that it held.
  void NoteTheNameEntry() {
    constexpr char NAME[] = "UserNameRegister/NameField/Value";
    if (!Player::Sees(NAME)) return;
    m_wasAskedTheName = true;
    m_nameGiven = Sight::FindAll(NAME).front()->GetComponent<Text>()->GetText();
  }

  /// Counts each arrival at the unavailable scene, and each box that says that a feature is not available, with the
  /// scene that led there.
  void LookForShutDoors() {
    const std::string scene = CurrentScene();
    const bool isInUnavailable = scene == "Unavailable";
    const bool seesUnavailableBox = Player::SeesText(LocalizationManager::GetText("unavailable/title"));
    if ((isInUnavailable && !m_wasInUnavailable) || (seesUnavailableBox && !m_sawUnavailableBox && !isInUnavailable))
      m_shutDoors.push_back(m_lastScene);
    m_wasInUnavailable = isInUnavailable;
    m_sawUnavailableBox = seesUnavailableBox;
    if (!isInUnavailable && !scene.empty()) m_lastScene = scene;
  }

  int64_t CallCount() {
    return m_player.OnServer([](local::LocalServer& server) { return static_cast<int64_t>(server.CallCount()); });
  }

  Vec2 RandomPoint() {
    const Vec2 size = Screen::Size();
    return {Between(0, static_cast<int>(size.x) - 1), Between(0, static_cast<int>(size.y) - 1)};
  }

  void TapAControl() {
    const std::vector<Ref<GameObject>> controls = TouchableControls();
    if (controls.empty()) return m_player.TapAt(RandomPoint());
    m_player.TapAt(Sight::CenterOf(*controls[Between(0, static_cast<int>(controls.size()) - 1)]));
  }

  void TypeIfAsked() {
    if (!Player::CanTap("Bar/Field")) return m_player.PressBack();
    m_player.Type(fmt::format("Monkey{}", Between(0, 99)));
  }

  /// The first of that name that can be touched: one under a box above it would only tap the box.
  void TapTouchable(const std::string& path) {
    for (const Ref<GameObject>& object : Sight::FindAll(path)) {
      if (Sight::IsTouchable(*object)) return m_player.TapAt(Sight::CenterOf(*object));
    }
  }

  Player& m_player;
  std::mt19937 m_random;
  int m_stepsOnTheWayIn = 0;
  std::vector<std::string> m_shutDoors;
  std::string m_lastScene;
  bool m_wasInUnavailable = false;
  bool m_sawUnavailableBox = false;
  bool m_isNewPlayer = false;
  bool m_wasAskedTheName = false;
  std::string m_nameGiven;
};

}  // namespace tunora::journey
