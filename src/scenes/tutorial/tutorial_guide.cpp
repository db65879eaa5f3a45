#include "scenes/tutorial/tutorial_guide.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_trigger.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "proxies/tips/first_time_tip_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {
namespace {

constexpr char CONTENTS_PATH[] = "contents/tutorial";

/// In the order of TutorialGuide::Tips.
constexpr std::array TITLE_CODES{
    "tutorial_guide/music_operation", "tutorial_guide/music_flick",   "tutorial_guide/music_special",
    "tutorial_guide/music_score",     "tutorial_guide/card",          "tutorial_guide/menu",
    "tutorial_guide/order",           "tutorial_guide/music_select",  "tutorial_guide/training_point",
    "tutorial_guide/card_level_up",   "tutorial_guide/training1",     "tutorial_guide/training2",
    "tutorial_guide/my_space",        "tutorial_guide/my_space_gift", "tutorial_guide/chara_rank1",
    "tutorial_guide/chara_rank2",     "tutorial_guide/music_continue"};

/// In the order of TutorialGuide::Cursor.
constexpr std::array CURSOR_DEGREES{0.f, 180.f, 90.f, 270.f, 0.f};
/// How far the pointer's bob takes it from the point, at most, in the canvas's pixels.
constexpr float CURSOR_BOB = 32;

Ref<GameObject> At(const Ref<GameObject>& object, const std::string& path) {
  return path.empty() ? object : object->Find(path);
}

/// How far the pointer keeps from the words that it leaves clear, in the canvas's pixels.
constexpr float WORD_MARGIN = 4;

TutorialGuide::Cursor CursorOn(bool isTop, bool isLeft) {
  using enum TutorialGuide::Cursor;
  if (isTop) return isLeft ? TopLeft : TopRight;
  return isLeft ? BottomLeft : BottomRight;
}

/// The way from the point to the side on which the pointer lies, one unit on each axis.
Vec2 SideOf(TutorialGuide::Cursor cursor) {
  using enum TutorialGuide::Cursor;
  return {cursor == TopLeft || cursor == BottomLeft ? -1 : 1, cursor == TopLeft || cursor == TopRight ? 1 : -1};
}

/// How much further out on its side, on each axis, the pointer lies than the point, at the least, so that the square
/// that it takes, from there out to its reach, covers none of the words.
float PushClearOf(const std::vector<Rect>& words, Vec2 at, Vec2 side, float reach) {
  // Each word blocks the pushes from the one at which the square comes to it to the one at which it has passed it.
  std::vector<std::pair<float, float>> blocked;
  for (const Rect& word : words) {
    float from = std::numeric_limits<float>::lowest(), to = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
      const float one = side[axis] * (word.min[axis] - at[axis]), other = side[axis] * (word.Max()[axis] - at[axis]);
      from = std::max(from, std::min(one, other) - reach);
      to = std::min(to, std::max(one, other));
    }
    if (from < to) blocked.emplace_back(from, to);
  }
  float push = 0;
  for (bool isBlocked = true; isBlocked;) {
    isBlocked = false;
    for (const auto& [from, to] : blocked) {
      if (from < push && push < to) {
        push = to;
        isBlocked = true;
      }
    }
  }
  return push;
}

bool HearsPointer(Component& component) {
  return dynamic_cast<IPointerDownHandler*>(&component) || dynamic_cast<IPointerUpHandler*>(&component) ||
         dynamic_cast<IPointerClickHandler*>(&component) || dynamic_cast<IPointerHoverHandler*>(&component) ||
         dynamic_cast<IDragHandler*>(&component) || dynamic_cast<IScrollHandler*>(&component) ||
         dynamic_cast<ISubmitHandler*>(&component);
}

}  // namespace

DESCRIBE(TutorialTip) {}

DESCRIBE(TutorialGuide) { REQUIRED_FIELDS(m_camera, m_canvas, m_modal, m_cursorBase, m_tutorialTip); }

void TutorialGuide::OnCreate() {
  m_modalColor = m_modal->Color();
  m_modal->SetAlpha(0);
}

