#pragma once

#include <map>
#include <set>

#include "presentation/chibi/chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_motion_data_manager.h"
#include "screens/room/world/objects/camp_object_field.h"

namespace tunora {

class CampFigureEffects;
class CampMasterHand;
class CharacterDTO;
class CharacterMasterDTO;
class CommonInput;
struct CharacterRankupRewardsDTO;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class PopUpManager;
class RoomCharacterVoiceMasterDTO;

/// The room's figures and the records of the characters who may live in it: it builds the figures from the bodies
/// that the figure builder makes, steps them once a frame and keeps figures of one depth apart, and turns touches on
/// them into carrying, dropping and spoken appeals; every few seconds it lets one appeal of its own accord. It also
/// runs the figures' side of a gift: the choice of the receiver and the reaction.
class CampChibiCharaManager : public Component {
  COMPONENT(CampChibiCharaManager, Component);

 public:
  using Figures = std::vector<Ref<CampChibiChara>>;

  /// What the room knows of one character: the record, its room voices, the costumes it may wear and its motions.
  class CampCharacterData {
   public:
    CampCharacterData(const Shared<CharacterDTO>& character, std::set<std::string> possessedCardDefaultCostumeCodes);

    void UpdateCharacterData(const Shared<CharacterDTO>& character);
    /// The voices that it may say: none until its unlock list is set, then those free and those unlocked.
    std::vector<Shared<RoomCharacterVoiceMasterDTO>> GetRoomVoiceDTOs() const;
    void SetEnableRoomVoiceList(std::vector<std::string> codes) { m_EnableRoomVoiceCodes = std::move(codes); }

    Shared<CostumeMasterDTO> GetCurrentCostumeMasterDTO() const {
      return GetAvailableCostumeMasterDTO(m_CurrentCostumeCode);
    }
    Shared<CostumeMasterDTO> GetAvailableCostumeMasterDTO(const std::string& code) const;
    std::vector<Shared<CostumeMasterDTO>> GetCostumeMasterDTOs() const;
    std::vector<Shared<CostumeMasterDTO>> GetAvailableCostumeMasterDTOs() const;
    void AddCostumeMasterDTO(const Shared<CostumeMasterDTO>& costume);
    void AddAvailableCostumeMasterDTO(const Shared<CostumeMasterDTO>& costume);
    void OrderCostumeChange(std::string code) { m_NewCostumeCode = std::move(code); }
    const std::string& GetNewCostumeCode() const { return m_NewCostumeCode; }
    /// The ordered costume becomes the worn one; after the set-up a real change asks for a new figure.
    void ChangeCostume(bool init);
    const std::string& GetCurrentCostumeCode() const { return m_CurrentCostumeCode; }
    bool NeedCostumeChange() const { return m_NeedCostumeChange; }
    void SetNeedCostumeChange(bool value) { m_NeedCostumeChange = value; }

    void AddMotionSetDictionary(const std::string& key,
                                Shared<CampMotionDataManager::CharacterMotionDetailData> detail);
    Shared<CampMotionDataManager::CharacterMotionDetailData> GetMotionSetDictionary(const std::string& key) const;
    void ClearMotionSetDictionary() { MotionSetDictionary.clear(); }

    const std::string& CharaCode() const { return m_CharaCode; }
    int ChibiCharaCode() const { return m_ChibiCharaCode; }
    const Shared<tunora::CharacterDTO>& CharacterDTO() const { return m_Character; }
    const Shared<tunora::CharacterMasterDTO>& CharacterMasterDTO() const { return m_CharacterMaster; }
    bool InitCostumeCheck() const { return m_InitCostumeCheck; }
    void SetInitCostumeCheck(bool value) { m_InitCostumeCheck = value; }

    /// By room action code, in the order in which the motions were looked up (an entry may be empty).
    std::vector<std::pair<std::string, Shared<CampMotionDataManager::CharacterMotionDetailData>>> MotionSetDictionary;
    /// By animator state: whether the character has that motion.
    std::map<std::string, bool> MotionStateActiveDictionary;
    std::set<std::string> PossessedCardDefaultCostumeCodes;

   private:
    void Read(const Shared<tunora::CharacterDTO>& character);

    Shared<tunora::CharacterDTO> m_Character;
    Shared<tunora::CharacterMasterDTO> m_CharacterMaster;
    std::vector<Shared<RoomCharacterVoiceMasterDTO>> m_RoomVoiceDTOs;
    std::optional<std::vector<std::string>> m_EnableRoomVoiceCodes;
    bool m_InitCostumeCheck = false;
    std::vector<std::pair<std::string, Shared<CostumeMasterDTO>>> m_CostumeMasters;
    std::vector<std::pair<std::string, Shared<CostumeMasterDTO>>> m_AvailableCostumeMasters;
    std::string m_CurrentCostumeCode;
    std::string m_NewCostumeCode;
    std::string m_CharaCode;
    std::string m_CharacterName;
    int m_ChibiCharaCode = 0;
    std::array<std::string, 2> m_FaceCode;
    std::string m_DefaultBodyCode;
    int m_CharacterSize = 0;
    bool m_NeedCostumeChange = false;
  };

