/*
 * Sends the room game's requests and turns the replies into records, many of them built with the
 * master data. Apart from the debug file, a request method returns its answer unfilled and the
 * reply's handler fills it later, so callers have to await it. Loads, visits and the debug file
 * all replace the one m_CampDTO, and a save takes its data from there, so it depends on what was
 * loaded last. Receiving, buying and selling share a path that puts the player's funds into the
 * login record before answering. A few values are kept on the device instead and involve no
 * request.
 */
#include "proxies/room/camp_proxy.h"

#include "engine/device/device.h"
#include "engine/device/file_io.h"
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

// Devices that have stored the mark hold it under this exact text, so with another key they would
// count as not yet initialized.
constexpr char VER_190_KEY[] = "CampVer190Initialized";
// These descriptions go along with the writes at the end of the file; the reads use the key alone.
constexpr KeptValue VER_190{"That the rooms are saved in the present format"};
constexpr KeptValue CAMP_DATA{"A room's value kept on the device"};

// Sends the index as text, so room 2 goes out as "2". Calls that send it as a number add it
// themselves, as RequestSetCampCharacter does.
ApiRequest ForRoom(HttpMethods method, int roomIndex) {
  return ApiRequest(method, true).AddPayload("room_index", std::to_string(roomIndex));
}

// Names an object by its id alone, without a room, and sends the id as a number, unlike the index
// in ForRoom.
ApiRequest ForObject(int roomObjectId) { return ApiRequest::CreatePut().AddPayload("room_object_id", roomObjectId); }

}  // namespace

// VO is the type the reply is read into and needs a `user` member; Record is built from it and the
// master data. The body stands in this source file, so the calls that instantiate it have to stand
// here too.
template <class VO, class Record>
Answer<Shared<Record>> CampProxy::RequestWithFunds(const std::string& url, const ApiRequest& request,
                                                   const Shared<LoginDTO>& login) {
  Answer<Shared<Record>> answer;
  RequestJson<VO>(
      url, request,
      [this, login, give = answer.Setter()](Shared<VO> vo) {
        // Comes before the answer is given, so that code which resumes on the answer already finds
        // the new funds in the login record.
        UpdateFunds(login, vo->user);
        give(MakeShared<Record>(vo, MasterFinder()));
      },
      answer.Teller());
  return answer;
}

// A reply without user data leaves the login record as it is. When there is user data, `login` is
// used unchecked and must not be null.
void CampProxy::UpdateFunds(const Shared<LoginDTO>& login, const Shared<UserParamVO>& user) const {
  if (user) login->UpdateUser(user, MasterFinder());
}

// Ends the chain of visits, with both flags false and no owners, and leaves the next room to the
// server. The loaded room, the character list, the birthday room code and the motion packs keep
// their values.
void CampProxy::OnExit() {
  m_visits = {};
  m_roomToShow = 0;
}

// The answer's setter serves directly as the handler, as there is nothing to convert. Requests
// sent this way leave m_CampDTO untouched, so it shows a change made on the server only after the
// next load.
Answer<> CampProxy::RequestDone(const std::string& url, const ApiRequest& request) {
  Answer<> answer;
  RequestJson(url, request, answer.Setter(), answer.Teller());
  return answer;
}

Answer<Shared<CampDTO>> CampProxy::RequestCampData(int roomIndex) {
  Answer<Shared<CampDTO>> answer;
  // An index below 1 is left out altogether: 2 sends room_index "2", while 0 sends a GET that
  // names no room.
  const auto request = roomIndex >= 1 ? ForRoom(HttpMethods::Get, roomIndex) : CreateGetRequest();
  RequestJson<CampVO>("/api/rooms", request, [this, give = answer.Setter()](Shared<CampVO> vo) {
    // Dropped before the record is built, so a load passes no user data on to CampDTO and changes
    // no funds.
    vo->user = nullptr;
    m_CampDTO = MakeShared<CampDTO>(vo, MasterFinder());
    give(m_CampDTO);
  });
  return answer;
}

