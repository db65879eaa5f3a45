#pragma once

namespace engine {
class Texture;
}

namespace tunora {

class CampBaseObjectDataDTO;
class CampPossessionObjectDTO;
class RoomObjectMasterDTO;
class RoomPopItemLevelMasterDTO;

/// One kind of room object as the player sees it: its master and what the player has of it. The lists, menus
/// and placed objects share one record, so a change through one is seen by all. It is
/// `CampObjectManager::CampObjectData`.
struct CampObjectData {
  /// Loaded by the lists.
  Shared<engine::Texture> iconTexture;
  /// A floor or wallpaper that the room shows.
  bool isUseAlert = false;
  /// The player's; -1 until the server gives one.
  int roomObjectID = -1;
  int roomObjectLevel = 1;
  int roomObjectGrade = 1;
  int roomObjectQuantity = 0;
  /// In the room on show.
  int roomObjectUseQuantity = 0;
  int roomObjectPurchaseQuantity = 0;
  int roomObjectLastGainAt = -1;
  bool isRecommend = false;
  bool isFavorite = false;
  /// Has a limited effect that has not yet run out.
  bool isLimitedEffectObject = false;
  /// The limited effect works now.
  bool isLimitedEffectActive = false;
  /// Of the list row that shows it.
  int contentLinkIndex = -1;

  /// What the kind of object is: its name, pack and template, size, prices, categories, sales and effect periods,
  /// levels and action cells. Every record has one once it is set up.
  const RoomObjectMasterDTO& Master() const { return *m_master; }
  const Shared<RoomObjectMasterDTO>& RoomObjectMasterDto() const { return m_master; }

  /// Fills the record from the master with nothing owned, at level 1.
  void SetupCampObjectData(const Shared<RoomObjectMasterDTO>& master);
  /// By the device's clock; only an object with a limited effect changes.
  void UpdateEffectState();
  /// The counts that the server keeps.
  void SetObjectState(const CampBaseObjectDataDTO& dto);
  /// The same, with the count in use in that room. A floor's or wallpaper's use is the room world's own count.
  void SetObjectState(const CampPossessionObjectDTO& dto, int roomIndex);

  bool IsLevelUpObject() const;
  bool IsActionObject() const;
  /// A limited look with a text of its own is on.
  bool IsSpecialObject() const;
  std::string IconTextureName() const;
  bool IsWallOrFloor() const;

  /// Recomputes the grade from the level.
  int GetObjectGrade();
  /// Of that level; the empty description's text beyond the last level.
  std::string GetObjectEffectDesctription(int level) const;
  std::string GetObjectEffectShortDesctription(int level) const;
  /// The same, but empty beyond the last level.
  std::string GetObjectEffectDesctriptionOnControlMenu(int level) const;
  /// Of the present level, or none beyond the last.
  Shared<RoomPopItemLevelMasterDTO> GetRoomPopItemLevelMasterDTO() const;

 private:
  Shared<RoomObjectMasterDTO> m_master;
};

}  // namespace tunora
