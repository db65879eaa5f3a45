/*
 * Checks that the content build finds text codes and layout paths in C++ sources and reports those
 * that do not exist. The fixture writes the known codes and one layout; each case then replaces
 * the source, builds again and compares the complete fault text, so a surplus fault fails a case
 * just as a missing one does. The first test keeps everything in one source. The second puts the
 * code in a header or a layout, and expects the fault at the place where the code is written and
 * not at the call of GetText.
 */
#include "tests/content/content_test.h"

namespace tunora::content {
namespace {

class CodeNamesTest : public ContentTest {
 protected:
  CodeNamesTest() {
    // These two are the known codes. The longer one lets the cases try partial codes:
    // "shop/error_" is the start of shop/error_gem_short, while "shop/eror_" fits nothing.
    Write("src/a.texts.yaml", "common/ok: Fine\nshop/error_gem_short: Short");
    // Spelt with a capital P, while a case loads out_game/shop/page.prefab and expects no fault,
    // so the comparison has to ignore case.
    Write("src/page.layout.yaml", "pack: out_game/shop.orvex3d\nasset: out_game/shop/Page.prefab");
  }

  /// The faults of a build in which the code is the third line of a source, after a comment of two lines.
  std::string Check(const std::string& code) {
    // The comment spans two lines so that a scanner which drops comments without counting their
    // line breaks would report the wrong line. Later lines of a case count on from 3: the second
    // line is 4.
    Write("src/shop/page.cpp", "/* A comment\n   of two lines. */\n" + code + "\n");
    return RunBuild();
  }
};

// A code that is only partly known passes if some text code fits it: "shop/error_{}_{}" fits
// shop/error_gem_short, with gem and short in the gaps, but "shop/failure_{}" fits none. A
// constant that is used twice is reported once, at its own line.
TEST_F(CodeNamesTest, TextCodesAndLayoutPathsInTheCodeMustExist) {
  // Several cases guard against false alarms. Only the first argument of GetText counts as a code,
  // and neither a comment nor the text given to Log does. A "Content to come" comment excuses the
  // missing layout right below it, but not the text code after the blank line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(GetText("common/ok", 3);)", ""},
      {R"(LocalizationManager::GetText("common/nope");)", "unknown text code 'common/nope'"},
      {R"(GetText(isShort ? "common/ok" : "common/okay");)", "unknown text code 'common/okay'"},
      {R"(GetText("shop/error_" + part);)", ""},
      {R"(GetText(std::string("shop/eror_") + part);)", "no text code fits 'shop/eror_'"},
      {R"(GetText(fmt::format("shop/error_{}_{}", part, key));)", ""},
      {R"(GetText(fmt::format("shop/failure_{}", part));)", "no text code fits 'shop/failure_{}'"},
      {R"(GetText(code, "common/nope");  // GetText("common/nope"))", ""},
      {R"(Load("out_game/shop/page.prefab");)", ""},
      {R"(Load("out_game/shop/pgae.prefab");)", "no pack has the layout 'out_game/shop/pgae.prefab'"},
      {R"(Load(Format("{0}/page.prefab", folder));)", ""},
      {R"(Load(folder + "/Page.prefab");)", ""},
      {R"(Load("page.prefab");)", ""},
      {R"(Load(folder + "/pgae.prefab");)", "no layout of any pack fits '/pgae.prefab'"},
      {R"code(Load(R"(a "quote")" + std::string("out_game/none.prefab"));)code",
       "no pack has the layout 'out_game/none.prefab'"},
      {"constexpr char TITLE[] = \"common/ok\";\nGetText(TITLE);", ""},
      {"static constexpr char TITLE[] = \"common/nope\";\nGetText(Self::TITLE);", "unknown text code 'common/nope'"},
      {"constexpr char ERROR[] = \"shop/error_{}\";\nLabel(GetText(ERROR, part));", ""},
      {"constexpr char ERROR[] = \"shop/failure_{}\";\nGetText(ERROR, part);\nGetText(ERROR, key);",
       "no text code fits 'shop/failure_{}'"},
      {"constexpr char FOLDER[] = \"sound/intro/\";\nLoad(FOLDER + name);", ""},
      {"constexpr std::array TITLES{\"common/ok\", \"shop/error_gem_short\"};\nGetText(TITLES.at(i));", ""},
      {"constexpr std::array TITLES{\"common/ok\",\n  \"common/nope\"};\nGetText(TITLES[i]);",
       "src/shop/page.cpp:4: unknown text code 'common/nope'"},
      {"constexpr const char* TITLES[] = {\"common/nope\"};\nGetText(TITLES[i]);", "unknown text code 'common/nope'"},
      {"constexpr std::array ENDS{\"gem_short\", \"nope\"};\nGetText(std::string(\"shop/error_\") + ENDS.at(i));",
       "no text code fits 'nope'"},
      {"const char* TitleOf(int kind) {\n  if (kind == 0) return \"common/ok\";\n  Log(\"common/words\");\n"
       "  return kind == 1 ? \"shop/error_gem_short\" : \"common/nope\";\n}\nGetText(TitleOf(kind));",
       "src/shop/page.cpp:6: unknown text code 'common/nope'"},
      {"struct Tip {\n  const char* name;\n  void (Page::*open)();\n  const char* titleCode;\n};\n"
       "constexpr std::array<Tip, 2> TIPS{{{\"just words\", &Page::A, \"common/ok\"},\n"
       "  {\"more words\", &Page::B, \"common/nope\"}}};\nGetText(tip->titleCode);",
       "src/shop/page.cpp:9: unknown text code 'common/nope'"},
      {"// Content to come: with the gallery.\nLoad(\"out_game/none.prefab\");\n\nGetText(\"common/nope\");",
       "src/shop/page.cpp:6: unknown text code 'common/nope'"},
  };
  for (const auto& [code, fault] : cases) {
    const std::string faults = Check(code);
    // An empty fault must stay empty, or a case without faults would expect a bare file and line.
    // A fault that starts with src/ gives its own place, because its bad text stands below the
    // third line.
    if (fault.empty() || fault.starts_with("src/")) {
      EXPECT_EQ(faults, fault) << code;
    } else {
      EXPECT_EQ(faults, "src/shop/page.cpp:3: " + fault) << code;
    }
  }
}

// A header's constant counts only if the source includes that header: the third case has the same
// bad constant without the include and expects no fault. A layout's field counts when the source
// hands it to GetText, unless DESCRIBE there names another component. "Just words" passes because
// it does not have the form of a code.
TEST_F(CodeNamesTest, TextCodesHandedToGetTextByAHeadersConstantOrALayoutsFieldMustExist) {
  struct Case {
    std::string header;
    // The YAML between the braces of the layout's Probe entry; empty leaves the entry out.
    std::string probe;
    std::string code;
    std::string faults;
  };
  const std::vector<Case> cases = {
      {"constexpr char TITLE[] = \"common/ok\";", "", "#include \"shop/titles.h\"\nGetText(TITLE);", ""},
      {"/* Titles. */\nstatic constexpr char TITLE[] = \"common/nope\";", "",
       "#include \"shop/titles.h\"\nGetText(Titles::TITLE);", "src/shop/titles.h:2: unknown text code 'common/nope'"},
      {"constexpr char TITLE[] = \"common/nope\";", "", "GetText(TITLE);", ""},
      {"", "m_path: common/ok", "DESCRIBE(Probe) {}\nGetText(m_path);", ""},
      {"", "m_path: common/nope", "DESCRIBE(Probe) {}\nGetText(m_path);",
       "src/page.layout.yaml:3: unknown text code 'common/nope' (handed to GetText as m_path of Probe)"},
      {"", "m_path: common/nope", "void Base::Show() { Label(GetText(m_path)); }",
       "src/page.layout.yaml:3: unknown text code 'common/nope' (handed to GetText as m_path of Probe)"},
      {"", "m_path: common/nope", "DESCRIBE(Other) {}\nGetText(m_path);", ""},
      {"", "m_path: common/nope", "DESCRIBE(Probe) {}\nLoad(m_path);", ""},
      {"", "m_path: Just words", "DESCRIBE(Probe) {}\nGetText(m_path);", ""},
  };
  for (const auto& [header, probe, code, faults] : cases) {
    // Written even when the text is empty, so that the header of the case before does not remain
    // and add its faults to this one.
    Write("src/shop/titles.h", header);
    // Replaces the fixture's layout and so repeats its two lines. Probe then stands on the third
    // line, the one that the expected layout faults name.
    Write("src/page.layout.yaml", "pack: out_game/shop.orvex3d\nasset: out_game/shop/Page.prefab\n" +
                                      (probe.empty() ? "" : "Probe: {" + probe + "}"));
    EXPECT_EQ(Check(code), faults) << header << " | " << probe << " | " << code;
  }
}

}  // namespace
}  // namespace tunora::content
