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
  /// Figure code in decimal -> the motion packs of that figure, from the player's own room last shown, which the
  /// next start of the own room loads first.
  std::map<std::string, std::vector<std::string>>& FigureMotionPacks() { return m_figureMotionPacks; }
  void OnExit() override;

  /// Of the last load or visit.
  const Characters& CampCharaterGetDTOs() const { return m_CampCharaterGetDTOs; }
  /// Makes the placed objects' status-up rows the bonus of every deck.
  void UpdateStatusUpObjectList(LoginDTO& login, const std::vector<std::string>& codes) const;

  // The requests, for a task to await. An answer fails once the player has declined to send its request again; from
  // the first failure told on, its IsTold holds, after which a retry may still answer.
  /// With index 0 the server chooses the room.
  Answer<Shared<CampDTO>> RequestCampData(int roomIndex);
  /// Without a display code the server chooses the player.
  Answer<Shared<CampDTO>> RequestVisitCampData(const std::string& displayCode);
  /// A development aid: reads the answer from a file under Debug in the cache folder, and answers at once.
  Answer<Shared<CampDTO>> RequestDummyCampData(const std::string& dummyFile);
  Answer<> RequestSaveCampData(int roomIndex);
  Answer<> RequestCreateNewCampData(int roomIndex, const std::string& captureData);
  Answer<> RequestCpoyCampData(int roomIndex, int targetRoomIndex, bool moveSetupRoomObjects);
  Answer<> RequestResetCampData(int roomIndex, const std::string& captureData);
  Answer<> RequestChangeMainCamp(int roomIndex);
  /// Gives the server's objection, which is empty when it has none.
  Answer<std::string> RequestChangeCampSetting(int roomIndex, const std::string& name, int disclosureRange,
                                               bool isLock);
  // A capture is a room's thumbnail: a PNG picture in Base64.
  Answer<std::string> RequestGetCapture(int roomIndex, const std::string& displayCode);
  Answer<Shared<CampCaptureDataDTO>> RequestGetAllCapture(const std::vector<int>& roomIndexes,
                                                          const std::string& displayCode);
  Answer<> RequestUpdateCapture(int roomIndex, const std::string& captureData);
  Answer<Characters> RequestGetCampCharacter(int roomIndex);
  Answer<Characters> RequestSetCampCharacter(int roomIndex, const std::vector<CampCharacterSetVO>& characters);
  Answer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelupStart(int roomIndex, int roomObjectId);
  Answer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelupCancel(int roomObjectId);
  Answer<Shared<CampObjectLevelupCompDTO>> RequestCampObjectLevelupComplete(int roomObjectId, bool forceFinish);
  Answer<Shared<CampSetupObjectDTO>> RequestSetCampCollectObject(int roomIndex, int roomObjectId,
                                                                 const std::string& code);
  Answer<> RequestRemoveCampCollectObject(int roomObjectId);
  Answer<Shared<CampObjectReceiveDTO>> RequestReceiveCampCollectObject(int roomObjectId, const Shared<LoginDTO>& login);
  Answer<Shared<CampObjectReceiveAllDTO>> RequestReceiveCampAllCollectObject(const Shared<LoginDTO>& login);
  Answer<Shared<CampShopContentsDTO>> RequestGetShopContents();
  Answer<> RequestCheckedNewItem();
  Answer<Shared<CampShopBuyDTO>> RequestBuyCampObject(const std::string& code, int quantity, BuyType buyType,
                                                      const Shared<LoginDTO>& login);
  Answer<Shared<CampShopBuyDTO>> RequestSellCampObject(int roomObjectId, int quantity, const Shared<LoginDTO>& login);
  Answer<> RequestRegistrationFavoriteCampObject(const std::string& code);
  Answer<> RequestRemoveFavoriteCampObject(const std::string& code);
  /// `login` is needed only for the likes that the player got.
  Answer<Shared<CampNiceHistoryDTO>> RequestCampNiceHistory(CampNiceHistoryDTO::NiceType niceType,
                                                            const Shared<LoginDTO>& login);
  Answer<Shared<CampNiceRewardDTO>> RequestCampNiceReward(const std::string& displayCode, int roomIndex,
                                                          const Shared<LoginDTO>& login);

  void SetBirthdayRoomCode(std::string code) { m_BirthdayRoomCode = std::move(code); }
  const std::string& BirthdayRoomCode() const { return m_BirthdayRoomCode; }
  Answer<Shared<BirthdayRoomDTO>> RequestBirthdayRoomInfo();
  /// Grants the player a guest's line of the stored room.
  Answer<> RequestGetBirthdayComment(const std::string& voiceCode);

  void SaveCampDate(const std::string& key, const std::string& value);
  std::string LoadCampData(const std::string& key) const { return GetWritableMaster(key); }
  /// Whether the player's room has been saved once in the present format.
  bool CheckVer190Initialized() const;
  void SetVer190Initialized();

 private:
  /// For an answer that brings the player's funds, which go into the login record before it answers.
  template <class VO, class Record>
  Answer<Shared<Record>> RequestWithFunds(const std::string& url, const ApiRequest& request,
                                          const Shared<LoginDTO>& login);
  /// For an answer that brings nothing but that it came.
  Answer<> RequestDone(const std::string& url, const ApiRequest& request);
  Answer<Characters> RequestCharacters(const ApiRequest& request);
  void UpdateFunds(const Shared<LoginDTO>& login, const Shared<UserParamVO>& user) const;

  Shared<CampDTO> m_CampDTO;
  Characters m_CampCharaterGetDTOs;
  std::string m_BirthdayRoomCode;
  Visits m_visits;
  int m_roomToShow = 0;
  std::map<std::string, std::vector<std::string>> m_figureMotionPacks;
};

}  // namespace tunora
