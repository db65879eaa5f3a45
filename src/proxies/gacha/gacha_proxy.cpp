/*
 * Lists gachas, fetches their rates, draws from them and stores the target cards. The rates and
 * the draw both describe their gacha through AddGacha, so the server gets the same pick-up or
 * target data for each. Targets travel from SaveSelectedCard to device storage, and from there
 * through LoadSelectedCard and GetTargetingCardMasterCodes into those requests. A pick must
 * therefore be saved before the request is built.
 */
#include "proxies/gacha/gacha_proxy.h"

#include "records/card/card_node_master_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/gacha_vo.h"

namespace tunora {
namespace {

using Rarity = CardMasterDTO::RarityEnum;

// Both keys of a pick are written under this one description.
constexpr KeptValue TARGET{"A gacha's target card"};

struct TargetKeys {
  const char* group;
  const char* card;
};

// Names the two storage keys of a rarity, one for the targeting group and one for the card. A
// rarity without keys gives an empty optional, which makes loading return null and saving do
// nothing.
std::optional<TargetKeys> KeysOf(Rarity target) {
  if (target == Rarity::SSR) return TargetKeys{"TargetingGachaSSRSaved", "TargetingGachaSSRCode"};
  if (target == Rarity::SR) return TargetKeys{"TargetingGachaSRSaved", "TargetingGachaSRCode"};
  return {};
}

}  // namespace

Answer<Shared<GachasDTO>> GachaProxy::RequestGachas(const Shared<ItemsDTO>& items, bool isInterruptIgnored) {
  Answer<Shared<GachasDTO>> answer;
  const auto request = CreateGetRequest().SetInterruptIgnored(isInterruptIgnored);
  RequestJson<GachasVO>("/api/gachas", request, [=, this, give = answer.Setter()](Shared<GachasVO> vo) {
    // The banner code is read when the answer arrives, so a code set while the request is under
    // way still counts. The new list replaces the kept one before the caller hears of it.
    m_gachas = MakeShared<GachasDTO>(vo, m_bannerGachaCode, items, MasterFinder());
    give(m_gachas);
  });
  return answer;
}

// Adds the fields that depend on the pick-up type: a term pick-up sends its own master code, a
// targeting gacha the saved cards of its group, and other types the gacha code alone.
void GachaProxy::AddGacha(ApiRequest& request, const GachaCourseDTO::Owner& gacha) const {
  request.AddPayload("gacha_master_code", gacha.gachaCode);
  if (gacha.pickUpType == GachaInfoDTO::PickUpTypes::TERM_PICK_UP) {
    request.AddPayload("term_pick_up_gacha_master_code", gacha.termPickUpGachaMasterCode);
  } else if (gacha.pickUpType == GachaInfoDTO::PickUpTypes::TARGETING) {
    request.AddPayload("targeting_card_master_codes", GetTargetingCardMasterCodes(gacha.targetingGroupCode));
  }
}

Answer<Shared<GachaCardDetailsDTO>> GachaProxy::RequestGachaCardDetail(const Shared<GachaDTO>& gacha) {
  Answer<Shared<GachaCardDetailsDTO>> answer;
  auto request = CreatePutRequest();
  AddGacha(request, gacha->AsOwner());
  // Both callbacks share this holder: `convert` fills it on the background thread, and the last
  // callback hands over what it finds there. The outer pointer is what they copy, so the inner one
  // can be set after the copies are made.
  const auto details = std::make_shared<Shared<GachaCardDetailsDTO>>();
  const auto convert = [=, this](Shared<GachaCardDetailsVO> vo) {
    *details = MakeShared<GachaCardDetailsDTO>(vo, *gacha, MasterFinder());
  };
  RequestJsonOnBgThread<GachaCardDetailsVO>("/api/gachas/detail", request, convert,
                                            [=, give = answer.Setter()] { give(*details); });
  return answer;
}

Answer<Shared<GachaResultDTO>> GachaProxy::RequestDrawGacha(const GachaCourseDTO& course,
                                                            const std::string& itemMasterCode,
                                                            const Shared<LoginDTO>& login, bool isSkipAnimation) {
  Answer<Shared<GachaResultDTO>> answer;
  auto request = CreatePostRequest();
  AddGacha(request,
           {course.GachaCode(), course.PickUpType(), course.TermPickUpGachaMasterCode(), course.TargetingGroupCode()});
  request.AddPayload("course_index", course.CourseIndex()).AddPayload("item_master_code", itemMasterCode);
  RequestJson<GachaResultVO>("/api/gachas/draw", request, [=, this, give = answer.Setter()](Shared<GachaResultVO> vo) {
    const auto result = MakeShared<GachaResultDTO>(vo, MasterFinder());
    result->SetIsSkipAnimation(isSkipAnimation);
    // The login record gets the new cards before the result is delivered, so a caller that looks
    // at it on the answer already finds them. The lambda's copy of the pointer keeps the record
    // alive until then.
    login->Update(result->CardsVO(), MasterFinder());
    give(result);
  });
  return answer;
}

Answer<> GachaProxy::RequestPostReview(int selectType) {
  Answer<> posted;
  RequestJson("/api/gacha_review", CreatePostRequest().AddPayload("select_type", selectType), posted.Setter());
  return posted;
}

Answer<> GachaProxy::RequestDebugGachaCards(const std::string& gachaMasterCode,
                                            const std::vector<std::string>& cardMasterCodes) {
  Answer<> answer;
  const auto request = CreatePostRequest()
                           .AddPayload("card_master_codes", cardMasterCodes)
                           .AddPayload("gacha_master_code", gachaMasterCode);
  RequestJson("/api/debug/add_debug_gacha_cards", request, answer.Setter());
  return answer;
}

// Rebuilds the kept map and returns a reference to it, so the next call changes what earlier
// callers hold. Null cards and repeated codes are passed over: for A, null, A, B the map ends with
// the keys A and B.
const GachaProxy::NodesByCard& GachaProxy::CreateCardNodeMasterDic(const std::vector<Shared<CardMasterDTO>>& cards) {
  m_cardNodeMasterDic.clear();
  for (const auto& card : cards) {
    if (!card || m_cardNodeMasterDic.contains(card->Code())) continue;
    m_cardNodeMasterDic[card->Code()] =
        MasterFinder().FindMasters<CardNodeMasterDTO>("card_node_code", card->CardNodeCode());
  }
  return m_cardNodeMasterDic;
}

Shared<CardMasterDTO> GachaProxy::LoadSelectedCard(Rarity target, const std::string& targetingGroupCode) const {
  const auto keys = KeysOf(target);
  // A pick saved for another group is ignored but not erased. With G1 stored, asking for G2 gives
  // null, and asking for G1 still finds the card.
  if (!keys || GetWritableMaster(keys->group) != targetingGroupCode) return nullptr;
  const std::string code = GetWritableMaster(keys->card);
  return code.empty() ? nullptr : MasterFinder().FindMaster<CardMasterDTO>(code);
}

// Each rarity has room for one pick, so saving for G2 replaces the one for G1. Group and card are
// written together because loading trusts the card only if the group matches.
void GachaProxy::SaveSelectedCard(Rarity target, const std::string& targetingGroupCode,
                                  const std::string& cardMasterCode) {
  const auto keys = KeysOf(target);
  if (!keys) return;
  SetWritableMaster(TARGET, keys->group, targetingGroupCode);
  SetWritableMaster(TARGET, keys->card, cardMasterCode);
}

std::vector<std::string> GachaProxy::GetTargetingCardMasterCodes(const std::string& targetingGroupCode) const {
  std::vector<std::string> codes;
  // SSR goes before SR, and a rarity without a pick leaves no gap: the list has two codes, one or
  // none.
  for (const Rarity target : {Rarity::SSR, Rarity::SR}) {
    if (const auto card = LoadSelectedCard(target, targetingGroupCode)) codes.push_back(card->Code());
  }
  return codes;
}

}  // namespace tunora
