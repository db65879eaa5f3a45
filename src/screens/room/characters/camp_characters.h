#pragma once

#include <map>
#include <memory>
#include <set>

#include "presentation/chibi/chibi_chara_animation_holder.h"
#include "scenes/view/base_page.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

struct CampCharacterGetVO;
struct CampCharacterSetVO;
struct CharacterRankupRewardsDTO;
class CostumeDetailMasterDTO;
class ItemDTO;
class LoginDTO;
struct CampFigureLoads;

/// The room's characters: their records, costumes and voices, which of them stand in the room, and the building of
/// their figures and of the motions that the figures play, in the room and at its objects. The figures themselves
/// are the figure manager's, which this part fills and empties. Each of its jobs has a file: the records and costumes
/// (`camp_characters.cpp`), the voices and subtitles, the characters who stand in the room and their save, the
/// rank-up, the building of the figures and their motions (`camp_character_*.cpp`, `camp_active_characters.cpp`).
class CampCharacters : public BasePage {
  COMPONENT(CampCharacters, BasePage);

 public:
  using Placed = std::vector<Shared<CampCharacterGetVO>>;

  /// What the scene tells and does for its characters.
  struct Room {
    Shared<tunora::LoginDTO> login;
    /// The room shown, counted from 1.
    std::function<int()> roomIndex;
    /// Brings the room in from the fade; the answer comes once it is in, and fails when the game leaves instead.
    std::function<Answer<>()> fadeIn;
    /// The camera sets the figures' voices to their distance.
    Action<> voicesPlaced;
    /// The name of the character speaking and the words, under the room.
    Action<std::string, std::string> showSubtitles;
    /// The character setting shows the costume on the character's icon.
    Action<std::string, std::string> iconCostumeChanged;
    /// The object controller keeps a figure's twelve clips of an object action state.
    Action<std::string, std::string, AnimationClips> objectClips;
    /// Downloads the packs named; a download that the player cancels never ends.
    std::function<Task(PackPaths)> downloadPacks;
  };
  void Setup(Room room) { m_room = std::move(room); }

  /// Sets a figure's renderers, and those below it, on that sorting layer and order.
  static void SetSortingOrder(const Ref<GameObject>& object, const std::string& layer, int order);

  // The start-up.
  /// Starts the early load of the motion packs that the last room's figures used (the own room only): a task for each
  /// figure's packs, which `start` runs, as the scene does before its objects are active; the building of a figure
  /// awaits its task.
  void Load2CacheAnimationPath(const std::function<TaskHandle(Task)>& start);
  void CreateMotionData();
  /// The records of the characters who may live in the room, and the costumes and voices of those placed in it.
  void CreateCharacterRecords(Placed placed, const std::vector<Shared<CharacterDTO>>& characters);
  /// Which characters stand in the room, in which costumes, and the packs of their pictures.
  void InitializeChibiCharaData();
  /// The packs of the characters' pictures and costumes that the start-up loads.
  const PackPaths& PicturePacks() const { return m_picturePacks; }
  /// Builds the figures of the start-up and ends once the room has faded in; the figures then appear one after another,
  /// and those whose motions wait are loaded afterwards.
  Task CreateFigures();
  void DestroyFigures();

  // Costumes and voices.
  /// The default costumes of the player's cards of that character.
  std::set<std::string> GetPossessedCardDefaultCostumeCodes(const std::string& characterCode) const;
  /// Ends once the costumes that the character may wear are known (or could not be asked for).
  Task CheckAvailableCostume(std::string characterCode);
  /// Orders the costume; the figure wears it from the next switch of the characters.
  void ChangeCostume(const std::string& characterCode, const std::string& costumeCode);
  /// Dresses a figure that stands at once, in the costume of that detail code, with its packs from the figure's
  /// binder. The answer comes once it wears the costume, and fails for a code that names no costume.
  Answer<> RequestCostumeChange(const Ref<ChibiCharaBase>& figure, const std::string& costumeDetailCode);
  /// The costume chosen in a menu, which the character setting's figure wears until it is put on or dropped.
  const std::string& ReservationCostumeCode() const { return m_ReservationCostumeCode; }
  void SetReservationCostumeCode(std::string code) { m_ReservationCostumeCode = std::move(code); }
  void UpdateEnableRoomVoice(const std::string& characterCode, const std::vector<std::string>& voiceCodes);
  void SetupVoice();
  void DisplayVoiceSubtitles(int chibiCode);

