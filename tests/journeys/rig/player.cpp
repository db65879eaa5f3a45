#include "tests/journeys/rig/player.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween_node.h"
#include "engine/assets/resources.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/rendering.h"
#include "engine/input/event_system.h"
#include "engine/input/raw_input.h"
#include "engine/platform/screen.h"
#include "engine/store/store_sheet.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/chibi/chibi_chara_scene_base.h"
#include "presentation/model/live2d_view.h"
#include "proxies/root/root_proxy.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/dialog/system_dialog.h"
#include "scenes/lists/drumlist_scroll.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "screens/result/common/result_page.h"
#include "screens/song_select/list/list_view_script.h"
#include "screens/song_select/list/music_select_page.h"
#include "screens/song_select/scene/music_select_scene_base.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/shot_claims.h"

namespace tunora::journey {
namespace {

constexpr int FINGER = 0;
/// In pixels a frame: a control that moves less than this counts as standing still.
constexpr float STILLNESS = 1;
/// The tree of a busy screen has thousands of lines; the failure shows the first of them and saves the rest.
constexpr size_t SHOWN_TREE_BYTES = 1500;

/// This build of the program: the claims on shots that another one made are no longer true.
const std::string& ThisProgram() {
  static const std::string program = ProgramOf();
  return program;
}

bool IsSceneCovered() {
  if (!Root::Exists()) return false;
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  return scenes->IsLoading() || Root::Get().IsLoadingViewShowing() || scenes->Fade()->IsFading();
}

/// Whether a question stands over every layer of the game, a system dialog or the store's sheet.
bool IsQuestionOpen() {
  const auto isOpen = [](const auto& question) { return question->IsEnabled(); };
  return std::ranges::any_of(Scene::FindComponents<SystemDialog>(), isOpen) ||
         std::ranges::any_of(Scene::FindComponents<StoreSheet>(), isOpen);
}

/// What hides the scene on its way to or from the screen: the load of a scene, a fade or the loading view. Under a
/// question, which the player reads while a request or a scene waits for the answer, a cover stands still to the eye
/// however long it is held: only a fade on its way moves.
std::optional<std::string> WhatHidesTheScene() {
  if (!Root::Exists()) return std::nullopt;
  const Ref<SceneControlManager> scenes = Root::Get().SceneController();
  const Ref<Fade> fade = scenes->Fade();
  if (IsQuestionOpen())
    return fade->IsFading() && !fade->IsEnd() ? std::optional<std::string>("the fade") : std::nullopt;
  if (scenes->IsLoading()) return "the load of a scene";
  if (fade->IsFading()) return "the fade";
  if (Root::Get().IsLoadingViewShowing()) return "the loading view";
  return std::nullopt;
}

/// The date that the game shares with the server, in the game's process.
std::atomic<int64_t>* s_sharedDate = nullptr;

/// The date moves as a frame begins, once the work of the frames before has finished: what a frame asks of the server
/// is answered on the date that the frame sees.
const FrameHook SHARE_DATE_HOOK(FramePhase::Begin, [] {
  if (s_sharedDate) *s_sharedDate = Time::UnixSeconds();
});

bool IsOnItsWay(const Ref<Object>& target) {
  return std::ranges::any_of(TweenNode::AllOf(target), [](const auto& tween) {
    return tween->IsPlaying() && std::isfinite(tween->TotalDuration());
  });
}

/// The first object under this one, or itself, that a tween moves on a way that ends.
Ref<GameObject> FindOnItsWay(GameObject& object) {
  if (!object.IsActiveInHierarchy()) return nullptr;
  if (IsOnItsWay(Ref<Object>(&object))) return Ref<GameObject>(&object);
  for (const std::unique_ptr<Component>& component : object.Components()) {
    if (IsOnItsWay(Ref<Object>(component.get()))) return Ref<GameObject>(&object);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Ref<GameObject> found = FindOnItsWay(object.Child(i))) return found;
  }
  return nullptr;
}

/// The first enabled component of that type that says it still moves, as "what at path".
template <class T>
std::optional<std::string> FindMoving(const std::string& what, const std::function<bool(const T&)>& isMoving) {
  for (const Ref<T>& component : Scene::FindComponents<T>()) {
    if (component->IsEnabled() && isMoving(*component)) return what + " at " + component->Owner().Path();
  }
  return std::nullopt;
}

template <class T>
std::optional<std::string> FindMoving(const std::string& what, bool (T::*isMoving)() const) {
  return FindMoving<T>(what, std::function<bool(const T&)>(isMoving));
}

/// Whether a picture or a pack is still on its way to the screen.
std::optional<std::string> WhatIsStillLoading() {
  if (const int loads = AssetsBinder::LoadsUnderWay(); loads > 0) return fmt::format("{} asset(s) asked for", loads);
  if (Root::Exists() && Root::Get().Proxy().GetProxy<LoadProxy>().IsLoading()) return "a load of packs";
  return std::nullopt;
}

/// What on the screen is on a way that ends, as "what at path": a tween or a clip that is not endless, a figure that
/// appears or goes or is still being built, the song list's category button whose cover has yet to follow, a list that
/// glides, a drum on its way to a row at its centre, the song wheel coasting or snapping to a row, a result page that
/// counts, or a picture still loading.
/// The endless ones, such as a button that pulses, look the same to the eye at any moment. Nothing, when all stands
/// still.
std::optional<std::string> WhatIsOnItsWay() {
  for (const Ref<Animator>& animator : Scene::FindComponents<Animator>()) {
    const std::optional<int> state = animator->IsEnabled() && animator->Controller()
                                         ? animator->Controller()->FindState(animator->StateName())
                                         : std::nullopt;
    const Shared<AnimationClip> clip = state ? animator->ClipOf(*state) : nullptr;
    if (clip && !clip->IsLooping() && animator->Speed() > 0 && animator->NormalizedTime() < 1)
      return fmt::format("the clip {} at {}", animator->StateName(), animator->Owner().Path());
  }
  for (const Ref<ClipPlayer>& player : Scene::FindComponents<ClipPlayer>()) {
    if (player->IsEnabled() && player->IsPlaying()) return "the clip at " + player->Owner().Path();
  }
  for (const Ref<GameObject>& root : Scene::AllRoots()) {
    if (const Ref<GameObject> found = FindOnItsWay(*root)) return "a tween at " + found->Path();
  }
  if (auto figure = FindMoving("the figure", &Live2dView::IsOnItsWay)) return figure;
  if (auto build = FindMoving("the build of a figure", &ChibiCharaSceneBase::IsFigureUnderWay)) return build;
  if (auto build = FindMoving("the build of a figure", &MusicSelectSceneBase::IsLoadingChibiChara)) return build;
  if (auto cover = FindMoving("the cover of the categories", &MusicSelectPage::IsTermCoverBehind)) return cover;
  if (auto list = FindMoving("the list", &ScrollView::IsGliding)) return list;
  if (auto drum = FindMoving("the drum", &DrumlistScroll::IsCentring)) return drum;
  if (auto wheel = FindMoving<ListViewScript>("the song wheel", [](const auto& wheel) { return !wheel.IsAtRest(); }))
    return wheel;
  if (auto page = FindMoving("the result page", &ResultPage::IsCounting)) return page;
  return WhatIsStillLoading();
}

Ref<GameObject> FirstTouchable(const std::vector<Ref<GameObject>>& objects) {
  const auto found = std::ranges::find_if(objects, [](const auto& object) { return Sight::IsTouchable(*object); });
  return found == objects.end() ? nullptr : *found;
}

}  // namespace

