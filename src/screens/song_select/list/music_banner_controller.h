#pragma once

#include "scenes/input/drag_move_base_view.h"
#include "screens/home/home/home_banner.h"

namespace tunora {

/// A banner with its picture for the song list.
class MusicSelectBanner : public HomeBanner {
  COMPONENT(MusicSelectBanner, HomeBanner);

 protected:
  std::string TextureFileName() const override;
};

/// An endless row of banners that moves on by itself, and can be dragged and flicked.
class MusicBannerController : public DragMoveBaseView {
  COMPONENT(MusicBannerController, DragMoveBaseView);

 public:
  /// Takes at least one banner.
  void SetData(const std::vector<Shared<BannerDTO>>& banners);

 private:
  void OnUpdate() override { UpdateDragMove(); }

  void CreateBanner(int index, Shared<BannerDTO> banner);
  Task AutoSlide();
  void DragMove(float step);
  void DragEnd();
  void MoveEnd();
  /// Moves all to the left, over time.
  void SlideBy(float distance);
  void MoveBy(float step);
  void UpdateCenterIndex();
  /// Counted from the centre, round the ends.
  Transform& BannerAt(int step) const;

  Ref<MusicSelectBanner> m_Banner;
  Ref<GameObject> m_Content;
  float m_BannerSizePos = 0;

  std::vector<Ref<Transform>> m_Banners;
  float m_UpdateValue = 0;
  float m_DragValue = 0;
  int m_CenterIndex = 0;
  bool m_IsSliding = false;
  /// A drag that began during a slide is ignored to its end.
  bool m_IsSlidingDrag = false;
  TaskHandle m_Observer;
};

}  // namespace tunora