// An empty code sends is_random "1" and no display_code; any other code sends "0" together with
// the code. The visited room then takes the place of the player's own in m_CampDTO.
Answer<Shared<CampDTO>> CampProxy::RequestVisitCampData(const std::string& displayCode) {
  Answer<Shared<CampDTO>> answer;
  auto request = CreateGetRequest().AddPayload("is_random", displayCode.empty() ? "1" : "0");
  if (!displayCode.empty()) request.AddPayload("display_code", displayCode);
  RequestJson<CampVO>("/api/rooms/visit", request, [this, give = answer.Setter()](Shared<CampVO> vo) {
    m_CampDTO = MakeShared<CampDTO>(vo, MasterFinder());
    m_CampDTO->RoomCharacters = vo->room_characters;
    for (const auto& entry : vo->room_characters) {
      // The room's entries give a character and a costume code, so a CharacterVO is made up from
      // these two with rank 1. The records are appended in the order of room_characters.
      const auto shown = MakeShared<CharacterVO>();
      shown->character_master_code = entry->character_master_code;
      shown->costume_master_code = entry->costume_master_code;
      shown->rank = 1;
      m_CampDTO->CharacterDTOs.emplace_back(MakeShared<CharacterDTO>())->SetVO(shown, MasterFinder());
    }
    give(m_CampDTO);
  });
  return answer;
}

// Replaces m_CampDTO just as a load does, so a later save would take its data from the file's
// room. The setter runs before the return, and the caller receives an answer that is already
// filled.
Answer<Shared<CampDTO>> CampProxy::RequestDummyCampData(const std::string& dummyFile) {
  Answer<Shared<CampDTO>> answer;
  const std::string text = ReadFileText(Device::Current().Folders().cache / "Debug" / dummyFile);
  m_CampDTO = MakeShared<CampDTO>(MakeShared<CampVO>(FromJsonText<CampVO>(text)), MasterFinder());
  answer.Setter()(m_CampDTO);
  return answer;
}

// Needs an earlier load to have answered, because m_CampDTO is null until then.
Answer<> CampProxy::RequestSaveCampData(int roomIndex) {
  // Rooms count from 1 but GetCampParamVO from 0, so room 3 is asked for as 2.
  const auto request = CreatePutRequest().SetPayload(*m_CampDTO->GetCampParamVO(roomIndex - 1)).ActivateEncryption();
  return RequestDone("/api/rooms", request);
}

// The address is shared with loading and saving; the method tells them apart: GET loads, PUT saves
// and POST creates.
Answer<> CampProxy::RequestCreateNewCampData(int roomIndex, const std::string& captureData) {
  return RequestDone("/api/rooms", ForRoom(HttpMethods::Post, roomIndex).AddPayload("capture_data", captureData));
}

// The first index goes out as text through ForRoom, the target index as a number and the flag as a
// boolean.
Answer<> CampProxy::RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects) {
  const auto request = ForRoom(HttpMethods::Put, roomIndex)
                           .AddPayload("target_room_index", targetRoomIndex)
                           .AddPayload("move_setup_room_objects", moveSetupRoomObjects);
  return RequestDone("/api/rooms/copy", request);
}

Answer<> CampProxy::RequestResetCampData(int roomIndex, const std::string& captureData) {
  return RequestDone("/api/rooms/reset", ForRoom(HttpMethods::Put, roomIndex).AddPayload("capture_data", captureData));
}

Answer<> CampProxy::RequestChangeMainCamp(int roomIndex) {
  return RequestDone("/api/rooms/change_main", ForRoom(HttpMethods::Put, roomIndex));
}

// The room index and the disclosure range are sent as text, but the lock as a boolean. The answer
// is the error text of the reply, so a caller has to look at it as well as await it: an answer
// that arrives can still carry an objection.
Answer<std::string> CampProxy::RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange,
                                                        bool isLock) {
  Answer<std::string> answer;
  const auto request = ForRoom(HttpMethods::Put, roomIndex)
                           .AddPayload("name", name)
                           .AddPayload("disclosure_range", std::to_string(disclosureRange))
                           .AddPayload("is_lock", isLock);
  RequestJson<CampErrorVO>(
      "/api/rooms/change_room_settings", request,
      [give = answer.Setter()](Shared<CampErrorVO> vo) { give(OrEmpty(vo)->error); }, answer.Teller());
  return answer;
}

