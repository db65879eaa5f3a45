/*
 * Builds the table from effect names to file codes by counting through one list of motions, with
 * separate number ranges for the two prefixes.
 */
#include "rhythm/effects/musical_types.h"

#include "engine/format/strings.h"

namespace tunora::MusicalTypes {
namespace {

// A motion's position sets its code, so inserting one in the middle shifts the codes of those
// after it. More than 100 motions would run into the enemy's range.
constexpr char MOTIONS[] =
    "stay fatigueStay SPstay stay_rightshot stay_leftshot stay_smash stay_jumpsmash SPstay_rightshot SPstay_leftshot "
    "SPstay_smash Spstay_jumpsmash back_smash back_jumpsmash rightrun_rightshot rightrun_rightjump leftrun_leftshot "
    "leftrun_leftjump advance_volley advance_jumpvolley serve_1 serve_2 rightrun_notreach leftrun_notreach blowoff "
    "bigBlowoff regret joy rightshot leftshot rightjump leftjump rightnotreach leftnotreach smash jumpsmash volley "
    "jumpvolley";
constexpr int FIRST_OF_PLAYER = 4001;
constexpr int FIRST_OF_ENEMY = 4101;
constexpr int GALLERY = 4201;

std::string FileCode(int number) { return "29_7001_" + std::to_string(number); }

}  // namespace

std::map<std::string, std::string> CreateNormalEffectFileTable() {
  std::map<std::string, std::string> table{{"g_gallery", FileCode(GALLERY)}};
  int index = 0;
  for (const std::string& motion : Split(MOTIONS, ' ')) {
    // The second motion, at index 1, gives p_fatigueStay the code 29_7001_4002 and e_fatigueStay
    // 29_7001_4102.
    table["p_" + motion] = FileCode(FIRST_OF_PLAYER + index);
    table["e_" + motion] = FileCode(FIRST_OF_ENEMY + index);
    ++index;
  }
  return table;
}

}  // namespace tunora::MusicalTypes
