/*
 * Builds a fixed list of pack names from single names, numbered series and courts. Names that
 * differ only in their number are given as ranges, which AddNumbered expands; AddCourts turns each
 * court into one such range of four. The result keeps the order of the calls, and nothing here
 * checks whether a pack exists on the host.
 */
#include "server/load/built_in_packs.h"

namespace tunora {
namespace {

/// Both ends count.
struct NumberRange {
  int first;
  // A lone number is a range of one: {2002} has 2002 at both ends.
  int last = first;
};

// Numbers are padded to four digits, so {101, 109} gives 0101 to 0109.
void AddNumbered(std::vector<std::string>& names, std::string_view prefix, const std::vector<NumberRange>& ranges) {
  for (const NumberRange& range : ranges) {
    for (int n = range.first; n <= range.last; ++n) names.push_back(fmt::format("{}{:04}.orvex3d", prefix, n));
  }
}

/// A court is four packs in a row; a stage has `count` courts, `step` numbers apart.
void AddCourts(std::vector<std::string>& names, int stage, int first, int step, int count) {
  // The bound is exclusive. With first 1001, step 1000 and count 2 it is 3001, so the courts start
  // at 1001 and 2001 and cover 1001 to 1004 and 2001 to 2004.
  for (int court = first; court < first + step * count; court += step) {
    AddNumbered(names, fmt::format("contents/musical/normalbg/nbg_29_{}_", stage), {{court, court + 3}});
  }
}

}  // namespace

std::vector<std::string> BuiltInPackNames() {
  // The sound packs carry their own ending and so stay out of the loop below, which appends
  // ".orvex3d".
  std::vector<std::string> names{"sound/acf.cpk", "sound/bgm.cpk", "sound/se.cpk"};
  for (const char* name : {"common/common",
                           "out_game/out_game_ui",
                           "out_game/tips",
                           "out_game/tutorial",
                           "in_game/camp/ui",
                           "in_game/musical/musical",
                           "in_game/story/vazararov",
                           "in_game/story/common",
                           "in_game/story/debug",
                           "contents/camp/chibichara_thumbnail/chara_0000",
                           "contents/story/thumb_story_event",
                           "contents/story/thumb_story_main",
                           "contents/tips",
                           "contents/tutorial",
                           "contents/gacha/gacha_common",
                           "contents/live2d/live2d_mtn_19",
                           "chibichara/effect/eff_1100004101",
                           "chibichara/effect/eff_1100004001",
                           "chibichara/animation/m_t0209_order",
                           "chibichara/animation/m_t0211_order",
                           "chibichara/animation/m_t0215_order",
                           "contents/birthday/home_btn_icon",
                           "contents/guide/guide_46_0100",
                           "contents/guide/guide_46_0200",
                           "contents/musical/special/common",
                           "contents/musical/special/cutin"}) {
    names.push_back(fmt::format("{}.orvex3d", name));
  }
  AddNumbered(names, "contents/musical/effect/ef_mus_29_7001_",
              {{2002}, {2004}, {2006}, {2008}, {4001, 4037}, {4101, 4137}, {4201}});
  AddCourts(names, 5028, 1001, 1000, 6);
  AddCourts(names, 5030, 1001, 1000, 2);
  AddCourts(names, 5031, 1001, 1000, 1);
  AddCourts(names, 5035, 1001, 1000, 1);
  AddCourts(names, 5050, 1001, 1000, 2);
  // The courts here are ten apart: 1011 to 1014, 1021 to 1024, and so on up to 1101 to 1104.
  AddCourts(names, 5074, 1011, 10, 10);
  AddNumbered(names, "contents/loginbonus/bg_42_", {{1, 4}, {6, 7}});
  // clang-format off
  AddNumbered(names, "contents/chibichara/valentine2019/chara_",
              {{101, 109}, {201, 203}, {302}, {306}, {401, 404}, {501, 505}, {507, 509}, {603, 604}, {701, 708},
               {801, 805}, {901}, {903, 909}, {1001}, {2001, 2002}, {2004}, {2006, 2010}, {2017}, {2021, 2023}});
  // clang-format on
  return names;
}

}  // namespace tunora
