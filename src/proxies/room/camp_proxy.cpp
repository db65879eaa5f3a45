#include "proxies/room/camp_proxy.h"

#include "engine/device/device.h"
#include "engine/device/file_io.h"
#include "foundation/utils/utils.h"
#include "records/birthday/birthday_room_dto.h"
#include "records/character/character_dto.h"
#include "records/room/or_empty.h"
#include "records/user/login_dto.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/room_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

constexpr char VER_190_KEY[] = "CampVer190Initialized";

ApiRequest ForRoom(HttpMethods method, int roomIndex) {
  return ApiRequest(method, true).AddPayload("room_index", std::to_string(roomIndex));
}

ApiRequest ForObject(int roomObjectId) { return ApiRequest::CreatePut().AddPayload("room_object_id", roomObjectId); }

}  // namespace

template <class Answer, class Record>
void CampProxy::RequestWithFunds(const std::string& url, const ApiRequest& request, const Shared<LoginDTO>& login,
                                 OnRecord<Record> success, Action<> abort) {
  const auto onAnswer = [=, this](Shared<Answer> vo) {
    UpdateFunds(login, vo->user);
    Utils::Call(success, MakeShared<Record>(vo, MasterFinder()));
  };
  RequestJson<Answer>(url, request, onAnswer, std::move(abort));
}

void CampProxy::UpdateFunds(const Shared<LoginDTO>& login, const Shared<UserParamVO>& user) const {
  if (user) login->UpdateUser(user, MasterFinder());
}

void CampProxy::OnExit() {
  m_visits = {};
  m_roomToShow = 0;
}

void CampProxy::RequestCampData(int roomIndex, OnRecord<CampDTO> resfunc) {
  const auto request = roomIndex >= 1 ? ForRoom(HttpMethods::Get, roomIndex) : CreateGetRequest();
  RequestJson<CampVO>("/api/rooms", request, [=, this](Shared<CampVO> vo) {
    vo->user = nullptr;
    m_CampDTO = MakeShared<CampDTO>(vo, MasterFinder());
    Utils::Call(resfunc, m_CampDTO);
  });
}

void CampProxy::RequestVisitCampData(const std::string& displayCode, OnRecord<CampDTO> resfunc) {
  auto request = CreateGetRequest().AddPayload("is_random", displayCode.empty() ? "1" : "0");
  if (!displayCode.empty()) request.AddPayload("display_code", displayCode);
  RequestJson<CampVO>("/api/rooms/visit", request, [=, this](Shared<CampVO> vo) {
    m_CampDTO = MakeShared<CampDTO>(vo, MasterFinder());
    m_CampDTO->RoomCharacters = vo->room_characters;
    for (const auto& entry : vo->room_characters) {
      const auto shown = MakeShared<CharacterVO>();
      shown->character_master_code = entry->character_master_code;
      shown->costume_master_code = entry->costume_master_code;
      shown->rank = 1;
      m_CampDTO->CharacterDTOs.emplace_back(MakeShared<CharacterDTO>())->SetVO(shown, MasterFinder());
    }
    Utils::Call(resfunc, m_CampDTO);
  });
}

void CampProxy::RequestDummyCampData(const std::string& dummyFile, const OnRecord<CampDTO>& resfunc) {
  const std::string text = ReadFileText(Device::Current().Folders().cache / "Debug" / dummyFile);
  m_CampDTO = MakeShared<CampDTO>(MakeShared<CampVO>(FromJsonText<CampVO>(text)), MasterFinder());
  Utils::Call(resfunc, m_CampDTO);
}

void CampProxy::RequestSaveCampData(int roomIndex, Action<> resfunc) {
  const auto request = CreatePutRequest().SetPayload(*m_CampDTO->GetCampParamVO(roomIndex - 1)).ActivateEncryption();
  RequestJson("/api/rooms", request, std::move(resfunc));
}

