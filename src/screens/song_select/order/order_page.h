#pragma once

#include "records/deck/deck_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class AutoSettingManager;
class BoostDialogBase;
class ChangeBoostDialog;
class CostumeDialog;
class DeckCostumeDTO;
class EncounterSpDialog;
class EventLackMedal;
class EventLackPulseGem;
class EventUsePulseGem;
class Guide;
class MusicDTO;
class MusicSelectProxy;
class OrderEncounterInfo;
class OrderHeader;
class OrderList;
class OrderMusicInfo;
class OrderStatusDialog;
class Slide;
class UserDTO;

/// The last page before a play: the song and its cost, the decks, and the button that raises GoToRhythm.
class OrderPage : public UIBasePage {
  COMPONENT(OrderPage, UIBasePage);

 public:
  /// Carries a character's code (std::string), and an Action<> for when its costume icons are open.
  static constexpr char LoadAssetBundleForOrder[] = "LoadAssetBundleForOrder";

  // Bind the callbacks.
  void SlideInAnimation(Action<> callback = {});
  /// Sends the page away for good: the page that follows destroys it.
  void SlideOutAnimation(Action<> callback = {});
  bool IsLeaving() const { return m_isLeaving; }
  /// Hides the figures of the decks that are not in view.
  void HideContents();
  bool IsCostumeDialog() const { return static_cast<bool>(m_costumeDialog); }
  void SetIsFromCardList(bool value) { IsFromCardList = value; }
  /// The start request came to nothing and the player is still here: the challenge button works again.
  void CancelStart() { m_IsOnTapNext = false; }

  void OnTapNext();
  void OnBoostSetting();
  void OnSetting();

  bool IsFromCardList = false;

 protected:
  void OnStart() override { StartSub(); }
  void StartSub();
  virtual tunora::MusicSelectProxy& MusicSelectProxy();
  virtual Shared<MusicDTO> GetSelectedMusic();

 private:
  enum class GoToRhythmStatus {
    STATUS_NO_PROBLEM,
    STATUS_NEED_MORE_AP,
    STATUS_NEED_MORE_EVENT_MEDAL,
    STATUS_NEED_CHANGE_BOOST = 5
  };

  void Setup();
  void CreateDeckPanels();
  void OnListCreated();
  void OnSlide(int index);
  void CheckLeaderCard(const Shared<CardDTO>& leader);
  void PullMusicData(int magnification, const std::string& itemCode);
  void OnDetail(const Shared<DeckDTO>& deck);
  void OnCardIconClick(const Shared<CardDTO>& card);
  void ClickCard(DeckDTO::CardIndex slot, Shared<CardDTO> card);
  Task ClickCardTask(DeckDTO::CardIndex slot, Shared<CardDTO> card);
  Task PreloadCards(std::vector<Shared<CardDTO>> cards);

  GoToRhythmStatus CheckCost();
  void ShowLackAP();
  void ShowLackMedal();
  void GotoRhythm();

  // Auto play.
  void SetupAuto();
  void UpdateAutoDisplay();
  bool IsAutoMode() const;
  bool UseAutoTicket();

  // In order_page_boost.cpp.
  bool IsBoostEnabled();
  void BoostInit();
  void ResetBoost();
  void BoostSettingDecide(int magnification, std::string itemCode);
  void OpenBoostDialog();
  void OpenChangeBoostDialog();
  void CallBoostGuide();

  // In order_page_encounter.cpp.
  void SetupEncounter();
  std::vector<Shared<CardDTO>> BonusCards(int64_t serverTime);
  Task OpenEncounterSpDialog();
  void OnEncounterTermOver();

  // In order_page_costume.cpp.
  void OnCostumeIconClick(int slot);
  void OnCostume();
  void OpenCostumeDialog(const Shared<CardDTO>& card, const std::string& chosenCode, const DeckCostumeDTO& answer);
  void PreviewCostume(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume);
  void ChangeCostume(const Shared<CostumeMasterDTO>& costume);

  Ref<Slide> m_Slide;
  Ref<OrderMusicInfo> m_musicInfo;
  Ref<OrderList> m_list;
  Ref<OrderHeader> m_header;
  Ref<GameObject> m_disableMask;
  Ref<Animator> m_descriptionLine;
  Ref<Animator> m_playButtonAnimation;
  Ref<CostumeDialog> m_costumeDialogPrefab;
  Ref<OrderStatusDialog> m_orderStatusDialogPrefab;
  Ref<GameObject> m_BoostSettingButton;
  Ref<BoostDialogBase> m_BaseMultipleBoostDialog;
  Ref<BoostDialogBase> m_BaseBoostDialog;
  Ref<ChangeBoostDialog> m_ChangeBoostDialog;
  Ref<OrderEncounterInfo> m_orderEncounterInfo;
  Ref<EncounterSpDialog> m_encounterSpDialogPrefab;

  Ref<BoostDialogBase> m_BoostDialog;
  MusicFeelTypes m_feelType = MusicFeelTypes::Invalid;
  Ref<CostumeDialog> m_costumeDialog;
  /// While a card's costumes are being asked for.
  bool m_isOnCostume = false;
  bool m_isLeaving = false;
  /// The guide to boosts that the page has opened, until it closes.
  Ref<Guide> m_guide;
  Shared<UserDTO> m_UserDto;
  int m_CurrentBoostContentIndex = 0;
  /// 0 when no boosts are offered.
  int m_CurrentMagnification = 0;
  /// Empty unless the boost is paid with an item.
  std::string m_ItemMasterCode;
  TaskHandle m_cardClick;
  bool m_loadedCard = false;
  bool m_IsOnTapNext = false;
  Ref<EventLackMedal> m_lackMedal;
  Ref<EventUsePulseGem> m_usePulseGem;
  Ref<EventLackPulseGem> m_lackPulseGem;
  Ref<AutoSettingManager> m_autoSetting;
  Ref<GameObject> m_AutoBalloon;
  Ref<Image> m_playButtonImage;
  Shared<Sprite> m_autoPlaySprite;
  Shared<Sprite> m_playSprite;
};

}  // namespace tunora