std::filesystem::path ShotsFolder() {
  const ScreenSize screen = JourneyScreen();
  const bool isUsual = screen.width == ScreenSize().width && screen.height == ScreenSize().height;
  return Resources::ContentFolder().parent_path() /
         (isUsual ? std::string("shots") : fmt::format("shots-{}x{}", screen.width, screen.height));
}

std::string JourneyName() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

Player::Player(const Channel& host, std::atomic<int64_t>& date)
    : m_host(host), m_log({std::string(AssetsBinder::LEAK_WARNING)}) {
  s_sharedDate = &date;
}

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    FrameLoop::Step(1.0 / FrameLoop::TargetRate());
    TakeErrors();
    if (m_kill && --m_kill->frames <= 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(m_kill->microseconds));
      Kill(m_kill->result);
    }
  }
}

void Player::Wait(double seconds) {
  // As the game's own waits: without the margin, whether six steps of 1/30 s make 0.2 s would depend on the rounding
  // of the clock, and so on how long the game has run.
  constexpr double MARGIN = 1e-6;
  for (const double end = Time::Real() + seconds - MARGIN; Time::Real() < end;) Step();
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
  for (const double end = Time::Real() + seconds; !condition(); Step()) {
    if (Time::Real() >= end) throw std::runtime_error(fmt::format("Waited {} s in vain for {}", seconds, what));
  }
}

