#pragma once

#include "foundation/async/answer.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_nice_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct CampCharacterSetVO;
struct UserParamVO;
class BirthdayRoomDTO;
class LoginDTO;

/// Every call of the room game. Rooms are numbered from 1. The server wants some numbers as text and others as they
/// are.
class CampProxy : public MasterUsableProxy {
 public:
  enum class BuyType { Gold = 1, PulseGem };

  template <class T>
  using OnRecord = Action<Shared<T>>;
  using Characters = std::vector<Shared<CampCharaterGetDTO>>;

  /// What passes from one room scene to the next, and through a profile between them.
  struct Visits {
    /// The current visit began in the player's own room.
    bool isNormalRoot = false;
    /// The owners of the rooms visited one after another; the last is the room to show, and an empty one a random
    /// visit.
    std::vector<std::string> ownerDisplayCodes;
    /// The current visit was started from a profile, to which its back leads.
    bool return2Profile = false;
  };
  Visits& RoomVisits() { return m_visits; }
  /// The player's room that the room scene shows when it next starts, counted from 1; 0 lets the server choose.
  int RoomToShow() const { return m_roomToShow; }
  void SetRoomToShow(int roomIndex) { m_roomToShow = roomIndex; }
  void OnExit() override;

  /// Of the last load or visit.
  const Shared<CampDTO>& GetCampData() const { return m_CampDTO; }
  const Characters& CampCharaterGetDTOs() const { return m_CampCharaterGetDTOs; }
  /// Makes the placed objects' status-up rows the bonus of every deck.
  void UpdateStatusUpObjectList(LoginDTO& login, const std::vector<std::string>& codes) const;

