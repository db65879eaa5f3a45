#pragma once

#include "screens/song_select/scene/music_select_scene_base.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace tunora {

class EventMasterDTO;
class MusicSelectParadePage;
class ParadeMusicSelectProxy;

/// The parade: its songs one page at a time, then the same order road as the song list. It may first send the player
/// to the movies that announce its songs, and it decorates its background by the days that the parade has run.
class MusicSelectParade : public MusicSelectSceneBase {
  COMPONENT(MusicSelectParade, MusicSelectSceneBase);

 public:
  static constexpr char MusicSelectParadePrefabName[] = "out_game/music_select_parade/music_select_parade_page.prefab";
  static constexpr char OrderPrefabName[] = "out_game/music_select_parade/parade_order_page.prefab";
  /// What plays while a locked song is shown.
  static constexpr char ParadeMusicName[] = "bgm_32_0001_0069";

  /// The effect of the first day threshold above the days run, else of the last path.
  static size_t EffectIndex(const std::vector<int>& days, size_t pathCount, int64_t daysRun);

 protected:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  std::string SongPagePath() const override { return MusicSelectParadePrefabName; }
  std::string OrderPagePath() const override { return OrderPrefabName; }
  std::string IdleMusicName() const override { return ParadeMusicName; }
  bool SuspendsDownloadCheck() const override { return false; }
  bool WaitsForVoice() const override { return false; }
  std::string BoostItemCode(const MusicSelectEvent::GoToRhythmParam&) const override { return ""; }

 private:
  void AddHandlers();
  void GoToMusicSelect(MusicTermTypes term);
  void SetEffect();

  // music_select_parade_assets.cpp
  PackPaths CollectAssetBundleNamesForPreload();
  PackPaths CollectAssetBundleNamesForDownload();

  Ref<CanvasGroup> m_BgGroup;
  Ref<Camera> m_BgCamera;
  std::vector<std::string> m_EffectPrefabPath;
  std::vector<int> m_EffectDays;
  ParadeMusicSelectProxy* m_paradeProxy = nullptr;
  /// The movies that announce the parade's songs come first.
  bool m_isPlayingAppealAnimation = true;
  bool m_isEmpty = false;
  /// Between two songs of a series, the loading view stays until the series' confirmation opens.
  LoadingViewHold m_confirmationLoading;
};

}  // namespace tunora
