#pragma once

#include <map>
#include "screens/song_select/list/music_select_jacket_view.h"

namespace engine {
class Animator;
class Drawable;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class ParadeMusicDTO;

/// The frame beside the parade's songs. Unlike the song list's it stays when the song is not there at the chosen
/// difficulty: it shows an empty frame and dims its buttons. It also marks new and cleared parade songs.
class MusicSelectParadeJacketView : public MusicSelectJacketView {
  COMPONENT(MusicSelectParadeJacketView, MusicSelectJacketView);

 public:
  static constexpr float DisableColorRate = 0.7f;  // a factor of the colour

  void ChangeMusic(Shared<MusicDTO> music) override;
  void ChangeMusic(Shared<MusicDTO> music, const Shared<ParadeMusicDTO>& paradeMusic);
  void EnableButtons(bool isEnabled);
  void StartClearMarkAnimation();
  void StartIdleAnimation();
  void SetClearMark(bool isShown);
  void OnParadeReward();
  void ShowFrame() override;
  using MusicSelectJacketView::HideFrame;

 protected:
  void AwakeSub() override;

 private:
  struct RecordedColor {
    Color color;
    /// Of the outline, for a label that has one.
    std::optional<Color> outline;
  };

  std::vector<Ref<Image>> m_MusicButtonIcons;
  std::vector<Ref<Text>> m_MusicButtonTexts;
  Ref<GameObject> m_ClearParent;
  Shared<Sprite> m_EmptyFrameTex;
  Ref<GameObject> m_NewMark;
  Ref<Animator> m_ClearMarkAnimator;
  std::map<Drawable*, RecordedColor> m_ColorDic;
  bool m_isButtonsEnabled = true;
};

}  // namespace tunora
