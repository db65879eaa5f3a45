/*
 * Keeps a player's counters, checks the names and texts that players enter, and turns player ids
 * into display codes. Action points are stored as an amount and a time: reading them computes the
 * recovery since then without writing, while adding or paying settles the stored pair first.
 * Changes to counters mostly pass through Withdraw, which refuses what the counter cannot cover,
 * and Deposit, which cuts the amount to the room left. UserParams and User gather the results into
 * the objects sent to the client.
 */
#include "local_server/rules/user.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/format/strings.h"
#include "local_server/core/events.h"
#include "local_server/rules/tuning.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int MAX_NAME_LENGTH = 12;
constexpr std::string_view RESERVED_NAME = "admin";
// The step shares no factor with the range, so no two players get the same code.
constexpr int64_t FIRST_DISPLAY_CODE = 10'000'000;
// Remainders run from 0 to 89,999,999, so with the first code added the results stay between
// 10,000,000 and 99,999,999.
constexpr int64_t DISPLAY_CODE_RANGE = 90'000'000;
constexpr int64_t DISPLAY_CODE_STEP = 387'420'491;

const UserRankMasterVO* RankRow(const Player& player, int rank) {
  return player.world.masters.Find<UserRankMasterVO>(std::to_string(rank));
}

struct Recovery {
  int points;
  /// When the wait for the next point began.
  int64_t since;
};

constexpr UChar32 ZERO_WIDTH_JOINER = 0x200D;
constexpr UChar32 BLACK_FLAG = 0x1F3F4;
constexpr UChar32 FIRST_TAG = 0xE0020;
constexpr UChar32 LAST_TAG = 0xE007E;
constexpr UChar32 CANCEL_TAG = 0xE007F;
// Unicode counts this letter neither as white space nor as ignorable, so IsBlank has to name it.
constexpr UChar32 BLANK_BRAILLE = 0x2800;

/// The code points of well-formed UTF-8, or nothing.
std::optional<std::vector<UChar32>> CodePoints(std::string_view text) {
  std::vector<UChar32> codePoints;
  for (size_t next = 0; next < text.size();) {
    UChar32 letter = 0;
    // The macro moves `next` past the letter itself, which is why the loop has no increment, and
    // gives a negative value for ill-formed bytes. One such sequence rejects the whole text.
    U8_NEXT(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    if (letter < 0) return std::nullopt;
    codePoints.push_back(letter);
  }
  return codePoints;
}

bool IsPictograph(UChar32 letter) { return u_hasBinaryProperty(letter, UCHAR_EXTENDED_PICTOGRAPHIC) != 0; }

/// The joiner that makes one emoji of two, as in a woman and a microphone for a singer: a pictograph, with whatever
/// modifies it, before it, and a pictograph after.
bool JoinsEmoji(const std::vector<UChar32>& letters, size_t at) {
  if (at + 1 >= letters.size() || !IsPictograph(letters[at + 1])) return false;
  // Walks back from the letter before the joiner, over extending characters such as variation
  // selectors, to the first letter that is not one. That letter alone decides; a joiner at the
  // start of the text has none and fails.
  for (size_t before = at; before-- > 0;) {
    if (u_getIntPropertyValue(letters[before], UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_EXTEND)
      return IsPictograph(letters[before]);
  }
  return false;
}

/// The length of the tags that turn a black flag into a region's flag, closing tag included, or 0.
size_t FlagTags(const std::vector<UChar32>& letters, size_t flag) {
  if (letters[flag] != BLACK_FLAG) return 0;
  size_t end = flag + 1;
  while (end < letters.size() && letters[end] >= FIRST_TAG && letters[end] <= LAST_TAG) ++end;
  // At least one tag and the closing tag are required. A flag at index 0 with five tags has its
  // closing tag at index 6, so the result is 6: the number of letters after the flag that belong
  // to it.
  return end > flag + 1 && end < letters.size() && letters[end] == CANCEL_TAG ? end - flag : 0;
}

/// Letters that show nothing however they are drawn.
bool IsBlank(UChar32 letter) {
  return u_isUWhiteSpace(letter) || u_hasBinaryProperty(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         letter == BLANK_BRAILLE;
}

/// The text as it reads: full-width, styled and other compatibility letters as their plain ones, in one case, without
/// the characters that show nothing.
std::string Folded(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode error: ") + u_errorName(status));
  // The length is narrowed to 32 bits here, so callers must bound the text first, as CheckName
  // does.
  const icu::UnicodeString folded =
      folding->normalize(icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())}), status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode error: ") + u_errorName(status));
  std::string bytes;
  return folded.toUTF8String(bytes);
}

/// What the counter can still take.
int RoomIn(int counter, int limit) { return std::max((limit > 0 ? limit : COUNTER_LIMIT) - counter, 0); }

// Works out the points as of now without storing them. With 3 points, a maximum of 10 and 700
// seconds gone, 2 points are gained, and `since` moves on by 600 seconds, so the remaining 100
// still count towards the next point.
Recovery Recovered(Player& player) {
  const UserState& user = player.State<UserState>();
  const int64_t now = player.world.now;
  const int max = MaxActionPoints(player);
  // A stored time later than now counts as now, so a clock that went back cannot take points away.
  const int64_t since = std::min(user.actionPointsAt, now);
  const int64_t gained = (now - since) / Tuning::ACTION_POINT_RECOVERY_SECONDS;
  // Points above the maximum are kept. While the player is full the wait restarts at now, so time
  // spent full does not count towards recovery after the next payment.
  if (user.actionPoints + gained >= max) return {std::max(user.actionPoints, max), now};
  return {user.actionPoints + static_cast<int>(gained), since + gained * Tuning::ACTION_POINT_RECOVERY_SECONDS};
}

// Stores the recovered points together with their new starting time, then hands out the stored
// counter for changing. Both must be written at once: points without the time would be gained
// again at the next reading.
int& SettledActionPoints(Player& player) {
  const Recovery recovery = Recovered(player);
  UserState& user = player.State<UserState>();
  user.actionPointsAt = recovery.since;
  return user.actionPoints = recovery.points;
}

}  // namespace