  // The requests, for a task to await. An answer fails once the player has declined to send its request again;
  // `onRefused` hears of each refusal as it is shown, after which a retry may still answer.
  /// With index 0 the server chooses the room.
  Answer<Shared<CampDTO>> RequestCampData(int roomIndex);
  /// Without a display code the server chooses the player.
  Answer<Shared<CampDTO>> RequestVisitCampData(const std::string& displayCode);
  Answer<Shared<CampDTO>> RequestDummyCampData(const std::string& dummyFile);
  Answer<> RequestSaveCampData(int roomIndex);
  Answer<> RequestCreateNewCampData(int roomIndex, const std::string& captureData);
  Answer<> RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects);
  Answer<> RequestResetCampData(int roomIndex, const std::string& captureData);
  Answer<> RequestChangeMainCamp(int roomIndex);
  /// Gives the server's objection, which is empty when it has none.
  Answer<std::string> RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange, bool isLock,
                                               Action<> onRefused = {});
  // A capture is a room's thumbnail: a PNG picture in Base64.
  Answer<std::string> RequestGetCapture(int roomIndex, const std::string& displayCode);
  Answer<Shared<CampCaptureDataDTO>> RequestGetAllCapture(const std::vector<int>& roomIndexes,
                                                          const std::string& displayCode);
  Answer<> RequestUpdateCapture(int roomIndex, const std::string& captureData);
  Answer<Characters> RequestGetCampCharacter(int roomIndex);
  Answer<Characters> RequestSetCampCharacter(int roomIndex, const std::vector<CampCharacterSetVO>& characters);
  Answer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelupStart(int roomIndex, int roomObjectId,
                                                                     Action<> onRefused = {});
  Answer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelupCancel(int roomObjectId, Action<> onRefused = {});
  Answer<Shared<CampObjectLevelupCompDTO>> RequestCampObjectLevelupComplete(int roomObjectId, bool forceFinish,
                                                                            Action<> onRefused = {});
  Answer<Shared<CampSetupObjectDTO>> RequestSetCampCollectObject(int roomIndex, int roomObjectId,
                                                                 const std::string& code, Action<> onRefused = {});
  Answer<> RequestRemoveCampCollectObject(int roomObjectId, Action<> onRefused = {});
  Answer<Shared<CampObjectReceiveDTO>> RequestReceiveCampCollectObject(int roomObjectId, const Shared<LoginDTO>& login,
                                                                       Action<> onRefused = {});
  Answer<Shared<CampObjectReceiveAllDTO>> RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login,
                                                                             Action<> onRefused = {});
  Answer<Shared<CampShopContentsDTO>> RequestGetShopContents();
  Answer<> RequestCheckedNewItem();
  Answer<Shared<CampShopBuyDTO>> RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType,
                                                      const Shared<LoginDTO>& login, Action<> onRefused = {});
  Answer<Shared<CampShopBuyDTO>> RequestSellCampObject(int roomObjectId, int quantity, const Shared<LoginDTO>& login,
                                                       Action<> onRefused = {});
  Answer<> RequestRegistrationFavoriteCampObject(const std::string& code, Action<> onRefused = {});
  Answer<> RequestRemoveFavoriteCampObject(const std::string& code, Action<> onRefused = {});
  Answer<Shared<CampNiceHistoryDTO>> RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType,
                                                            const Shared<LoginDTO>& login);
  Answer<Shared<CampNiceRewardDTO>> RequestCampNiceReward(const std::string& displayCode, int roomIndex,
                                                          const Shared<LoginDTO>& login);

  void SetBirthdayRoomCode(std::string code) { m_BirthdayRoomCode = std::move(code); }
  const std::string& BirthdayRoomCode() const { return m_BirthdayRoomCode; }
  Answer<Shared<BirthdayRoomDTO>> RequestBirthdayRoomInfo();
  /// Grants the player a guest's line of the stored room.
  Answer<> RequestGetBirthdayComment(const std::string& voiceCode);

  void SaveCampDate(const std::string& key, const std::string& value) { SetWritableMaster(key, value); }
  std::string LoadCampData(const std::string& key) const { return GetWritableMaster(key); }
  /// Whether the player's room has been saved once in the present format.
  bool CheckVer190Initialized() const;
  void SetVer190Initialized();

 private:
  // The callback forms that only the answers above use.
  void RequestCampData(int roomIndex, OnRecord<CampDTO> resfunc);
  void RequestVisitCampData(const std::string& displayCode, OnRecord<CampDTO> resfunc);

  void RequestSaveCampData(int roomIndex, Action<> resfunc);
  void RequestCreateNewCampData(int roomIndex, const std::string& captureData, Action<> resfunc);
  void RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects, Action<> resfunc);
  void RequestResetCampData(int roomIndex, const std::string& captureData, Action<> resfunc);
  void RequestChangeMainCamp(int roomIndex, Action<> resfunc);
  /// `success` gets the server's objection, which is empty when it has none.
  void RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange, bool isLock,
                                Action<std::string> success, Action<> abort);

  void RequestGetCapture(int roomIndex, const std::string& displayCode, Action<std::string> onCapture);
  void RequestGetAllCapture(const std::vector<int>& roomIndexes, const std::string& displayCode,
                            OnRecord<CampCaptureDataDTO> onCaptures);
  void RequestUpdateCapture(int roomIndex, const std::string& captureData, Action<> success);

  void RequestGetCampCharacter(int roomIndex, Action<Characters> resfunc);
  void RequestSetCampCharacter(int roomIndex, const std::vector<CampCharacterSetVO>& characters,
                               Action<Characters> resfunc);

  void RequestCampObjectLevelupStart(int roomIndex, int roomObjectId, OnRecord<CampObjectLevelupDTO> success,
                                     Action<> abort);
  void RequestCampObjectLevelupCancel(int roomObjectId, OnRecord<CampObjectLevelupDTO> success, Action<> abort);
  void RequestCampObjectLevelupComplete(int roomObjectId, bool forceFinish, OnRecord<CampObjectLevelupCompDTO> success,
                                        Action<> abort);
  void RequestSetCampCollectObject(int roomIndex, int roomObjectId, const std::string& code,
                                   OnRecord<CampSetupObjectDTO> success, Action<> abort);
  void RequestReceiveCampCollectObject(int roomObjectId, const Shared<LoginDTO>& login,
                                       OnRecord<CampObjectReceiveDTO> success, Action<> abort);
  void RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login, OnRecord<CampObjectReceiveAllDTO> success,
                                          Action<> abort);

  void RequestGetShopContents(OnRecord<CampShopContentsDTO> success, Action<> abort);
  void RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType, const Shared<LoginDTO>& login,
                            OnRecord<CampShopBuyDTO> success, Action<> abort);
  void RequestSellCampObject(int roomObjectId, int quantity, const Shared<LoginDTO>& login,
                             OnRecord<CampShopBuyDTO> success, Action<> abort);
  void RequestRegistrationFavoriteCampObject(const std::string& code, Action<> success, Action<> abort);
  void RequestRemoveFavoriteCampObject(const std::string& code, Action<> success, Action<> abort);

  void RequestCampNiceReward(const std::string& displayCode, int roomIndex, const Shared<LoginDTO>& login,
                             OnRecord<CampNiceRewardDTO> success, Action<> abort);
  /// A development aid: reads the answer from a file under Debug in the cache folder.
  void RequestDummyCampData(const std::string& dummyFile, const OnRecord<CampDTO>& resfunc);
  void RequestRemoveCampCollectObject(int roomObjectId, Action<> success, Action<> abort);
  void RequestCheckedNewItem(Action<> success);
  /// `login` is needed only for the likes that the player got.
  void RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType, OnRecord<CampNiceHistoryDTO> success,
                              Action<> abort, const Shared<LoginDTO>& login);

  /// For an answer that brings the player's funds, which go into the login record before the callback runs.
  template <class Answer, class Record>
  void RequestWithFunds(const std::string& url, const ApiRequest& request, const Shared<LoginDTO>& login,
                        OnRecord<Record> success, Action<> abort);
  void RequestCharacters(const ApiRequest& request, Action<Characters> resfunc);
  void UpdateFunds(const Shared<LoginDTO>& login, const Shared<UserParamVO>& user) const;
  /// Starts the request with the setter of a new answer, and returns the answer.
  template <class T, class Request>
  static Answer<T> Answered(Request request);

  Shared<CampDTO> m_CampDTO;
  Characters m_CampCharaterGetDTOs;
  std::string m_BirthdayRoomCode;
  Visits m_visits;
  int m_roomToShow = 0;
};

}  // namespace tunora