// A scene may go out in the middle of a lesson, and the next must not inherit it.
void TutorialGuide::Hide() {
  DestroyCloneTarget();
  m_tutorialTip->SetActive(false);
  m_modalFade.Complete();
  m_modal->SetAlpha(0);
  SetActive(false);
}

void TutorialGuide::SetCameraParam(float size) { m_camera->SetOrthographicSize(size); }

void TutorialGuide::FadeInModal(float duration, Action<> onFinish) {
  FadeModal(0, m_modalColor.a, duration, std::move(onFinish));
}

void TutorialGuide::FadeOutModal(float duration, Action<> onFinish) {
  FadeModal(m_modalColor.a, 0, duration, std::move(onFinish));
}

void TutorialGuide::FadeModal(float from, float to, float duration, Action<> onFinish) {
  m_modalFade.Complete();
  m_modal->SetColor(m_modalColor);
  m_modal->SetAlpha(from);
  m_modalFade = Tweens::Fade(m_modal, to, duration).OnComplete([onFinish] { Utils::Call(onFinish); });
}

// Indicators

Task TutorialGuide::RequestShowIndicator(Ref<GameObject> target, Indicator indicator) {
  co_await Indicate(target, target ? target->Clone(m_canvas->GetObject()) : nullptr, nullptr, indicator);
}

Task TutorialGuide::RequestShowIndicator(Ref<GameObject> baseObject, Ref<GameObject> targetObject,
                                         Indicator indicator) {
  co_await RequestShowComplianceIndicator(baseObject, targetObject, nullptr, indicator);
}

Task TutorialGuide::RequestShowComplianceIndicator(Ref<GameObject> baseObject, Ref<GameObject> targetObject,
                                                   Ref<Camera> camera, Indicator indicator, Action<> callback) {
  indicator.activeTarget = baseObject && baseObject->IsActiveSelf();
  co_await Indicate(baseObject, targetObject, camera, indicator);
  Utils::Call(callback);
}

Task TutorialGuide::Indicate(Ref<GameObject> base, Ref<GameObject> shown, Ref<Camera> camera, Indicator indicator) {
  DestroyCloneTarget();
  const Ref<GameObject> buttonObject = base && shown ? At(shown, indicator.buttonPath) : nullptr;
  const Ref<Button> button = buttonObject ? buttonObject->GetComponent<Button>() : nullptr;
  if (!button) {
    Debug::LogError("Failed to ShowIndicator");
    if (shown) shown->Destroy();
    FadeModal(0, 0, 0, {});
    co_return;
  }

  m_baseCamera = camera;
  m_cursorOffset = indicator.cursorOffset;
  PutOnOverlay(base, shown);
  base->SetActive(indicator.activeTarget);
  ShowCursor(indicator.cursor);

  const Ref<GameObject> control = base->IsActiveSelf() ? At(base, indicator.buttonPath) : nullptr;
  const Answer<> tapped = RequestTap(*button, control, indicator.fadeOut);
  button->SetEnabled(!indicator.fadeIn);
  if (indicator.fadeIn) FadeInModal(FadeInDuration, Bind(button, [button] { button->SetEnabled(true); }));
  // A copy that goes unpressed, as its scene goes out, leaves the lesson waiting.
  if (!co_await tapped) co_await UntilLedAway{};
}

Answer<> TutorialGuide::RequestTap(Button& button, const Ref<GameObject>& control, bool fadesOut) {
  Answer<> tapped;
  CreateButtonCallbacks(button, control, Bind(this, [this, fadesOut, give = tapped.Setter()] {
                          DestroyCloneTarget();
                          fadesOut ? FadeOutModal(FadeOutDuration, give) : give();
                        }));
  return tapped;
}

void TutorialGuide::PutOnOverlay(const Ref<GameObject>& base, const Ref<GameObject>& shown) {
  m_baseTarget = base;
  m_cloneTarget = shown;
  Transform& transform = shown->GetTransform();
  const bool isStretched = transform.AnchorMin() != transform.AnchorMax();
  const Vec2 size = (isStretched ? base->GetTransform() : transform).Size();
  shown->SetParent(m_canvas->GetObject());
  shown->SetLayerRecursively(Layers::Index(LayerName));
  shown->SetActive(true);
  transform.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  transform.SetSize(size);
  transform.SetLocalScale(1);
  PlaceShownObject();
}

