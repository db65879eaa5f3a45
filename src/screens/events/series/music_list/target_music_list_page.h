#pragma once

#include "records/music/music_types.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class AutoSettingManager;
class DeckDTO;
class DetailDialog;
class MusicMasterDTO;
class MusicProfileMasterDTO;
class PopUp;
class SeriesDTO;
class SeriesDeckDTO;
class SeriesMusicDTO;
class Slide;
class UIIconBuilder;

/// The redraw of a run's three songs in the same levels, for gold. It is set up once, so its gold is that of then.
class ReDrawingPop : public UIBasePage {
  COMPONENT(ReDrawingPop, UIBasePage);

 public:
  static constexpr int REDRAW_GOLD = 50'000;

  void Setup();
  void onOpen();
  /// Bind the callback.
  void SetDecidekCallback(Action<> callback) { m_decidekCallback = std::move(callback); }

  void onDecision();
  void onCancel();

 private:
  Ref<Text> m_haveGoldText;
  Ref<Text> m_useGoldText;
  Ref<Text> m_drscription;
  Ref<PopUp> m_popUp;
  Ref<GameObject> m_decidekDisabledMask;
  Action<> m_decidekCallback;
  int m_consumptionGold = 0;
};

/// One song of the run, with the deck of its feel type that plays it and the rival whom it meets.
class SeriesMusicContent : public BaseView {
  COMPONENT(SeriesMusicContent, BaseView);

 public:
  void Setup(Shared<SeriesMusicDTO> music, const std::vector<Shared<SeriesDeckDTO>>& decks, UIIconBuilder& iconBuilder,
             Shared<IAssetsBinder> binder, int64_t serverTime);
  void OnMusicDetailButton();

 private:
  std::vector<Shared<Sprite>> m_elementFrameSprites;
  std::vector<Shared<Sprite>> m_elementIconSprites;
  Ref<Image> m_elementFrameImage;
  Ref<Image> m_elementIconImage;
  std::vector<Shared<Sprite>> m_difficultyIconSprites;
  Ref<Image> m_difficultyIconImage;
  std::vector<std::string> m_titleFormats;
  Ref<Text> m_titleText;
  Ref<Text> m_difficultyValueText;
  Ref<Text> m_parameterValueText;
  Ref<RawImage> m_jacketIcon;
  Ref<GameObject> m_cardIconParent;
  std::vector<Ref<GameObject>> m_cardIconParents;
  std::vector<Ref<GameObject>> m_spIcons;
  Ref<RawImage> m_playerChibiChara;
  Ref<RawImage> m_enemyChibiChara;

  Shared<SeriesMusicDTO> m_music;
  Shared<DeckDTO> m_deck;
  Shared<IAssetsBinder> m_binder;
};

/// The four songs of a drawn run, each with its deck, from which the run starts. While it is the current page the
/// intros of the songs play one after another.
class TargetMusicListPage : public UIBasePage {
  COMPONENT(TargetMusicListPage, UIBasePage);

 public:
  enum class AutoTicketCheckStatus { NO_CHECK, OK, NG };

  static constexpr ViewEvent<Shared<MusicProfileMasterDTO>> ShowMusicDetail{"ShowMusicDetail"};

  /// Plays a song's intro once; the task ends as the intro starts.
  using IntroPlayer = std::function<Task(std::string songName)>;

  /// `playIntro` is the scene's, which loads the intros.
  void Setup(IntroPlayer playIntro);
  /// Bind the callbacks.
  void SlideIn(Action<> callback);
  void SlideOut(Action<> callback);
  /// From the first song; a loop that was running ends.
  void StartLoopIntro();

  void OnStartSeriesGamePart();
  void OnReLotteryButton();
  void OnOrderEditButton();
  void OnGameSettingButton();

  /// The footer's text for the rank; empty for None or an unknown rank.
  static std::string RankText(MusicRanks rank);
  /// The event bonus of all decks as a percentage, with up to two decimals.
  static std::string BonusText(float percent);

 protected:
  void OnStart() override;

 private:
  void OnAutoButton();
  void UpdatePlayButton();
  Task LoopIntro();
  void PlayDefaultBGM();
  Task Challenge(Shared<MusicMasterDTO> master, int deckIndex, bool isAutoMode, bool useAutoTicket, int magnification);

  Ref<Slide> m_slide;
  Ref<Text> m_headerSPValueText;
  std::string m_footerNoticeFormat;
  Ref<Text> m_footerNoticeText;
  Ref<SeriesMusicContent> m_seriesMusicContentPrefab;
  Ref<GameObject> m_seriesMusicContentParent;
  Ref<AutoSettingManager> m_autoSetting;
  Ref<GameObject> m_autoPlayBalloonPrefab;
  Ref<GameObject> m_autoPlayBalloonParent;
  Shared<Sprite> m_autoPlayButtonSplite;
  Shared<Sprite> m_manualPlayButtonSplite;
  Ref<Image> m_playButtonImage;
  Ref<ReDrawingPop> m_reDrawDialogPrefab;
  Ref<DetailDialog> m_musicDetail;

  Ref<ReDrawingPop> m_reDrawDialog;
  IntroPlayer m_playIntro;
  Shared<SeriesDTO> m_series;
  Ref<GameObject> m_autoPlayBalloon;
  MusicRanks m_requiredRank = MusicRanks::C;
  bool m_isCurrentPage = false;
  AutoTicketCheckStatus m_autoTicketCheckStatus = AutoTicketCheckStatus::NO_CHECK;
  TaskHandle m_loopIntro;
};

}  // namespace tunora