Answer<std::string> CampProxy::RequestGetCapture(int roomIndex, const std::string& displayCode) {
  Answer<std::string> answer;
  auto request = ForRoom(HttpMethods::Get, roomIndex);
  // Without a display code the request names the room alone.
  if (!displayCode.empty()) request.AddPayload("display_code", displayCode);
  RequestJson<CampCaptureVO>("/api/rooms/show_capture", request,
                             [give = answer.Setter()](Shared<CampCaptureVO> vo) { give(vo->capture_data); });
  return answer;
}

// Pairs each index with the same display code, so indexes 1 and 3 make two targets for one player.
// An empty list of indexes is still sent, as an empty list of targets.
Answer<Shared<CampCaptureDataDTO>> CampProxy::RequestGetAllCapture(const std::vector<int>& roomIndexes,
                                                                   const std::string& displayCode) {
  Answer<Shared<CampCaptureDataDTO>> answer;
  std::vector<CampCaptureVO> targets;
  for (const int roomIndex : roomIndexes) targets.push_back({roomIndex, displayCode});
  RequestJson<GetAllCaptureVO>("/api/rooms/show_captures", CreatePutRequest().AddPayload("targets", targets),
                               answer.Setter());
  return answer;
}

Answer<> CampProxy::RequestUpdateCapture(int roomIndex, const std::string& captureData) {
  return RequestDone("/api/rooms/update_capture",
                     ForRoom(HttpMethods::Put, roomIndex).AddPayload("capture_data", captureData));
}

Answer<CampProxy::Characters> CampProxy::RequestGetCampCharacter(int roomIndex) {
  return RequestCharacters(ForRoom(HttpMethods::Get, roomIndex));
}

Answer<CampProxy::Characters> CampProxy::RequestSetCampCharacter(int roomIndex,
                                                                 const std::vector<CampCharacterSetVO>& characters) {
  // The room index is a number here, whereas RequestGetCampCharacter sends it as text through
  // ForRoom.
  return RequestCharacters(
      CreatePutRequest().AddPayload("room_characters", characters).AddPayload("room_index", roomIndex));
}

// Both getting and setting the characters end here, so the list in a set request's reply also
// replaces the kept one.
Answer<CampProxy::Characters> CampProxy::RequestCharacters(const ApiRequest& request) {
  Answer<Characters> answer;
  RequestJson<CampCharactersGetVO>("/api/room_characters", request,
                                   [this, give = answer.Setter()](Shared<CampCharactersGetVO> vo) {
                                     // Stored before the answer is given, so CampCharaterGetDTOs
                                     // and the answer agree when the caller resumes.
                                     m_CampCharaterGetDTOs = vo->room_characters;
                                     give(m_CampCharaterGetDTOs);
                                   });
  return answer;
}

// The reply goes to the setter as it came, with no record built here; cancelling works the same
// way.
Answer<Shared<CampObjectLevelupDTO>> CampProxy::RequestCampObjectLevelupStart(int roomIndex, int roomObjectId) {
  Answer<Shared<CampObjectLevelupDTO>> answer;
  const auto request = ForRoom(HttpMethods::Post, roomIndex).AddPayload("room_object_id", roomObjectId);
  RequestJson<CampObjectLevelupVO>("/api/room_objects/start_level_up", request, answer.Setter(), answer.Teller());
  return answer;
}

Answer<Shared<CampObjectLevelupDTO>> CampProxy::RequestCampObjectLevelupCancel(int roomObjectId) {
  Answer<Shared<CampObjectLevelupDTO>> answer;
  RequestJson<CampObjectLevelupVO>("/api/room_objects/cancel_level_up", ForObject(roomObjectId), answer.Setter(),
                                   answer.Teller());
  return answer;
}

// The record is built from the reply alone, without the master data, and this call does not touch
// the login record.
Answer<Shared<CampObjectLevelupCompDTO>> CampProxy::RequestCampObjectLevelupComplete(int roomObjectId,
                                                                                     bool forceFinish) {
  Answer<Shared<CampObjectLevelupCompDTO>> answer;
  const auto request = ForObject(roomObjectId).AddPayload("force_finish", forceFinish);
  RequestJson<CampObjectLevelupCompVO>(
      "/api/room_objects/finish_level_up", request,
      [give = answer.Setter()](Shared<CampObjectLevelupCompVO> vo) { give(MakeShared<CampObjectLevelupCompDTO>(*vo)); },
      answer.Teller());
  return answer;
}