  /// What the room tells and does for its figures.
  struct Room {
    std::function<bool()> isVisit;
    std::function<bool()> isTutorial;
    /// The lesson's marks: the receiver of the gift chosen, the gift given, the figure's reaction seen.
    Action<> giftTargetChosen;
    Action<> giftGiven;
    Action<> reactionSeen;
    /// Keeps taps off the interface while a figure is carried.
    Action<bool> maskTaps;
    /// The subtitles of the figure's voice, by its figure code.
    Action<int> showSubtitles;
    /// Counts the pick-up of a figure, by its label.
    Action<std::string> trackPickup;
    /// The rank-up request: character, gift, count, then the rewards or the failure.
    Action<int64_t, std::string, int, Action<Shared<CharacterRankupRewardsDTO>>> requestRankUp;
    /// The voices that the character may now speak in the room.
    Action<std::string, std::vector<std::string>> updateRoomVoices;
    Action<std::vector<std::string>, Action<>> loadPacks;
    /// Keeps the motion packs of a figure of the own room (by its figure code in decimal) for the next start.
    Action<std::string, std::vector<std::string>> keepMotionPacks;
    /// Whether an object is in the player's hand, and the objects put back to rest.
    std::function<bool()> isObjectInHand;
    Action<> resetObjects;
    /// How high the room shows on the screen, in pixels from its foot, below the header that lies over its top.
    std::function<float()> shownTop;
  };
  /// What the main menu does for the figures' gifts.
  struct Menus {
    Action<int> changeGiftPage;
    /// The count of the gift for the figure chosen.
    Action<Ref<CampChibiChara>, Shared<CharacterDTO>> setupGiftCheck;
    /// The list's row of that gift counts the pieces given.
    Action<std::string, int> useGift;
    /// The character's card in the character setting shows the rank reached.
    Action<std::string, Shared<CharacterDTO>> updateCard;
  };
  /// What the field and the camera tell and do for the figures, which the scene builds from them: the grid and the
  /// camera as each figure walks and is watched (`CampChibiChara::Grid`, `CampChibiChara::Camera`), whose nearest free
  /// panel and start cell also place a dropped figure, the camera's node under the finger, pan and touches
  /// (`CampObjectCamera`), whether a figure holds a cell and the floor's grid shown or hidden. Without it no figure
  /// walks, and touches reach none.
  struct World {
    CampChibiChara::Grid grid;
    CampChibiChara::Camera figureCamera;
    CampObjectCamera camera;
    std::function<bool(Vec2 cell)> isFigureOn;
    Action<bool> showGrid;
  };
  void Initialize(Menus menus) { m_menus = std::move(menus); }
  /// The scene hands it before it builds any figure.
  void SetWorld(World world) { m_world = std::move(world); }
  void SetRoom(Room room) { m_room = std::move(room); }

  /// Builds the container's figures and takes them into the room; the answer comes once they stand, and fails for a
  /// container without figures.
  Answer<ChibiCharaManager::Figures> RequestUnits(Shared<IAssetsBinder> binder,
                                                  const ChibiCharaManager::DataContainer& container);
  void AdoptUnits(const ChibiCharaManager::Figures& bodies, bool representative);
  /// Figures for a menu: hidden, without room behaviour.
  void CreateDisplayUnits(Shared<IAssetsBinder> binder, const ChibiCharaManager::DataContainer& container,
                          Action<Ref<ChibiCharaBase>> callback);
  static ChibiCharaManager::DataContainer GetChibiCharaDataContainer(
      const std::vector<ChibiCharaManager::ChibiCharaContentPack>& packs,
      const ChibiCharaManager::AnimationDatas& list);
  const ChibiCharaManager::ChibiCharaData* GetChibiCharaData(const std::string& key) const;
  void SetChibiCharaData(const ChibiCharaManager::ChibiCharaData& data);
  Answer<> RequestAnimation(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& body,
                            const std::vector<std::string>& names);
  Answer<> RequestCostumeChange(Shared<IAssetsBinder> binder, const Ref<ChibiCharaBase>& body,
                                const Shared<CostumeDetailMasterDTO>& costume);
  /// Appears: the effect, then the body grows to its size, then its opening motion.
  Task AppearEffect(Ref<ChibiCharaBase> body);

  Ref<CampChibiChara> GetUnit(int chibiCode) const;
  Ref<CampChibiChara> GetUnit(int x, int y) const;
  Ref<CampChibiChara> GetTargetingUnit(int x, int y) const;
  void RemoveUnit(int chibiCode);
  /// Shows every figure, each standing afresh where it stood (off a cell that an object has taken since), or hides
  /// them all, letting go of their cells.
  void SetVisible(bool visible);
  /// Every figure on or walking to one of those cells moves off to the nearest free one.
  void EscapeFromCells(int x, int y, int w, int h);
  const Figures& GetUnits() const { return m_ChibiCharaList; }

