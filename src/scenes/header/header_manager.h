#pragma once

#include "foundation/async/answer.h"
#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class UserDTO;

/// The bar at the top of the menu screens, `header_height` high. All scenes share one, and each lays it out anew:
///   A  back, title, rank, action points, growth points, gems and menu
///   B  the same without a title, and with a choice of growth points or gold
///   C  back, title and menu alone, over the scene's own art
///   D  back, title, gold, gems, coins and menu: for shops
/// Bind all callbacks. With a slide callback the header slides in; without one it is simply there.
class HeaderManager : public BaseView {
  COMPONENT(HeaderManager, BaseView);

 public:
  enum class HEADER_TYPE { PATTERN_A, PATTERN_B, PATTERN_C, PATTERN_D };
  enum class DISP_TYPE { GROWTH, GOLD };

  void Show();
  void Hide();
  void SetDisable(bool isBack, bool isMenu);
  void SetOnBuy(Action<> action) { m_BuyCallback = std::move(action); }
  /// For a page that is there before it lays the header out: the back goes to it from now on, also out of sight.
  void SetOnBack(Action<> action);
  void SetOnMenu(Action<> action) { m_MenuCallback = std::move(action); }

  void SetLayoutHome();
  /// An empty title and an empty back action hide their parts.
  void SetLayoutPatternA(const std::string& titleName, bool menu, Action<> backCallback, Action<> slideCallback = {});
  void SetLayoutPatternB(Action<> backCallback, Action<> slideCallback = {});
  void SetLayoutPatternBCore(Action<> backCallback, Action<> slideCallback, DISP_TYPE dispType);
  void SetLayoutPatternC(const std::string& titleName, bool menu, Action<> backCallback, Action<> slideCallback = {});
  void SetLayoutPatternD(const std::string& titleName, bool menu, Action<> backCallback, Action<> slideCallback = {});
  void SetLayoutPatternCamp(bool isVisitor, Action<> backCallback, Action<> slideCallback = {});
  void UpdateDispType(DISP_TYPE type);
  /// A sale hides the bonus.
  void DispShopLabel(bool sale, bool bonus);

  /// Lay the header out first: only an active header counts down, and so raises the user's action points.
  void UpdateUser(Shared<UserDTO> user, int actionPointRecoveryTime);

  void OnInAnimation(Action<> callback = {});
  void OnInAnimation(const std::string& title, Action<> callback);
  /// The header stays active, out of sight. From here until it is laid out again or comes back in, its back does
  /// nothing: the page that set it is on its way out, and the next one sets its own.
  void OnOutAnimation(Action<> callback = {});
  /// The same, for a task to await: the answer comes when it has gone out, and fails when another slide comes first.
  Answer<> RequestOutAnimation();
  void onPlayEnd();

  /// Between the two, the header holds still and takes no touches.
  void OnTouchOff();
  void OnTouchOn();

  void OnBack();
  void OnMenu();
  void OnBuy();

  // For the tutorial to point at.
  Ref<Button> BackButton;
  Ref<Button> MenuButton;
  Ref<GameObject> HeaderGroup;
  /// In the header group: opens the shop.
  Ref<Button> BuyButton;

 private:
  /// One for each background variant: the normal one, and the home screen's on a 4:3 screen.
  template <class T>
  using PerVariant = std::vector<Ref<T>>;

  void OnCreate() override;
  void SetTitledLayout(HEADER_TYPE pattern, const std::string& title, bool menu, Action<> back, Action<> slide);
  void Slide(const char* direction, Action<> callback);
  std::string PatternState() const;

  void UpdateFunds();
  void UpdateRankGauge(int exp, int expMax);
  void ShowRecovery(int seconds);
  void UpdateActionPointGauge(int seconds);
  void UpdateActionPointText(int point, int pointMax);
  void UpdateRemainApText(int seconds);
  Task UpdateRemainSec(int startRemainSec);

  Ref<GameObject> m_BackDisableMask;
  Ref<GameObject> m_MenuDisableMask;
  Ref<GameObject> TitleGroup;
  Ref<Text> TitleText;
  PerVariant<Text> RankText;
  PerVariant<Text> ApText;
  Ref<Text> GoldText;
  Ref<GameObject> m_goldGroup;
  Ref<Text> GrowthText;
  Ref<GameObject> m_growthGroup;
  PerVariant<Text> GemText;
  PerVariant<Text> ApRemainText;
  PerVariant<Transform> ApGaugeMask;
  PerVariant<Transform> RankGaugeMask;
  PerVariant<Transform> ApGauge;
  PerVariant<Transform> RankGauge;
  Ref<Animator> m_SlideAnimator;
  PerVariant<GameObject> m_GaugeMaxAnim;
  Ref<Image> m_WindowCover;
  Ref<Text> m_GoldText2;
  Ref<Text> m_PulseGemText;
  Ref<Text> m_SolbriteCoin;
  PerVariant<GameObject> m_ShopSale;
  PerVariant<GameObject> m_ShopBonus;
  PerVariant<GameObject> m_HeaderGroupBgs;

  std::array<float, 2> m_maxApGaugeWidth{};
  std::array<float, 2> m_maxRankGaugeWidth{};
  int m_actionPointRecoveryTime = 0;
  int m_actionPointMax = 0;
  Shared<UserDTO> m_user;
  Action<> m_BackCallback;
  Action<> m_PlayEndCallBack;
  Action<> m_BuyCallback;
  Action<> m_MenuCallback;
  TaskHandle m_countdown;
  bool m_OverLimitAP = false;
  size_t m_BgType = 0;
  HEADER_TYPE m_HeaderPattern = HEADER_TYPE::PATTERN_A;
  bool m_isOut = false;
};

}  // namespace tunora
