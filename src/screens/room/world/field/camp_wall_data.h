#pragma once

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace tunora {

struct CampObjectData;

class CommonInput;

/// One wall piece that stands in a room.
class CampWallContent : public Component {
  COMPONENT(CampWallContent, Component);

 public:
  void Initialize();
  void ChangeImageColor(Color color);
  bool IsDecoration() const { return m_IsDecoration; }
  void SetIsDecoration(bool value) { m_IsDecoration = value; }

 private:
  Ref<engine::SpriteRenderer> m_SpriteRenderer;
  bool m_IsDecoration = false;
};

/// A wallpaper: the icon that the player drags from the menu onto the room, and the wall pieces of that wallpaper for
/// every side length. A decoration is laid over the base wall; any other wallpaper replaces it.
class CampWallData : public Component {
  COMPONENT(CampWallData, Component);

 public:
  enum AreaSizeType { AREA_SIZE_08, AREA_SIZE_12, AREA_SIZE_16, AREA_SIZE_24 };
  enum WallType { WALL_LEFT, WALL_RIGHT, WALL_CENTER, WALL_MAX };

  void Initialize(Shared<engine::Texture> icon, Ref<CommonInput> input);
  /// The icon that the command bar shows while the wallpaper is in hand.
  const Shared<engine::Texture>& IconTexture() const { return m_Texture; }
  void SetIconTexture(Shared<engine::Texture> texture) { m_Texture = std::move(texture); }
  /// While it is set the icon follows the finger, and is dropped where the finger lets go.
  void SetIsDrag(bool value) { m_IsDrag = value; }
  bool IsSet() const { return m_IsSet; }
  void SetIsSet(bool value) { m_IsSet = value; }
  bool IsDecoration() const { return m_IsDecoration; }
  const Shared<CampObjectData>& ObjectData() const { return m_ObjectData; }
  void SetObjectData(Shared<CampObjectData> data) { m_ObjectData = std::move(data); }
  void StartDrag();

  /// Side lengths of 8 cells and more take the pieces 08, 12, 16 and 24 by the length divided by 8.
  static int Size2Index(int size) { return size / 8; }
  /// The template of the piece for that holder and side length; none for another holder.
  Ref<CampWallContent> GetWallContent(int wallType, int size) const;

 protected:
  void OnUpdate() override;

 private:
  // Set by the wallpaper's template.
  Ref<CampWallContent> m_CenterWallName;
  std::vector<Ref<CampWallContent>> m_LeftWallNames;
  std::vector<Ref<CampWallContent>> m_RightWallNames;
  bool m_IsDecoration = false;

  Shared<engine::Texture> m_Texture;
  Shared<CampObjectData> m_ObjectData;
  Ref<CommonInput> m_CommonInput;
  bool m_IsDrag = false;
  bool m_IsSet = false;
};

}  // namespace tunora