void Player::WaitForScene(const std::string& name, double seconds) {
  WaitUntil("the scene " + name, [&] { return Scene::Active().Name() == name && !IsSceneCovered(); }, seconds);
}

Ref<GameObject> Player::WaitFor(const std::string& path, double seconds) {
  WaitUntil(path, [&] { return Sees(path); }, seconds);
  return Sight::FindAll(path).front();
}

void Player::WaitUntilGone(const std::string& path, double seconds) {
  WaitUntil(path + " to go", [&] { return !Sees(path); }, seconds);
}

void Player::WaitForText(const std::string& part, double seconds) {
  WaitUntil(fmt::format("the text {:?}", part), [&] { return SeesText(part); }, seconds);
}

void Player::WaitForTextOf(const std::string& path, const std::string& text, double seconds) {
  WaitUntil(
      fmt::format("{} to read {:?}", path, text),
      [&] {
        const std::vector<Ref<GameObject>> found = Sight::FindAll(path);
        return !found.empty() && Sight::TextsOf(*found.front()) == text;
      },
      seconds);
}

void Player::Settle(double seconds) {
  // What the last input set off may begin to move only in the next frame, as a task that awaits that frame does.
  Step();
  std::optional<std::string> moving;
  const auto standsStill = [&] {
    moving = WhatHidesTheScene();
    if (!moving) moving = WhatIsOnItsWay();
    return !moving;
  };
  try {
    WaitUntil("the screen to stand still", standsStill, seconds);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {} is still on its way", error.what(), moving.value_or("nothing")));
  }
}

bool Player::CanTap(const std::string& path) { return bool(FirstTouchable(Sight::FindAll(path))); }

void Player::Shot(const std::string& what) {
  Settle();
  ShotAsItIs(what);
}

void Player::ShotAsItIs(const std::string& what) {
  FrameLoop::RunPhase(FramePhase::Layout);
  const std::filesystem::path asked = std::filesystem::path(Scene::Active().Name()) / (what + ".png");
  if (!m_shots.insert(asked).second) {
    ADD_FAILURE() << fmt::format("This run has saved the shot {} already: give each moment a name of its own",
                                 asked.string());
    return;
  }
  const std::filesystem::path shot =
      OnHost([](Journey& journey, const std::string& name) { return journey.NameShot(name); }, asked.string());
  if (const std::optional<std::string> owner = ClaimShot(ClaimsOf(ShotsFolder()), shot, JourneyName(), ThisProgram())) {
    ADD_FAILURE() << fmt::format("The shot {} is already that of {}: give this one a name of its own", shot.string(),
                                 *owner);
    return;
  }
  Rendering::CaptureToPng(ShotsFolder() / shot);
}

Vec2 Player::WaitForTouchable(const std::string& what, const std::function<std::vector<Ref<GameObject>>()>& find,
                              bool needsTouchOn) {
  std::optional<Vec2> last;
  const auto standsStill = [&] {
    const Ref<GameObject> object = FirstTouchable(find());
    const std::optional<Vec2> before = std::exchange(last, std::nullopt);
    if (object) last = Sight::CenterOf(*object);
    return before && last && glm::distance(*before, *last) < STILLNESS && (!needsTouchOn || EventSystem::IsEnabled());
  };
  try {
    WaitUntil(what + " to be touchable", standsStill);
  } catch (const std::runtime_error& error) {
    const std::vector<Ref<GameObject>> found = find();
    const Ref<GameObject> cover = found.empty() ? nullptr : Sight::TopmostAt(Sight::CenterOf(*found.front()));
    throw std::runtime_error(error.what() + (cover ? "; a finger there touches " + cover->Path() : "") +
                             (needsTouchOn && !EventSystem::IsEnabled() ? "; the game holds touch off" : ""));
  }
  return *last;
}

Vec2 Player::PointOf(const std::string& path) {
  return WaitForTouchable(path, [&] { return Sight::FindAll(path); });
}

void Player::Tap(const std::string& path) {
  TapAt(WaitForTouchable(path, [&] { return Sight::FindAll(path); }, true));
}

void Player::TapText(const std::string& part) {
  TapAt(WaitForTouchable(
      fmt::format("the text {:?}", part),
      [&] {
        // A button's whole caption goes before a sentence that happens to contain it.
        std::vector<Ref<GameObject>> found = Sight::FindTexts(part);
        std::ranges::stable_partition(found, [&](const auto& object) { return Sight::TextsOf(*object) == part; });
        return found;
      },
      true));
}