void CampProxy::RequestCreateNewCampData(int roomIndex, const std::string& captureData, Action<> resfunc) {
  RequestJson("/api/rooms", ForRoom(HttpMethods::Post, roomIndex).AddPayload("capture_data", captureData),
              std::move(resfunc));
}

void CampProxy::RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects, Action<> resfunc) {
  const auto request = ForRoom(HttpMethods::Put, roomIndex)
                           .AddPayload("target_room_index", targetRoomIndex)
                           .AddPayload("move_setup_room_objects", moveSetupRoomObjects);
  RequestJson("/api/rooms/copy", request, std::move(resfunc));
}

void CampProxy::RequestResetCampData(int roomIndex, const std::string& captureData, Action<> resfunc) {
  RequestJson("/api/rooms/reset", ForRoom(HttpMethods::Put, roomIndex).AddPayload("capture_data", captureData),
              std::move(resfunc));
}

void CampProxy::RequestChangeMainCamp(int roomIndex, Action<> resfunc) {
  RequestJson("/api/rooms/change_main", ForRoom(HttpMethods::Put, roomIndex), std::move(resfunc));
}

void CampProxy::RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange, bool isLock,
                                         Action<std::string> success, Action<> abort) {
  const auto request = ForRoom(HttpMethods::Put, roomIndex)
                           .AddPayload("name", name)
                           .AddPayload("disclosure_range", std::to_string(disclosureRange))
                           .AddPayload("is_lock", isLock);
  const auto onAnswer = [=](Shared<CampErrorVO> vo) { Utils::Call(success, OrEmpty(vo)->error); };
  RequestJson<CampErrorVO>("/api/rooms/change_room_settings", request, onAnswer, std::move(abort));
}

void CampProxy::RequestGetCapture(int roomIndex, const std::string& displayCode, Action<std::string> onCapture) {
  auto request = ForRoom(HttpMethods::Get, roomIndex);
  if (!displayCode.empty()) request.AddPayload("display_code", displayCode);
  RequestJson<CampCaptureVO>("/api/rooms/show_capture", request,
                             [=](Shared<CampCaptureVO> vo) { Utils::Call(onCapture, vo->capture_data); });
}

void CampProxy::RequestGetAllCapture(const std::vector<int>& roomIndexes, const std::string& displayCode,
                                     OnRecord<CampCaptureDataDTO> onCaptures) {
  std::vector<CampCaptureVO> targets;
  for (const int roomIndex : roomIndexes) targets.push_back({roomIndex, displayCode});
  RequestJson<GetAllCaptureVO>("/api/rooms/show_captures", CreatePutRequest().AddPayload("targets", targets),
                               std::move(onCaptures));
}

void CampProxy::RequestUpdateCapture(int roomIndex, const std::string& captureData, Action<> success) {
  RequestJson("/api/rooms/update_capture", ForRoom(HttpMethods::Put, roomIndex).AddPayload("capture_data", captureData),
              std::move(success));
}

void CampProxy::RequestGetCampCharacter(int roomIndex, Action<Characters> resfunc) {
  RequestCharacters(ForRoom(HttpMethods::Get, roomIndex), std::move(resfunc));
}

void CampProxy::RequestSetCampCharacter(int roomIndex, const std::vector<CampCharacterSetVO>& characters,
                                        Action<Characters> resfunc) {
  RequestCharacters(CreatePutRequest().AddPayload("room_characters", characters).AddPayload("room_index", roomIndex),
                    std::move(resfunc));
}

void CampProxy::RequestCharacters(const ApiRequest& request, Action<Characters> resfunc) {
  RequestJson<CampCharactersGetVO>("/api/room_characters", request, [=, this](Shared<CampCharactersGetVO> vo) {
    m_CampCharaterGetDTOs = vo->room_characters;
    Utils::Call(resfunc, m_CampCharaterGetDTOs);
  });
}

