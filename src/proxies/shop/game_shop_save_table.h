#pragma once

#include <map>

namespace tunora::GameShopSaveTable {

/// One shop's seen marks as stored text: the Base64 of the table's JSON, product code to 1 when seen, else 0.
std::string Write(const std::map<std::string, int>& table);
/// What Write wrote. The device's store may hold anything, and what cannot be read counts as nothing stored.
std::map<std::string, int> Read(std::string_view text);

}  // namespace tunora::GameShopSaveTable
