/*
 * Builds one row per room from a template row and folds the list of them in and out under the
 * header. The selector and its rows share one record of the rooms and read it again on each
 * update, so a change to the record shows once UpdateContent or UpdateMySpaceName is called. A tap
 * on a row only dispatches an event with the room's number. Initialize has to run first, since it
 * hands over the record and makes the rows.
 */
#include "screens/room/menus/camp_selector.h"

#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_param_dto.h"
#include "screens/room/common/camp_event.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// A room with this rank shows no rank text.
constexpr int NO_UNLOCK_RANK = 999;

}  // namespace

DESCRIBE(CampSelectContents) {
  REQUIRED_FIELDS(m_Thumnail, m_MySpaceName, m_ButtonModal, m_MainTag, m_MainModal, m_IsLock, m_IsMain,
                  m_UnlockUserRank, m_Button);
}

void CampSelectContents::Initialize(Shared<CampDTO> camp, int roomIndex, bool shown, RoomPictureOf pictureOf) {
  m_camp = std::move(camp);
  m_RoomIndex = roomIndex;
  m_shown = shown;
  m_PictureOf = std::move(pictureOf);
  UpdateContent();
}

// Reads everything from the record again, so it can be called any number of times; without a
// record or a room the row stays as it was.
void CampSelectContents::UpdateContent() {
  const Shared<CampParamDTO> room = m_camp ? m_camp->GetCampParam(m_RoomIndex) : nullptr;
  if (!room) return;
  m_ContentIndex = room->Index();
  if (m_PictureOf)
    m_PictureOf(m_RoomIndex, Bind(this, [this](Shared<Sprite> sprite) { m_Thumnail->SetSprite(std::move(sprite)); }));
  // Names of others' making are drawn as they stand, never as markup.
  m_MySpaceName->Settings().richText = false;
  // An unnamed room gets a localized default with its number filled in.
  m_MySpaceName->SetText(room->Name().empty() ? Format(GetText("camp_select_contents/my_space"), m_RoomIndex)
                                              : room->Name());
  m_ButtonModal->SetActive(m_shown);
  m_MainTag->SetActive(m_shown);
  m_MainModal->SetActive(room->Index() == 0);
  m_IsMain->SetActive(room->IsMain());
  m_IsLock->SetActive(!room->IsActive);
  m_UnlockUserRank->Owner().SetActive(room->UnlockUserRank != NO_UNLOCK_RANK);
  if (room->UnlockUserRank != NO_UNLOCK_RANK)
    m_UnlockUserRank->SetText(Format(GetText("camp_select_contents/release_with_user_rank"), room->UnlockUserRank));
  // The old handler goes first, because each update adds one: after three updates a single tap
  // would otherwise dispatch the event three times.
  m_Button->OnClick().RemoveAll();
  m_Button->OnClick().Add(this, [this] { DispatchViewEvent(CampEvent::SwitchCamp, m_RoomIndex); });
}

DESCRIBE(CampSelector) {
  REQUIRED_FIELDS(m_MainMySpaceNames, m_MySpaceList, m_BaseFrame, m_MainFrame, m_ContentsParent, m_BaseContent,
                  m_settingMenuButton);
  FIELDS(m_BaseFrameMinSize, m_BaseFrameMaxSize, m_MainFrameMinSize, m_SettingMenuModals);
  ACTIONS(ListShowSwicher);
}

// The shown room is stored before the name is set, since UpdateMySpaceName ignores every room but
// that one. The template is switched off and each clone switched on again, so only the clones are
// seen.
void CampSelector::Initialize(Shared<CampDTO> camp, int shownRoom, RoomPictureOf pictureOf) {
  m_camp = std::move(camp);
  m_shownRoom = shownRoom;
  UpdateMySpaceName(shownRoom);
  m_BaseContent->Owner().SetActive(false);
  for (int index = 1; index <= CampDTO::ROOM_COUNT; ++index) {
    const Ref<CampSelectContents> row = Clone(m_BaseContent, m_ContentsParent->GetObject());
    row->Owner().SetName(Format("SelectRoom{0}", index));
    row->GetTransform().SetLocalPosition(Vec3(0));
    row->GetTransform().SetLocalScale(1);
    row->Owner().SetActive(true);
    row->Initialize(m_camp, index, index == shownRoom, pictureOf);
    m_Contents.push_back(row);
  }
  if (const Ref<VerticalLayout> layout = m_ContentsParent->Owner().GetComponent<VerticalLayout>()) {
    const float spacing = std::trunc(layout->Spacing());
    const float rowHeight = std::trunc(m_BaseContent->GetTransform().SizeDelta().y);
    const Padding padding = layout->Padding();
    Vec2 size = m_ContentsParent->SizeDelta();
    // Ten rows have nine gaps between them. With a spacing of 10, rows of 100 and a padding of 5
    // above and below, the height is 90 + 1000 + 10 = 1100.
    size.y = 9 * spacing + CampDTO::ROOM_COUNT * rowHeight + padding.top + padding.bottom;
    m_ContentsParent->SetSizeDelta(size);
  }
  SetHide();
}

