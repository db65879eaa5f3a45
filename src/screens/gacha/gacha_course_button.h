#pragma once

#include <map>

#include "engine/animation/tween.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/view/base_view.h"
#include "screens/gacha/gacha_event.h"

namespace tunora {

class GachaCourseDTO;
class UserDTO;

/// The pay items' icons, by item master code.
using GachaItemIcons = std::map<std::string, Shared<Sprite>>;

/// The speech balloon on a course button: paid gems only, a guaranteed rarity, the draws left, or the time to the
/// daily reset.
class GachaBalloon : public BaseView {
  COMPONENT(GachaBalloon, BaseView);

 public:
  enum class BalloonBGType { BALLOON_BG_NORMAL, BALLOON_BG_RARE };
  enum class BalloonTextType { BALLOON_TEXT_IMAGE, BALLOON_TEXT_TIME_COUNT };
  enum class BalloonSpriteType { BALLOON_SP_USE_PAID, BALLOON_SP_GUARANTEED_SR, BALLOON_SP_GUARANTEED_SSR };

  void Setup(const GachaCourseDTO& course);
  void SetLimitedButtonText(int count);
  void SetTimerText(const std::string& time);
  void SetupForTimerComponent();
  void Reset();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void StartTimer(Action<> onComplete = {});

  /// "00:00:00", with the days and a point in front when there is a day or more.
  static std::string TimeSpanText(int64_t seconds);

 private:
  Task CountDown(Action<> onComplete);
  void SetBackground(BalloonBGType type);
  void ShowImage(BalloonSpriteType type);
  void ShowCount(int count, float fontSize);
  Ref<Text> TimeCountText() const;

  Ref<Image> m_bgImage;
  std::vector<Shared<Sprite>> m_bgSprites;
  std::vector<Ref<GameObject>> m_textObjects;
  std::vector<Shared<Sprite>> m_textSprites;
  TaskHandle m_timer;
};

/// The custom balloons of the custom course buttons, one for each custom button type.
class GachaCustomBalloon : public BaseView {
  COMPONENT(GachaCustomBalloon, BaseView);

 public:
  enum class SourceType { NONE, IMAGE, TEXT };

  void Setup(int index) { Enable(index, true); }
  void Reset(int index) { Enable(index, false); }
  int DefinedTypeCount() const { return static_cast<int>(m_images.size()); }

 private:
  void Enable(int index, bool isEnabled);

  // For each custom button type: its kind, its background, and the node that holds its picture or text.
  std::vector<int> m_types;
  std::vector<Ref<Image>> m_images;
  std::vector<Ref<GameObject>> m_contents;
};

/// The button of one course of a gacha: its price and pay item, a title, a bonus marker and a balloon. A press hands
/// the course's setting to the screen.
class GachaCourseButtonBase : public BaseView {
  COMPONENT(GachaCourseButtonBase, BaseView);

 public:
  enum class TitleChainCountType { RED_DRAW_1, RED_DRAW_10 };

  virtual void Setup(const GachaDialogSetting& setting, const Shared<UserDTO>& user, const GachaItemIcons& icons);
  void SetCallback(Action<const GachaDialogSetting&> callback) { m_onClickCallback = std::move(callback); }
  void Enable();
  void Disable();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetAlpha(float alpha);
  void FadeIn();
  /// None without a canvas group.
  Tween FadeOut();
  virtual void Reset();
  virtual void StartTimer();
  bool IsTicketShortage() const;
  bool IsPointShortage() const;

  Ref<engine::Button> ButtonComponent() const { return m_button; }
  const Shared<GachaCourseDTO>& CourseDTO() const { return m_course; }
  const std::optional<GachaDialogSetting>& Setting() const { return m_setting; }
  const Shared<tunora::UserDTO>& UserDTO() const { return m_user; }
  Ref<engine::CanvasGroup> CanvasGroup();

 protected:
  virtual void SetButtonTitle() = 0;
  virtual void ButtonEnableCheck() = 0;
  virtual void SetupPriceText();
  virtual void SetupItemIcon(const GachaItemIcons& icons);
  virtual void SetButtonBG();
  virtual void SetBalloon();
  virtual void SetTimerCallback() {}

  void OnClick();
  void SetChainCountSprite();
  void ShowGainItemImage();
  void CreateBalloon();
  /// Enables the title image exactly when it holds a picture.
  void ShowTitleWhenSet();
  bool HoldingsSuffice() const { return !IsTicketShortage() && !IsPointShortage(); }
  /// A course drawn up for the day shows itself with its timer and stays off; any other is on while it may be drawn.
  void EnableUnlessSpent(bool isSpentForToday, bool mayDraw);
  static Shared<Sprite> IconOf(const GachaItemIcons& icons, const std::string& code);

