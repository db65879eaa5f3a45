#pragma once

#include "screens/song_select/scene/music_select_scene_base.h"

namespace engine {
class RawImage;
}

namespace tunora {

class EventMasterDTO;
class MusicDTO;

/// Where a play is chosen: the song list, then the order page with its card picker. The scene keeps the background,
/// the intro and the figures for its pages, and saves the edited decks on every way out.
class MusicSelectScene : public MusicSelectSceneBase {
  COMPONENT(MusicSelectScene, MusicSelectSceneBase);

 public:
  static constexpr char MusicSelectPrefabName[] = "out_game/music_select/music_select_page.prefab";
  static constexpr char OrderPrefabName[] = "out_game/music_select/order_page.prefab";

 protected:
  Task Prepare() override;
  void SceneIn() override;
  Task PlayTutorialSequence() override;
  std::string SongPagePath() const override { return MusicSelectPrefabName; }
  std::string OrderPagePath() const override { return OrderPrefabName; }

 private:
  void AddHandlers();
  void ChangeBgTexture(Shared<Texture> texture);
  static void ResizeBg(RawImage& image, MusicTermTypes term);
  Task GuideToFirstPlay();
  Task GuideToStory();

  PackPaths CollectAssetBundleNamesForDownload() const;
  PackPaths CollectAssetBundleNamesForPreload(const Shared<EventMasterDTO>& specialEvent);

  Ref<RawImage> m_inBg;
  /// Holds the picture before, while that fades.
  Ref<RawImage> m_outBg;
};

}  // namespace tunora