void CampProxy::RequestCampObjectLevelupStart(int roomIndex, int roomObjectId, OnRecord<CampObjectLevelupDTO> success,
                                              Action<> abort) {
  const auto request = ForRoom(HttpMethods::Post, roomIndex).AddPayload("room_object_id", roomObjectId);
  RequestJson<CampObjectLevelupVO>("/api/room_objects/start_level_up", request, std::move(success), std::move(abort));
}

void CampProxy::RequestCampObjectLevelupCancel(int roomObjectId, OnRecord<CampObjectLevelupDTO> success,
                                               Action<> abort) {
  RequestJson<CampObjectLevelupVO>("/api/room_objects/cancel_level_up", ForObject(roomObjectId), std::move(success),
                                   std::move(abort));
}

void CampProxy::RequestCampObjectLevelupComplete(int roomObjectId, bool forceFinish,
                                                 OnRecord<CampObjectLevelupCompDTO> success, Action<> abort) {
  const auto request = ForObject(roomObjectId).AddPayload("force_finish", forceFinish);
  const auto onAnswer = [=](Shared<CampObjectLevelupCompVO> vo) {
    Utils::Call(success, MakeShared<CampObjectLevelupCompDTO>(*vo));
  };
  RequestJson<CampObjectLevelupCompVO>("/api/room_objects/finish_level_up", request, onAnswer, std::move(abort));
}

void CampProxy::RequestSetCampCollectObject(int roomIndex, int roomObjectId, const std::string& code,
                                            OnRecord<CampSetupObjectDTO> success, Action<> abort) {
  const auto request = ForRoom(HttpMethods::Put, roomIndex).AddPayload("room_object_id", roomObjectId);
  const auto onAnswer = [=, this](Shared<CampSetupObjectVO> vo) {
    // The server sends only the timers.
    vo->room_object_id = roomObjectId;
    vo->room_index = roomIndex;
    vo->room_object_master_code = code;
    Utils::Call(success, MakeShared<CampSetupObjectDTO>(*vo, MasterFinder()));
  };
  RequestJson<CampSetupObjectVO>("/api/room_objects/set_collect_object", request, onAnswer, std::move(abort));
}

void CampProxy::RequestRemoveCampCollectObject(int roomObjectId, Action<> success, Action<> abort) {
  RequestJson("/api/room_objects/remove_collect_object", ForObject(roomObjectId), std::move(success), std::move(abort));
}

void CampProxy::RequestReceiveCampCollectObject(int roomObjectId, const Shared<LoginDTO>& login,
                                                OnRecord<CampObjectReceiveDTO> success, Action<> abort) {
  RequestWithFunds<CampObjectReceiveVO>("/api/room_objects/collect_item", ForObject(roomObjectId), login,
                                        std::move(success), std::move(abort));
}

void CampProxy::RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login,
                                                   OnRecord<CampObjectReceiveAllDTO> success, Action<> abort) {
  RequestWithFunds<CampObjectReceiveAllVO>("/api/room_objects/collect_all_item", CreatePutRequest(), login,
                                           std::move(success), std::move(abort));
}

void CampProxy::UpdateStatusUpObjectList(LoginDTO& login, const std::vector<std::string>& codes) const {
  login.UpdateRoomObjects(codes, MasterFinder());
}

void CampProxy::RequestGetShopContents(OnRecord<CampShopContentsDTO> success, Action<> abort) {
  const auto onAnswer = [=](Shared<CampShopContentsVO> vo) {
    Utils::Call(success, MakeShared<CampShopContentsDTO>(*vo));
  };
  RequestJson<CampShopContentsVO>("/api/room_shops", onAnswer, std::move(abort));
}

void CampProxy::RequestCheckedNewItem(Action<> success) {
  RequestJson("/api/room_shops/check_new_shop_item", CreatePutRequest(), std::move(success));
}

void CampProxy::RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType,
                                     const Shared<LoginDTO>& login, OnRecord<CampShopBuyDTO> success, Action<> abort) {
  const auto request = CreatePutRequest()
                           .AddPayload("room_object_master_code", code)
                           .AddPayload("quantity", quantity)
                           .AddPayload("buy_type", static_cast<int>(buyType));
  RequestWithFunds<CampShopBuyVO>("/api/room_shops", request, login, std::move(success), std::move(abort));
}