void TutorialGuide::OnLateUpdate() {
  if (m_cloneTarget && m_baseTarget) PlaceShownObject();
}

void TutorialGuide::PlaceShownObject() {
  const Transform& base = m_baseTarget->GetTransform();
  const Vec2 onScreen =
      m_baseCamera ? Vec2(m_baseCamera->WorldToScreenPoint(base.WorldPosition())) : LocalToScreen(base, {0, 0});
  const Vec2 position = ScreenToLocal(*m_canvas, onScreen);
  Transform& shown = m_cloneTarget->GetTransform();
  shown.SetLocalPosition(position);
  const Vec2 centre = position + shown.GetRect().min + shown.Size() / 2.f;
  const Lean lean = LeanAt(centre + m_cursorOffset);
  Transform& picture = m_cursorBase->Child(0).GetTransform();
  picture.SetLocalPosition(centre + m_cursorOffset + SideOf(lean.cursor) * lean.push);
  picture.SetLocalRotation(CURSOR_DEGREES[static_cast<int>(lean.cursor)]);
}

TutorialGuide::Lean TutorialGuide::LeanAt(Vec2 at) const {
  if (m_cursor == Cursor::None) return {};
  // The pointer lies beside the point, as far as its picture and its bob reach, and further out on its side where it
  // would cover the control's words. Where that would leave the screen it lies on another side, so that a control at
  // an edge is still pointed at.
  const Vec2 arrow = m_cursorBase->Child(0).Child(0).GetTransform().Size();
  const float reach = std::max(arrow.x, arrow.y) + CURSOR_BOB;
  const Rect screen = m_canvas->GetRect();
  const std::vector<Rect> words = WordsOfShownObject();
  const bool isTop = m_cursor == Cursor::TopLeft || m_cursor == Cursor::TopRight;
  const bool isLeft = m_cursor == Cursor::TopLeft || m_cursor == Cursor::BottomLeft;
  constexpr std::array<std::pair<bool, bool>, 4> FLIPS{{{false, false}, {true, false}, {false, true}, {true, true}}};
  for (const auto [flipsY, flipsX] : FLIPS) {
    const Cursor cursor = CursorOn(isTop != flipsY, isLeft != flipsX);
    const float push = PushClearOf(words, at, SideOf(cursor), reach);
    const Vec2 end = at + SideOf(cursor) * (push + reach);
    if (end.x >= screen.min.x && end.x <= screen.Max().x && end.y >= screen.min.y && end.y <= screen.Max().y)
      return {cursor, push};
  }
  return {m_cursor, PushClearOf(words, at, SideOf(m_cursor), reach)};
}

std::vector<Rect> TutorialGuide::WordsOfShownObject() const {
  std::vector<Rect> words;
  for (const Ref<Text>& text : m_cloneTarget->GetComponentsInChildren<Text>()) {
    if (!text->IsEnabled() || text->Color().a == 0 || text->GetText().empty()) continue;
    const Rect ink = text->Ink();
    const Vec2 one = ScreenToLocal(*m_canvas, LocalToScreen(text->GetTransform(), ink.min));
    const Vec2 other = ScreenToLocal(*m_canvas, LocalToScreen(text->GetTransform(), ink.Max()));
    const Vec2 low = glm::min(one, other) - Vec2(WORD_MARGIN), high = glm::max(one, other) + Vec2(WORD_MARGIN);
    words.push_back({low, high - low});
  }
  return words;
}