Answer<Shared<CampSetupObjectDTO>> CampProxy::RequestSetCampCollectObject(int roomIndex, int roomObjectId,
                                                                          const std::string& code) {
  Answer<Shared<CampSetupObjectDTO>> answer;
  const auto request = ForRoom(HttpMethods::Put, roomIndex).AddPayload("room_object_id", roomObjectId);
  // The arguments are captured by value because the reply arrives after this method has returned;
  // `code`, though passed by reference, is copied too.
  const auto onAnswer = [=, this, give = answer.Setter()](Shared<CampSetupObjectVO> vo) {
    // The server sends only the timers.
    vo->room_object_id = roomObjectId;
    // All three values have to be in place before the record is built from `vo`. For object 12 in
    // room 2, it then carries 12 and 2 as if the server had sent them.
    vo->room_index = roomIndex;
    vo->room_object_master_code = code;
    give(MakeShared<CampSetupObjectDTO>(*vo, MasterFinder()));
  };
  RequestJson<CampSetupObjectVO>("/api/room_objects/set_collect_object", request, onAnswer, answer.Teller());
  return answer;
}

Answer<> CampProxy::RequestRemoveCampCollectObject(int roomObjectId) {
  return RequestDone("/api/room_objects/remove_collect_object", ForObject(roomObjectId));
}

Answer<Shared<CampObjectReceiveDTO>> CampProxy::RequestReceiveCampCollectObject(int roomObjectId,
                                                                                const Shared<LoginDTO>& login) {
  return RequestWithFunds<CampObjectReceiveVO, CampObjectReceiveDTO>("/api/room_objects/collect_item",
                                                                     ForObject(roomObjectId), login);
}

// Names neither room nor object, so the choice of what is collected lies with the server.
Answer<Shared<CampObjectReceiveAllDTO>> CampProxy::RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login) {
  return RequestWithFunds<CampObjectReceiveAllVO, CampObjectReceiveAllDTO>("/api/room_objects/collect_all_item",
                                                                           CreatePutRequest(), login);
}

// Sends nothing: it changes the login record at hand, using the master data to look up the codes.
void CampProxy::UpdateStatusUpObjectList(LoginDTO& login, const std::vector<std::string>& codes) const {
  login.UpdateRoomObjects(codes, MasterFinder());
}

Answer<Shared<CampShopContentsDTO>> CampProxy::RequestGetShopContents() {
  Answer<Shared<CampShopContentsDTO>> answer;
  RequestJson<CampShopContentsVO>("/api/room_shops", [give = answer.Setter()](Shared<CampShopContentsVO> vo) {
    give(MakeShared<CampShopContentsDTO>(*vo));
  });
  return answer;
}

Answer<> CampProxy::RequestCheckedNewItem() {
  return RequestDone("/api/room_shops/check_new_shop_item", CreatePutRequest());
}

// The enumerator's number is what the server gets, 1 for Gold and 2 for PulseGem, so reordering
// BuyType would change how a purchase is paid.
Answer<Shared<CampShopBuyDTO>> CampProxy::RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType,
                                                               const Shared<LoginDTO>& login) {
  const auto request = CreatePutRequest()
                           .AddPayload("room_object_master_code", code)
                           .AddPayload("quantity", quantity)
                           .AddPayload("buy_type", static_cast<int>(buyType));
  return RequestWithFunds<CampShopBuyVO, CampShopBuyDTO>("/api/room_shops", request, login);
}

// Selling names an owned object by its id, whereas buying names a kind of object by its master
// code. Both replies have the same form.
Answer<Shared<CampShopBuyDTO>> CampProxy::RequestSellCampObject(int roomObjectId, int quantity,
                                                                const Shared<LoginDTO>& login) {
  const auto request = ForObject(roomObjectId).AddPayload("quantity", quantity);
  return RequestWithFunds<CampShopBuyVO, CampShopBuyDTO>("/api/room_objects/sell", request, login);
}

