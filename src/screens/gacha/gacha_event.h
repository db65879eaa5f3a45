#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "records/card/card_master_dto.h"
#include "scenes/view/view_event.h"

namespace tunora {

class CardVoiceDataContainer;
class GachaCourseDTO;
class GachaStepUpDTO;

/// The view events of the gacha screens. Each name is the name of its constant.
namespace GachaEvent {
using Rarity = CardMasterDTO::RarityEnum;
inline constexpr ViewEvent<> ShowReviewPopup{"ShowReviewPopup"};
inline constexpr ViewEvent<> CancelReview{"CancelReview"};
inline constexpr ViewEvent<> DecideReview{"DecideReview"};
inline constexpr ViewEvent<bool> ShowHeader{"ShowHeader"};
inline constexpr ViewEvent<> HeaderOnBack{"HeaderOnBack"};
/// The scene calls the record's EndPlayVoice when the voice is over.
inline constexpr ViewEvent<Shared<CardVoiceDataContainer>> PlayVoice{"PlayVoice"};
inline constexpr ViewEvent<> OnPurchased{"OnPurchased"};
inline constexpr ViewEvent<> ShowCardInfo{"ShowCardInfo"};
inline constexpr ViewEvent<> ShowGachaInfo{"ShowGachaInfo"};
inline constexpr ViewEvent<> CallEventShop{"CallEventShop"};
/// The rarity, the targeting group and the card picked for it, none for an empty code.
inline constexpr ViewEvent<Rarity, std::string, std::string> SaveSelectedCard{"SaveSelectedCard"};
/// The callback gets the card picked, or none.
inline constexpr ViewEvent<Rarity, Action<Shared<CardMasterDTO>>> ShowCardSelectDialog{"ShowCardSelectDialog"};
inline constexpr ViewEvent<std::vector<Shared<CardMasterDTO>>> ChangeCardSelectPage{"ChangeCardSelectPage"};
inline constexpr ViewEvent<Shared<CardMasterDTO>> ChangeCardRatePage{"ChangeCardRatePage"};
inline constexpr ViewEvent<std::string> UpdateCardSelectDialogHeader{"UpdateCardSelectDialogHeader"};
inline constexpr ViewEvent<> ShowItemListDialog{"ShowItemListDialog"};
}  // namespace GachaEvent

/// The enumerations that the gacha screens share.
struct GachaEnums {
  enum class GachaMainCategory : int32_t {
    NONE = -1,
    EVENT_GACHA = 100,
    PULSE_GEM_GACHA = 200,
    TICKET_GACHA = 300,
    POINT_GACHA = 400,
    NUM = 401
  };
  enum class GachaSubCategory : int32_t { ONE_DAY_GACHA, ONE_SHOT_GACHA, TEN_SHOT_GACHA };
  enum class GachaCategory : int32_t { NONE = -1, ONEDAY_ONCE, ONE_SHOT, TEN_SHOT, NUM };
  enum class GachaCostType : int32_t { NONE = -1, COMPENSATION_PULSE_GEM, FREE_PULSE_GEM, POINT, TICKET, NUM };
  /// What a drawn card brought.
  enum class GachaItemState : int32_t {
    NONE,
    GET_NEW_CHARA,
    GET_NEW_CARD,
    GET_NOT_NEW_CARD,
    LIMIT_BREAK,
    REACHED_GROWTH_LIMIT,
    NUM
  };
  enum class GachaAnimationType : int32_t { NONE = -1, ONE_SHOT, TEN_SHOT, NUM };
  enum class GachaState : int32_t { NONE = -1, STATE_TOP, STATE_DIALOG, STATE_ANIMATION, STATE_RESULT, NUM };
  enum class AnimEventFlag : int32_t { NONE = -1, A = 1, B, C };
};

/// What a course button hands over when it is pressed: the course, and where the button is shown.
struct GachaDialogSetting {
  GachaDialogSetting(Ref<GameObject> parent, Shared<GachaCourseDTO> course, Shared<GachaStepUpDTO> stepUp)
      : parent(std::move(parent)), course(std::move(course)), stepUp(std::move(stepUp)) {}

  Ref<GameObject> parent;
  Shared<GachaCourseDTO> course;
  /// None for a gacha without steps.
  Shared<GachaStepUpDTO> stepUp;
};

}  // namespace tunora