  Ref<Image> m_disableImage;
  Shared<Sprite> m_normalBGSprite;
  Shared<Sprite> m_pgBGSprite;
  Ref<Image> m_titleImage;
  Ref<Image> m_itemIcon;
  Ref<Text> m_priceText;
  Ref<Image> m_isGainItemImage;
  Ref<GachaBalloon> m_balloonPrefab;
  Ref<Transform> m_balloonFrame;
  std::vector<Shared<Sprite>> m_titleChainCountSprites;
  Action<const GachaDialogSetting&> m_onClickCallback;
  Ref<engine::Button> m_button;
  Ref<GachaBalloon> m_balloon;
  Shared<GachaCourseDTO> m_course;
  std::optional<GachaDialogSetting> m_setting;
  Shared<tunora::UserDTO> m_user;
  Ref<engine::CanvasGroup> m_canvasGroup;
};

/// A course without a draw limit.
class GachaDefaultCourseButton : public GachaCourseButtonBase {
  COMPONENT(GachaDefaultCourseButton, GachaCourseButtonBase);

 protected:
  void SetButtonTitle() override;
  void ButtonEnableCheck() override;
};

/// A course that may be drawn so often a day; once used up it counts down to the reset.
class GachaDailyCourseButton : public GachaCourseButtonBase {
  COMPONENT(GachaDailyCourseButton, GachaCourseButtonBase);

 public:
  enum class TitleType { BLUE_ONCE_A_DAY };

 protected:
  void SetButtonTitle() override;
  void ButtonEnableCheck() override;

 private:
  std::vector<Shared<Sprite>> m_titleSprites;
};

/// A course that may be drawn so often within a term.
class GachaLimitedTermCourseButton : public GachaCourseButtonBase {
  COMPONENT(GachaLimitedTermCourseButton, GachaCourseButtonBase);

 public:
  enum class TitleType { BLUE_LIMITED_TERM, BLUE_ONCE };

 protected:
  void SetButtonTitle() override;
  void ButtonEnableCheck() override;

 private:
  std::vector<Shared<Sprite>> m_titleSprites;
};

/// A course that may be paid with either of two items; the item-select dialog tests the holdings.
class GachaSecondaryItemCourseButton : public GachaCourseButtonBase {
  COMPONENT(GachaSecondaryItemCourseButton, GachaCourseButtonBase);

 protected:
  void SetButtonTitle() override;
  void ButtonEnableCheck() override;
  void SetupPriceText() override;
  void SetupItemIcon(const GachaItemIcons& icons) override;
  void SetButtonBG() override;

 private:
  Ref<Image> m_secondaryItemIcon;
  Ref<Text> m_secondaryPriceText;
};

/// A course whose title and balloon its template draws, one of each for every custom button type.
class GachaCustomCourseButton : public GachaCourseButtonBase {
  COMPONENT(GachaCustomCourseButton, GachaCourseButtonBase);

 public:
  enum class SourceType { IMAGE, TEXT, TEXT_WITH_HEADER, PRESET_CHAIN, PRESET_CURRENT_AND_CHAIN };

  void Setup(const GachaDialogSetting& setting, const Shared<tunora::UserDTO>& user,
             const GachaItemIcons& icons) override;
  void Reset() override;
  void StartTimer() override;

 protected:
  void SetButtonTitle() override;
  void ButtonEnableCheck() override;
  void SetBalloon() override;

 private:
  /// Whether the templates hold a title and a balloon for the current type.
  bool HasCustomType() const;
  void ResetCustomTitle();
  /// The text of a source, as the template wrote it the first time.
  std::string FormatOf(int source, const Ref<Text>& text);

  Ref<GachaCustomBalloon> m_customBalloonPrefab;
  // For each custom button type: its kind of title, and its one or two sources (the second may be none).
  std::vector<int> m_titleTypes;
  std::vector<Ref<GameObject>> m_titleSources1;
  std::vector<Ref<GameObject>> m_titleSources2;
  std::map<std::pair<int, int>, std::string> m_textFormat;
  Ref<GachaCustomBalloon> m_customBalloon;
  int m_currentButtonTypeIndex = 0;
};

/// The character picture of a gacha's page on the top page.
class GachaContent : public BaseView {
  COMPONENT(GachaContent, BaseView);

 public:
  Task Setup(std::string pictureName);
  /// Starts `Setup` now, or, on a page that the pager keeps inactive until it comes near, as soon as it is shown.
  void StartSetup(std::string pictureName);
  void SetSprite(const Shared<Sprite>& sprite);
  void SetCharaSprite(const Shared<Sprite>& sprite);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 protected:
  void OnEnable() override;

 private:
  Ref<Image> m_charaImage;
  std::optional<std::string> m_pendingPicture;
};

}  // namespace tunora
