#pragma once

#include "local_server/core/world.h"

namespace tunora::local {

/// The texts of a reward's gain_category.
namespace Category {
inline constexpr char MESSAGE[] = "";
inline constexpr char ITEM[] = "ItemMaster";
inline constexpr char ITEM_PACK[] = "ItemPackMaster";
inline constexpr char CARD[] = "CardMaster";
inline constexpr char ROOM_OBJECT[] = "RoomObjectMaster";
inline constexpr char COSTUME[] = "CostumeMaster";
inline constexpr char VOICE[] = "VoiceMaster";
inline constexpr char STORY[] = "StoryMaster";
inline constexpr char BACKGROUND[] = "BgImageMaster";
inline constexpr char SITUATION_CARD[] = "SituationCardMaster";
inline constexpr char MUSIC[] = "MusicProfileMaster";
inline constexpr char DECORATION[] = "DecorationMaster";
}  // namespace Category

/// Something that the player was given, other than an item or a card. Only room objects are held more than once.
struct Possession {
  /// Unique among the player's possessions.
  int64_t id = 0;
  std::string code;
  int quantity = 0;
  bool isNew = true;
  int64_t acquiredAt = 0;
  RECORD_FIELDS(id, code, quantity, isNew, acquiredAt)
};

struct CollectionState {
  std::map<std::string, std::vector<Possession>> byCategory;
  int64_t lastId = 0;
  RECORD_FIELDS(byCategory, lastId)
};

/// Oldest first. Rows that are open to everyone, such as songs without is_lock, are not among them.
std::vector<Possession>& Possessions(Player& player, const std::string& category);
Possession* FindPossession(Player& player, const std::string& category, const std::string& code);
bool Owns(Player& player, const std::string& category, const std::string& code);
Possession& AddPossession(Player& player, const std::string& category, const std::string& code, int quantity = 1);

}  // namespace tunora::local