  // Which characters stand in the room.
  const std::vector<std::string>& ActiveCharaCodes() const { return m_ActiveCharaCodes; }
  /// Ten slots, each empty or a character code; `callback` runs when the figures stand.
  void SwitchActiveCharacter(std::vector<std::string> codes, Action<> callback);
  void SaveActiveCharacter();
  void RequestCharacterRankUp(int64_t characterId, const std::string& itemCode, int count,
                              Action<Shared<CharacterRankupRewardsDTO>> success);
  /// A figure for a menu, in that costume; the loading view shows until it is made.
  void CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume,
                          Action<Ref<ChibiCharaBase>> callback);

  /// The player's rank-up items, which the gift menu offers to the characters.
  const std::vector<Shared<ItemDTO>>& GiftItems() const { return m_GiftItems; }
  void SetGiftItems(std::vector<Shared<ItemDTO>> items) { m_GiftItems = std::move(items); }
  /// The packs of their pictures.
  PackPaths GiftItemPictures() const;

  // The figures' motions.
  CampMotionDataManager* MotionDataManager() const { return m_MotionDataManager.get(); }
  /// After objects were put away: drops the clips of their actions.
  void RemoveObjectAnimationClip();
  /// Starts loading the object motions of every standing character; `func` runs at once.
  void UpdateMotionDatas(Action<> func);

 private:
  /// One figure's motion packs opened in a binder kept under its key, ending once they are unpacked.
  Task CacheMotions(std::string key, PackPaths packs);
  using CharacterData = CampChibiCharaManager::CampCharacterData;

  void CheckEnableRoomVoice(const Placed& entries);
  void SetRegisteredCampCharacterInfo(const std::string& code, const Shared<CharacterData>& data);
  void SetCostumeMasterForCharacter(const std::string& code, const Shared<CharacterData>& data);
  int GetRegisteredCampCharacterIndex(const std::string& code) const;
  Task SwitchActiveCharacter_Coroutine(std::vector<std::string> codes, Action<> callback);
  Task SaveCharacters(std::vector<CampCharacterSetVO> entries);
  Task SendCharacterRankUp(int64_t characterId, std::string itemCode, int count,
                           Action<Shared<CharacterRankupRewardsDTO>> success);
  /// The motions of the characters' figures, and what building the figures loads.
  CampFigureLoads PrepareFigures(const std::vector<Shared<CharacterData>>& datas);
  /// Downloads the figures' packs and builds the figures.
  Task LoadFigures(CampFigureLoads loads);
  Shared<CampMotionDataManager::CharacterMotionDetailData> CreateMotionDetailData(
      const Shared<CampMotionDataManager::BaseActionData>& action, const CharacterData& data, bool objectMotion);
  bool GenerateActionCode(const CampMotionDataManager::BaseActionData& action, const CharacterData& data, int type,
                          std::string& motionName, int& faceType, bool& attached);
  /// Takes the characters' figures out; with their binders, it ends once the binders have been let go.
  Task RemoveChibiCharas(std::vector<std::string> codes, bool releaseAssetBinder);
  Task UpdateOjectMotionData_Coroutine(Shared<CharacterData> data);
  Task DataLoad(std::vector<std::pair<std::string, ChibiCharaManager::DataContainer>> containers,
                std::map<std::string, std::array<bool, 3>> walkStates, Action<> callback);
  Task CreateUnit(std::string key, ChibiCharaManager::DataContainer container, bool representative);
  Task DataDelayLoad(std::vector<std::string> packs, std::vector<Shared<CharacterData>> datas);
  Task AppearFigures(std::vector<std::string> delayed, std::vector<Shared<CharacterData>> datas);

  // Set by the scene's layout.
  Ref<CampChibiCharaManager> m_Figures;

  Room m_room;
  /// The characters placed in the room, as the server last sent them.
  Placed m_CampCharaterDTOs;
  /// Of the characters shown as figures; "" is a free slot.
  std::vector<std::string> m_ActiveCharaCodes;
  std::string m_ReservationCostumeCode;
  PackPaths m_picturePacks;
  std::unique_ptr<CampMotionDataManager> m_MotionDataManager;
  /// By figure key: the early load of its motion packs.
  std::map<std::string, TaskHandle> m_CacheMotionLoads;
  /// Until the first figures stand: one of them then opens the room with its act.
  bool m_IsOpeningAct = true;
  std::vector<Shared<ItemDTO>> m_GiftItems;
};

}  // namespace tunora
