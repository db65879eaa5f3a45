/*
 * Describes one way of drawing from a gacha: its price in one or two items, its limits, its button
 * and its bonuses. The course carries its own copy of the facts about its gacha, so it needs no
 * pointer back to it. Masters and bonuses are found at construction, while the other facts are
 * read from the server row when asked.
 */
#pragma once

#include "records/gacha/gacha_info_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

class ItemDTO;
class ItemMasterDTO;
class ItemsDTO;
class RewardDTO;

/// Something given along with a draw.
class GachaOmakeDTO {
 public:
  GachaOmakeDTO(Shared<GachaOmakeVO> vo, IMasterFinder& finder);

  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  // Made once, at construction, from the same row that the gain getters read.
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  Shared<GachaOmakeVO> m_vo;
  Shared<RewardDTO> m_reward;
};

/// One draw button of a gacha.
class GachaCourseDTO {
 public:
  // DrawLimitType() casts the server's number straight to this enum, so the order matters: 0 is
  // NONE, 1 DAILY and 2 TERM.
  enum class DrawLimitTypes { NONE, DAILY, TERM };
  // Chosen by ButtonPrefabType() and not cast from a server number.
  enum class ButtonPrefabTypes { DEFAULT, CUSTOM, DAILY, LIMITED_TERM, SECONDARY_ITEM };

  /// What a draw must say about the gacha that the course belongs to.
  struct Owner {
    std::string gachaCode;
    GachaInfoDTO::PickUpTypes pickUpType;
    // Empty unless the gacha is a term pick-up and has that part. The targeting code follows the
    // same rule for its own kind.
    std::string termPickUpGachaMasterCode;
    std::string targetingGroupCode;
  };

  static constexpr int DEFAULT_BUTTON_TYPE = 0;
  static constexpr char N_TICKET[] = "TICKET_000";
  static constexpr char R_TICKET[] = "TICKET_001";
  static constexpr char SR_TICKET[] = "TICKET_002";
  static constexpr char SSR_TICKET[] = "TICKET_003";

  // The ticket list is kept and asked again for each balance, so it must not be null when
  // myTicketDTO() is called.
  GachaCourseDTO(Shared<GachaCourseVO> vo, Owner owner, Shared<ItemsDTO> tickets, IMasterFinder& finder);

  const std::string& GachaCode() const { return m_owner.gachaCode; }
  GachaInfoDTO::PickUpTypes PickUpType() const { return m_owner.pickUpType; }
  const std::string& TermPickUpGachaMasterCode() const { return m_owner.termPickUpGachaMasterCode; }
  const std::string& TargetingGroupCode() const { return m_owner.targetingGroupCode; }

  const std::string& UseItemMasterCode() const { return m_vo->use_item_master_code1; }
  const std::string& SecondaryUseItemMasterCode() const { return m_vo->use_item_master_code2; }
  int Price() const { return m_vo->price1; }
  int SecondaryPrice() const { return m_vo->price2; }
  const Shared<ItemMasterDTO>& UseItemMaster() const { return m_useItemMaster; }
  const Shared<ItemMasterDTO>& SecondaryUseItemMaster() const { return m_secondaryUseItemMaster; }
  // Tests the master that was found, so it needs both a code and a successful lookup.
  bool HasSecondaryUseItem() const { return bool(m_secondaryUseItemMaster); }
  // A test of the prefix, so TICKET_000 and TICKET_003 both pass, as does any other code that
  // starts this way.
  bool IsTicket() const { return UseItemMasterCode().starts_with("TICKET"); }
  bool IsPoint() const { return UseItemMasterCode() == "GACHA_POINT"; }
  bool IsPaid() const { return m_vo->is_paid == 1; }
  /// What the player holds of the two pay items; none when nothing.
  Shared<ItemDTO> myTicketDTO() const;
  Shared<ItemDTO> mySecondaryTicketDTO() const;

  int ChainCount() const { return m_vo->chain_count; }
  int DrawLimitTotal() const { return m_vo->draw_limit_total; }
  int RemainCount() const { return m_vo->remain_count; }
  int CourseIndex() const { return m_vo->course_index; }
  int GuaranteedMinimumRarity() const { return m_vo->guaranteed_minimum_rarity; }
  int ButtonType() const { return m_vo->button_type; }
  // A number outside 0 to 2 equals none of the names, so ButtonPrefabType() can only reach DEFAULT
  // through it.
  DrawLimitTypes DrawLimitType() const { return static_cast<DrawLimitTypes>(m_vo->draw_limit_type); }
  bool IsDrawPermission() const { return m_vo->is_draw_permission == 1; }
  bool IsCustomButton() const { return ButtonType() != DEFAULT_BUTTON_TYPE; }
  ButtonPrefabTypes ButtonPrefabType() const;
  const std::vector<Shared<GachaOmakeDTO>>& OmakeDTOs() const { return m_omakeDTOs; }
  bool IsGainItemCourse() const { return !m_omakeDTOs.empty(); }

 private:
  // Has to stay declared before m_useItemMaster: members are initialised in this order, and that
  // one reads its item code through m_vo.
  Shared<GachaCourseVO> m_vo;
  Owner m_owner;
  Shared<ItemsDTO> m_tickets;
  Shared<ItemMasterDTO> m_useItemMaster;
  Shared<ItemMasterDTO> m_secondaryUseItemMaster;
  std::vector<Shared<GachaOmakeDTO>> m_omakeDTOs;
};

}  // namespace tunora
