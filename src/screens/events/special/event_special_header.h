#pragma once

#include "records/event/event_special_dto.h"
#include "scenes/view/base_view.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

/// The bar over a special event's screens: the medals, the total points and the rank, or the counting cover while the
/// results are counted. Any of its texts may be left out of a template.
class EventSpecialHeader : public BaseView {
  COMPONENT(EventSpecialHeader, BaseView);

 public:
  static constexpr char AssetPath[] = "out_game/event/event_special/event_special_header.prefab";

  /// Makes one under `parent` from the binder's template.
  static void Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                     Action<Ref<EventSpecialHeader>> callback);

  /// Ends once the header's picture is in.
  Task Init(EventStatus status, int medal, int totalPoint, int rank, std::string headerTexName);
  void UpdateMedal(int medal);
  void UpdateTotalPoint(int totalPoint);
  void UpdateRank(int rank);
  /// Only an event whose songs cost medals shows them.
  void ShowMedals(bool isShown);
  void SetOffsetX(float x);
  void SetOffsetY(float y);

 protected:
  template <class T>
  static void CreateFrom(const std::string& path, const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                         Action<Ref<T>> callback);

 private:
  Ref<Image> m_Header;
  Ref<GameObject> m_Medals;
  Ref<Text> m_MedalValue;
  Ref<Text> m_TotalPointValue;
  Ref<Text> m_RankValue;
  Ref<GameObject> m_AggregateCover;
};

/// The same bar for the valentine event, from its own template.
class EventValentineHeader : public EventSpecialHeader {
  COMPONENT(EventValentineHeader, EventSpecialHeader);

 public:
  static constexpr char AssetPath[] = "out_game/event/event_valentine/event_valentine_header.prefab";

  static void Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                     Action<Ref<EventValentineHeader>> callback);
};

/// An amount with its unit in a size of its own, under a title.
class EventSpecialTotalPossession : public Component {
  COMPONENT(EventSpecialTotalPossession, Component);

 public:
  /// Without a unit the template's stays.
  void Setup(const std::optional<std::string>& unitWord);
  void SetupIcon(Shared<Texture> texture);
  void UpdateTotal(int total);
  std::string GetTotalText(int num) const;

  std::string m_titleWord;
  std::string m_unitWord;
  std::string m_unitFontSize;
  Ref<Text> m_titleText;
  Ref<Text> m_totalText;
  Ref<RawImage> m_Icon;
};

/// The valentine event's amount with its unit.
class EventValentineTotalPossession : public EventSpecialTotalPossession {
  COMPONENT(EventValentineTotalPossession, EventSpecialTotalPossession);
};

}  // namespace tunora
