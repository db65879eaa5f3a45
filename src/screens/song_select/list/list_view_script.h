#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "scenes/view/view_event.h"
#include "screens/song_select/list/list_view_item_script.h"

namespace tunora {

class MovingListLocker;

/// The slanted, endless wheel of songs. Its nine rows stay near their places and take turns at showing the songs. It
/// raises ChangeMusic when a song comes to rest in the centre, and feeds the jacket view while it moves.
class ListViewScript : public BaseView, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
  COMPONENT(ListViewScript, BaseView);

 public:
  /// Opens a song's jacket pack.
  using JacketOpen = std::function<Task(Shared<MusicDTO> music)>;

  static constexpr int ListViewItemCount = 9;
  static constexpr int CenterIndex = 4;
  static constexpr int InfoTextureNum = 5;
  static constexpr float ItemGap = 7;                   // pixels of the 1280 x 720 canvas
  static constexpr float ItemInterval = ItemGap + 110;  // pixels of the 1280 x 720 canvas
  static constexpr float ItemWidth = 48;                // pixels of the 1280 x 720 canvas
  static constexpr float Attenuation = 0.85f;           // a factor, per frame
  static constexpr float FirstInertiaCoef = 0.15f;      // a factor
  static constexpr float MovingDuration = 0.08f;        // seconds

  /// Its page's opening of the jackets that a row shows before their packs are open. Set it before the list is made.
  void SetJacketOpen(JacketOpen open) { m_openJacket = std::move(open); }
  void Create(std::vector<Shared<MusicDTO>> musics, int index);
  void MoveUp() { StartSnap(-1, true); }
  void MoveDown() { StartSnap(1, true); }
  bool IsMoving() const { return m_inertiaY != 0; }
  /// Neither coasting nor snapping to a row: the song in the centre is the one last reported.
  bool IsAtRest() const { return !IsMoving() && !m_movingSeconds; }
  /// After the song's jacket pack has been opened.
  void SetMiddleJacketTexture(const MusicDTO& music);

  void OnPointerDown(const PointerEvent&) override { Stop(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { SetInertiaY(m_flickY * FirstInertiaCoef); }
  /// A mouse wheel's notch moves a song, as the arrows do.
  void OnScroll(const PointerEvent& event) override;

 private:
  static constexpr int NO_SONG = -1;

  void OnStart() override;
  void OnUpdate() override;

  int GetFixedIndex(int index, int step) const;
  /// The song of a row; NO_SONG when the list is too short to reach it.
  int GetDataIndex(int row) const;
  /// Also for the rows just beyond the ends.
  static Vec2 FixedIndexPosition(int row, int step = 0);
  /// How far the wheel is from rest; positive while the next song comes up.
  float Offset() const;

  void UpdateItems(int index, float dist);
  void AddPositionY(float delta);
  void SetInertiaY(float inertia);
  void Stop();
  void MoveAdjust();
  void StartSnap(int step, bool stopsTitle);
  void UpdateSnap();
  void ChangeMusic(int index);
  void ShowFocusBg(const MusicDTO& music);
  void HideFocusBg();

  Shared<Texture> FindJacket(const std::string& name);
  void UpdateJacketTexture(ListViewItemScript& item, const Shared<MusicDTO>& music);
  Task OpenJacket(Shared<MusicDTO> music);
  void UpdateMiddleJacketTexture(const Shared<MusicDTO>& music, int row);
  std::optional<int> FindRow(const MusicDTO& music) const;

  Ref<Transform> m_content;
  Ref<ListViewItemScript> m_itemPrefab;
  Ref<Image> m_focusBg;
  Ref<IconImageTable> m_focusBgTable;
  Ref<GameObject> m_arrows;
  Ref<MovingListLocker> m_locker;

  std::vector<Ref<ListViewItemScript>> m_items;
  /// The offsets between which a snap runs, and the time that it has left.
  float m_moveTargetPos = 0;
  float m_moveCurrentPos = 0;
  std::optional<float> m_movingSeconds;
  std::vector<Shared<MusicDTO>> m_musics;
  float m_prevDistRate = 0;
  bool m_isMovable = false;
  /// The songs in the centre row, ahead, and last reported.
  int m_index = NO_SONG;
  int m_targetIndex = NO_SONG;
  int m_selectedMusicIndex = NO_SONG;
  float m_flickY = 0;
  float m_inertiaY = 0;
  std::map<std::string, Shared<Texture>> m_jacketIconTextureCache;
  std::set<std::string> m_requestedJacketPacks;
  JacketOpen m_openJacket;
  bool m_isSeEnable = false;
  Tween m_focusFade;
};

}  // namespace tunora