  bool IsUnitPickup() const { return static_cast<bool>(m_PickingUpUnit) && m_IsPickupMove; }
  void SetPickupUnit(Ref<CampChibiChara> unit) { m_PickingUpUnit = std::move(unit); }
  int IsGiftPresentState() const { return m_IsGiftPresentState; }
  const Shared<CharacterRankupRewardsDTO>& CharacterRankUpRewards() const { return m_CharacterRankUpRewards; }

  /// -1 no gift, 0 and 1 the gift pages (figures stand still), 2 choosing the receiver, 3 the receiver chosen.
  void SetGiftCheckState(int state);
  /// The main menu shows that gift page (below 0 none): the state follows, and a receiver chosen is let go when the
  /// choice comes back.
  void GiftPageChanged(int page);
  /// Shows the ranks over the figures' heads, each its character's, or hides them.
  void ShowRankPopups(bool show);
  /// Sends the gift to the chosen figure's character; its reaction follows the answer.
  void AddGift(const std::string& itemCode, int count, Action<> reactionEnded = {});
  void StartAppealTimer();
  void DropPanelActivate(bool show);
  void UpdateDropPanel();
  /// After the rank-up's answer: keeps the rewards and shows what changed, then the reaction.
  void SetupChibiCharaRankupReward(const Shared<CharacterRankupRewardsDTO>& rewards, int count, Action<> done);
  /// The answer to the gift given last: the gift leaves the list, the rewards show, and the figure reacts.
  void ReceiveGift(const Shared<CharacterRankupRewardsDTO>& rewards, int count, Action<> reactionEnded = {});

  // Records by character code ("chara_0101"); none for a code without one.
  std::map<std::string, Shared<CampCharacterData>>& CampCharacterDataDictionary() {
    return m_CampCharacterDataDictionary;
  }
  std::vector<Shared<CampCharacterData>> GetCampCharacterDatas() const;
  Shared<CampCharacterData> GetCampCharacterData(const std::string& code) const;
  Shared<CharacterDTO> GetCharacterDTO(const std::string& code) const;
  std::vector<Shared<ChibiCharaMasterDTO>> GetChibiCharaMasterDTOs() const;
  Shared<ChibiCharaMasterDTO> GetChibiCharaMasterDTO(const std::string& code) const;
  /// The records of those codes that have one, in their order.
  std::vector<Shared<CampCharacterData>> GetActiveCharacterDatas(const std::vector<std::string>& codes) const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool IsTutorial() const;
  void UpdateGiftTargetChoice();
  /// Keeps the rank labels shown clear of the header.
  void KeepRankPopupsInSight();
  /// In the lesson's choice of the receiver, puts each figure that the player does not see whole in front of the
  /// middle of the view.
  void BringFiguresIntoSight();
  void UpdateTouches();
  void StepFigures();
  void OnReleased();
  void TapAppeal(const Ref<CampChibiChara>& figure);
  Ref<CampChibiChara> FigureUnderTouch() const;
  void StartPickup(const Ref<CampChibiChara>& figure);
  void CarryPickedUp();
  void CheckAppealTimer();
  void AdoptBody(const Ref<ChibiCharaBase>& body, bool representative);
  Ref<CommonInput> Touches() const;
  Ref<GameObject> NearestFreePanel(Vec3 at) const;
  void ShowGrid(bool show);

  // Set by the scene's layout.
  Ref<ChibiCharaManager> m_ChibiCharaManager;
  Ref<CampMasterHand> m_MasterHand;
  Ref<GameObject> m_RankPopup;
  Ref<GameObject> m_ChibiCharaShadow;
  Ref<GameObject> m_DropCell;
  Ref<CampFigureEffects> m_Effects;

  World m_world;
  Room m_room;
  Menus m_menus;

  Figures m_ChibiCharaList;

  Ref<CampChibiChara> m_PickingUpUnit;
  bool m_IsPickupMove = false;
  Vec3 m_BeforePoickupPos{};
  float m_UnitHoldTime = 0;
  float m_HoldLimit = 0.5f;

  Ref<CampChibiChara> m_AppealUnit;
  /// When the appeal stopwatch started, in real seconds; below 0 while it stands.
  double m_AppealSWStart = -1;
  double m_AppealSWElapsed = 0;

  int m_IsGiftPresentState = -1;
  Shared<CharacterDTO> m_CurrentGiftCharacterDto;
  int m_CharacterRank_Before = -1;
  std::string m_GiftItemCode;
  Shared<CharacterRankupRewardsDTO> m_CharacterRankUpRewards;
  bool m_ChibiCharaUpdate = true;

  std::map<std::string, Shared<CampCharacterData>> m_CampCharacterDataDictionary;
};

}  // namespace tunora
