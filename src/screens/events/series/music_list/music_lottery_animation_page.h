#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class SeriesMusicDTO;

/// Reveals the four songs of a run, which its animation plays when the page is shown; a skip jumps to where the
/// songs have slid in.
class MusicLotteryAnimationPage : public UIBasePage {
  COMPONENT(MusicLotteryAnimationPage, UIBasePage);

 public:
  static constexpr char AnimationName[] = "music_lottery_animation";
  static constexpr float SLIDE_ANIMATION_END_TIME = 0.29f;  // a fraction of the clip

  void Setup();

  void OnSkipButton();
  void OnNextPage();
  /// Raised by the end of the reveal.
  void AnimationEnd();

 private:
  Ref<Animator> m_animator;
  Ref<GameObject> m_frame;
  std::vector<Ref<Image>> m_elementFrameImages;
  std::vector<Ref<Image>> m_elementIconImages;
  std::vector<Shared<Sprite>> m_elementFrameSprites;
  std::vector<Shared<Sprite>> m_elementIconSprites;
  std::vector<Ref<Image>> m_difficultyIconImages;
  std::vector<Shared<Sprite>> m_difficultyIconSprites;
  std::vector<Ref<Text>> m_difficultyValueTexts;
  std::vector<Ref<RawImage>> m_jacketIcons;
  std::vector<Ref<Text>> m_musicTitleTexts;
  std::vector<Ref<Text>> m_musicArtistTexts;
  std::vector<Ref<Image>> m_singerTypeIconImages;
  std::vector<Shared<Sprite>> m_singerTypeIconSprites;

  std::vector<Shared<SeriesMusicDTO>> m_targetMusicList;
  Shared<IAssetsBinder> m_binder;
};

}  // namespace tunora
