/*
 * Folds asset names, A to Z only, into lookup keys and zip paths: "Icons/Gem" gives "icons/gem"
 * and "files/icons/gem".
 */
#include "engine/assets/pack_format.h"

namespace engine::PackFormat {

std::string Key(std::string_view name) {
  std::string key(name);
  for (char& letter : key) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return key;
}

std::string FileOf(std::string_view name) { return "files/" + Key(name); }

}  // namespace engine::PackFormat
