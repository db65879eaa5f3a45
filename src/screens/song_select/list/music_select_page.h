#pragma once

#include "records/music/music_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/view/music_select_event.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class DetailDialog;
class EncounterCharacterDTO;
class EncounterScoreUpInfo;
class EncounterTimer;
class InfoScript;
class LackAPPage;
class ListViewScript;
class MusicBannerController;
class MusicSelectCategoryList;
class MusicSelectJacketView;
class MusicSelectProxy;
class RankingDialog;
class RewardAchievementDialog;
class RewardDialog;
class Slide;
class SortDialog;

/// The song list: one category at one difficulty, filtered and sorted, with one song selected. The choice itself is
/// kept by the proxy, and outlives the page. Its part in the encounter event is in music_select_page_encounter.cpp,
/// and its dialogs in music_select_page_dialogs.cpp.
class MusicSelectPage : public UIBasePage {
  COMPONENT(MusicSelectPage, UIBasePage);

 public:
  static constexpr char RankingAssetsBinderKey[] = "MusicSelectRanking";

  /// The scene's build of the opponent's figure. Set it before the page starts.
  void SetFigureBuild(MusicSelectEvent::ChibiFigureBuild build) { m_buildFigure = std::move(build); }
  /// The song's decide button, for a lesson to point at.
  Ref<GameObject> DecideButton() const { return m_songDecide; }

  // The category stays as it is while the scene builds a figure.
  void SetCanChangeTermLoadStart() { m_canChangeTerm2 = true; }
  void SetCanChangeTermLoadEnd() { m_canChangeTerm2 = false; }
  /// Whether the cover of the category button has yet to show whether the category can change, as the page's next
  /// update makes it.
  bool IsTermCoverBehind() const;

  void OnDecide();
  void OnSetting();
  void OnSort();
  void OnTerm();
  void OnToggleEasy() { PressToggle(*toggleEasy, MusicDifficulties::Easy); }
  void OnToggleNormal() { PressToggle(*toggleNormal, MusicDifficulties::Normal); }
  void OnToggleHard() { PressToggle(*toggleHard, MusicDifficulties::Hard); }
  void OnToggleChallenge() { PressToggle(*toggleChallenge, MusicDifficulties::Expert); }
  void OnEncounterTimerButton();

 protected:
  using Musics = std::vector<Shared<MusicDTO>>;

  void OnStart() override;
  void OnUpdate() override;

  virtual MusicSelectProxy& Proxy();
  virtual Shared<MusicDTO> SelectedMusic() { return m_selectedMusicData; }
  virtual void OnLeftInEnd();
  virtual void SetupFirstMusic();
  virtual void SetupMusics();
  virtual void SetupEncounterTimer();
  virtual void CreateChibiChara();
  Task ShowFigure(Shared<MusicDTO> music, MusicSelectEvent::CreateChibiCharaParam request);
  virtual void ChangeBgAndPlayInto(const Shared<MusicDTO>& music);
  virtual void ChangeMusic(Shared<MusicDTO> music);
  virtual void UpdateView() { ShowMusics(false); }
  virtual void UpdateButtonTexts();
  virtual void UpdateToggle();
  virtual void UpdateList(const Musics& musics, int index);
  virtual void PressToggle(const Toggle& toggle, MusicDifficulties difficulty);
  virtual void MoveOrder();
  virtual void EventCategory(MusicTermTypes type);

  /// The whole start of the page, which a derived page runs from its own.
  void StartSub();
  void InitToggle();
  Toggle& ToggleOf(MusicDifficulties difficulty);
  void UpdateEventMedal(const Shared<MusicDTO>& music);

  Ref<InfoScript> m_infoView;

  Ref<GameObject> m_songDecide;
  Ref<MusicSelectJacketView> m_jacketFrame;
  /// The spot on the middle jacket where its frame rests while the page is at rest, so that it leaves with the bar.
  Ref<GameObject> m_framePlace;
  Ref<Slide> m_bottomSlide, m_leftSlide, m_RightSlide, m_positionAdjustmentRightSlide;
  Shared<MusicDTO> m_selectedMusicData;
  MusicDifficulties m_selectedDifficulty = MusicDifficulties::Easy;
  MusicTermTypes m_selectedTerm = MusicTermTypes::Default;
  MusicDTO::Filter m_selectedFilter = MusicDTO::Filter::None;
  MusicDTO::Sort m_selectedSort = MusicDTO::Sort::Default;
  Ref<Toggle> toggleEasy, toggleNormal, toggleHard, toggleChallenge;
  Ref<Text> sortText, termText;
  Ref<GameObject> newIcon;
  bool m_isToggleSupressed = false;
  /// The background of the category has arrived.
  bool m_canChangeTerm = false;
  bool m_canChangeTerm2 = false;
  bool m_isDecided = false;

 private:
  /// Opens the song's jacket pack, then shows its jackets and, when it is the song selected, its background.
  static Task OpenJacket(Ref<MusicSelectPage> page, Shared<MusicDTO> music);
  /// The category's first song, whose background shows while no song is selected.
  Task OpenFirstJacket(Shared<MusicDTO> first);
  void SetSelectedBgTexture(const Shared<MusicDTO>& music);
  void SetJacketTexture(const MusicDTO& music);

  void AddHandlers();
  void SetupBanners();
  void ShowMusics(bool isNewTerm);
  void ChangeBg(const MusicDTO& music);
  void ChangeFilterAndSort(Ref<SortDialog> dialog);
  bool CanChangeTerm() const { return m_canChangeTerm && !m_canChangeTerm2; }
  Task PlayEnemyVoiceAndMove();
  void OnEncounterTimeUp(bool isEventOver);
  Task AwaitEncounterTermOver();
  void EndEncounterContact();
  void UpdateEncounterScoreUpInfo();
  /// None unless a contact is under way.
  Shared<EncounterCharacterDTO> EncounterCharacter();

  void ShowDetail();
  void ShowReward();
  Task ShowRewardDetail(MusicSelectEvent::RewardDetailParam param);
  Task ShowRanking();

  Ref<ListViewScript> m_listView;
  Ref<DetailDialog> detail;
  Ref<RewardDialog> reward;
  Ref<SortDialog> sort;
  Ref<RankingDialog> ranking;
  Ref<RewardAchievementDialog> m_AchievementDialog;
  Ref<GameObject> m_termButton, m_termButtonCover;
  Ref<MusicBannerController> m_bannerController;
  Ref<GameObject> m_EventMedal;
  Ref<Image> m_medalIcon;
  Ref<GameObject> m_encounterTimerObj;
  Ref<EncounterTimer> m_encounterTimer;
  Ref<EncounterScoreUpInfo> m_EncounterScoreUpInfo;
  Ref<MusicSelectCategoryList> m_CategoryList;
  Ref<GameObject> m_ParadeNewBallon, m_UpArrow;
  /// Made when the page starts, for the shortages that its views report.
  Ref<LackAPPage> m_LackAPPage;
  MusicSelectEvent::ChibiFigureBuild m_buildFigure;
};

}  // namespace tunora
