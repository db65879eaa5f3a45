#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format/format.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

/// What building figures loads: each figure's container by its key, which of its walks up begin with a start motion,
/// the packs of the motions that it plays from the start, and those of the motions put off.
struct CampFigureLoads {
  std::vector<std::pair<std::string, ChibiCharaManager::DataContainer>> containers;
  std::map<std::string, std::array<bool, 3>> walkStates;
  std::vector<std::string> downloads;
  std::vector<std::string> delayed;
};

/// What the files of the room's characters share: the names that their motions and figures are built from.
namespace camp_characters {

/// A motion's name where a character has none.
inline constexpr char NO_MOTION[] = "none";
/// Between the appearances of the figures that come in together.
inline constexpr float APPEAR_SPACING = 0.4f;  // seconds

inline bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// The figure number of "chara_0101": the number after the first "_".
inline int FigureNumberOf(const std::string& code) {
  const size_t at = code.find('_');
  return at == std::string::npos ? 0 : std::atoi(code.c_str() + at + 1);
}

inline std::string FourDigits(int number) { return fmt::format("{:04}", number); }

}  // namespace camp_characters
}  // namespace tunora
