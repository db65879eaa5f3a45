/*
 * Shows the owner of a visited room and turns the menu's buttons into popups and view events.
 * Initialize fills in the texts and the like state first and waits for the icons last, so the menu
 * can be read while their packs load. A like changes the view at once, plays a timed effect that
 * raises the count, and sends its event without waiting for an answer. The shown text is the only
 * store of the count, which CountUp reads back from it.
 */
#include "screens/room/visit/camp_visiter_main_menu.h"

#include "engine/animation/tweens.h"
#include "engine/format/format.h"
#include "engine/format/number_format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/card/card_master_dto.h"
#include "records/friend/friend_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/room/camp_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/common/camp_event.h"

namespace tunora {
namespace {

// How long the comment box takes to fold or unfold.
constexpr float PR_SECONDS = 0.1f;
/// From the tap to the moment the count goes up, and to the end of the effect.
constexpr float NICE_COUNT_AT = 0.35f;  // seconds
// Counted from the tap, so 0.55 seconds remain after the count goes up, enough for its punch of
// 0.4.
constexpr float NICE_EFFECT_SECONDS = 0.9f;
/// Below the comment's own height.
constexpr float PR_BOX_PADDING = 46;  // pixels of the 1280 x 720 canvas

// Takes the digits and skips the separators that SetNiceCount puts in: "1,234" gives 1234, and a
// text without digits gives 0.
int ReadCount(const std::string& text) {
  int count = 0;
  for (const char c : text)
    if (c >= '0' && c <= '9') count = count * 10 + (c - '0');
  return count;
}

}  // namespace

DESCRIBE(CampVisiterMainMenu) {
  REQUIRED_FIELDS(m_MySpaceName, m_IconNode, m_AwardNode, m_UserName, m_UserTypes, m_UserPRBox, m_UserPR, m_NiceEffect,
                  m_NiceCount, m_Nice, m_NiceImage, m_NiceText, m_NicedImage, m_bg_black, m_Mention, m_MentionText);
  ACTIONS(OnNice, OnNiceInfo, SwitchUserPR, SwitchFriendList, GoToNextRandamCamp, ReturnToMineCamp, GoToProfile);
}

Task CampVisiterMainMenu::Initialize(CampPopups popups, std::string mySpaceName, Shared<FriendDTO> owner, bool isFriend,
                                     int niceCount, int unseenLikes) {
  m_Popups = std::move(popups);
  // The comment and the effect are reset before the check below, so this also holds for an owner
  // without a name.
  m_UserPR->SetText("");
  m_NiceEffect->SetActive(false);
  if (!owner || owner->Name().empty()) co_return;
  // What other players wrote is drawn as it stands, never as markup.
  for (const Ref<Text>& text : {m_MySpaceName, m_UserName, m_UserPR}) text->Settings().richText = false;
  m_MySpaceName->SetText(mySpaceName);
  m_UserName->SetText(owner->Name());
  m_UserPR->SetText(owner->Comment());
  // The first mark is for a friend, the second for anyone else; a layout with fewer marks is
  // allowed for.
  if (!m_UserTypes.empty()) m_UserTypes[0]->SetActive(isFriend);
  if (m_UserTypes.size() > 1) m_UserTypes[1]->SetActive(!isFriend);
  SetNiceCount(niceCount);
  // A button that is off also tells StopCountUpAnimationUIOff that the room has been liked.
  m_Nice->SetInteractable(!owner->DoneNice());
  SetNicedButtonImage(owner->DoneNice());
  SetMention(unseenLikes);
  co_await CreateIcon(owner);
}

Task CampVisiterMainMenu::CreateIcon(Shared<FriendDTO> owner) {
  PackPaths packs;
  if (const auto& card = owner->CardMaster())
    packs.push_back(owner->IsAwake() ? card->AssetBundleAwakeName() : card->AssetBundleNormalName());
  if (const auto& decoration = owner->DecorationMaster()) packs.push_back(decoration->AssetBundleName());
  std::erase(packs, "");
  // The packs must be loaded before the builder makes icons from them. The card and the decoration
  // may each be missing, and are checked again below.
  co_await RequestPreload(packs);
  if (const Ref<UIIconBuilder> builder = IconBuilder()) {
    if (owner->CardMaster()) {
      if (const auto icon =
              builder->CreateCardM(m_IconNode, owner->IsAwake(), owner->CardMaster(), owner->LimitBreak()))
        icon->GetTransform().SetLocalPosition(Vec3(0));
    }
    if (owner->DecorationMaster()) {
      if (const auto icon = builder->CreateDecorationS(m_AwardNode, owner->DecorationMaster(), {}))
        icon->GetTransform().SetLocalPosition(Vec3(0));
    }
  }
}

void CampVisiterMainMenu::SetNiceCount(int count) { m_NiceCount->SetText(FormatNumber(int64_t{count}, "#,0")); }

// The pictures for liked and not yet liked exclude each other, so all four are set together.
void CampVisiterMainMenu::SetNicedButtonImage(bool done) {
  m_NiceImage->SetActive(!done);
  m_NiceText->SetActive(!done);
  m_NicedImage->SetActive(done);
  m_bg_black->SetActive(done);
}

void CampVisiterMainMenu::SetMention(int unseenLikes) {
  const int count = unseenLikes;
  m_Mention->SetActive(count >= 1);
  // 7 shows as "7", 99 as "99", and 100 as "99+".
  if (count >= 1) m_MentionText->SetText(count <= 99 ? std::to_string(count) : "99+");
}

void CampVisiterMainMenu::CheckMention() { m_Mention->SetActive(false); }

void CampVisiterMainMenu::CountUp() {
  SetNiceCount(ReadCount(m_NiceCount->GetText()) + 1);
  m_IsCountUp = true;
  Tweens::PunchScale(m_NiceCount->GetTransform(), Vec3(0.3f), 0.4f, 6);
}

// Undoes what the effect and the punch leave behind, so it can also cut them short.
void CampVisiterMainMenu::CountAnimationStop() {
  m_IsCountUp = false;
  m_NiceCount->GetTransform().SetLocalScale(1);
  m_NiceEffect->SetActive(false);
}

void CampVisiterMainMenu::StopCountUpAnimationUIOff() {
  if (!m_Nice->Interactable()) CountAnimationStop();
}

Task CampVisiterMainMenu::PlayNiceEffect() {
  m_NiceEffect->SetActive(true);
  m_NiceEffect->GetTransform().SetLocalScale(0.4f);
  Tweens::Scale(m_NiceEffect->GetTransform(), 1.2f, NICE_COUNT_AT);
  co_await Seconds{NICE_COUNT_AT};
  CountUp();
  co_await Seconds{NICE_EFFECT_SECONDS - NICE_COUNT_AT};
  CountAnimationStop();
}

// The button goes off first, so a second tap cannot send a second like. CampVisit listens for the
// event and sends the request.
void CampVisiterMainMenu::OnNice() {
  m_Nice->SetInteractable(false);
  SetNicedButtonImage(true);
  StartTask(PlayNiceEffect());
  DispatchViewEvent(CampEvent::OnNiceVisiterCamp);
}

void CampVisiterMainMenu::OnNiceInfo() {
  PlaySe(100002);
  m_Popups.Open(CampPopup::NiceList);
  // Opening the list counts as having seen the likes, so the mark goes.
  CheckMention();
}

void CampVisiterMainMenu::SwitchUserPR() {
  PlaySe(100001);
  // A tween still running would go on pulling the scale against the new one. Any height above 0
  // counts as open, so a tap while the box is unfolding folds it.
  m_PRTween.Kill();
  const bool open = m_UserPRBox->LocalScale().y > 0;
  m_PRTween = Tweens::Scale(*m_UserPRBox, Vec3(1, open ? 0.f : 1.f, 1), PR_SECONDS);
}

void CampVisiterMainMenu::SwitchFriendList() {
  if (m_Popups.IsOpen(CampPopup::FriendList)) {
    m_Popups.Close(CampPopup::FriendList);
    return;
  }
  PlaySe(100002);
  m_Popups.Open(CampPopup::FriendList);
}

void CampVisiterMainMenu::GoToNextRandamCamp() {
  PlaySe(100002);
  m_Popups.Open(CampPopup::RandomVisit);
}

void CampVisiterMainMenu::ReturnToMineCamp() {
  PlaySe(100002);
  DispatchViewEvent(CampEvent::ReturnToMineCamp, true);
}

void CampVisiterMainMenu::GoToProfile() {
  PlaySe(100002);
  // A null player makes CampVisit::OnProfile take the last code of the trail, which is this room's
  // owner.
  DispatchViewEvent(CampEvent::GotoProfile, Shared<FriendDTO>());
}

void CampVisiterMainMenu::OnEnable() {
  Super::OnEnable();
  StartTask(AdjustTextBox());
}

Task CampVisiterMainMenu::AdjustTextBox() {
  // The text is measured a frame after the menu comes on, not in OnEnable itself. A preferred
  // height of 60 gives a box of 106; the width stays.
  co_await NextFrame();
  const float height = m_UserPR->PreferredHeight() + PR_BOX_PADDING;
  m_UserPRBox->SetSizeDelta(Vec2(m_UserPRBox->SizeDelta().x, height));
}

}  // namespace tunora
