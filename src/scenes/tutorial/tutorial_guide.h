#pragma once

#include "engine/animation/tween.h"
#include "foundation/async/answer.h"

#include "records/user/tutorial_statuses.h"
#include "scenes/tips/tip.h"
#include "scenes/view/base_page.h"

namespace engine {
class Button;
class Camera;
class Image;
}  // namespace engine

namespace tunora {

class CardLevelUpDTO;
struct CharacterRankupRewardsDTO;
class LoginDTO;
class RhythmEndDTO;
class StoryRewardsDTO;
class TutorialProxy;
class UserDTO;
struct CardNodeOpenVO;

/// The tutorial overlay's own tip pop-up.
class TutorialTip : public Tip {
  COMPONENT(TutorialTip, Tip);
};

/// The overlay on which every scene gives its lessons. While it is shown, nothing below it can be touched.
///
///   const auto guide = TutorialGuide();
///   guide->Show();
///   co_await guide->RequestShowTips(TutorialGuide::Tips::Card);
///   co_await guide->RequestShowIndicator(Header()->MenuButton->GetObject(), {.cursor = Cursor::BottomLeft});
///   guide->Hide();
class TutorialGuide : public BasePage {
  COMPONENT(TutorialGuide, BasePage);

 public:
  /// The side of the control on which the pointer lies.
  enum class Cursor { None, TopLeft, TopRight, BottomLeft, BottomRight };
  // clang-format off
  enum class Tips {
    MusicOperation = 1, MusicFlickAndSwipe, MusicSpecial, MusicScore, Card, Menu, Order, MusicSelect, TrainingPoint,
    CardLevelUp, Training1, Training2, MySpace, MySpaceGift, CharaRank1, CharaRank2, MusicContinue
  };
  // clang-format on

  struct Indicator {
    /// From the shown object to the button in it; empty when it is the button itself.
    std::string buttonPath{};
    /// When false, the scene's control is hidden meanwhile and does not get the tap. Only for a copy.
    bool activeTarget = true;
    Cursor cursor = Cursor::BottomRight;
    Vec2 cursorOffset{0, 0};
    /// Without the fades the dimming stays as it is, so that one indicator can follow another.
    bool fadeIn = true;
    bool fadeOut = true;
  };

  static constexpr char LayerName[] = "Tutorial";
  /// In seconds.
  static constexpr float FadeInDuration = 0.4f;
  static constexpr float FadeOutDuration = 0.2f;
  /// How long a lesson rests between its steps, in seconds: after a page comes in and between one tip and the next.
  static constexpr float PAUSE_SECONDS = 0.5f;

  void Show() { SetActive(true); }
  void Hide();
  /// Of the camera that draws what a shown object has outside the canvas.
  void SetCameraParam(float size);
  void ResetCameraParam() { SetCameraParam(5); }
  /// From the next fade on.
  void SetModalColor(Color color) { m_modalColor = color; }
  Color GetModalColor() const { return m_modalColor; }
  void FadeInModal(float duration, Action<> onFinish = {});
  void FadeOutModal(float duration, Action<> onFinish = {});

  /// Dims all but a copy of the control, and waits for a tap on it, which the control gets. When there is nothing to
  /// tap, these log an error and end.
  Task RequestShowIndicator(Ref<GameObject> target, Indicator indicator);
  /// Shows, and then destroys, `targetObject` in the place of the copy.
  Task RequestShowIndicator(Ref<GameObject> baseObject, Ref<GameObject> targetObject, Indicator indicator);
  /// The same for a base object in a world: the shown object follows it wherever that camera shows it.
  Task RequestShowComplianceIndicator(Ref<GameObject> baseObject, Ref<GameObject> targetObject, Ref<Camera> camera,
                                      Indicator indicator, Action<> callback = {});

  Task RequestShowTips(Tips kind);
  /// Ends at once when the player has seen them.
  Task RequestShowFirstTimeTips(SceneName scene);

  // These report a step at once, whether or not the answer is awaited.
  Answer<> RequestUpdateTutorialStatus(TutorialStatuses status);
  Answer<Shared<StoryRewardsDTO>> RequestUpdateStoryEnd();
  Answer<Shared<LoginDTO>> RequestUpdateStoryEnd2();
  Answer<Shared<RhythmEndDTO>> RequestUpdateMusicResult();
  Answer<Shared<CardLevelUpDTO>> RequestUpdateCardLevelUp(Shared<LoginDTO> login);
  Answer<Shared<CardNodeOpenVO>> RequestUpdateTraining();
  Answer<> RequestUpdateRoomObject();
  Answer<Shared<CharacterRankupRewardsDTO>> RequestUpdateCharaGiftPresent(Shared<LoginDTO> login);
  Answer<> RequestUpdateCharaRankUp();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Task Indicate(Ref<GameObject> base, Ref<GameObject> shown, Ref<Camera> camera, Indicator indicator);
  void PutOnOverlay(const Ref<GameObject>& base, const Ref<GameObject>& shown);
  void PlaceShownObject();
  void CreateButtonCallbacks(Button& button, const Ref<GameObject>& control, Action<> onTap);
  /// The tap on the copy's button, which the control gets: the answer comes once the copy has gone, and the dimming
  /// has faded out when it fades.
  Answer<> RequestTap(Button& button, const Ref<GameObject>& control, bool fadesOut);
  void ShowCursor(Cursor cursor);
  /// The side of the point on which the pointer lies, and how much further out on each axis it lies than the point.
  struct Lean {
    Cursor cursor = Cursor::None;
    float push = 0;
  };
  /// Where the pointer at that point leaves the shown object's words in sight and stays on the screen.
  Lean LeanAt(Vec2 at) const;
  /// Where the shown object's texts are set, on the canvas.
  std::vector<Rect> WordsOfShownObject() const;
  void DestroyCloneTarget();
  void FadeModal(float from, float to, float duration, Action<> onFinish);
  Task ShowSeries(std::string title, std::string series);

  TutorialProxy& Proxy();
  Shared<LoginDTO> LoginInfo();
  Shared<UserDTO> User();

  Ref<Camera> m_camera;
  Ref<Transform> m_canvas;
  Ref<Image> m_modal;
  /// Its first child is the picture.
  Ref<GameObject> m_cursorBase;
  Ref<TutorialTip> m_tutorialTip;

  Ref<GameObject> m_cloneTarget;
  Ref<GameObject> m_baseTarget;
  /// The camera of the base target, when that is in a world.
  Ref<Camera> m_baseCamera;
  Vec2 m_cursorOffset;
  /// The corner asked for.
  Cursor m_cursor = Cursor::None;
  Color m_modalColor;
  Tween m_modalFade;
};

}  // namespace tunora
