/*
 * Builds a drum of rows and keeps a row at its centre. CreateList adds the rows, and
 * PlaceWhenLaidOut puts the first position in place once the layout has had time to size the
 * content. From then on the content's anchored y is the source of the value: GetValue works it out
 * from there, and OnUpdate ticks when it changes. A drag moves the state from BeginDrag to
 * EndDrag, and a drum that has slowed enough then snaps through SetScrollCenter.
 */
#include "scenes/lists/drumlist_scroll.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"

namespace tunora {
namespace {

constexpr float LAYOUT_SECONDS = 0.1f;
constexpr float SNAP_SECONDS = 0.5f;
/// In units a second.
constexpr float SNAP_BELOW_SPEED = 25;

}  // namespace

DESCRIBE(DrumlistScroll) {
  REQUIRED_FIELDS(m_content, m_itemPrefab);
  FIELDS(m_scrollRect);
}

void DrumlistScroll::OnCreate() {
  if (!m_scrollRect) m_scrollRect = GetComponent<ScrollView>();
}

void DrumlistScroll::CreateList(int startValue, int endValue, int initValue, int topSpace, int bottomSpace,
                                Action<Ref<Text>, int> forFunc, Action<> createdCallback) {
  // Spacers don't count: values from 1 up to 13 give 12 positions, 0 to 11.
  m_valueCount = endValue - startValue;
  for (int i = 0; i < topSpace; ++i) AddRow();
  for (int value = startValue; value < endValue; ++value) {
    Utils::Call(forFunc, AddRow()->GetComponentInChildren<Text>(Search::IncludeInactive), value);
  }
  for (int i = 0; i < bottomSpace; ++i) AddRow();
  StartTask(PlaceWhenLaidOut(initValue, std::move(createdCallback)));
}

Ref<GameObject> DrumlistScroll::AddRow() {
  const Ref<GameObject> row = m_itemPrefab->Clone(m_content->GetObject());
  row->SetActive(true);
  return row;
}

Task DrumlistScroll::PlaceWhenLaidOut(int position, Action<> callback) {
  // RowPitch needs the content's laid-out height, so placing the drum at once could miss the row.
  co_await Seconds{LAYOUT_SECONDS};
  SetScrollCenter(position, false);
  co_await NextFrame{};
  Utils::Call(callback);
}

float DrumlistScroll::RowPitch() const {
  return m_content->SizeDelta().y / static_cast<float>(std::max(m_content->Owner().ChildCount() - 1, 1));
}

int DrumlistScroll::GetValue() const {
  // Rounds to the nearest row: at a pitch of 100, y = 260 gives position 3, and y = -40 gives 0.
  if (m_valueCount < 1 || RowPitch() <= 0) return 0;
  // The drum can be pulled beyond its ends.
  return std::clamp(static_cast<int>(std::lrint(m_content->AnchoredPosition().y / RowPitch())), 0, m_valueCount - 1);
}

void DrumlistScroll::SetScrollCenter(int value, bool anim) {
  // Leaving EndDrag here keeps OnUpdate from starting the same snap again in every frame.
  m_state = ScrollState::Wait;
  m_snap.Kill();
  m_scrollRect->StopMovement();
  const float target = static_cast<float>(value) * RowPitch();
  const auto place = [this](float y) { m_content->SetAnchoredPosition({0, y}); };
  if (anim) {
    // m_CurrentValue is left alone, so OnUpdate ticks for the rows that pass on the way.
    m_snap = Tweens::Run(this, m_content->AnchoredPosition().y, target, SNAP_SECONDS, place);
    return;
  }
  place(target);
  // Set along with the position, so that a direct placement makes no tick in OnUpdate.
  m_CurrentValue = value;
}

void DrumlistScroll::OnPotentialDrag(const PointerEvent&) {
  m_snap.Kill();
  m_state = ScrollState::BeginDrag;
}

void DrumlistScroll::OnScroll(const PointerEvent& event) {
  if (m_valueCount < 1) return;
  SetScrollCenter(std::clamp(GetValue() + (event.notches < 0 ? 1 : -1), 0, m_valueCount - 1), false);
  PlaySe(SE::COM_SET_BIRTHDAY);
}

void DrumlistScroll::OnUpdate() {
  if (m_CurrentValue && *m_CurrentValue != GetValue()) {
    PlaySe(SE::COM_SET_BIRTHDAY);
    m_CurrentValue = GetValue();
  }
  // A tap stops the drum between two rows, and ends no drag.
  if (m_state == ScrollState::BeginDrag && Input::TouchCount() == 0) m_state = ScrollState::EndDrag;
  if (m_state == ScrollState::EndDrag && std::abs(m_scrollRect->Velocity().y) < SNAP_BELOW_SPEED)
    SetScrollCenter(GetValue(), true);
}

}  // namespace tunora
