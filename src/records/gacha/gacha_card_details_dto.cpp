/*
 * Turns the server's rate tables into entries with card masters, and adds up their card counts and
 * rates. The details object builds one detail for each row, and a detail builds its entries from
 * two lists, normal and force. Masters are looked up once, at construction, while totals are added
 * up again at each request.
 */
#include "records/gacha/gacha_card_details_dto.h"

#include <set>

#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_dto.h"
#include "server/vo/gacha_vo.h"

namespace tunora {
namespace {

// Outside a term pick-up every code passes. In a term pick-up a code needs a featured card that
// has it and is marked for view, so if the part is absent, no code passes.
bool IsShownPickUp(const GachaDTO& gacha, const std::string& cardMasterCode) {
  if (!gacha.IsTermPickUp()) return true;
  return gacha.TermPickUp() && std::ranges::any_of(gacha.TermPickUp()->TermPickUpCards(), [&](const auto& card) {
           return card->IsViewPickUp() && card->CardMasterCode() == cardMasterCode;
         });
}

}  // namespace

GachaCardInfoDTO::GachaCardInfoDTO(Shared<GachaCardInfoVO> vo, const GachaCardDetailVO& detail, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_rarity(detail.rarity), m_isRateDisplay(detail.is_rate_display == 1) {
  // Empty and repeated codes get no second master, but CardsCount() still counts them: codes A, A
  // and an empty one give one master and a count of 3.
  std::set<std::string> seen;
  for (const auto& card : Cards()) {
    const std::string& code = card->card_master_code;
    if (!code.empty() && seen.insert(code).second) m_cardMasters.push_back(finder.FindMaster<CardMasterDTO>(code));
  }
}

// The text "1.5%" becomes 1.5. Text that does not parse counts as 0 and so adds nothing to the
// sums.
float GachaCardInfoDTO::Rate() const { return ParseFloat(ReplaceAll(m_vo->rate, "%", "")).value_or(0); }

GachaCardDetailDTO::GachaCardDetailDTO(const Shared<GachaCardDetailVO>& vo, IMasterFinder& finder)
    : m_rarity(vo->rarity) {
  for (const auto& entry : vo->info) m_infoDTO.push_back(MakeShared<GachaCardInfoDTO>(entry, *vo, finder));
  for (const auto& entry : vo->force) m_forceDTO.push_back(MakeShared<GachaCardInfoDTO>(entry, *vo, finder));
}

std::string GachaCardDetailDTO::TotalRate() const { return Format("{0:f3}%", GetRate(false)); }

std::string GachaCardDetailDTO::TotalRateForce() const { return Format("{0:f3}%", GetRate(true)); }

GachaCardDetailDTO::Total GachaCardDetailDTO::Sum(const std::vector<Shared<GachaCardInfoDTO>>& entries,
                                                  std::optional<int> pickType) const {
  Total total;
  // Asked only when a pick type is given, so the plain totals of low rarities are still added up.
  if (pickType && m_rarity <= static_cast<int>(CardMasterDTO::RarityEnum::R)) return total;
  for (const auto& entry : entries) {
    // Take 2 cards at 0.5 with type 1 and 10 cards at 2.5 with type 2: type 1 gives 2 and 0.5, no
    // type gives 12 and 3.0.
    if (pickType && entry->PickType() != pickType) continue;
    total.count += entry->CardsCount();
    total.rate += entry->Rate();
  }
  return total;
}

GachaCardDetailsDTO::GachaCardDetailsDTO(Shared<GachaCardDetailsVO> vo, const GachaDTO& gacha, IMasterFinder& finder)
    : m_vo(std::move(vo)) {
  for (const auto& detail : m_vo->detail) m_detail.push_back(MakeShared<GachaCardDetailDTO>(detail, finder));
  std::set<std::string> seen;
  for (const std::string& code : PickupCardCodes()) {
    if (!seen.insert(code).second || !IsShownPickUp(gacha, code)) continue;
    m_pickupCardMasters.push_back(finder.FindMaster<CardMasterDTO>(code));
  }
}

}  // namespace tunora
