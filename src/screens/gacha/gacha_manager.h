#pragma once

#include "engine/assets/prefab.h"
#include "records/card/card_master_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/gacha/gacha_course_button.h"
#include "screens/gacha/gacha_event.h"

namespace tunora {

class GachaCourseDTO;
class GachaDTO;
class GachaCardInfoDialog;
class GachaDialog;
class GachaResult;
class GachaOmakeDTO;
class GachaResultDTO;
class GachaSelectItemDialog;
class GachaTopPage;
class GachasDTO;
class IAssetsBindable;
class UserDTO;

/// The page that runs the gacha screen: the top page of the gachas on offer, the confirmations, and a draw from the
/// press of a course button to its result.
class GachaManager : public UIBasePage {
  COMPONENT(GachaManager, UIBasePage);

 public:
  static constexpr char TOP_PAGE_AB_PATH[] = "out_game/gacha/gacha_top_page.prefab";
  static constexpr char DIALOG_AB_PATH[] = "out_game/gacha/gacha_dialog.prefab";
  static constexpr char SELECT_ITEM_DIALOG_AB_PATH[] = "out_game/gacha/gacha_select_item_dialog.prefab";
  static constexpr char ITEM_LIST_DIALOG_AB_PATH[] = "out_game/gacha/gacha_item_list_dialog.prefab";
  static constexpr char ANIMATION_AB_PATH[] = "out_game/gacha/gacha_animation_manager.prefab";
  static constexpr char RESULT_PAGE_AB_PATH[] = "out_game/gacha/gacha_result_page.prefab";
  static constexpr char REVIEW_POPUP_AB_PATH[] = "out_game/gacha/gacha_review_popup.prefab";
  static constexpr char CARD_INFO_DIALOG_AB_PATH[] = "out_game/gacha/gacha_card_info_dialog.prefab";
  static constexpr char TARGETING_DIALOG_AB_PATH[] = "out_game/gacha/gacha_targeting_card_select_dialog.prefab";
  /// The gacha type of ticket gachas.
  static constexpr int TICKET_TYPE = 4;

  /// Seconds to the daily reset now; the course buttons' countdowns read it.
  static inline int32_t RefreshTimer = 0;

  void Setup();
  void StartPage(Action<> onEnd) { ShowTopPage(std::move(onEnd)); }
  void ShowTopPage(Action<> onEnd);
  /// Also from the result page, which it puts away.
  void OnRefreshTopPage();
  bool HasActiveGachaResult() const;
  const Ref<GachaResult>& Result() const { return m_gachaResult; }
  void UpdatePulseGemText(const Shared<UserDTO>& user);

  void OnClickCourseButton(const GachaDialogSetting& setting);
  void OnSetupTopPage(int next, Action<> callback);
  void OnChangePage(int next);
  void OnClickNextPage() { OnChangePage(CurrentPageIndex + 1); }
  void OnClickPrevPage() { OnChangePage(CurrentPageIndex - 1); }
  void ChangePageIndex(int index) { CurrentPageIndex = index; }

  Shared<GachaDTO> CurrentPageData() const;
  std::string CurrentPageCode() const;
  int TicketQuantity() const;
  const Shared<GachaCourseDTO>& LastSelectedCourseDTO() const { return m_lastSelectedCourseDTO; }
  bool IsPlayingGacha() const { return m_isPlayingGacha; }

  int CurrentPageIndex = 0;

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void AddEventHandlers();
  void SetupPage(int next, Action<> callback);
  /// A gacha page's pictures: the first course's pay item, and the items of each course by code.
  struct PageSprites {
    Shared<Sprite> payItemIcon;
    GachaItemIcons icons;
  };
  Task ShowPageContents(Action<> onShown);
  void SetupPageContents(const PageSprites& sprites);
  /// Also sets the page's logo and background.
  Task LoadSprites(std::shared_ptr<PageSprites> into);
  Task ChangePageRoutine();
  /// Asks the server for the time to the daily reset, and counts down from its answer.
  Task StartCountDown();
  Task UpdateRefreshTimer(bool isInterruptIgnored);
  void SetRefreshTimer(int32_t seconds);
  Task CountDownLoop();

  void ShowDialog(const GachaDialogSetting& setting);
  void OnDialogDecideClick(const std::string& itemMasterCode, bool isSkipAnimation);
  Task Draw(Shared<GachaCourseDTO> course, std::string itemMasterCode, bool isSkipAnimation);
  void OnDialogCancelClick();
  void OnDialogPurchaseClick(const Ref<GameObject>& parent);
  void HideDialogs();
  Task StartGachaEvent(Shared<GachaDTO> shown, Shared<GachaResultDTO> result, Action<> onStartAnim,
                       Action<> onFinished);
  Task LoadOmakeItemIcons(std::vector<Shared<GachaOmakeDTO>> omakes);
  /// The gachas on offer again, with the tickets held, and their packs.
  Task RefreshGachas();
  void ApplyResources(const GachaResultDTO& result);

  void OnClickCardInfo();
  Task OpenCardInfo(Shared<GachaDTO> gacha);
  void OnClickGachaInfo();
  void OnClickItemList();
  void OnClickEventShop();

  template <class T>
  Ref<T> Place(const Shared<Prefab>& layout, bool shouldActivate);
  template <class T>
  void CreateComponent(const std::string& path, bool shouldActivate, Action<Ref<T>> onFinish);
  void GetGachaTopPage(Action<Ref<GachaTopPage>> callback);
  void GetGachaDialog(Action<Ref<GachaDialog>> callback);
  void GetGachaSelectItemDialog(Action<Ref<GachaSelectItemDialog>> callback);
  void GetCardInfoDialog(Action<Ref<GachaCardInfoDialog>> callback);
  void OnShowReviewPopup();
  void OnShowCardSelectDialog(CardMasterDTO::RarityEnum rarity, Action<Shared<CardMasterDTO>> callback);

  Shared<GachasDTO> m_gachasDTO;
  Ref<GachaTopPage> m_gachaTopPage;
  Ref<GachaDialog> m_gachaDialog;
  Ref<GachaSelectItemDialog> m_gachaSelectItemDialog;
  Ref<GachaResult> m_gachaResult;
  Ref<GachaCardInfoDialog> m_cardInfoDialog;
  Shared<IAssetsBindable> m_cardImageBinder;
  Shared<UserDTO> m_userDTO;
  bool m_isPlayingGacha = false;
  Shared<GachaCourseDTO> m_lastSelectedCourseDTO;
  int m_lastPageLength = 0;
  int32_t BaseRefreshTimer = 0;
  int64_t TimerStartDate = 0;
  bool m_hasHandlers = false;
  bool m_isCountingDown = false;
  TaskHandle m_changingPage;
};

}  // namespace tunora