// Favorites go by master code, so one covers a kind of object and not a single placed piece.
Answer<> CampProxy::RequestRegistrationFavoriteCampObject(const std::string& code) {
  return RequestDone("/api/room_shops/add_favorite_room_object",
                     CreatePostRequest().AddPayload("room_object_master_code", code));
}

Answer<> CampProxy::RequestRemoveFavoriteCampObject(const std::string& code) {
  return RequestDone("/api/room_shops/remove_favorite_room_object",
                     CreatePostRequest().AddPayload("room_object_master_code", code));
}

Answer<Shared<CampNiceHistoryDTO>> CampProxy::RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType,
                                                                     const Shared<LoginDTO>& login) {
  Answer<Shared<CampNiceHistoryDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("nice_type", static_cast<int>(niceType));
  const auto onAnswer = [=, this, give = answer.Setter()](Shared<CampNiceHistoryVO> vo) {
    // Funds are taken over only for GiftedNice with at least one reward; in any other case `login`
    // is not used and user data in the reply is ignored.
    if (niceType == CampNiceHistoryDTO::NiceType::GiftedNice && !vo->rewards.empty()) UpdateFunds(login, vo->user);
    give(MakeShared<CampNiceHistoryDTO>(vo, MasterFinder()));
  };
  RequestJson<CampNiceHistoryVO>("/api/room_nice_histories", request, onAnswer);
  return answer;
}

Answer<Shared<CampNiceRewardDTO>> CampProxy::RequestCampNiceReward(const std::string& displayCode, int roomIndex,
                                                                   const Shared<LoginDTO>& login) {
  Answer<Shared<CampNiceRewardDTO>> answer;
  const auto request = CreatePutRequest().AddPayload("display_code", displayCode).AddPayload("room_index", roomIndex);
  const auto onAnswer = [=, this, give = answer.Setter()](Shared<CampNiceRewardVO> vo) {
    // The record is built through OrEmpty, and `vo` itself is read only after the record has
    // reported a reward.
    const auto reward = MakeShared<CampNiceRewardDTO>(OrEmpty(vo), MasterFinder());
    if (reward->IsExistReward()) UpdateFunds(login, vo->user);
    give(reward);
  };
  RequestJson<CampNiceRewardVO>("/api/rooms/nice", request, onAnswer);
  return answer;
}

// SetBirthdayRoomCode has to come first, since the stored code is what gets sent.
Answer<Shared<BirthdayRoomDTO>> CampProxy::RequestBirthdayRoomInfo() {
  Answer<Shared<BirthdayRoomDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("birthday_room_code", m_BirthdayRoomCode);
  RequestJson<BirthdayRoomVO>("/api/birthday_rooms/info", request,
                              [this, code = m_BirthdayRoomCode, give = answer.Setter()](Shared<BirthdayRoomVO> vo) {
                                give(MakeShared<BirthdayRoomDTO>(vo, code, MasterFinder()));
                              });
  return answer;
}

// Uses the same stored code as RequestBirthdayRoomInfo, but under the key
// birthday_room_master_code.
Answer<> CampProxy::RequestGetBirthdayComment(const std::string& voiceCode) {
  const auto request = CreatePutRequest()
                           .AddPayload("birthday_room_master_code", m_BirthdayRoomCode)
                           .AddPayload("voice_master_code", voiceCode);
  return RequestDone("/api/birthday_rooms/character_comment", request);
}

// Any text that is not empty counts as the mark; the word written by SetVer190Initialized is not
// compared.
bool CampProxy::CheckVer190Initialized() const { return !GetPersistentUserDefault(VER_190_KEY).empty(); }

void CampProxy::SetVer190Initialized() { SetPersistentUserDefault(VER_190, VER_190_KEY, "initialized"); }

// LoadCampData reads the value back under the same key. Callers choose the keys, so two uses of
// one key would share a value.
void CampProxy::SaveCampDate(const std::string& key, const std::string& value) {
  SetWritableMaster(CAMP_DATA, key, value);
}

}  // namespace tunora
