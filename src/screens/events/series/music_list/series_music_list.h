#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class EventBg;
class EventMasterDTO;
class MusicLotteryAnimationPage;
class MusicLotteryPage;
class TargetMusicListPage;

/// The view events that the pages of the series song list raise, each named as itself.
struct SeriesMusicListEvent {
  static constexpr ViewEvent<> MusicLotteryButtonEvent{"MusicLotteryButtonEvent"};
  static constexpr ViewEvent<> MusicReLotteryButtonEvent{"MusicReLotteryButtonEvent"};
  static constexpr ViewEvent<> GoToSeriesGamePartScene{"GoToSeriesGamePartScene"};
  static constexpr ViewEvent<> MusicLotteryAnimationEndEvent{"MusicLotteryAnimationEndEvent"};
  static constexpr ViewEvent<> RestoreBGMEvent{"RestoreBGMEvent"};
  static constexpr ViewEvent<> StopBGMEvent{"StopBGMEvent"};
  static constexpr ViewEvent<> OrderEditButtonEvent{"OrderEditButtonEvent"};
};

/// Where a run of a series begins: the draw of its songs in a range of levels, their reveal, and the list of the four
/// songs with the decks that play them, from which the run starts. It is called by the event's top and by the
/// supporter selection, both of which have asked for the series first.
class SeriesMusicList : public UISceneBase {
  COMPONENT(SeriesMusicList, UISceneBase);

 public:
  enum class SeriesMusicListState { MUSIC_LOTTERY, MUSIC_LOTTERY_ANIMATION, MUSIC_LIST };

  static constexpr char MusicLotteryPrefabName[] =
      "out_game/event/event_series/series_music_list/music_lottery_page.prefab";
  static constexpr char MusicLotteryAnimationPrefabName[] =
      "out_game/event/event_series/series_music_list/music_lottery_animation_page.prefab";
  static constexpr char TargetMusicListPrefabName[] =
      "out_game/event/event_series/series_music_list/target_music_list_page.prefab";
  static constexpr char BgPrefabName[] = "out_game/event/event_series/select_supporter/series_bg.prefab";
  /// The holder of the drawn songs' jackets and rivals' pictures.
  static constexpr char SeriesTargetMusicsBinderName[] = "SeriesTargetMusics";

  /// Loads the song's intro, downloading it first behind the loading view when it is not here yet, and plays it
  /// once; it ends as the intro starts. A load that cannot come leaves it waiting, as the root leads away.
  Task PlayIntro(std::string songName);
  void OnBack();

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void OnStart() override;

 private:
  PackPaths CreateAssetBundleList();
  PackPaths GetPreloadAssetsForPage();
  Task ChangeMusicLotteryPage();
  Task ChangeMusicLotteryAnimationPage();
  Task ChangeTargetMusicListPage(bool needsLoadAssets);
  /// Sets m_isTargetDownloaded, which a declined or failed download leaves false.
  Task TargetMusicDownload();
  Task TargetMusicPreload();
  Task Draw(bool isRedraw);
  void GoToMusicLotteryAnimationPage();
  void SetMusicLotteryPageCommonUI();
  void SetTargetMusicListPageCommonUI();

  Ref<MusicLotteryPage> m_musicLotteryPage;
  Ref<MusicLotteryAnimationPage> m_musicLotteryAnimationPage;
  Ref<TargetMusicListPage> m_targetMusicListPage;
  SeriesMusicListState m_currentState = SeriesMusicListState::MUSIC_LOTTERY;
  Ref<EventBg> m_EventBg;
  PackPaths m_assetList;
  Shared<EventMasterDTO> m_eventMaster;
  bool m_isTargetDownloaded = false;
};

}  // namespace tunora