void CampProxy::RequestSellCampObject(int roomObjectId, int quantity, const Shared<LoginDTO>& login,
                                      OnRecord<CampShopBuyDTO> success, Action<> abort) {
  const auto request = ForObject(roomObjectId).AddPayload("quantity", quantity);
  RequestWithFunds<CampShopBuyVO>("/api/room_objects/sell", request, login, std::move(success), std::move(abort));
}

void CampProxy::RequestRegistrationFavoriteCampObject(const std::string& code, Action<> success, Action<> abort) {
  const auto request = CreatePostRequest().AddPayload("room_object_master_code", code);
  RequestJson("/api/room_shops/add_favorite_room_object", request, std::move(success), std::move(abort));
}

void CampProxy::RequestRemoveFavoriteCampObject(const std::string& code, Action<> success, Action<> abort) {
  const auto request = CreatePostRequest().AddPayload("room_object_master_code", code);
  RequestJson("/api/room_shops/remove_favorite_room_object", request, std::move(success), std::move(abort));
}

void CampProxy::RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType, OnRecord<CampNiceHistoryDTO> success,
                                       Action<> abort, const Shared<LoginDTO>& login) {
  const auto request = CreateGetRequest().AddPayload("nice_type", static_cast<int>(niceType));
  const auto onAnswer = [=, this](Shared<CampNiceHistoryVO> vo) {
    if (niceType == CampNiceHistoryDTO::NiceType::GiftedNice && !vo->rewards.empty()) UpdateFunds(login, vo->user);
    Utils::Call(success, MakeShared<CampNiceHistoryDTO>(vo, MasterFinder()));
  };
  RequestJson<CampNiceHistoryVO>("/api/room_nice_histories", request, onAnswer, std::move(abort));
}

void CampProxy::RequestCampNiceReward(const std::string& displayCode, int roomIndex, const Shared<LoginDTO>& login,
                                      OnRecord<CampNiceRewardDTO> success, Action<> abort) {
  const auto request = CreatePutRequest().AddPayload("display_code", displayCode).AddPayload("room_index", roomIndex);
  const auto onAnswer = [=, this](Shared<CampNiceRewardVO> vo) {
    const auto reward = MakeShared<CampNiceRewardDTO>(OrEmpty(vo), MasterFinder());
    if (reward->IsExistReward()) UpdateFunds(login, vo->user);
    Utils::Call(success, reward);
  };
  RequestJson<CampNiceRewardVO>("/api/rooms/nice", request, onAnswer, std::move(abort));
}

Answer<Shared<BirthdayRoomDTO>> CampProxy::RequestBirthdayRoomInfo() {
  Answer<Shared<BirthdayRoomDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("birthday_room_code", m_BirthdayRoomCode);
  RequestJson<BirthdayRoomVO>("/api/birthday_rooms/info", request,
                              [this, code = m_BirthdayRoomCode, give = answer.Setter()](Shared<BirthdayRoomVO> vo) {
                                give(MakeShared<BirthdayRoomDTO>(vo, code, MasterFinder()));
                              });
  return answer;
}

Answer<> CampProxy::RequestGetBirthdayComment(const std::string& voiceCode) {
  Answer<> answer;
  const auto request = CreatePutRequest()
                           .AddPayload("birthday_room_master_code", m_BirthdayRoomCode)
                           .AddPayload("voice_master_code", voiceCode);
  RequestJson("/api/birthday_rooms/character_comment", request, answer.Setter());
  return answer;
}

// The answers, on the callbacks.

template <class T, class Request>
Answer<T> CampProxy::Answered(Request request) {
  Answer<T> answer;
  request(answer.Setter());
  return answer;
}

Answer<Shared<CampDTO>> CampProxy::RequestCampData(int roomIndex) {
  return Answered<Shared<CampDTO>>([&](auto give) { RequestCampData(roomIndex, give); });
}

