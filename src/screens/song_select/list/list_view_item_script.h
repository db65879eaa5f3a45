#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class AnimatorAction;
class IconImageTable;
class MusicDTO;

/// One row of the song wheel.
class ListViewItemScript : public BaseView {
  COMPONENT(ListViewItemScript, BaseView);

 public:
  /// Empty for a row without a song.
  std::string ProfileMasterCode() const;
  void UpdateMusic(Shared<MusicDTO> music);
  /// None shows the loading mark.
  void UpdateTexture(Shared<Texture> texture);
  /// On a narrow screen, a title that does not fit scrolls while its row is in the centre.
  void SetCenterTitleTextScroll();
  void ReStart();

 private:
  Ref<Text> m_title;
  Ref<Text> m_artist;
  Ref<RawImage> m_miniJacket;
  Ref<GameObject> m_loaging;
  Ref<Image> m_singerTypeIcon;
  Ref<IconImageTable> m_singerTypeIcons;
  Ref<Transform> m_RectTitleTextMask;
  Ref<Text> m_TitleText;
  Ref<AnimatorAction> m_Animation;
  Shared<MusicDTO> m_music;
  /// Until a title has scrolled on this row.
  bool m_isAnimation = true;
};

}  // namespace tunora
