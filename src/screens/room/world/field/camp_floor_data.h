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
  /// The icon follows the finger from where it is now.
  void StartDrag();

  const Shared<Texture>& IconTexture() const { return m_Texture; }
  const Shared<CampObjectData>& ObjectData() const { return m_ObjectData; }
  void SetObjectData(Shared<CampObjectData> data) { m_ObjectData = std::move(data); }
  /// Dropped and not yet handled; the placement clears it.
  bool IsSet() const { return m_IsSet; }
  void SetIsSet(bool isSet) { m_IsSet = isSet; }

 protected:
  void OnUpdate() override;

 private:
  Shared<Texture> m_Texture;
  Shared<CampObjectData> m_ObjectData;
  bool m_IsDrag = false;
  bool m_IsSet = false;
  Ref<CommonInput> m_CommonInput;
};

}  // namespace tunora