Answer<Shared<CampDTO>> CampProxy::RequestVisitCampData(const std::string& displayCode) {
  return Answered<Shared<CampDTO>>([&](auto give) { RequestVisitCampData(displayCode, give); });
}

Answer<Shared<CampDTO>> CampProxy::RequestDummyCampData(const std::string& dummyFile) {
  return Answered<Shared<CampDTO>>([&](auto give) { RequestDummyCampData(dummyFile, give); });
}

Answer<> CampProxy::RequestSaveCampData(int roomIndex) {
  return Answered<void>([&](auto give) { RequestSaveCampData(roomIndex, give); });
}

Answer<> CampProxy::RequestCreateNewCampData(int roomIndex, const std::string& captureData) {
  return Answered<void>([&](auto give) { RequestCreateNewCampData(roomIndex, captureData, give); });
}

Answer<> CampProxy::RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects) {
  return Answered<void>(
      [&](auto give) { RequestCpoyCampData(roomIndex, targetRoomIndex, moveSetupRoomObjects, give); });
}

Answer<> CampProxy::RequestResetCampData(int roomIndex, const std::string& captureData) {
  return Answered<void>([&](auto give) { RequestResetCampData(roomIndex, captureData, give); });
}

Answer<> CampProxy::RequestChangeMainCamp(int roomIndex) {
  return Answered<void>([&](auto give) { RequestChangeMainCamp(roomIndex, give); });
}

Answer<std::string> CampProxy::RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange,
                                                        bool isLock, Action<> onRefused) {
  return Answered<std::string>(
      [&](auto give) { RequestChangeCampSetting(roomIndex, name, disclosureRange, isLock, give, onRefused); });
}

Answer<std::string> CampProxy::RequestGetCapture(int roomIndex, const std::string& displayCode) {
  return Answered<std::string>([&](auto give) { RequestGetCapture(roomIndex, displayCode, give); });
}

Answer<Shared<CampCaptureDataDTO>> CampProxy::RequestGetAllCapture(const std::vector<int>& roomIndexes,
                                                                   const std::string& displayCode) {
  return Answered<Shared<CampCaptureDataDTO>>([&](auto give) { RequestGetAllCapture(roomIndexes, displayCode, give); });
}

Answer<> CampProxy::RequestUpdateCapture(int roomIndex, const std::string& captureData) {
  return Answered<void>([&](auto give) { RequestUpdateCapture(roomIndex, captureData, give); });
}

Answer<CampProxy::Characters> CampProxy::RequestGetCampCharacter(int roomIndex) {
  return Answered<Characters>([&](auto give) { RequestGetCampCharacter(roomIndex, give); });
}

Answer<CampProxy::Characters> CampProxy::RequestSetCampCharacter(int roomIndex,
                                                                 const std::vector<CampCharacterSetVO>& characters) {
  return Answered<Characters>([&](auto give) { RequestSetCampCharacter(roomIndex, characters, give); });
}

Answer<Shared<CampObjectLevelupDTO>> CampProxy::RequestCampObjectLevelupStart(int roomIndex, int roomObjectId,
                                                                              Action<> onRefused) {
  return Answered<Shared<CampObjectLevelupDTO>>(
      [&](auto give) { RequestCampObjectLevelupStart(roomIndex, roomObjectId, give, onRefused); });
}

Answer<Shared<CampObjectLevelupDTO>> CampProxy::RequestCampObjectLevelupCancel(int roomObjectId, Action<> onRefused) {
  return Answered<Shared<CampObjectLevelupDTO>>(
      [&](auto give) { RequestCampObjectLevelupCancel(roomObjectId, give, onRefused); });
}

Answer<Shared<CampObjectLevelupCompDTO>> CampProxy::RequestCampObjectLevelupComplete(int roomObjectId, bool forceFinish,
                                                                                     Action<> onRefused) {
  return Answered<Shared<CampObjectLevelupCompDTO>>(
      [&](auto give) { RequestCampObjectLevelupComplete(roomObjectId, forceFinish, give, onRefused); });
}