void TutorialGuide::CreateButtonCallbacks(Button& button, const Ref<GameObject>& control, Action<> onTap) {
  const bool forwards = control && control->IsActiveSelf();
  // A copy keeps its control's components, bound as the control's are to the scene: any of them that heard the tap
  // would act on the scene once more, besides the control that the tap is handed on to (a hold-to-repeat plus would
  // count each tap twice). Only the copy's button hears the finger.
  for (const auto& component : button.Owner().Components()) {
    if (component.get() != &button && HearsPointer(*component)) component->SetEnabled(false);
  }
  button.OnClick() = {};  // with the layout's handlers, which a copy keeps
  button.OnClick().Add([=] {
    if (forwards) EventSystem::Send(control, PointerEventKind::Click);
    onTap();
  });
  if (!forwards) return;

  using enum PointerEventKind;
  const auto trigger = button.Owner().GetOrAddComponent<EventTrigger>();
  trigger->Clear();
  trigger->SetEnabled(true);
  for (const PointerEventKind kind : {Down, Up, Enter, Exit}) {
    trigger->On(kind).Add(control,
                          [control, kind](const PointerEvent& event) { EventSystem::Send(control, kind, event); });
  }
}

void TutorialGuide::ShowCursor(Cursor cursor) {
  m_cursor = cursor;
  m_cursorBase->SetAsLastSibling();
  PlaceShownObject();
  m_cursorBase->Child(0).SetActive(cursor != Cursor::None);
}

void TutorialGuide::DestroyCloneTarget() {
  m_cursorBase->Child(0).SetActive(false);
  if (const auto shown = std::exchange(m_cloneTarget, nullptr)) shown->Destroy();
  if (const auto base = std::exchange(m_baseTarget, nullptr)) base->SetActive(true);
}

// Tips

Task TutorialGuide::RequestShowTips(Tips kind) {
  const int number = static_cast<int>(kind);
  co_await ShowSeries(LocalizationManager::GetText(TITLE_CODES.at(number - 1)),
                      fmt::format("ttrl_41_{:04}", number * 10));
}

Task TutorialGuide::RequestShowFirstTimeTips(SceneName scene) {
  if (!GetProxy<FirstTimeTipProxy>().HasTips(scene)) co_return;
  const std::string folder = FirstTimeTipProxy::GetFolderName(scene);
  co_await ShowSeries(FirstTimeTipProxy::GetTitleName(scene), folder.substr(1));  // without its slash
  GetProxy<FirstTimeTipProxy>().AddTips(scene);
}

Task TutorialGuide::ShowSeries(std::string title, std::string series) {
  // Tips that cannot close, as their scene goes out, leave the lesson waiting.
  if (!co_await m_tutorialTip->RequestOpen(title, Tip::FindPages(*AssetsBinder(), CONTENTS_PATH, series)))
    co_await UntilLedAway{};
}

// Progress

TutorialProxy& TutorialGuide::Proxy() { return GetProxy<TutorialProxy>(); }

Shared<LoginDTO> TutorialGuide::LoginInfo() { return GetProxy<UserProxy>().LoginInfo(); }

Shared<UserDTO> TutorialGuide::User() { return LoginInfo()->User(); }

Answer<> TutorialGuide::RequestUpdateTutorialStatus(TutorialStatuses status) {
  return Proxy().UpdateTutorialStatus(User(), status);
}

Answer<Shared<StoryRewardsDTO>> TutorialGuide::RequestUpdateStoryEnd() { return Proxy().UpdateStoryEnd(User()); }

Answer<Shared<LoginDTO>> TutorialGuide::RequestUpdateStoryEnd2() {
  return Proxy().UpdateStoryEnd2(User(), LoginInfo());
}

Answer<Shared<RhythmEndDTO>> TutorialGuide::RequestUpdateMusicResult() { return Proxy().UpdateMusicResult(User()); }

Answer<Shared<CardLevelUpDTO>> TutorialGuide::RequestUpdateCardLevelUp(Shared<LoginDTO> login) {
  return Proxy().UpdateCardLevelUp(User(), login);
}

Answer<Shared<CardNodeOpenVO>> TutorialGuide::RequestUpdateTraining() { return Proxy().UpdateTraining(User()); }

Answer<> TutorialGuide::RequestUpdateRoomObject() { return Proxy().UpdateRoomObject(User()); }

Answer<Shared<CharacterRankupRewardsDTO>> TutorialGuide::RequestUpdateCharaGiftPresent(Shared<LoginDTO> login) {
  return Proxy().UpdateCharaGiftPresent(login, User());
}

Answer<> TutorialGuide::RequestUpdateCharaRankUp() { return Proxy().UpdateCharaRankUp(User()); }

}  // namespace tunora
