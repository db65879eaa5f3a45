#pragma once

#include <array>
#include <map>

#include "server/master/master_finder.h"

namespace tunora {

class GameShopListDTO;
class ShopProductMasterDTO;

/// Which of the products on sale the player has seen, for the shops' "new" marks. Only the device knows this.
class GameShopSaveData {
 public:
  /// Adds the products that have gone on sale, as unseen, and forgets those that are no longer.
  void AddGameShopSaveData(const std::vector<Shared<ShopProductMasterDTO>>& products, int64_t now);
  void SetRead(const std::vector<Shared<GameShopListDTO>>& entries);

  bool IsItemShopNew() const { return HasUnseen(ITEM); }
  bool IsChibiCharaCostumeShopNew() const { return HasUnseen(CHIBI_CHARA_COSTUME); }
  bool IsLive2DCostumeShopNew() const { return HasUnseen(LIVE2D_COSTUME); }
  bool IsMusicShopNew() const { return HasUnseen(MUSIC); }
  bool IsItemPackNew() const { return HasUnseen(ITEM_PACK); }
  /// For the menu's mark, which item packs do not light.
  bool IsNew() const {
    return IsItemShopNew() || IsChibiCharaCostumeShopNew() || IsLive2DCostumeShopNew() || IsMusicShopNew();
  }

 private:
  friend class GameShopSave;

  enum Shop { ITEM, CHIBI_CHARA_COSTUME, LIVE2D_COSTUME, MUSIC, ITEM_PACK, SHOP_COUNT };
  /// By product code: 1 when seen, else 0.
  using Table = std::map<std::string, int>;

  /// None for a product that gives what no shop is marked for.
  Table* TableOf(const ShopProductMasterDTO& product);
  bool HasUnseen(Shop shop) const;

  std::array<Table, SHOP_COUNT> m_tables;
};

class GameShopSave {
 public:
  /// What is stored, brought up to that server time.
  static GameShopSaveData Load(IMasterFinder& finder, int64_t now);
  static void Save(IMasterWriter& writer, const GameShopSaveData& data);
};

}  // namespace tunora