Answer<Shared<CampSetupObjectDTO>> CampProxy::RequestSetCampCollectObject(int roomIndex, int roomObjectId,
                                                                          const std::string& code, Action<> onRefused) {
  return Answered<Shared<CampSetupObjectDTO>>(
      [&](auto give) { RequestSetCampCollectObject(roomIndex, roomObjectId, code, give, onRefused); });
}

Answer<> CampProxy::RequestRemoveCampCollectObject(int roomObjectId, Action<> onRefused) {
  return Answered<void>([&](auto give) { RequestRemoveCampCollectObject(roomObjectId, give, onRefused); });
}

Answer<Shared<CampObjectReceiveDTO>> CampProxy::RequestReceiveCampCollectObject(int roomObjectId,
                                                                                const Shared<LoginDTO>& login,
                                                                                Action<> onRefused) {
  return Answered<Shared<CampObjectReceiveDTO>>(
      [&](auto give) { RequestReceiveCampCollectObject(roomObjectId, login, give, onRefused); });
}

Answer<Shared<CampObjectReceiveAllDTO>> CampProxy::RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login,
                                                                                      Action<> onRefused) {
  return Answered<Shared<CampObjectReceiveAllDTO>>(
      [&](auto give) { RequestReceiveCampAllCollectObject(login, give, onRefused); });
}

Answer<Shared<CampShopContentsDTO>> CampProxy::RequestGetShopContents() {
  return Answered<Shared<CampShopContentsDTO>>([&](auto give) { RequestGetShopContents(give, {}); });
}

Answer<> CampProxy::RequestCheckedNewItem() {
  return Answered<void>([&](auto give) { RequestCheckedNewItem(give); });
}

Answer<Shared<CampShopBuyDTO>> CampProxy::RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType,
                                                               const Shared<LoginDTO>& login, Action<> onRefused) {
  return Answered<Shared<CampShopBuyDTO>>(
      [&](auto give) { RequestBuyCampObject(code, quantity, buyType, login, give, onRefused); });
}

Answer<Shared<CampShopBuyDTO>> CampProxy::RequestSellCampObject(int roomObjectId, int quantity,
                                                                const Shared<LoginDTO>& login, Action<> onRefused) {
  return Answered<Shared<CampShopBuyDTO>>(
      [&](auto give) { RequestSellCampObject(roomObjectId, quantity, login, give, onRefused); });
}

Answer<> CampProxy::RequestRegistrationFavoriteCampObject(const std::string& code, Action<> onRefused) {
  return Answered<void>([&](auto give) { RequestRegistrationFavoriteCampObject(code, give, onRefused); });
}

Answer<> CampProxy::RequestRemoveFavoriteCampObject(const std::string& code, Action<> onRefused) {
  return Answered<void>([&](auto give) { RequestRemoveFavoriteCampObject(code, give, onRefused); });
}

Answer<Shared<CampNiceHistoryDTO>> CampProxy::RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType,
                                                                     const Shared<LoginDTO>& login) {
  return Answered<Shared<CampNiceHistoryDTO>>([&](auto give) { RequestCampNiceHistory(niceType, give, {}, login); });
}

Answer<Shared<CampNiceRewardDTO>> CampProxy::RequestCampNiceReward(const std::string& displayCode, int roomIndex,
                                                                   const Shared<LoginDTO>& login) {
  return Answered<Shared<CampNiceRewardDTO>>(
      [&](auto give) { RequestCampNiceReward(displayCode, roomIndex, login, give, {}); });
}

bool CampProxy::CheckVer190Initialized() const { return !GetPersistentUserDefault(VER_190_KEY).empty(); }

void CampProxy::SetVer190Initialized() { SetPersistentUserDefault(VER_190_KEY, "initialized"); }

}  // namespace tunora
