#pragma once

#include "records/event/event_progress.h"
#include "scenes/view/base_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

/// The gift events' header: medals, total points and rank over the event's header picture. While the results are
/// counted the rank gives way to a counting cover, and once the event has ended the medals read "---". Any of the texts
/// and the cover may be left out of a template.
class EventSpecialHeader : public BaseView {
  COMPONENT(EventSpecialHeader, BaseView);

 public:
  static constexpr char AssetPath[] = "out_game/event/event_special/event_special_header.prefab";

  /// Makes one under `parent` and hands it over; nothing when the template cannot be had.
  static void Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                     Action<Ref<EventSpecialHeader>> callback);

  /// `callback` once the header picture is in, at once without one.
  void Init(EventStatus evSt, int medal, int totalPoint, int rank, const std::string& headerTexName, Action<> callback);
  void UpdateMedal(int medal);
  void UpdateTotalPoint(int totalPoint);
  /// "---" below 1.
  void UpdateRank(int rank);
  /// Only an event whose songs cost medals shows them.
  void ShowMedal(bool isShown);
  /// Moves the header left by `x`, or down by `y`.
  void SetOffsetX(float x);
  void SetOffsetY(float y);

 protected:
  template <class Header>
  static void CreateFrom(const std::string& path, const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                         Action<Ref<Header>> callback);

 private:
  Ref<Image> m_Header;
  Ref<Text> m_MedalValue;
  Ref<Text> m_TotalPointValue;
  Ref<Text> m_RankValue;
  Ref<GameObject> m_AggregateCover;
};

}  // namespace tunora