bool IsLongerThan(std::string_view text, int most) {
  int length = 0;
  for (size_t next = 0; next < text.size();) {
    UChar32 letter = 0;
    // Ill-formed bytes count as the replacement character, one unit, so this works before the text
    // is known to be valid. Letters outside the basic plane count as two: seven such emoji make 14
    // units, too long for a name of 12.
    U8_NEXT_OR_FFFD(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    length += U16_LENGTH(letter);
    if (length > most) return true;
  }
  return false;
}

std::string CheckShownLetters(std::string_view text, std::string_view what) {
  const auto letters = CodePoints(text);
  if (!letters) return fmt::format("That {} is not text that can be read.", what);
  for (size_t at = 0; at < letters->size(); ++at) {
    const UChar32 letter = (*letters)[at];
    switch (u_charType(letter)) {
      // The separators of lines and paragraphs break the line in every renderer, as a line feed does.
      case U_CONTROL_CHAR:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        return fmt::format("A {} cannot have line breaks, tabs or other control characters.", what);
      case U_UNASSIGNED: return fmt::format("A {} cannot have characters that are not in Unicode.", what);
      case U_FORMAT_CHAR:
        // This leaves only the switch; the loop goes on with the pictograph after the joiner.
        if (letter == ZERO_WIDTH_JOINER && JoinsEmoji(*letters, at)) break;
        return fmt::format(
            "A {} cannot have invisible characters, such as zero-width spaces or marks that turn the text's "
            "direction.",
            what);
      // Steps over a flag's tags, which are format characters and would otherwise be refused one
      // by one. For other letters FlagTags gives 0 and nothing is skipped.
      default: at += FlagTags(*letters, at);
    }
  }
  // An empty text passes all_of too. The Trim test leaves it to the caller, and CheckName then
  // asks for a name.
  if (std::ranges::all_of(*letters, IsBlank) && !Trim(text).empty())
    return fmt::format("A {} cannot be made of blank characters alone.", what);
  return "";
}

std::string CheckName(const std::string& name) {
  if (IsLongerThan(name, MAX_NAME_LENGTH)) return fmt::format("A name can have at most {} letters.", MAX_NAME_LENGTH);
  if (std::string flaw = CheckShownLetters(name, "name"); !flaw.empty()) return flaw;
  if (Trim(name).empty()) return "Please enter a name.";
  // The word is looked for anywhere in the folded name, so "ＡＤＭＩＮ" is refused, and so is
  // "Badminton".
  if (Folded(name).find(RESERVED_NAME) != std::string::npos) return "That name cannot be used.";
  return "";
}

std::string DisplayCode(const Player& player) {
  // The product is reduced before the first code is added. Player 1 gets 387,420,491 % 90,000,000
  // = 27,420,491, and so the code 37420491; player 2 gets 64840982.
  return std::to_string(FIRST_DISPLAY_CODE + player.id * DISPLAY_CODE_STEP % DISPLAY_CODE_RANGE);
}

Player* FindByDisplayCode(World& world, const std::string& displayCode) {
  for (Player* player : world.Players()) {
    // Codes are compared as text, so input with spaces or leading zeros simply finds nobody, and
    // the result is null.
    if (DisplayCode(*player) == displayCode) return player;
  }
  return nullptr;
}

UserParamVO UserParams(Player& player) {
  const UserState& user = player.State<UserState>();
  return {.rank = user.rank,
          .rank_exp = user.rankExp,
          .current_action_point = ActionPoints(player),
          .rest_action_point_recovery_seconds = ActionPointRecoverySeconds(player),
          .gold = user.gold,
          .gacha_point = user.gachaPoints,
          .card_growth_point = user.growthPoints,
          .tutorial_status = user.tutorialStatus,
          .last_actived_at = static_cast<int>(user.lastActiveAt),
          .free_pulse_gem = user.freeGems,
          .paid_pulse_gem = user.paidGems,
          .monthly_billing = user.monthlyBilling,
          .solbrite_coin = user.solbriteCoins};
}

UserVO User(Player& player) {
  // The counters are carried over through JSON, so the fields below must be set afterwards on the
  // new object.
  auto vo = FromJson<UserVO>(ToJson(UserParams(player)));
  vo.display_code = DisplayCode(player);
  vo.name = player.State<UserState>().name;
  vo.comment = player.State<UserState>().comment;
  vo.inquiry_id = static_cast<int>(player.id);
  vo.profile_cards.SetPresent(true);
  vo.profile_decorations.SetPresent(true);
  // Raised once the player's own fields are filled in, so handlers can read them.
  Raise(player, vo);
  return vo;
}

PulseGemUpdatedVO PulseGems(Player& player) {
  const UserState& user = player.State<UserState>();
  return {.free_pulse_gem = user.freeGems, .paid_pulse_gem = user.paidGems, .monthly_billing = user.monthlyBilling};
}

int MaxActionPoints(Player& player) {
  const UserRankMasterVO* row = RankRow(player, player.State<UserState>().rank);
  // With a maximum of 0, Recovered returns the stored points unchanged, so a rank without a row
  // has no recovery.
  return row ? row->action_point_max : 0;
}

int ActionPoints(Player& player) { return Recovered(player).points; }

int ActionPointRecoverySeconds(Player& player) {
  const Recovery recovery = Recovered(player);
  if (recovery.points >= MaxActionPoints(player)) return 0;
  const int64_t missing = MaxActionPoints(player) - recovery.points;
  // Counts from the start of the present wait, not from now. With 5 points missing and 100 seconds
  // already waited, the result is 5 * 300 - 100 = 1400 seconds.
  return static_cast<int>(recovery.since + missing * Tuning::ACTION_POINT_RECOVERY_SECONDS - player.world.now);
}

void AddActionPoints(Player& player, int amount, int limit) { Deposit(SettledActionPoints(player), amount, limit); }

void PayActionPoints(Player& player, int amount) { Withdraw(SettledActionPoints(player), amount, "action points"); }

int AddRankExp(Player& player, int exp) {
  UserState& user = player.State<UserState>();
  // Settled before the rank changes, so that the time already passed is counted against the old
  // rank's maximum. The reference stays bound to the stored counter for the deposits below.
  int& actionPoints = SettledActionPoints(player);
  const int rankBefore = user.rank;
  Deposit(user.rankExp, exp);
  // One call can pass several ranks. With 230 experience and ranks that need 100 and 120, two
  // ranks are gained and 10 experience is left.
  while (const UserRankMasterVO* next = RankRow(player, user.rank + 1)) {
    const int needed = RankRow(player, user.rank)->exp;
    if (user.rankExp < needed) return user.rank - rankBefore;
    user.rankExp -= needed;
    ++user.rank;
    // A full recovery, as one bought with gems: the new limit more, up to twice the limit.
    Deposit(actionPoints, next->action_point_max, 2 * next->action_point_max);
  }
  // Reached only when no next rank exists: at the highest rank experience does not gather.
  user.rankExp = 0;
  return user.rank - rankBefore;
}

void PayGold(Player& player, int64_t amount) { Withdraw(player.State<UserState>().gold, amount, "gold"); }

void PayGems(Player& player, int64_t amount) {
  UserState& user = player.State<UserState>();
  const int64_t free = std::min<int64_t>(amount, user.freeGems);
  // The paid part goes first because it is the one that can fall short; a refusal then leaves the
  // free gems untouched. With 30 free gems, a price of 50 takes 20 paid and 30 free.
  Withdraw(user.paidGems, amount - free, "gems");
  Withdraw(user.freeGems, free, "gems");
}

void PayPaidGems(Player& player, int64_t amount) { Withdraw(player.State<UserState>().paidGems, amount, "paid gems"); }

void PaySolbriteCoins(Player& player, int64_t amount) {
  Withdraw(player.State<UserState>().solbriteCoins, amount, "Solbrite coins");
}

void Withdraw(int& counter, int64_t amount, std::string_view what) {
  Require(amount >= 0, "An amount cannot be negative.");
  // Compared at full width before the narrowing below, so the amount always fits the counter's
  // type.
  Require(amount <= counter, fmt::format("Not enough {}.", what));
  counter -= static_cast<int>(amount);
}

void Deposit(int& counter, int64_t amount, int limit) {
  Require(amount >= 0, "An amount cannot be negative.");
  // A counter already above the limit has no room and stays as it is: 15 with a limit of 10
  // remains 15. The surplus is dropped without an error, so callers that must not lose any ask
  // HasRoom first.
  counter += static_cast<int>(std::min<int64_t>(amount, RoomIn(counter, limit)));
}

bool HasRoom(int counter, int64_t amount, int limit) { return amount <= RoomIn(counter, limit); }

}  // namespace tunora::local
