#pragma once

#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace tunora {

class CommonInput;
struct CampObjectData;

/// The icon of a new floor that the player drags from the command bar onto an area of the room. It carries the floor's
/// record and the names of its four pieces, one for each size of area, and tells the placement when it was dropped.
class CampFloorData : public Component {
  COMPONENT(CampFloorData, Component);

 public:
  void Initialize(Shared<Texture> iconTexture, Ref<CommonInput> input);
  /// The piece for an area of that size (0 S to 3 LL), or "error".
  std::string GetFloorName(int sizeType) const;
  /// The icon follows the finger from where it is now.
  void StartDrag();

  const Shared<Texture>& IconTexture() const { return m_Texture; }
  const Shared<CampObjectData>& ObjectData() const { return m_ObjectData; }
  void SetObjectData(Shared<CampObjectData> data) { m_ObjectData = std::move(data); }
  bool IsDrag() const { return m_IsDrag; }
  /// Dropped and not yet handled; the placement clears it.
  bool IsSet() const { return m_IsSet; }
  void SetIsSet(bool isSet) { m_IsSet = isSet; }
  /// The floor's asset name.
  const std::string& FloorName() const { return Owner().Name(); }

 protected:
  void OnUpdate() override;

 private:
  Shared<Texture> m_Texture;
  Shared<CampObjectData> m_ObjectData;
  std::string m_Floor_S_Name;
  std::string m_Floor_M_Name;
  std::string m_Floor_L_Name;
  std::string m_Floor_LL_Name;
  bool m_IsDrag = false;
  bool m_IsSet = false;
  Ref<CommonInput> m_CommonInput;
};

}  // namespace tunora
