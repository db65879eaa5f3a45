#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class Texture;
}  // namespace engine

namespace tunora {

class ChibiCharaBase;
class GetUpIconManager;
class IconImageTable;
class MusicDTO;

/// The jackets that slide with the song wheel, and the frame round the middle one: the player's ranks, the opponent's
/// figure and three buttons. The frame is hidden while the wheel moves.
class MusicSelectJacketView : public BaseView {
  COMPONENT(MusicSelectJacketView, BaseView);

 public:
  void SetWeekdayBonuses(const std::vector<int>& bonuses);
  /// None shows nothing.
  virtual void ChangeMusic(Shared<MusicDTO> music);
  /// With `isLoadingView`, a placeholder stands in for a missing texture.
  void SetJacketTexture(Shared<Texture> texture, int index, bool isLoadingView);
  /// From -1 to 1; positive while the next song approaches the centre.
  void SetJacketMovingRate(float rate);
  void AddChibiCharacter(Ref<ChibiCharaBase> figure, std::string motionName);
  void DeleteChibiCharacter();
  void SetParentFrameImage(const Ref<GameObject>& parent);

  void OnDetail();
  void OnReward();
  void OnRanking();

 protected:
  struct FrameTransform {
    Vec2 pos;
    Vec2 size;
    float alpha = 1;
  };

  void OnCreate() override { AwakeSub(); }
  virtual void AwakeSub();
  virtual void ShowFrame();
  void HideFrame();
  void ShowChibiChara();
  void SetMusicButtonsEnabled(bool isEnabled);
  void SetCanvasGroupOpacity(float opacity);
  void ClearJacketTextures();
  void SetDefaultTransform();
  /// The pictures of the song's feel and of the player's three ranks in it.
  void ShowFeelAndRanks(const MusicDTO& music);

  Shared<MusicDTO> m_music;

  Ref<IconImageTable> m_scoreBoardIcons, m_frameIcons, m_feelTypeIcons, m_rankIcons;
  Ref<Image> m_frameImage, m_feelTypeImage, m_scoreBoardImage, m_scoreRankImage, m_comboRankImage, m_clearRankImage;
  std::vector<Ref<Button>> m_musicButtons;

 private:
  /// Puts a slot that far on its way to the place of another.
  void LerpImage(size_t slot, size_t towards, float rate);
  void SetImageActive(size_t slot, bool isActive);
  void UpdateDirtyCount();

  std::vector<Ref<RawImage>> m_jacketImages;
  std::vector<Ref<Transform>> m_loadingJackets;
  /// Active for as long as the frame counts as shown.
  Ref<GameObject> m_chibiCharaBase;
  Ref<GetUpIconManager> m_GetUpIcon;

  std::vector<FrameTransform> m_baseTransforms;
  Ref<CanvasGroup> m_canvasGroup;
  float m_prevRate = 0;
  int m_dirtyCount = 0;
  Ref<ChibiCharaBase> m_chibiChara;
  std::string m_chibiCharaMotionName;
};

}  // namespace tunora
