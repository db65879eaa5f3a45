#pragma once

#include "engine/core/object.h"
#include "engine/core/shared.h"

namespace tunora {

class GachaCourseDTO;
class GachaStepUpDTO;

/// The names of the view events of the gacha screens. Each text is the name of its constant.
namespace GachaEvent {
inline constexpr char CreateCardTextures[] = "CreateCardTextures";
inline constexpr char ShowReviewPopup[] = "ShowReviewPopup";
inline constexpr char CancelReview[] = "CancelReview";
inline constexpr char DecideReview[] = "DecideReview";
inline constexpr char CreateFullCardTextures[] = "CreateFullCardTextures";
inline constexpr char CreateQuoteTextures[] = "CreateQuoteTextures";
inline constexpr char ShowHeader[] = "ShowHeader";
inline constexpr char LoadPickupAssetBundle[] = "LoadPickupAssetBundle";
inline constexpr char CreateCardAnimTextures[] = "CreateCardAnimTextures";
inline constexpr char HeaderOnBack[] = "HeaderOnBack";
inline constexpr char LoadVoiceData[] = "LoadVoiceData";
inline constexpr char PlayVoice[] = "PlayVoice";
inline constexpr char RefreshGachas[] = "RefreshGachas";
inline constexpr char ReturnScene[] = "ReturnScene";
inline constexpr char LoadItemIconBinder[] = "LoadItemIconBinder";
inline constexpr char OnPurchased[] = "OnPurchased";
inline constexpr char ShowCardInfo[] = "ShowCardInfo";
inline constexpr char ShowGachaInfo[] = "ShowGachaInfo";
inline constexpr char CallEventShop[] = "CallEventShop";
inline constexpr char SaveSelectedCard[] = "SaveSelectedCard";
inline constexpr char LoadSelectedCard[] = "LoadSelectedCard";
inline constexpr char LoadCardSelectAssetBundle[] = "LoadCardSelectAssetBundle";
inline constexpr char ShowCardSelectDialog[] = "ShowCardSelectDialog";
inline constexpr char ChangeCardSelectPage[] = "ChangeCardSelectPage";
inline constexpr char ChangeCardRatePage[] = "ChangeCardRatePage";
inline constexpr char UpdateCardSelectDialogHeader[] = "UpdateCardSelectDialogHeader";
inline constexpr char ShowItemListDialog[] = "ShowItemListDialog";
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
