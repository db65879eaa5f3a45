/*
 * Wraps a message into lines, groups the lines into pages and shows the pages in turn. SetData
 * stores the pages, shows the first and starts TurnPages on an active panel. The timer task and
 * GoToNextPage share m_CurrentPage, so a tap moves ahead of the timer without a second copy of the
 * position.
 */
#include "scenes/widgets/voice_subtitle_panel.h"

#include "engine/format/unicode.h"
#include "engine/text/text.h"

namespace tunora {
namespace {

bool IsWide(char32_t character) { return character > 0xFF; }

/// In characters, and at least one. A word of narrow letters moves whole to the next line when it can.
size_t LineLength(std::u32string_view text, int lineCharacterLimit) {
  size_t length = 0;
  size_t lastGap = 0;
  for (int width = 0; length < text.size(); ++length) {
    width += IsWide(text[length]) ? 2 : 1;
    // A limit of 20 allows 40 units: 20 wide or 40 narrow characters. The first character is taken
    // even when it is too wide, so the loop in SplitIntoPages always advances.
    if (width > 2 * lineCharacterLimit && length > 0) break;
    if (text[length] == U' ' || IsWide(text[length])) lastGap = length;
  }
  const bool cutsWord = length < text.size() && text[length] != U' ' && !IsWide(text[length - 1]);
  // With a limit of 3, "ab cdefg" first breaks at 6, inside the word; the gap at 2 shortens the
  // line to "ab ".
  return cutsWord && lastGap >= 1 ? lastGap + 1 : length;
}

}  // namespace

DESCRIBE(VoiceSubtitlePanel) {
  REQUIRED_FIELDS(m_CharaMessage);
  FIELDS(m_CharaName, m_LineNum, m_LineCharacterLimit, m_PageDisplayDuration, m_Italic, m_AutoDisappear);
  ACTIONS(GoToNextPage);
}

std::vector<std::string> VoiceSubtitlePanel::SplitIntoPages(const std::string& message, int lineCharacterLimit,
                                                            int lineCount) {
  const std::u32string text = DecodeUtf8(message);
  std::vector<std::string> pages;
  std::u32string_view rest = text;
  for (int line = 0; !rest.empty(); ++line) {
    if (line % std::max(lineCount, 1) == 0) pages.emplace_back();
    const size_t length = LineLength(rest, lineCharacterLimit);
    pages.back() += EncodeUtf8(rest.substr(0, length)) + "\n";
    rest.remove_prefix(length);
  }
  return pages;
}

void VoiceSubtitlePanel::SetData(const std::string& name, const std::string& message) {
  // The old task must stop before m_Pages is replaced, or it would go on turning the new message's
  // pages.
  m_display.Stop();
  if (m_CharaName) m_CharaName->SetText(name);
  m_Pages = SplitIntoPages(message, m_LineCharacterLimit, m_LineNum);
  ShowPage(0);
  if (Owner().IsActiveInHierarchy()) m_display = StartTask(TurnPages());
}

void VoiceSubtitlePanel::ShowPage(size_t page) {
  m_CurrentPage = page;
  const std::string text = page < m_Pages.size() ? m_Pages[page] : "";
  m_CharaMessage->SetText(m_Italic ? "<i>" + text + "</i>" : text);
}

Task VoiceSubtitlePanel::TurnPages() {
  for (size_t page = 0; page < m_Pages.size(); ++page) {
    // Taps skip pages but not waits: three pages of 6 seconds still take the loop 18 seconds.
    if (m_CurrentPage < page) ShowPage(page);  // a tap may have been quicker
    co_await Seconds{m_PageDisplayDuration};
  }
  if (m_AutoDisappear) SetActive(false);
}

void VoiceSubtitlePanel::GoToNextPage() {
  if (m_CurrentPage + 1 < m_Pages.size()) return ShowPage(m_CurrentPage + 1);
  if (m_AutoDisappear) SetActive(false);
}

}  // namespace tunora
