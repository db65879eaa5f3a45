#pragma once

#include <string>
#include <vector>
#include "foundation/async/answer.h"
#include "records/deck/deck_dto.h"
#include "records/music/music_types.h"
#include "scenes/view/view_event.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace tunora {

class CardDTO;
class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
class MusicDTO;
class RankDTO;

/// The view events of the song list, the order page and the parade. Their parameter records travel by value.
namespace MusicSelectEvent {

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
  PageKind pageKind = PageKind::EMusicSelectPage;
};

/// A figure built for a CreateChibiCharaParam, hidden and without a parent, and the motion to play.
struct ChibiFigure {
  Ref<ChibiCharaBase> figure;
  std::string motion;
};

/// The scene's build of the figures that the song page and the order page ask for, the newest only: the answer fails
/// when a newer request overtakes it, or when the page that asked is no longer shown.
using ChibiFigureBuild = std::function<Answer<ChibiFigure>(CreateChibiCharaParam request)>;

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

inline constexpr ViewEvent<Shared<MusicDTO>> ChangeMusic{"ChangeMusic"};
inline constexpr ViewEvent<> ChangeFilterAndSort{"ChangeFilterAndSort"};
inline constexpr ViewEvent<> ReturnHome{"ReturnHome"};
inline constexpr ViewEvent<> GoToOrder{"GoToOrder"};
inline constexpr ViewEvent<GoToRhythmParam> GoToRhythm{"GoToRhythm"};
inline constexpr ViewEvent<InfoTextureParam, bool> ChangeInfoTexture{"ChangeInfoTexture"};
inline constexpr ViewEvent<float> MoveInfo{"MoveInfo"};
inline constexpr ViewEvent<> ShowDetail{"ShowDetail"};
inline constexpr ViewEvent<> ShowRanking{"ShowRanking"};
inline constexpr ViewEvent<> ShowReward{"ShowReward"};
inline constexpr ViewEvent<RewardDetailParam> ShowRewardDetail{"ShowRewardDetail"};
inline constexpr ViewEvent<Shared<Texture>> ChangeBgTexture{"ChangeBgTexture"};
inline constexpr ViewEvent<std::string> PlayIntro{"PlayIntro"};
inline constexpr ViewEvent<> GoToRhythmFromEvent{"GoToRhythmFromEvent"};
inline constexpr ViewEvent<CardClickParam> OrderPageCardClick{"OrderPageCardClick"};
inline constexpr ViewEvent<> OrderPageReady{"OrderPageReady"};
/// Carries the auto tickets held after an exchange. The scene hands its count to each order page that it opens.
inline constexpr ViewEvent<int> UpdateHaveAutoTicket{"UpdateHaveAutoTicket"};
inline constexpr ViewEvent<Shared<RankDTO>> RankingItemClick{"RankingItemClick"};
inline constexpr ViewEvent<> OnEncounterSpInfoButton{"OnEncounterSpInfoButton"};
inline constexpr ViewEvent<> OrderPageEventEncounterTermOver{"OrderPageEventEncounterTermOver"};
inline constexpr ViewEvent<> ParadeSceneChange{"ParadeSceneChange"};

}  // namespace MusicSelectEvent

}  // namespace tunora
