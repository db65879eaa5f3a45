#include "screens/room/scene/camp_tutorial.h"

#include "engine/core/frame_loop.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"
#include "foundation/async/signal_answer.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "scenes/view/asset_answer.h"
#include "scenes/widgets/multi_tap_prevention_button.h"
#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/popups/objects/camp_object_info.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_shop_menu_popup.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_shop_purchase_result.h"
#include "screens/room/popups/tips/camp_tips.h"

namespace tunora {
namespace {

using Cursor = TutorialGuide::Cursor;
using enum TutorialStatuses;

constexpr double SHORT_WAIT = 0.5;  // seconds
constexpr float MODAL_FADE = 0.2f;  // seconds
/// The object that the lesson buys.
constexpr char TUTORIAL_OBJECT[] = "room_13_111130_00";
/// From the middle of the menu's character button to the tip of the pointer.
constexpr Vec2 CHARACTER_CURSOR_OFFSET{50, 20};
/// From the middle of the shop button, down on its left: straight above it the pointer would lie over the visitor
/// counter's words.
constexpr Vec2 SHOP_CURSOR_OFFSET{-50, -20};
/// From the middle of the gift button, out to its left: straight above on its left the pointer would lie over the name
/// of the characters' button.
constexpr Vec2 GIFT_CURSOR_OFFSET{-50, 0};

/// The open wait: ten frames at the target rate.
double OpenWait() { return 10.0 / std::max(FrameLoop::TargetRate(), 1); }

/// The node of `copy` in the place that `original` has among the children of `base`, of which `copy` is a clone.
Ref<GameObject> InCopy(const GameObject& base, const Ref<GameObject>& original, const GameObject& copy) {
  for (int i = 0; i < base.ChildCount() && i < copy.ChildCount(); ++i)
    if (original == &base.Child(i)) return &copy.Child(i);
  return nullptr;
}

template <class T>
Ref<GameObject> ObjectOf(const Ref<T>& component) {
  return component ? Ref<GameObject>(&component->Owner()) : nullptr;
}

}  // namespace

DESCRIBE(CampTutorial) {}

void CampTutorial::Begin() {
  m_room.steps.lessonCommands();
  CollectTargets();
  if (const TutorialStatuses status = m_room.guide.status();
      status == TutorialStatuses::RoomObjectPut || status == TutorialStatuses::CharaGiftPresent) {
    m_room.steps.switchState(CampMenuType::CAMP_MENU_MAIN, -1);
  }
}

// The targets, by the names that the lesson uses: the buttons that the parts bind in their layouts.
void CampTutorial::CollectTargets() {
  auto& targets = m_Targets;
  targets["Shop"] = m_room.targets.shopButton();
  targets["Gift"] = m_room.targets.giftButton();
  targets["SetObject"] = m_room.targets.setButton();
  if (const Ref<CampShopMenuPopup> shop = m_room.popups.shop ? m_room.popups.shop() : nullptr) {
    // The shop's cards are a pool that shows one object after another: the card is the one that shows the chair.
    targets["BuyObject"] = nullptr;
    for (const auto& card : shop->GetComponentsInChildren<CampObjectContent>(Search::ActiveOnly)) {
      if (card->ObjectData() && card->ObjectData()->Master().Code() == TUTORIAL_OBJECT && card->GetBuyButton())
        targets["BuyObject"] = &card->GetBuyButton()->Owner();
    }
    const Ref<CampShopPurchaseCheck> check = shop->CampShopPurchaseCheck();
    targets["BuyButton"] = check && !check->TypeButtons().empty() ? check->TypeButtons()[0] : nullptr;
    const Ref<CampShopPurchaseResult> result = shop->CampShopPurchaseResult();
    targets["CloseButton"] = result ? result->CloseButton() : nullptr;
  }
  if (const Ref<CampObjectInfo> info = m_room.popups.objectInfo ? m_room.popups.objectInfo() : nullptr)
    targets["Try"] = ObjectOf(info->TryButton());
  if (const Ref<CampGiftMenu> gifts = m_room.popups.gifts ? m_room.popups.gifts() : nullptr) {
    // A gift's row is there only while the player has a gift.
    const Ref<CampGiftSelectMenu> list = gifts->SelectPopUp();
    targets["GiftItem"] = list && !list->GiftContents().empty() && list->GiftContents()[0]
                              ? list->GiftContents()[0]->GiveButton()
                              : nullptr;
    targets["GiftPresent"] = gifts->GiftCheckPopUp() ? gifts->GiftCheckPopUp()->GiveButton() : nullptr;
    targets["GiftRewardOK"] = gifts->GiftResultPopUp() ? gifts->GiftResultPopUp()->OkButton() : nullptr;
  }
  targets["Header"] = m_room.targets.headerMenu ? m_room.targets.headerMenu() : nullptr;
}

Ref<GameObject> CampTutorial::Target(const std::string& name) {
  // The shop's rows and the gift's rows are made when their lists fill, which may be after the room's start.
  if (const auto found = m_Targets.find(name); found == m_Targets.end() || !found->second) CollectTargets();
  const auto found = m_Targets.find(name);
  return found == m_Targets.end() ? nullptr : found->second;
}

Task CampTutorial::IndicateTarget(std::string name, int cursor, Vec2 cursorOffset) {
  const Ref<GameObject> target = Target(name);
  if (target) {
    if (const auto button = target->GetComponent<MultiTapPreventionButton>()) button->SetIsMultiTapPrevention(false);
  }
  co_await m_room.guide.guide()->RequestShowIndicator(
      target, {.cursor = static_cast<Cursor>(cursor), .cursorOffset = cursorOffset});
}

Task CampTutorial::IndicateOnceOpen(std::string name, double openWait) {
  co_await Seconds{openWait};
  co_await Seconds{SHORT_WAIT};
  co_await IndicateTarget(std::move(name), static_cast<int>(Cursor::BottomRight));
}

Task CampTutorial::Play() {
  const auto guide = m_room.guide.guide ? m_room.guide.guide() : nullptr;
  if (!guide) co_return;
  guide->Show();
  const double openWait = OpenWait();

  if (m_room.guide.status() < RoomObjectPut) {
    co_await guide->RequestShowTips(TutorialGuide::Tips::MySpace);
    guide->SetCameraParam(m_room.camera.cameraSize());
    co_await Seconds{SHORT_WAIT};
    co_await IndicateTarget("Shop", static_cast<int>(Cursor::BottomLeft), SHOP_CURSOR_OFFSET);
    guide->ResetCameraParam();
    co_await Seconds{0.2};
    co_await Seconds{SHORT_WAIT};
    co_await IndicateTarget("BuyObject", static_cast<int>(Cursor::BottomRight));
    co_await IndicateOnceOpen("Try", openWait);
    co_await Seconds{SHORT_WAIT};
    co_await SetObject();
    co_await IndicateOnceOpen("BuyButton", openWait);
    co_await IndicateOnceOpen("CloseButton", openWait);
    co_await Seconds{SHORT_WAIT};
    co_await Save();
  }

  const TutorialStatuses status = m_room.guide.status();
  if (status == CharaGiftPresent) {
    // The server has had the gift already, when the game stopped after it: there is none left to give, and the
    // lesson goes on from the gift's end.
    co_await Seconds{SHORT_WAIT};
    if (!co_await guide->RequestUpdateCharaRankUp()) co_return;
    if (m_room.guide.status() != CharaRankUpItemUse) co_return;
    co_await Seconds{SHORT_WAIT};
  } else if (status >= RoomObjectPut && status < CharaRankUpItemUse) {
    // The player's own steps of the gift, each told by the figures as it happens: listened for from the gift's start,
    // as a step may come in the same frame as the tap that the pointer waits for.
    const Answer<> targetChosen = NextEmit(m_GiftTargetChosen);
    const Answer<> given = NextEmit(m_GiftGiven);
    const Answer<> reactionSeen = NextEmit(m_ReactionSeen);
    co_await guide->RequestShowTips(TutorialGuide::Tips::MySpaceGift);
    guide->SetCameraParam(m_room.camera.cameraSize());
    co_await Seconds{SHORT_WAIT};
    co_await IndicateTarget("Gift", static_cast<int>(Cursor::TopLeft), GIFT_CURSOR_OFFSET);
    guide->ResetCameraParam();
    co_await IndicateOnceOpen("GiftItem", openWait);
    m_room.camera.rayCastBorder(1);
    co_await Seconds{SHORT_WAIT};
    if (!co_await targetChosen) co_return;
    co_await IndicateOnceOpen("GiftPresent", openWait);
    if (!co_await given) co_return;
    const auto rewards = co_await guide->RequestUpdateCharaGiftPresent(m_room.guide.login);
    if (!rewards) co_return;
    m_room.steps.giftReceived(*rewards);
    if (!co_await reactionSeen) co_return;
    co_await IndicateOnceOpen("GiftRewardOK", openWait);
    if (!co_await guide->RequestUpdateCharaRankUp()) co_return;
    m_room.camera.rayCastBorder(0);
    if (m_room.guide.status() != CharaRankUpItemUse) co_return;
    co_await Seconds{SHORT_WAIT};
  } else if (status == CharaRankUpItemUse) {
    co_await Seconds{SHORT_WAIT};
  } else {
    co_return;
  }

  co_await guide->RequestShowTips(TutorialGuide::Tips::CharaRank1);
  co_await Seconds{SHORT_WAIT};
  co_await guide->RequestShowIndicator(Target("Header"), {.cursor = Cursor::BottomLeft});
  co_await m_room.guide.untilMenuStands();
  co_await Seconds{SHORT_WAIT};
  // From above on its right, where the pointer leaves the button's name in sight.
  co_await guide->RequestShowIndicator(m_room.targets.characterButton(),
                                       {.cursor = Cursor::TopRight, .cursorOffset = CHARACTER_CURSOR_OFFSET});
}

/// The set: the player moves the object where it fits and taps set, through a see-through copy of the button that
/// lets the real one show whether the cells are free; on taken cells the copy comes back until the object is set.
Task CampTutorial::SetObject() {
  const auto guide = m_room.guide.guide();
  guide->SetCameraParam(m_room.camera.cameraSize());
  m_room.camera.rayCastBorder(1);
  const Ref<GameObject> base = Target("SetObject");
  if (!base || !base->Parent() || !base->Parent()->Parent()) {
    m_room.camera.rayCastBorder(0);
    co_return;
  }
  const Ref<GameObject> holder = base->Parent()->Parent();
  const Ref<GameObject> cover = m_room.targets.setButtonCover();
  const auto seeThrough = [holder, base, cover](const Ref<GameObject>& copy) {
    copy->SetParent(holder);
    for (const auto& image : copy->GetComponentsInChildren<Image>(Search::IncludeInactive)) image->SetAlpha(0);
    if (const auto disabled = InCopy(*base, cover, *copy)) disabled->SetActive(false);
    return copy;
  };
  const Ref<GameObject> spare = seeThrough(base->Clone(holder));
  spare->SetActive(false);
  if (const auto button = base->GetComponent<MultiTapPreventionButton>()) button->SetIsMultiTapPrevention(false);
  co_await Seconds{SHORT_WAIT};

  const Color modal = guide->GetModalColor();
  guide->SetModalColor(Color(0, 0, 0, 0));
  guide->FadeOutModal(MODAL_FADE);
  for (;;) {
    const Ref<GameObject> target = spare->Clone(holder);
    target->SetActive(true);
    co_await guide->RequestShowComplianceIndicator(base, target, nullptr,
                                                   {.activeTarget = true, .cursor = Cursor::None, .fadeIn = false},
                                                   m_room.steps.controlObject);
    if (m_ObjectSet == 1) break;
    m_ObjectSet = 0;
    co_await NextFrame{};
  }
  spare->Destroy();
  guide->SetModalColor(modal);
  guide->ResetCameraParam();
  m_room.camera.rayCastBorder(0);
}

/// The lesson's own save, as the save queue keeps nothing during the tutorial: the step, then the room with its
/// picture.
Task CampTutorial::Save() {
  const LoadingViewHold loading = HoldLoadingView();
  m_room.steps.switchState(CampMenuType::CAMP_MENU_SHOP_2_RETURN, -1);
  if (!co_await m_room.guide.guide()->RequestUpdateRoomObject()) co_return;
  co_await m_room.steps.saveRoom();
}

// Tips pictures

Task CampTutorial::CreateTipsImage(std::vector<TipsData> tips) {
  if (!m_Tips) m_Tips = std::make_shared<CampTips::Table>();
  // Every picture is asked for at once; an entry keeps its pictures in the order given, and leaves out one that cannot
  // be loaded.
  std::vector<std::pair<std::string, Answer<Shared<Texture>>>> loads;
  for (const TipsData& entry : tips) {
    (*m_Tips)[entry.code] = {};
    for (const std::string& name : entry.textureImage)
      loads.emplace_back(entry.code, AssetAnswer<Texture>(*this, name));
  }
  for (const auto& [code, load] : loads) {
    if (const auto texture = co_await load; texture && *texture) (*m_Tips)[code].push_back(*texture);
  }
}

Task CampTutorial::SetupTips(std::string code) {
  const Ref<CampTips> popup = m_room.popups.tips ? m_room.popups.tips() : nullptr;
  if (!m_Tips || m_Tips->empty() || !popup) co_return;
  // The tips of a key that the table lacks would show nothing and never end.
  if (!m_Tips->contains(code)) co_return;
  // The player taps through the pictures; the tips tell of the tap through the last. A key whose pictures were all
  // shown opens on the picture shown last, and its first tap ends it.
  const Answer<> ended = NextEmit(m_TipsEnded);
  popup->SetUp(code, m_Tips, Bind(this, [this] { m_TipsEnded.Emit(); }));
  m_room.steps.switchState(CampMenuType::CAMP_MENU_TIPS, -1);
  co_await ended;
}

}  // namespace tunora
