/*
 * Changes which characters stand in the room and sends that choice to the server. A switch
 * compares the wanted codes with m_ActiveCharaCodes, removes and builds only the figures that
 * differ, then lets the new ones appear one by one. Saving is a separate step that sends
 * m_ActiveCharaCodes as they are at that moment, so it belongs after a switch has updated them.
 */
#include "screens/room/characters/camp_characters.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/room/camp_proxy.h"
#include "screens/room/characters/camp_character_codes.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "server/vo/room_vo.h"

namespace tunora {

using namespace camp_characters;
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;

}  // namespace

// Which characters stand in the room.

void CampCharacters::SwitchActiveCharacter(std::vector<std::string> codes, Action<> callback) {
  StartTask(SwitchActiveCharacter_Coroutine(std::move(codes), std::move(callback)));
}

Task CampCharacters::SwitchActiveCharacter_Coroutine(std::vector<std::string> codes, Action<> callback) {
  const auto contains = [](const std::vector<std::string>& list, const std::string& code) {
    return std::ranges::find(list, code) != list.end();
  };
  // With A and B active and B and C wanted, removes gets A and adds gets C, while B keeps its
  // figure unless its costume changed.
  std::vector<std::string> removes, adds, redress;
  for (const std::string& code : m_ActiveCharaCodes) {
    if (!code.empty() && !contains(codes, code)) removes.push_back(code);
  }
  for (const std::string& code : codes) {
    if (code.empty() || contains(m_ActiveCharaCodes, code)) continue;
    adds.push_back(code);
    co_await CheckAvailableCostume(code);
  }
  std::erase_if(m_ActiveCharaCodes, [&](const std::string& code) { return contains(removes, code); });
  // Characters who leave also give up their asset binders, hence true.
  if (!removes.empty()) {
    co_await RemoveChibiCharas(removes, true);
    removes.clear();
  }
  m_ActiveCharaCodes.clear();
  for (const std::string& code : codes) {
    if (!code.empty()) m_ActiveCharaCodes.push_back(code);
  }
  for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
    // The mark is cleared for absent characters too; their figures are built with the current
    // costume when they next come in.
    if (!data->NeedCostumeChange()) continue;
    data->SetNeedCostumeChange(false);
    if (!contains(m_ActiveCharaCodes, code)) continue;
    if (contains(adds, code)) {
      redress.push_back(code);
    } else {
      // A figure already standing is taken down and built again to change its costume. Its binder
      // is kept, since the rebuilt figure loads into the same one.
      removes.push_back(code);
      adds.push_back(code);
    }
  }
  if (!removes.empty()) {
    co_await RemoveChibiCharas(removes, false);
    removes.clear();
  }
  if (!adds.empty()) {
    std::vector<Shared<CharacterData>> datas;
    for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
      if (contains(adds, code)) datas.push_back(data);
    }
    CampFigureLoads loads = PrepareFigures(datas);
    // The list is copied before loads is moved into LoadFigures, because the put-off packs are
    // fetched only after the figures exist.
    std::vector<std::string> delayed = loads.delayed;
    co_await LoadFigures(std::move(loads));
    StartTask(DataDelayLoad(std::move(delayed), datas));
    SetupVoice();
  }
  for (const std::string& code : redress) {
    const int number = FigureNumberOf(code);
    const auto* known = m_Figures->GetChibiCharaData(std::to_string(number));
    const Ref<CampChibiChara> figure = m_Figures->GetUnit(number);
    // A character whose figure failed to load is passed over.
    if (!known || !figure || !figure->ChibiCharaBaseData()) continue;
    ChibiCharaManager::ChibiCharaData data = *known;
    const Ref<ChibiCharaBase>& body = figure->ChibiCharaBaseData();
    // The stored data takes the part names from the body that was really built, so that it matches
    // the costume now worn.
    if (const auto head = body->HeadObject()) data.headAssetName = head->Owner().Name();
    if (const auto face = body->FaceAttachObject()) data.faceAttachAssetName = face->Owner().Name();
    if (const auto cap = body->CapObject()) data.capAssetName = cap->Owner().Name();
    if (const auto part = body->BodyObject()) data.bodyAssetName = part->Owner().Name();
    m_Figures->SetChibiCharaData(data);
  }
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    // A scale of zero marks a figure that has not appeared yet. Three such figures start at 0, 0.4
    // and 0.8 seconds, and the code after the loop runs at about 1.2.
    if (!figure || glm::length(figure->GetTransform().LocalScale()) != 0) continue;
    StartTask(m_Figures->AppearEffect(figure->ChibiCharaBaseData()));
    co_await RealSeconds{APPEAR_SPACING};
  }
  UpdateMotionDatas(std::move(callback));
}

void CampCharacters::SaveActiveCharacter() {
  std::vector<CampCharacterSetVO> entries;
  for (const std::string& code : m_ActiveCharaCodes) {
    // A code without character data is left out of the request.
    if (const Shared<CharacterData> data = m_Figures->GetCampCharacterData(code))
      entries.push_back({.character_master_code = code, .costume_master_code = data->GetCurrentCostumeCode()});
  }
  StartTask(SaveCharacters(std::move(entries)));
}

Task CampCharacters::SaveCharacters(std::vector<CampCharacterSetVO> entries) {
  const auto placed = co_await GetProxy<CampProxy>().RequestSetCampCharacter(m_room.roomIndex(), entries);
  // If the request fails, the previous entries and voices stay in force.
  if (!placed) co_return;
  m_CampCharaterDTOs = *placed;
  CheckEnableRoomVoice(m_CampCharaterDTOs);
  SetupVoice();
}

}  // namespace tunora
