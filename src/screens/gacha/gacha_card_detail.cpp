/*
 * Fills the gacha's card list and its rate totals from the details record. GachaCardDetailGroup
 * sorts the record's entries into six sections by rarity and pick-up, then builds the sections as
 * parallel tasks; each one fills its own pool of blocks, and each block hands its rows one card
 * apiece. Blocks are kept and reused between calls, so every Setup has to overwrite or hide what
 * the last one left. GachaCardTotalInfo works apart from this and writes only the sums per rarity.
 * The force flag selects the other set of entries and rates in both.
 */
#include "screens/gacha/gacha_card_detail.h"

#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "screens/cards/info/card_info_icon_settings.h"

namespace tunora {

using LocalizationManager::GetText;
using Rarity = CardMasterDTO::RarityEnum;

// Keeps up to seven significant digits and drops trailing zeros, which hides float noise: 2.4f is
// held as about 2.4000001 and prints as "2.4", and 3.0f prints as "3".
std::string GeneralRate(float rate) { return fmt::format("{:.7g}", rate); }

DESCRIBE(GachaCardDetailContent) {
  REQUIRED_FIELDS(m_redIconImage, m_greenIconImage, m_blueIconImage, m_gainStory, m_gainVoice, m_gainCostume,
                  m_gainChibiCostume, m_charaName, m_percentageText, m_rateIcon);
}

// Rows are reused for other cards, so the gain marks and the rate text are set on both outcomes,
// not just switched on. The rate arrives without its percent sign, which is added here.
void GachaCardDetailContent::Setup(const CardMasterDTO& card, const CardInfoIconSettings& gains,
                                   const std::string& rate, bool isRateDisplay, bool isTargetingCardSelect) {
  const Rarity rarity = card.Rarity();
  if (rarity >= Rarity::N && rarity <= Rarity::SSR) m_charaName->SetText(card.Title());
  m_gainStory->SetActive(gains.IsGainStory);
  m_gainVoice->SetActive(gains.IsGainVoice);
  m_gainCostume->SetActive(gains.IsGainLive2DCostume);
  m_gainChibiCostume->SetActive(gains.IsGainChibiCostume);
  m_percentageText->SetText(isRateDisplay ? rate + "%" : "");
  switch (card.FeelType()) {
    case CardFeelTypes::Red:
    case CardFeelTypes::Blue:
    case CardFeelTypes::Green:
      // One comparison per icon leaves exactly one of the three lit, whichever was lit for the
      // row's previous card.
      m_redIconImage->SetActive(card.FeelType() == CardFeelTypes::Red);
      m_blueIconImage->SetActive(card.FeelType() == CardFeelTypes::Blue);
      m_greenIconImage->SetActive(card.FeelType() == CardFeelTypes::Green);
      break;
  }
  // The icon needs both the rate display and target selection; for N and R it is not touched at
  // all.
  if (rarity == Rarity::SR || rarity == Rarity::SSR) m_rateIcon->SetActive(isRateDisplay && isTargetingCardSelect);
}

DESCRIBE(GachaCardDetailContentBlock) { REQUIRED_FIELDS(m_content); }

// Shows one block's slice of the card list. The slices join without gaps or repeats only if
// m_content holds BLOCK_SIZE rows.
void GachaCardDetailContentBlock::Setup(const GachaCardInfoDTO& cardInfo, const GachaProxy::NodesByCard* cardNodeDic,
                                        int blockNum, bool isTargetingCardSelect) {
  const auto& masters = cardInfo.CardMasters();
  for (int i = 0; i < std::ssize(m_content); ++i) {
    // With a BLOCK_SIZE of 4, for example, row 1 of block 2 would show card 2 * 4 + 1 = 9, counted
    // from 0.
    const int index = blockNum * BLOCK_SIZE + i;
    // The last block is often only partly used, and a reused block may still show rows from a
    // longer list, so rows past the end are hidden.
    if (index >= std::ssize(masters)) {
      m_content[i]->SetActive(false);
      continue;
    }
    const CardMasterDTO& card = *masters[index];
    CardInfoIconSettings gains;
    const CardInfoIconSettings::Nodes* nodes = nullptr;
    // The lookup is skipped during target selection or without a dictionary; nodes then stays
    // null, as it does for a card that has no entry.
    if (cardNodeDic && !isTargetingCardSelect) {
      if (const auto found = cardNodeDic->find(card.Code()); found != cardNodeDic->end()) nodes = &found->second;
    }
    gains.Setup(nodes, [] {});
    // Rates are matched to cards by position, so Cards and CardMasters must be in the same order.
    // A card beyond the rate list gets an empty rate instead of a read past the end.
    const std::string rate = index < cardInfo.CardsCount() ? cardInfo.Cards()[index]->rate : "";
    m_content[i]->Setup(card, gains, rate, cardInfo.IsRateDisplay(), isTargetingCardSelect);
    m_content[i]->SetActive(true);
  }
}

// Counts the rows' own active flags, so the number stays the same when the block itself is hidden.
int GachaCardDetailContentBlock::ShownRows() const {
  return static_cast<int>(std::ranges::count_if(m_content, [](const auto& row) { return row->IsActiveSelf(); }));
}

DESCRIBE(GachaCardDetailGroup) {
  REQUIRED_FIELDS(m_ssrPickupHeaderTitleText, m_ssrOtherHeaderTitleText, m_srPickupHeaderTitleText,
                  m_srOtherHeaderTitleText, m_rHeaderTitleText, m_nHeaderTitleText, m_ssrPickupPercentText,
                  m_ssrOtherPercentText, m_srPickupPercentText, m_srOtherPercentText, m_rPercentText, m_nPercentText,
                  m_ssrPickupCountText, m_ssrOtherCountText, m_srPickupCountText, m_srOtherCountText, m_rCountText,
                  m_nCountText, m_ssrPickupGroup, m_ssrOtherGroup, m_srPickupGroup, m_srOtherGroup, m_rGroup, m_nGroup,
                  m_ssrPickupContentParent, m_ssrOtherContentParent, m_srPickupContentParent, m_srOtherContentParent,
                  m_rContentParent, m_nContentParent, m_ssrAndSrContentTemplateBlockPrefab,
                  m_rareAndNormalContentTemplateBlockPrefab, m_noSelectedTargetCardSSR, m_noSelectedTargetCardSR);
}

// Maps a section to its widgets, record and pool, so that one set of code can build all six. The
// info and pool pointers lead to members of this group: writing through them changes the group,
// and they must not outlive it. Only the two pick-up sections have a noTargetHint; it is null for
// the others and must not be used there.
GachaCardDetailGroup::Parts GachaCardDetailGroup::PartsOf(Section section) {
  switch (section) {
    case Section::SSR_PICKUP:
      return {m_ssrPickupHeaderTitleText, m_ssrPickupPercentText,   m_ssrPickupCountText,
              m_ssrPickupGroup,           m_ssrPickupContentParent, m_ssrAndSrContentTemplateBlockPrefab,
              m_noSelectedTargetCardSSR,  &m_ssrPickupInfoDTO,      &m_ssrPickUpContentsPool};
    case Section::SSR_OTHER:
      return {m_ssrOtherHeaderTitleText,
              m_ssrOtherPercentText,
              m_ssrOtherCountText,
              m_ssrOtherGroup,
              m_ssrOtherContentParent,
              m_ssrAndSrContentTemplateBlockPrefab,
              nullptr,
              &m_ssrOthersInfoDTO,
              &m_ssrOtherContentsPool};
    case Section::SR_PICKUP:
      return {m_srPickupHeaderTitleText, m_srPickupPercentText,   m_srPickupCountText,
              m_srPickupGroup,           m_srPickupContentParent, m_ssrAndSrContentTemplateBlockPrefab,
              m_noSelectedTargetCardSR,  &m_srPickupInfoDTO,      &m_srPickUpContentsPool};
    case Section::SR_OTHER:
      return {m_srOtherHeaderTitleText,
              m_srOtherPercentText,
              m_srOtherCountText,
              m_srOtherGroup,
              m_srOtherContentParent,
              m_ssrAndSrContentTemplateBlockPrefab,
              nullptr,
              &m_srOthersInfoDTO,
              &m_srOtherContentsPool};
    case Section::R:
      return {m_rHeaderTitleText,
              m_rPercentText,
              m_rCountText,
              m_rGroup,
              m_rContentParent,
              m_rareAndNormalContentTemplateBlockPrefab,
              nullptr,
              &m_rareInfoDTO,
              &m_rareContentsPool};
    // Section::N has no case of its own and lands here, so a new section needs its own case or it
    // would share the N widgets and pool.
    default:
      return {m_nHeaderTitleText,
              m_nPercentText,
              m_nCountText,
              m_nGroup,
              m_nContentParent,
              m_rareAndNormalContentTemplateBlockPrefab,
              nullptr,
              &m_normalInfoDTO,
              &m_normalContentsPool};
  }
}

const std::vector<Ref<GachaCardDetailContentBlock>>& GachaCardDetailGroup::Pool(Section section) const {
  // PartsOf is not const because it hands out writable pointers; this call only reads through them
  // and returns the pool as const.
  return *const_cast<GachaCardDetailGroup*>(this)->PartsOf(section).pool;
}

Task GachaCardDetailGroup::Setup(bool isForce, bool isTargetingGacha, Shared<GachaCardDetailsDTO> dto,
                                 const GachaProxy::NodesByCard* nodeDic) {
  // A section missing from the new record must not keep the old entry; a null info is also what
  // tells BuildSection to hide it or show the hint.
  for (int s = 0; s < static_cast<int>(Section::NUM); ++s) *PartsOf(static_cast<Section>(s)).info = nullptr;
  // The empty map stands in for a missing dictionary, so the blocks get a valid pointer and simply
  // find no nodes.
  m_cardNodeDic = nodeDic ? nodeDic : &m_emptyNodes;
  m_isTargetingGacha = isTargetingGacha;
  m_isForce = isForce;
  if (dto) {
    for (const auto& detail : dto->Detail()) {
      if (!detail) continue;
      const auto& entries = isForce ? detail->forceDTO() : detail->infoDTO();
      for (const auto& entry : entries) {
        const bool isPickup = GachaCardDetailDTO::IsPickup(entry->PickType());
        // Each section holds a single entry, so if two share a rarity and pick-up kind, the later
        // one wins. N and R ignore the pick-up kind.
        switch (static_cast<Rarity>(entry->Rarity())) {
          case Rarity::N: m_normalInfoDTO = entry; break;
          case Rarity::R: m_rareInfoDTO = entry; break;
          case Rarity::SR: (isPickup ? m_srPickupInfoDTO : m_srOthersInfoDTO) = entry; break;
          case Rarity::SSR: (isPickup ? m_ssrPickupInfoDTO : m_ssrOthersInfoDTO) = entry; break;
        }
      }
    }
  }
  // Side by side.
  std::vector<TaskHandle> sections;
  // All the infos must be set before the first task starts, because the SR and SSR "other"
  // sections also look at their pick-up neighbour.
  for (int s = 0; s < static_cast<int>(Section::NUM); ++s)
    sections.push_back(StartTask(BuildSection(static_cast<Section>(s))));
  // The tasks are already running, so waiting for them in turn costs no more than the slowest, and
  // Setup ends only when all six are done.
  for (const TaskHandle& section : sections) co_await section;
}

Task GachaCardDetailGroup::BuildSection(Section section) {
  const Parts parts = PartsOf(section);
  // A shared copy keeps the record alive while Fill is suspended, even if the member is reset
  // meanwhile.
  const Shared<GachaCardInfoDTO> info = *parts.info;
  const bool isPickupSection = section == Section::SSR_PICKUP || section == Section::SR_PICKUP;
  const bool isOtherSection = section == Section::SSR_OTHER || section == Section::SR_OTHER;
  if (isPickupSection) {
    if (!info) {
      // A targeting gacha with no pick-up entry keeps the section on screen with the hint; the old
      // texts and blocks are cleared so that earlier cards do not show beneath it.
      if (m_isTargetingGacha) {
        parts.noTargetHint->SetActive(true);
        parts.header->SetText(GetText("gacha_card_detail_group/pickup_header"));
        parts.percent->SetText("");
        parts.count->SetText("");
        for (const auto& block : *parts.pool) block->Show(false);
      }
      parts.group->SetActive(m_isTargetingGacha);
    } else {
      parts.noTargetHint->SetActive(false);
      parts.header->SetText(GetText("gacha_card_detail_group/pickup_header"));
      co_await Fill(section);
      // A hidden section is switched on only after Fill has ended, so its blocks do not appear one
      // by one.
      parts.group->SetActive(true);
    }
  } else if (isOtherSection) {
    if (!info) {
      parts.group->SetActive(false);
    } else {
      // "Other" makes sense only beside a pick-up section, which is there when it has an entry or
      // when the gacha is targeting; otherwise the plain header is used.
      const bool hasPickup =
          section == Section::SSR_OTHER ? m_ssrPickupInfoDTO != nullptr : m_srPickupInfoDTO != nullptr;
      parts.header->SetText(GetText(m_isTargetingGacha || hasPickup ? "gacha_card_detail_group/other_header"
                                                                    : "gacha_card_detail_group/header"));
      co_await Fill(section);
      parts.group->SetActive(true);
    }
  } else if (m_isForce || !info) {
    parts.group->SetActive(false);
  } else if (info->CardsCount() > 0) {
    parts.header->SetText(GetText("gacha_card_detail_group/header"));
    co_await Fill(section);
    parts.group->SetActive(true);
  }
}

// Needs a non-null info, which BuildSection checks first. Sections run side by side, but each
// touches only its own pool, so the waits in here do not mix them up.
Task GachaCardDetailGroup::Fill(Section section) {
  const Parts parts = PartsOf(section);
  const Shared<GachaCardInfoDTO> info = *parts.info;
  parts.percent->SetText(GeneralRate(info->Rate()) + "%");
  parts.count->SetText(GetText("common/card_count_total", info->CardsCount()));
  const int cards = static_cast<int>(info->CardMasters().size());
  // Rounds up so that a partly filled block counts: with a BLOCK_SIZE of 4, 9 cards need (9 + 3) /
  // 4 = 3 blocks, 8 need 2, and 0 need none, which hides the whole pool below.
  const int needed = (cards + GachaCardDetailContentBlock::BLOCK_SIZE - 1) / GachaCardDetailContentBlock::BLOCK_SIZE;
  auto& pool = *parts.pool;
  for (int number = 0; number < needed; ++number) {
    // Numbers rise by one from 0, so when the pool is too short its size equals number and the new
    // block lands at that very index.
    if (std::ssize(pool) < number + 1) {
      const Ref<GachaCardDetailContentBlock> block = Clone(parts.blockTemplate, parts.contentParent);
      block->Setup(*info, m_cardNodeDic, number, false);
      block->Show(true);
      pool.push_back(block);
      // Cloning is the costly step, so it is spread at one block per frame; reused blocks are
      // refilled without waiting.
      co_await NextFrame{};
    } else {
      pool[number]->Setup(*info, m_cardNodeDic, number, false);
      pool[number]->Show(true);
    }
  }
  // Surplus blocks are hidden and not destroyed, ready for a longer list later.
  for (int number = needed; number < std::ssize(pool); ++number) pool[number]->Show(false);
}

DESCRIBE(GachaCardTotalInfo) {
  REQUIRED_FIELDS(m_ssrTotalTitle, m_ssrTotalPercent, m_ssrTotalCount, m_ssrVerticalGroup, m_ssrPickupGroupGO,
                  m_ssrOtherGroupGO, m_ssrPickupPercentText, m_ssrPickupCountText, m_ssrOtherPercentText,
                  m_ssrOtherCountText, m_srTotalTitle, m_srTotalPercent, m_srTotalCount, m_srVerticalGroup,
                  m_srPickupGroupGO, m_srOtherGroupGO, m_srPickupPercentText, m_srPickupCountText, m_srOtherPercentText,
                  m_srOtherCountText, m_rTotalTitle, m_rTotalPercent, m_rTotalCount, m_rVerticalGroup);
}

namespace {

/// The widgets of one rarity's totals; R's has no lines for the pick-ups and the others.
struct TotalLine {
  // The members are filled by position in Setup, so their order here must match the lists there.
  Ref<GameObject> group;
  Ref<engine::Text> percent, count;
  Ref<engine::Text> pickupPercent, pickupCount, otherPercent, otherCount;
};

}  // namespace

// Hides all the groups and then switches on those whose rarity has a rate above zero. A null
// record leaves the display as it was.
void GachaCardTotalInfo::Setup(const Shared<GachaCardDetailsDTO>& dto, bool isForce) {
  if (!dto) return;
  for (const auto& row : {m_ssrPickupGroupGO, m_ssrOtherGroupGO, m_srPickupGroupGO, m_srOtherGroupGO})
    row->SetActive(false);
  for (const auto& group : {m_ssrVerticalGroup, m_srVerticalGroup, m_rVerticalGroup}) group->SetActive(false);
  const TotalLine ssr{m_ssrVerticalGroup,   m_ssrTotalPercent,     m_ssrTotalCount,    m_ssrPickupPercentText,
                      m_ssrPickupCountText, m_ssrOtherPercentText, m_ssrOtherCountText};
  const TotalLine sr{m_srVerticalGroup,   m_srTotalPercent,     m_srTotalCount,    m_srPickupPercentText,
                     m_srPickupCountText, m_srOtherPercentText, m_srOtherCountText};
  // The empty references mark R as having no split, which the loop tests through pickupPercent
  // before it writes any of the four texts.
  const TotalLine r{m_rVerticalGroup, m_rTotalPercent, m_rTotalCount, {}, {}, {}, {}};
  // Fixed at three decimals, so 1.5 shows as "1.500%", unlike GeneralRate, which would give "1.5".
  const auto percent = [](float rate) { return fmt::format("{:.3f}%", rate); };
  for (const auto& detail : dto->Detail()) {
    // The rate tested is that of the chosen listing, so a rarity can appear in the normal totals
    // and be absent from the force ones.
    if (!detail || detail->GetRate(isForce) <= 0) continue;
    const TotalLine* line = nullptr;
    switch (static_cast<Rarity>(detail->Rarity())) {
      case Rarity::SSR: line = &ssr; break;
      case Rarity::SR: line = &sr; break;
      case Rarity::R: line = &r; break;
      // N has no line in the totals, so line stays null and the entry is skipped.
      case Rarity::N: break;
    }
    if (!line) continue;
    line->group->SetActive(true);
    line->percent->SetText(isForce ? detail->TotalRateForce() : detail->TotalRate());
    line->count->SetText(GetText("common/card_count_total", detail->TotalCountInRarity()));
    if (!line->pickupPercent) continue;
    line->pickupPercent->SetText(
        percent(isForce ? detail->GetPickupTotalRateInRarityForce() : detail->GetPickupTotalRateInRarity()));
    line->otherPercent->SetText(
        percent(isForce ? detail->GetNotPickupTotalRateInRarityForce() : detail->GetNotPickupTotalRateInRarity()));
    line->pickupCount->SetText(GetText("common/card_count", detail->GetPickupCountInRarity()));
    line->otherCount->SetText(GetText("common/card_count", detail->GetNotPickupCountInRarity()));
  }
}

}  // namespace tunora
