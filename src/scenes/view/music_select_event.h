#pragma once

#include <string>
#include <vector>
#include "records/deck/deck_dto.h"
#include "records/music/music_types.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace tunora {

class CardDTO;
class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;

/// The view events of the song list, the order page and the parade. Their parameter records travel by value.
namespace MusicSelectEvent {

inline constexpr char ChangeMusic[] = "ChangeMusic";
inline constexpr char ChangeFilterAndSort[] = "ChangeFilterAndSort";
inline constexpr char ReturnHome[] = "ReturnHome";
inline constexpr char GoToOrder[] = "GoToOrder";
inline constexpr char GoToRhythm[] = "GoToRhythm";
inline constexpr char ChangeInfoTexture[] = "ChangeInfoTexture";
inline constexpr char MoveInfo[] = "MoveInfo";
inline constexpr char CreateChibiChara[] = "CreateChibiChara";
inline constexpr char ShowDetail[] = "ShowDetail";
inline constexpr char ShowRanking[] = "ShowRanking";
inline constexpr char ShowReward[] = "ShowReward";
inline constexpr char ShowRewardDetail[] = "ShowRewardDetail";
inline constexpr char ChangeBgTexture[] = "ChangeBgTexture";
inline constexpr char PlayIntro[] = "PlayIntro";
inline constexpr char GoToRhythmFromEvent[] = "GoToRhythmFromEvent";
inline constexpr char OrderPageCardClick[] = "OrderPageCardClick";
inline constexpr char OrderPageReady[] = "OrderPageReady";
inline constexpr char OrderPagePrepare[] = "OrderPagePrepare";
/// Carries the auto tickets held after an exchange. The scene hands its count to each order page that it opens.
inline constexpr char UpdateHaveAutoTicket[] = "UpdateHaveAutoTicket";
inline constexpr char RankingItemClick[] = "RankingItemClick";
inline constexpr char OnEncounterSpInfoButton[] = "OnEncounterSpInfoButton";
inline constexpr char OrderPageEventEncounterTermOver[] = "OrderPageEventEncounterTermOver";
inline constexpr char ParadeSceneChange[] = "ParadeSceneChange";

inline const std::vector<std::string> ChibiCharaMotionNames = {
    "M_T0209_ORDER_L_Al", "M_T0211_ORDER_L_Al", "M_T0215_ORDER_L_Al", "M_T0209_ORDER_L_Ar", "M_T0211_ORDER_L_Ar",
    "M_T0215_ORDER_L_Ar", "M_T0512_ORDER_L_Ar", "M_T0514_ORDER_L_Ar", "M_T0518_ORDER_L_Ar"};
inline const std::vector<std::string> CostumeDialogChibiCharaMotionNames = {"M_H4001_00_00_L_LOOP"};
inline constexpr char AnimatorNameOrder[] = "Order";
inline constexpr char AnimatorNameCostume[] = "Costume";

struct GoToRhythmParam {
  int deckIndex = 0;
  bool usePulseGem = false;
  bool isAutoMode = false;
  bool useAutoTicket = false;
  int currentMagnification = 1;
  /// Empty unless the boost is paid with an item.
  std::string itemMasterCode{};
};

struct CreateChibiCharaParam {
  enum class PageKind { EMusicSelectPage, EOrderPage, ECostumeDialog };

  /// None for the figure's own.
  Shared<CostumeDetailMasterDTO> costume{};
  Shared<CharacterMasterDTO> character{};
  std::vector<std::string> motionNames{};
  std::string animatorBaseName{};
  /// The figure belongs to a dialog, and leaves the page's own figure loaded.
  bool isViewModel = false;
  /// Gets the figure, hidden and without a parent, and the motion to play. Bind it.
  Action<Ref<ChibiCharaBase>, std::string> finish{};
  PageKind pageKind = PageKind::EMusicSelectPage;
};

struct InfoTextureParam {
  int index = 0;
  Shared<Texture> tex{};
};

struct RewardDetailParam {
  std::string missionScore;
  MusicMissionTypes missionType = MusicMissionTypes::Score;
  MusicRanks rank = MusicRanks::None;
};

struct CardClickParam {
  DeckDTO::CardIndex cardIndex{};
  Shared<CardDTO> cardDTO{};
};

struct PrepareParam {
  /// Called at once with the mark of the special event's cards, or none.
  Action<Shared<Sprite>> callback;
};

}  // namespace MusicSelectEvent

}  // namespace tunora