void CampSelector::UpdateMySpaceName(int roomIndex) {
  if (roomIndex != m_shownRoom || !m_camp) return;
  const Shared<CampParamDTO> room = m_camp->GetCampParam(roomIndex);
  if (!room) return;
  for (const Ref<Text>& name : m_MainMySpaceNames) {
    name->Settings().richText = false;
    name->SetText(room->Name());
  }
}

void CampSelector::SetCovers(bool shown) {
  for (const Ref<GameObject>& modal : m_SettingMenuModals) modal->SetActive(shown);
}

// The setting button and the covers are set again from the list's own state: unfolded, the button
// is blocked and the covers are up.
void CampSelector::SetShowState(bool show) {
  Owner().SetActive(show);
  const bool unfolded = IsUnfolded();
  m_settingMenuButton->SetInteractable(!unfolded);
  SetCovers(unfolded);
}

void CampSelector::SetHide() {
  m_BaseFrame->SetSizeDelta(m_BaseFrameMinSize);
  m_MainFrame->SetLocalScale(m_MainFrameMinSize);
  m_MySpaceList->SetActive(false);
  m_settingMenuButton->SetInteractable(true);
  SetCovers(false);
  m_ListCoroutine = {};
}

void CampSelector::UpdateContent(int roomIndex) {
  // Rooms count from 1 and rows from 0, so room 3 is row 2; a number outside the rows is ignored,
  // as is any number before Initialize.
  if (roomIndex >= 1 && roomIndex <= static_cast<int>(m_Contents.size()) && m_Contents[roomIndex - 1])
    m_Contents[roomIndex - 1]->UpdateContent();
}

void CampSelector::ListShowSwicher() {
  // A tap during the animation is dropped, because the frame's height then lies between the two
  // sizes and the test below could take either way.
  if (m_ListCoroutine.IsRunning()) return;
  // The height alone decides the direction, so the largest frame size has to reach UNFOLDED_HEIGHT
  // and the smallest has to stay below it.
  if (m_BaseFrame->SizeDelta().y >= UNFOLDED_HEIGHT) {
    // While folding, the list stays visible and the button blocked until the frame has shrunk;
    // unfolding does both at the start instead.
    m_ListCoroutine = StartTask(Animate(m_BaseFrameMinSize, Bind(this, [this] {
                                          m_MySpaceList->SetActive(false);
                                          m_settingMenuButton->SetInteractable(true);
                                          SetCovers(false);
                                        })));
    return;
  }
  m_MySpaceList->SetActive(true);
  m_settingMenuButton->SetInteractable(false);
  SetCovers(true);
  // The rows start from the top again, wherever they were scrolled to before.
  m_ContentsParent->SetLocalPosition(Vec3(0));
  m_ListCoroutine = StartTask(Animate(m_BaseFrameMaxSize, {}));
}

Task CampSelector::Animate(Vec2 target, Action<> done) {
  const Vec2 start = m_BaseFrame->SizeDelta();
  const float span = m_BaseFrameMaxSize.y - m_BaseFrameMinSize.y;
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    // Capped at 1, so that a long frame ends exactly on the target and not beyond it.
    const float rate = std::min(elapsed / ANIMATION_SECONDS, 1.0f);
    const Vec2 size = start * (1 - rate) + target * rate;
    m_BaseFrame->SetSizeDelta(size);
    // Equal smallest and largest heights would divide by zero; the main frame then takes its full
    // scale.
    const float unfolded = span > 0 ? (size.y - m_BaseFrameMinSize.y) / span : 1;
    m_MainFrame->SetLocalScale(Vec3(1) * unfolded + m_MainFrameMinSize * (1 - unfolded));
    if (elapsed >= ANIMATION_SECONDS) break;
    co_await NextFrame();
  }
  if (done) done();
}

}  // namespace tunora
