#pragma once

#include "presentation/chibi/chibi_chara_page_base.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_character_exp_display.h"
#include "screens/events/common/event_character_rank_window.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;
class EventCharacterListDTO;
class EventMasterDTO;
class EventSendAmount;
class EventSpecialDTO;
class EventSpecialHeader;
class EventSpecialLevelupRewardDialog;
class EventSpecialSendConfirmDialog;
class EventSpecialTotalPossession;
class EventUsePointDTO;
class Slide;

/// What the character detail pages of the special and the valentine event have in common: the rank with the way to the
/// next and the next reward, the points held, the amount to give (buttons that repeat while held, a slider or the
/// number pad), the story and reward buttons, and the gift itself: confirmed, sent through the scene, counted up and
/// rewarded. `PageBase` is the page class that the event's page builds on; the event's page adds its own give rules,
/// its level display and whatever it shows beside.
template <class PageBase>
class EventCharacterDetailPageBase : public PageBase {
 public:
  /// Of the count-up after a gift, in seconds.
  static constexpr float DurationTime = 1.0f;

  /// Asks for the character's detail afresh, for the scene to keep, and ends once it has come or failed.
  using DetailRefresh = std::function<Task()>;

  /// The scene's refresh of the detail after a gift. Set it before the page starts.
  void SetDetailRefresh(DetailRefresh refresh) { m_refreshDetail = std::move(refresh); }
  /// Fills the page for the character of the event's record.
  void Setup(const Shared<EventSpecialDTO>& record, const Shared<EventCharacterListDTO>& character);
  void UpdateUserInfo(int usablePoint);
  void CheckNewMark(bool isNew);
  /// The page with its companion slides; the callback comes at the end of the page's own.
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});
  /// The event's record, as the scene has it afresh: the header's total and rank.
  void UpdateEventRecord(const Shared<EventSpecialDTO>& record);

  void OnStory();
  void OnReward();
  void SetSkip();

  /// The most that may be given now.
  virtual int GetMaxSendNumber(const EventCharacterListDTO& character) = 0;
  const Shared<EventCharacterListDTO>& Character() const { return m_eventCharacterListDTO; }

  using PageBase::GetObject;

 protected:
  using PageBase::PlaySe;

  /// The fields that both layouts name alike. Those that they name apart are the event page's to register: the give
  /// button and its mask (`m_giveButton`, `m_giveButtonDisableMask`) and the two dialogs.
  static void DescribeShared(engine::ComponentType& type);

  /// Puts the event's header from `assetPath` on the page and fills it; `m_header` stays empty when it did not load.
  Task LoadHeader(const char* assetPath, Shared<EventMasterDTO> eventMaster);

  /// The event page's own part of the set-up, at its end.
  virtual void SetupOwn(const EventCharacterListDTO& character) = 0;
  /// The slides that move with the page's own.
  virtual std::vector<Ref<Slide>> CompanionSlides() const = 0;
  /// The highest amount that the amount's controls may reach.
  virtual int PointsLimit() = 0;
  /// Whether the character may be given more at all.
  virtual bool MayBeGiven(const EventCharacterListDTO& character) const = 0;
  /// The rank, `isChange` when it is a preview of one reached.
  virtual void ShowLevel(int rank, int cap, bool isChange) = 0;
  /// The rank reached so far by a count-up; by default only a risen one is shown, so that a preview stays until then.
  virtual void ShowCountedLevel(int rank, int cap, bool isRisen);
  /// The new record that the gift's answer makes the page's and the proxy's selected character.
  virtual Shared<EventCharacterListDTO> TakeGiven(const EventUsePointDTO& result,
                                                  const Shared<EventCharacterListDTO>& before) = 0;
  /// The sequence after a gift: `now` and `before` are the character's records, the points held went from `before0`
  /// to `after`.
  virtual Task GivingSequence(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0,
                              int after) = 0;
  /// From the decide on, and when a confirmation is cancelled: what else the event page locks or gives back.
  virtual void OnSending() {}
  virtual void OnSendCancelled() {}

  void UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character);
  /// The controls and the give button, by whether the character may be given more and points are held.
  void UpdateUsable();
  void SetActiveGiveButton(bool isOn);
  void UpdateGiveButton(int amount, int max);
  /// The rank, experience and total that the amount would reach.
  void PreviewAmount(int amount);

  /// Opens the confirmation of the amount set.
  void OpenSendConfirm();
  void OnDecide();
  /// Gives the points with the loading view up, then has the scene fetch the detail afresh; a refused gift leaves the
  /// page as it was (the root has told the player), and a given one is taken in even when its detail does not come.
  Task GivePoints(std::string characterMasterCode, int amount, int before);
  void OnUsePointResult(const Shared<EventUsePointDTO>& result);
  /// The first part of every giving sequence: the header stops taking touches, the experience counts up, and the
  /// displays show the character and the points as they now are, with the amount back at nothing.
  Task CountUpGift(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0, int after);
  /// The rank-up rewards between the ranks, then the header takes touches again (at once without any).
  void OpenRewardDialogThenTouch(const EventCharacterListDTO& now, int previousRank);
  Task ShowFor(Ref<GameObject> object, float seconds);

  // Words, by text code.
  std::string m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord;
  std::string m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor;

  Ref<RawImage> m_bg;
  Ref<Slide> m_slide;
  Ref<Text> m_characterNameText;
  Ref<GameObject> m_nextRewardIconBase;
  Ref<RawImage> m_nextRewardBalloonImage;
  Ref<Text> m_nextRewardBalloonText;
  Ref<GameObject> m_nextRewardBalloon;
  Ref<Text> m_levelText;
  Ref<Text> m_expText;
  Ref<Image> m_expBar;
  Ref<Text> m_remainExpText;
  Ref<Text> m_howManyText;
  Ref<EventSendAmount> m_sendAmount;
  Ref<Text> m_sendTotalTitleText;
  Ref<Text> m_sendTotalText;
  Ref<Text> m_storyButtonText;
  Ref<GameObject> m_storyNew;
  Ref<Text> m_rewardButtonText;
  Ref<GameObject> m_totalPossessionBase;
  Ref<GameObject> m_totalPossessionPrefab;
  Ref<Button> m_giveButton;
  Ref<GameObject> m_giveButtonDisableMask;
  Ref<EventSpecialSendConfirmDialog> m_sendConfirmDialog;
  Ref<EventSpecialLevelupRewardDialog> m_levelupRewardDialog;

  Shared<EventSpecialDTO> m_record;
  Shared<EventCharacterListDTO> m_eventCharacterListDTO;
  int m_usablePoint = 0;
  EventCharacterRankWindow m_ranks;
  EventCharacterExpDisplay m_expDisplay;
  std::string m_unitWord;
  Ref<EventSpecialTotalPossession> m_totalPossession;
  Ref<EventSpecialHeader> m_header;
  /// From the decide until the page has taken in the gift, so that a second tap gives nothing.
  bool m_isSending = false;
  /// The server has taken the gift, so the dialog's closing belongs to the sequence.
  bool m_isAnswered = false;
  DetailRefresh m_refreshDetail;
};

extern template class EventCharacterDetailPageBase<UIBasePage>;
extern template class EventCharacterDetailPageBase<ChibiCharaPageBase>;

/// What a character detail page asks of its scene: the event's story or its rewards.
namespace EventCharacterDetailEvent {
inline constexpr ViewEvent<> Story{"EVENT_CHARACTERDETAIL_STORY"};
inline constexpr ViewEvent<> Reward{"EVENT_CHARACTERDETAIL_REWARD"};
}  // namespace EventCharacterDetailEvent

}  // namespace tunora
