/*
 * Reads motion tables from comma-separated text and makes the labels under which the tester lists
 * their rows. Parsing is strict: a row is taken whole or not at all, and the first bad row ends
 * the table. Labels are lenient: a code without a title is shown as it is. The title maps and the
 * code list are built on first use and then shared by later calls.
 */
#include "devtools/motion_tester/motion_exp_data.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"

namespace tunora {
namespace {

// The keys are the third part of a full motion name, as MotionTitle cuts it out.
const std::map<std::string, std::string>& MotionTitles() {
  static const std::map<std::string, std::string> titles{
      {"2001", "腕を下ろす"},
      {"2002", "片手を腰に当てる"},
      {"2003", "両手を腰に当てる"},
      {"2004", "片手をポケットに入れる"},
      {"2005", "腕を組む"},
      {"2006", "ラケットを肩に担ぐ（右手）"},
      {"2007", "ラケットを肩に担ぐ（左手）"},
      {"2008", "両手をポケットに入れる"},
      {"2009", "腕を組んだ状態で片手がアゴに"},
      {"2010", "両手を頭の後ろで組む"},
      {"2011", "ガッツポーズ"},
      {"2012", "メガネを上げる"},
      {"2013", "帽子のつばを触る"},
      {"3014", "アイドリング"},
      {"3015", "肩で息をする"},
      {"3016", "驚く"},
      {"3017", "肩を落とす"},
      {"3018", "首をかしげる"},
      {"3019", "肩をいからせる"},
      {"4020", "フォアハンドポーズ（左手）"},
      {"4021", "フォアハンドポーズ（右手）"},
      {"4022", "バックハンドポーズ（左手）"},
      {"4023", "バックハンドポーズ（右手）"},
  };
  return titles;
}

// The keys are three-digit texts, so "5" does not find "005". ExpressionCodes writes its codes in
// the same form.
const std::map<std::string, std::string>& ExpressionTitles() {
  static const std::map<std::string, std::string> titles = [] {
    std::map<std::string, std::string> named{
        {"001", "真顔"},
        {"002", "不敵な笑みの表情"},
        {"003", "怒りの表情"},
        {"004", "悲しい表情"},
        {"005", "喜びの表情"},
        {"006", "少し驚いた表情"},
        {"007", "大きく驚いた表情"},
        {"008", "呆れた表情"},
        {"009", "困った表情"},
        {"010", "自信のある表情"},
        {"011", "疲れた表情"},
        {"012", "打球時に口を開けている表情"},
        {"013", "打球時に力を入れている表情"},
        {"014", "打球時１（表情差分）"},
        {"015", "打球時２（表情差分）"},
        {"301", "デフォルト(汗なし)"},
        {"302", "笑い小(汗なし)"},
        {"303", "怒り(汗なし)"},
        {"304", "悲しみ(汗なし)"},
        {"305", "笑い大(汗なし)"},
        {"306", "驚き小(汗なし)"},
        {"307", "驚き大(汗なし)"},
        {"308", "呆れ(汗なし)"},
        {"309", "困り(汗なし)"},
        {"310", "自信(汗なし)"},
        {"311", "疲れ(汗なし)"},
        {"312", "打球時１(汗なし)"},
        {"313", "打球時２(汗なし)"},
        {"314", "打球時１（表情差分）(汗なし)"},
        {"315", "打球時２（表情差分）(汗なし)"},
    };
    // Numbered titles are generated: n = 3 gives "403" with "固有1-3", and in the next loop "503"
    // with "固有2-3". The upper bounds match the ranges 401 to 420 and 501 to 517 in
    // ExpressionCodes.
    for (int n = 1; n <= 20; ++n) named[fmt::format("{}", 400 + n)] = fmt::format("固有1-{}", n);
    for (int n = 1; n <= 17; ++n) named[fmt::format("{}", 500 + n)] = fmt::format("固有2-{}", n);
    return named;
  }();
  return titles;
}

// Only these two exact spellings count; "true" or "1" gives no value, and ParseRow then rejects
// the row.
std::optional<bool> ReadTruth(std::string_view text) {
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

std::optional<MotionExpItemData> ParseRow(std::string_view line) {
  const std::vector<std::string> cells = Split(std::string(line), ',');
  // Further columns are ignored. A comma inside the title would shift zeroFade out of cells[11],
  // so titles have to do without one.
  if (cells.size() < 12) return std::nullopt;
  const auto id = ParseInt(cells[0]);
  const auto scale = ParseFloat(cells[4]);
  const auto physics = ReadTruth(cells[5]);
  const auto x = ParseInt(cells[6]);
  const auto y = ParseInt(cells[7]);
  const auto after = ParseInt(cells[8]);
  const auto mouth = ParseFloat(cells[9]);
  const auto zeroFade = ReadTruth(cells[11]);
  // One unreadable number or truth value rejects the whole row, so no row is made with a default
  // in place of a bad cell. The text columns are not checked, and an empty title is valid: the
  // label is then composed.
  if (!id || !scale || !physics || !x || !y || !after || !mouth || !zeroFade) return std::nullopt;
  return MotionExpItemData{.id = *id,
                           .motion = cells[1],
                           .motionType = cells[2],
                           .exp = cells[3],
                           .scale = *scale,
                           .physics = *physics,
                           .pos = {static_cast<float>(*x), static_cast<float>(*y)},
                           .playAfterMotionId = *after,
                           .mouthOpen = *mouth,
                           .title = cells[10],
                           .zeroFade = *zeroFade};
}

}  // namespace

std::vector<MotionExpItemData> ParseMotionExpTable(std::string_view text) {
  std::vector<MotionExpItemData> rows;
  const std::vector<std::string> lines = Split(std::string(text), '\n');
  // Starts at 1 to skip the header, so an empty text or a lone header gives no rows.
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto row = ParseRow(lines[i]);
    // Ends the table instead of skipping the line: with two good rows, a bad one and another good
    // one, the result has two rows. An empty line after the last row ends it in the same way.
    if (!row) break;
    rows.push_back(*row);
  }
  return rows;
}

std::string MotionTitle(const std::string& fullMotionName) {
  const std::vector<std::string> parts = Split(fullMotionName, '_');
  // "19_0001_2005" splits into "19", "0001" and "2005", and the last one is looked up. A name with
  // fewer than three parts has no gesture code and is returned unchanged.
  if (parts.size() < 3) return fullMotionName;
  const auto found = MotionTitles().find(parts[2]);
  return found == MotionTitles().end() ? fullMotionName : found->second;
}

std::string ExpressionTitle(const std::string& code) {
  const auto found = ExpressionTitles().find(code);
  return found == ExpressionTitles().end() ? code : found->second;
}

std::string MotionTypeTitle(const std::string& motionType) {
  static const std::map<std::string, std::string> types{
      {"0001", "A"}, {"0002", "B"}, {"0003", "C"}, {"0004", "D"}, {"0005", "E"}};
  const auto found = types.find(motionType);
  return found == types.end() ? motionType : found->second;
}

std::string RowLabel(const MotionExpItemData& row) {
  const std::string title =
      row.title.empty() ? MotionTitle(row.FullMotionName()) + "+" + ExpressionTitle(row.exp) : row.title;
  return fmt::format("{}){}", row.id, title);
}

std::string SplitRowLabel(const MotionExpItemData& row) {
  const std::string title =
      row.title.empty() ? MotionTypeTitle(row.motionType) + MotionTitle(row.FullMotionName()) : row.title;
  return fmt::format("{}){}", row.id, title);
}

const std::vector<std::string>& ExpressionCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    // Both ends are included: 15 + 15 + 20 + 17 codes. A code added here without an entry in
    // ExpressionTitles is listed under its bare number.
    const std::pair<int, int> ranges[] = {{1, 15}, {301, 315}, {401, 420}, {501, 517}};
    for (const auto& [first, last] : ranges) {
      // The padding turns 1 into "001", the form that ExpressionTitle looks up; codes from 301 on
      // already have three digits.
      for (int code = first; code <= last; ++code) list.push_back(fmt::format("{:03}", code));
    }
    return list;
  }();
  return codes;
}

}  // namespace tunora