void Player::TapAt(Vec2 screenPoint) { DragAt(screenPoint, {}, 0); }

void Player::Hold(const std::string& path, double seconds) { DragAt(PointOf(path), {}, seconds); }

void Player::Drag(const std::string& path, Vec2 distance, double seconds) { DragAt(PointOf(path), distance, seconds); }

void Player::DragAt(Vec2 screenPoint, Vec2 distance, double seconds) {
  // As far across a widget as on the reference screen, whose layouts are scaled to fit this one.
  distance *= std::min(Screen::Size().x / Screen::REFERENCE_WIDTH, Screen::Size().y / Screen::REFERENCE_HEIGHT);
  RawInput::FingerDown(FINGER, screenPoint);
  Step();
  const int frames = RoundToInt(seconds * FrameLoop::TargetRate());
  for (int frame = 1; frame <= frames; ++frame) {
    RawInput::FingerMove(FINGER, screenPoint + distance * (static_cast<float>(frame) / frames));
    Step();
  }
  RawInput::FingerUp(FINGER);
  Step();
}

void Player::Pinch(Vec2 centre, float spread, float span, double seconds) {
  constexpr int SECOND_FINGER = FINGER + 1;
  const auto at = [&](float gap) { return std::pair(centre - Vec2(gap / 2, 0), centre + Vec2(gap / 2, 0)); };
  const auto [left, right] = at(span);
  RawInput::FingerDown(FINGER, left);
  RawInput::FingerDown(SECOND_FINGER, right);
  Step();
  const int frames = std::max(RoundToInt(seconds * FrameLoop::TargetRate()), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    const auto [movedLeft, movedRight] = at(span + spread * (static_cast<float>(frame) / frames));
    RawInput::FingerMove(FINGER, movedLeft);
    RawInput::FingerMove(SECOND_FINGER, movedRight);
    Step();
  }
  RawInput::FingerUp(FINGER);
  RawInput::FingerUp(SECOND_FINGER);
  Step();
}

void Player::Wheel(Vec2 screenPoint, float notches) {
  RawInput::Wheel(screenPoint, notches);
  Step(8);
}

void Player::Type(const std::string& text) {
  RawInput::Type(text);
  Step();
  RawInput::KeyDown("Return");
  Step();
  RawInput::KeyUp("Return");
  Step();
}

void Player::PressBack() {
  RawInput::Back();
  Step(2);
}

void Player::Kill(const Json& result) {
  CheckLog();
  std::fflush(nullptr);
  if (!testing::Test::HasFailure()) m_host.Send(JsonObject{{"result", result}});
  std::raise(SIGKILL);
  std::abort();
}

Json Player::CallHost(HostCall call, JsonArray arguments) const {
  m_host.Send(JsonObject{{"call", reinterpret_cast<uintptr_t>(call)}, {"arguments", std::move(arguments)}});
  const Json reply = m_host.Receive().value();
  if (const Json* error = reply.as_object().if_contains("error"))
    throw std::runtime_error(FromJson<std::string>(*error));
  return reply.at("answer");
}

void Player::TakeErrors() {
  for (const std::string& error : m_log.TakeErrors()) {
    const auto expected = std::ranges::find_if(
        m_expectedErrors, [&](const auto& entry) { return error.find(entry.first) != std::string::npos; });
    if (expected != m_expectedErrors.end()) {
      ++expected->second;
    } else if (std::ranges::none_of(m_allowedErrors,
                                    [&](const auto& part) { return error.find(part) != std::string::npos; })) {
      throw std::runtime_error("The game logged an error: " + error);
    }
  }
}

void Player::CheckLog() {
  TakeErrors();
  for (const auto& [part, count] : m_expectedErrors) EXPECT_GT(count, 0) << "No error was logged with: " << part;
}

std::string Player::DescribeFailure() {
  const std::string stem =
      FailuresOf(ShotsFolder()) / fmt::format("{}{}", JourneyName(), m_runName.empty() ? "" : "." + m_runName);
  const std::string tree = Sight::DescribeTree();
  RunGuarded([&] {
    Rendering::CaptureToPng(stem + ".png");
    std::ofstream(stem + ".txt") << tree;
  });
  return fmt::format("In scene {}. Screenshot and whole tree: {}.png, .txt\n{}", Scene::Active().Name(), stem,
                     tree.substr(0, SHOWN_TREE_BYTES));
}

}  // namespace tunora::journey
