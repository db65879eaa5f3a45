#include "screens/gacha/gacha_anim_params.h"

#include "proxies/gacha/gacha_proxy.h"
#include "records/gacha/gacha_result_dto.h"

namespace tunora {

using Rarity = CardMasterDTO::RarityEnum;

GachaAnimParam::GachaAnimParam(Shared<GachaResultCardDTO> card) : m_resultDTO(std::move(card)) {}

Rarity GachaAnimParam::Rarity() const { return m_resultDTO->Rarity(); }
bool GachaAnimParam::IsNew() const { return m_resultDTO->isNew(); }
int GachaAnimParam::GachaPattern() const { return m_resultDTO->GachaPattern(); }
const Shared<CardMasterDTO>& GachaAnimParam::CardMaster() const { return m_resultDTO->cardMasterDTO(); }
const Shared<CharacterMasterDTO>& GachaAnimParam::CharacterMaster() const { return CardMaster()->CharacterMaster(); }
std::string GachaAnimParam::FullTextureNormalName() const { return CardMaster()->FullTextureNormalName(); }
std::string GachaAnimParam::NameFullTextureNormalName() const { return CardMaster()->NameFullTextureNormalName(); }
std::string GachaAnimParam::QuoteTextureName() const { return CardMaster()->QuoteTextureName(); }
Shared<CardVoiceMasterDTO> GachaAnimParam::GachaCardVoiceMaster() const {
  return CardMaster()->GetGachaCardVoiceMaster();
}

bool GachaAnimParam::IsNewSRorSSR() const { return IsNew() && (Rarity() == Rarity::SR || Rarity() == Rarity::SSR); }

bool GachaAnimParam::HasGyakuten() const {
  switch (GachaProxy::Kind()) {
    case GachaProxy::PerfomanceKind::DEFAULT: return Rarity() == Rarity::SSR && GachaPattern() == REVERSAL_PATTERN;
    case GachaProxy::PerfomanceKind::REVERSAL: return Rarity() == Rarity::SSR;
    case GachaProxy::PerfomanceKind::NORMAL: return false;
  }
  return false;
}

GachaAnimParams::GachaAnimParams(const std::vector<Shared<GachaResultCardDTO>>& cards) {
  for (const auto& card : cards) {
    const GachaAnimParam& param = AnimationParamList.emplace_back(card);
    if (!param.HasGyakuten() && param.Rarity() > HighestRarity) HighestRarity = param.Rarity();
  }
  AnimType = CanLoopMax();
  IsEnd = AnimType == 1;
}

const GachaAnimParam* GachaAnimParams::GetCurrentCardParam() const {
  if (CanLoopIndex < 0 || CanLoopIndex >= CanLoopMax()) return nullptr;
  return &AnimationParamList[CanLoopIndex];
}

void GachaAnimParams::OnNext() {
  if (IsEnd) return;
  ++CanLoopIndex;
  if (CanLoopIndex >= CanLoopMax() - 1) {
    CanLoopIndex = std::max(0, CanLoopMax() - 1);
    IsEnd = true;
  }
}

int GachaAnimParams::FindNewSRorSSRFrom(int index) const {
  for (int i = std::max(0, index); i < CanLoopMax(); ++i) {
    if (AnimationParamList[i].IsNewSRorSSR()) return i;
  }
  return -1;
}

bool GachaAnimParams::FindNextNewSRorSSR(bool isBeforeFirst) const {
  return FindNewSRorSSRFrom(isBeforeFirst ? CanLoopIndex : CanLoopIndex + 1) >= 0;
}

void GachaAnimParams::OnNextNewSRorSSR(bool isBeforeFirst) {
  const int found = FindNewSRorSSRFrom(isBeforeFirst ? CanLoopIndex : CanLoopIndex + 1);
  const int last = std::max(0, CanLoopMax() - 1);
  if (found < 0 || found >= last) {
    CanLoopIndex = last;
    IsEnd = true;
    return;
  }
  CanLoopIndex = found;
}

bool GachaAnimParams::IsCurrentNewSRorSSR() const {
  const GachaAnimParam* current = GetCurrentCardParam();
  return current && current->IsNewSRorSSR();
}

}  // namespace tunora
