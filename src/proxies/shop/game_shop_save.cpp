/*
 * Remembers by product code which products the player has seen, with one table for each marked
 * shop. Load reads the stored tables and then merges in the products on sale at the given time, so
 * new ones start unseen. SetRead changes only the data in memory, and Save must follow for the
 * marks to last.
 */
#include "proxies/shop/game_shop_save.h"

#include "proxies/root/root_proxy.h"
#include "proxies/shop/game_shop_save_table.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "server/master/writable_master_dto.h"

namespace tunora {
namespace {

/// Its row only says that something has been stored.
constexpr char MARKER_KEY[] = "GameShopSaveData";
// Load and Save pair each key with the table of the same index, so the order must follow the Shop
// enum: index 3 is MUSIC in both.
constexpr std::array TABLE_KEYS{"GameShopSaveData_Itemshop", "GameShopSaveData_ChibiCharaCostumeShop",
                                "GameShopSaveData_Live2DCostumeShop", "GameShopSaveData_MusicShop",
                                "GameShopSaveData_ItemPackShop"};

std::string Read(IMasterFinder& finder, const std::string& key) {
  const auto row = finder.FindMaster<WritableMasterDTO>(key);
  return row ? row->Value() : "";
}

}  // namespace

GameShopSaveData::Table* GameShopSaveData::TableOf(const ShopProductMasterDTO& product) {
  switch (product.Reward()->MasterType()) {
    case RewardDTO::Type::ITEM: return &m_tables[ITEM];
    case RewardDTO::Type::MUSIC: return &m_tables[MUSIC];
    case RewardDTO::Type::ITEM_PACK: return &m_tables[ITEM_PACK];
    case RewardDTO::Type::COSTUME: {
      // A costume without a master record counts as Live2D.
      const auto costume = product.CostumeMaster();
      const bool isChibi = costume && costume->CostumeType() == CostumeMasterDTO::CostumeTypes::Chibichara;
      return &m_tables[isChibi ? CHIBI_CHARA_COSTUME : LIVE2D_COSTUME];
    }
    default: return nullptr;
  }
}

void GameShopSaveData::AddGameShopSaveData(const std::vector<Shared<ShopProductMasterDTO>>& products, int64_t now) {
  for (const auto& product : products) {
    Table* table = TableOf(*product);
    if (!table) continue;
    if (product->IsRelese(now)) {
      // An existing entry keeps its mark, so a code stored as 1 stays 1.
      table->try_emplace(product->Code(), 0);
    } else {
      // A product that comes back on sale later starts unseen again.
      table->erase(product->Code());
    }
  }
}

void GameShopSaveData::SetRead(const std::vector<Shared<GameShopListDTO>>& entries) {
  for (const auto& entry : entries) {
    const auto& product = entry->ShopProductMaster();
    Table* table = product ? TableOf(*product) : nullptr;
    // The check keeps the index operator from adding codes that the table does not hold.
    if (table && table->contains(product->Code())) (*table)[product->Code()] = 1;
  }
}

bool GameShopSaveData::HasUnseen(Shop shop) const {
  return std::ranges::any_of(m_tables[shop], [](const auto& entry) { return entry.second == 0; });
}

GameShopSaveData GameShopSave::Load(IMasterFinder& finder, int64_t now) {
  GameShopSaveData data;
  if (!Read(finder, MARKER_KEY).empty()) {
    for (size_t i = 0; i < TABLE_KEYS.size(); ++i)
      data.m_tables[i] = GameShopSaveTable::Read(Read(finder, TABLE_KEYS[i]));
  } else if (RootProxy::IsTutorial()) {
    // With nothing stored during the tutorial, the tables stay empty and no shop is marked as new.
    return data;
  }
  data.AddGameShopSaveData(finder.FindAllMasters<ShopProductMasterDTO>(), now);
  return data;
}

void GameShopSave::Save(IMasterWriter& writer, const GameShopSaveData& data) {
  static constexpr KeptValue SEEN{"The shops' seen marks"};
  const auto write = [&](const std::string& key, const std::string& value) {
    MakeShared<WritableMasterDTO>()->UpdateKeyValue(SEEN, key, value, writer);
  };
  // Load tests only that this value is not empty.
  write(MARKER_KEY, "{}");
  for (size_t i = 0; i < TABLE_KEYS.size(); ++i) write(TABLE_KEYS[i], GameShopSaveTable::Write(data.m_tables[i]));
}

}  // namespace tunora
