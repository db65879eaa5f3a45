#include "proxies/shop/game_shop_save_table.h"

// A shop's seen marks, as the device may hold them after any damage: whatever is read is written back the same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const auto table = tunora::GameShopSaveTable::Read({data, size});
  if (tunora::GameShopSaveTable::Read(tunora::GameShopSaveTable::Write(table)) != table) std::abort();
  return 0;
}
