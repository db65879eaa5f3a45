/*
 * Shows one player's character ranking as a pop-up of cloned rows. Open writes the title and
 * starts Build, which adds one row a frame, pads the list with empty places and only then opens
 * the base dialog. OnClose removes the rows again, relying on the spacer that Build moved to the
 * end of the content.
 */
#include "screens/events/common/sub_ranking_pop_up.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

constexpr char SPACER[] = "spacer";
/// The spacer stays behind every row.
constexpr int SPACER_INDEX = 100;
/// In seconds.
constexpr float SCROLL_DELAY = 0.1f;

// An index past the list or an unset text is skipped, so a layout may leave slots out.
void SetTextAt(const std::vector<Ref<Text>>& texts, size_t index, const std::string& text) {
  if (index < texts.size() && texts[index]) texts[index]->SetText(text);
}

// A missing format gives an empty string, which clears the text it is meant for.
std::string FormatAt(const std::vector<std::string>& formats, size_t index, const auto&... arguments) {
  return index < formats.size() ? Format(formats[index], arguments...) : std::string();
}

}  // namespace

DESCRIBE(SubRankingNode) {
  REQUIRED_FIELDS(m_StringList, m_TextList, m_Rank, m_RankSprites, m_NoneRankSprite, m_IconBase, m_CharacterName);
}

// Text slots 0 and 1 belong to an empty place (item name, unit) and slot 2 to a filled one (score
// with unit). A row whose character is missing counts as empty too.
void SubRankingNode::SetUp(const Shared<EventSubRankingDTO>& dto, const Shared<EventDetailMasterDTO>& detail,
                           const Ref<UIIconBuilder>& builder) {
  const std::string itemName = detail ? detail->EventItemName() : "";
  const std::string unitName = detail ? detail->ItemUnitName() : "";
  if (!dto || !dto->CharacterMaster()) {
    SetTextAt(m_TextList, 0, FormatAt(m_StringList, 0, itemName));
    SetTextAt(m_TextList, 1, FormatAt(m_StringList, 1, unitName));
    m_Rank->SetSprite(m_NoneRankSprite);
    m_IconBase->SetActive(false);
    return;
  }
  builder->CreateCharacterS(m_IconBase, dto->CharacterMaster());
  m_CharacterName->SetText(dto->CharacterMaster()->Name());
  SetTextAt(m_TextList, 2, FormatAt(m_StringList, 2, dto->Score(), unitName));
  // A place past the medals drawn has none of its own: it shows the blank one.
  const int index = dto->Rank() - 1;
  // With three medals, rank 3 gives index 2 and the last medal; rank 4 gives index 3 and rank 0
  // gives -1, both blank.
  m_Rank->SetSprite(index >= 0 && index < std::ssize(m_RankSprites) ? m_RankSprites[index] : m_NoneRankSprite);
}

DESCRIBE(SubRankingPopUp) {
  REQUIRED_FIELDS(m_StringList, m_TextList, m_MinRankingValue, m_ScrollRect, m_Node);
  ACTIONS(OnClose);
}

// Cancelling goes through OnClose as well, so the rows are cleared that way too.
void SubRankingPopUp::OnStart() { SetCancelCallback(Bind(this, &SubRankingPopUp::OnClose)); }

void SubRankingPopUp::Open(const std::string& userName, std::vector<Shared<EventSubRankingDTO>> rows,
                           const Shared<EventDetailMasterDTO>& detail, const Ref<UIIconBuilder>& builder) {
  SetActive(true);
  SetTextAt(m_TextList, 0, FormatAt(m_StringList, 0, userName, detail ? detail->EventItemName() : ""));
  StartTask(Build(std::move(rows), detail, builder));
}

// Rows, detail and builder are taken by value because the coroutine outlives the call that started
// it.
Task SubRankingPopUp::Build(std::vector<Shared<EventSubRankingDTO>> rows, Shared<EventDetailMasterDTO> detail,
                            Ref<UIIconBuilder> builder) {
  const Ref<GameObject> content = m_ScrollRect->Content()->GetObject();
  if (const Ref<GameObject> spacer = content->Find(SPACER)) spacer->SetSiblingIndex(SPACER_INDEX);
  // With 3 rows and a minimum of 5, five nodes are made and the last two get a null row; with 8
  // rows all eight are shown.
  const int count = std::max(static_cast<int>(rows.size()), m_MinRankingValue);
  for (int i = 0; i < count; ++i) {
    const Ref<SubRankingNode> row = Clone(m_Node, content);
    row->SetActive(true);
    row->Owner().SetSiblingIndex(i);
    row->SetUp(i < std::ssize(rows) ? rows[i] : nullptr, detail, builder);
    co_await NextFrame{};
  }
  SetScrollCallback(Bind(this, [this] { m_ScrollRect->SetVerticalNormalizedPosition(1); }), SCROLL_DELAY);
  BaseDialog::Open();
}

void SubRankingPopUp::OnClose() {
  Close(Bind(this, [this] {
    const Ref<GameObject> content = m_ScrollRect->Content()->GetObject();
    const auto children = content->Children();
    // Spares the last child, the spacer, and any inactive one. Writing i + 1 < size() also keeps
    // an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < children.size(); ++i) {
      if (children[i]->IsActiveSelf()) children[i]->Destroy();
    }
    SetActive(false);
  }));
}

}  // namespace tunora
