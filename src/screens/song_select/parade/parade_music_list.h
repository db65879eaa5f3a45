#pragma once

#include "scenes/input/drag_move_base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class Arrows;
class ParadeMusicDTO;
class UIIconBuilder;

/// One card of the parade: the song's jacket, comment and artist, or, before its release, a lock and the release time.
class ParadeMusicContent : public BaseView {
  COMPONENT(ParadeMusicContent, BaseView);

 public:
  void Setup(Shared<ParadeMusicDTO> paradeMusic);
  /// In the device's time zone: the date, the time, and the words that say it is the release.
  static std::string ReleaseText(int64_t unixSeconds);

 private:
  Ref<RawImage> m_CommentImage;
  Ref<RawImage> m_ArtistImage;
  Ref<RawImage> m_JacketImage;
  Ref<RawImage> m_LockJacketImage;
  Ref<Text> m_CommentText;
  Shared<ParadeMusicDTO> m_ParadeMusic;
};

/// The parade's songs side by side, one page each, paged by flicks, arrows and dots. A bounded list stops, with some
/// give, at its ends; an unbounded one goes round.
class ParadeMusicList : public DragMoveBaseView {
  COMPONENT(ParadeMusicList, DragMoveBaseView);

 public:
  /// A drag longer than this turns a page.
  static constexpr float FlickDistance = 30;  // pixels of a drag
  /// How far a bounded list may be pulled past its ends.
  static constexpr float OverBoundaryDistance = 100;  // pixels of the 1280 x 720 canvas
  static constexpr float SlideSeconds = 0.5f;
  static constexpr float SnapSeconds = 0.2f;

  using Musics = std::vector<Shared<ParadeMusicDTO>>;

  /// Builds a card a frame, then shows the page of `index`. The slide callback hears of every page change.
  void CreateList(const Musics& paradeMusics, Ref<UIIconBuilder> iconBuilder, int index, Action<int> slideCallback,
                  int64_t serverTime, bool isBoundary);
  /// The making of the cards, which raises EVENT_PARADEMUSICLIST_CREATED at its end.
  const TaskHandle& Creation() const { return m_creation; }
  void PageSlide(int index);
  void LeftSlide(float from);
  void RightSlide(float from);
  void DiscontinueDrag();
  void ContinueDrag();

  float GlobalPos() const { return m_GlobalPos; }
  void SetGlobalPos(float value);
  int CurrentIndex() const { return m_CurrentPosIndex; }
  bool IsSliding() const { return m_Sliding; }

  /// Which slot, from the middle, each of N cards takes.
  static std::vector<int> PositionIndexTable(int count);

  void OnRightArrow();
  void OnLeftArrow();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  virtual void OnUpdateSlide(int index);

 private:
  Task Create();
  void SetPosition();
  void SetArrows();
  void OnDragMove(float delta);
  void OnDragEnd(float flick);
  void OnMoveEnd();
  void SlideTo(float target, float seconds);
  float PageWidth() const;
  int Count() const;

  Ref<Transform> m_Contents;
  Ref<ParadeMusicContent> m_ListItemPrefab;
  Ref<Arrows> m_Arrows;
  Vec2 m_BaseRect{};
  bool m_Sliding = false;
  TaskHandle m_creation;
  int m_CurrentPosIndex = 0;
  Action<int> m_UpdateSlideCallback;
  std::vector<Ref<ParadeMusicContent>> m_ContentList;
  float m_GlobalPos = 0;
  std::vector<int> m_PositionIndexTable;
  Ref<UIIconBuilder> m_IconBuilder;
  int64_t m_ServerTime = 0;
  Musics m_ParadeMusics;
  bool m_IsBoundary = true;
};

}  // namespace tunora
