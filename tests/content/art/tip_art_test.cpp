#include <regex>

#include "content/tool/cache.h"
#include "content/tool/language/template.h"
#include "content/tool/sources.h"
#include "engine/device/file_io.h"

namespace tunora::content {
namespace {

/// The first set of the notes pack, the one a new player plays with: each kind of note and its colour.
std::map<std::string, std::string> FirstNoteColours(Sources& sources) {
  std::map<std::string, std::string> colours;
  const Value& atlas = sources.ReadYaml("content/play/notes/notes.pack.yaml").Items().front();
  const Value& note = atlas["assets"].Members().front().value;
  for (const Scope& turn : Scope(sources).Turns(atlas)) {
    if (turn.Find("n")->Int() == 1) colours[turn.Find("kind")->Text()] = turn.Evaluate(note["with"]["tint"]).Text();
  }
  return colours;
}

/// The colours that a tutorial tip's page fills with, step by step, as the content build draws it.
std::map<std::string, std::set<std::string>> FillsByStep(Sources& sources, const std::string& tip) {
  static const std::regex FILL(R"re(fill="(#[0-9a-fA-F]{6})")re");
  static const std::regex CAPTION(R"re(<text y="108"[^>]*>([^<]*)</text>)re");
  const Value& entries = sources.ReadYaml("content/tips/tips.pack.yaml");
  std::map<std::string, std::set<std::string>> fills;
  for (const Value& entry : entries.Items()) {
    if (entry["pack"].Text() != "contents/tutorial.orvex3d") continue;
    for (const Scope& turn : Scope(sources).Turns(entry)) {
      if (turn.Find("series")->Find("name")->Text() != tip) continue;
      const std::string page = sources.ReadTemplate("content/tips/page.svg").Expand(turn);
      // Each step stands in a group of its own, with its caption last.
      for (std::sregex_iterator caption(page.begin(), page.end(), CAPTION), end; caption != end; ++caption) {
        const size_t start = page.rfind("<g transform=\"translate(", caption->position());
        const std::string group = page.substr(start, caption->position() - start);
        for (std::sregex_iterator fill(group.begin(), group.end(), FILL); fill != end; ++fill)
          fills[(*caption)[1]].insert((*fill)[1]);
      }
    }
  }
  return fills;
}

// The tip that teaches the three kinds of note draws each in the colour that the play gives it in the first set of
// notes: a tip that drew them otherwise would teach the player notes that never come down.
TEST(TipArtTest, TheNotesOfTheTutorialTipHaveThePlaysColours) {
  const ScratchFolder cacheFolder;
  const Cache cache(cacheFolder.Path());
  Sources sources(TUNORA_SOURCE_DIR, {}, cache);
  const std::map<std::string, std::string> notes = FirstNoteColours(sources);
  ASSERT_EQ(notes.size(), 6u);
  const auto fills = FillsByStep(sources, "ttrl_41_0020");
  ASSERT_EQ(fills.size(), 3u);
  // A flick is shown going up, the tip's arrow pointing so.
  for (const auto& [caption, kind] : {std::pair{"Tap", "tap"}, std::pair{"Hold", "hold"}, std::pair{"Flick", "up"}}) {
    ASSERT_TRUE(fills.contains(caption)) << caption;
    const std::set<std::string>& drawn = fills.at(caption);
    EXPECT_TRUE(drawn.contains(notes.at(kind))) << caption << " is not drawn in the " << kind << " note's colour";
    for (const auto& [other, colour] : notes) {
      if (other != kind) EXPECT_FALSE(drawn.contains(colour)) << caption << " is drawn in the " << other << " colour";
    }
  }
}

}  // namespace
}  // namespace tunora::content
