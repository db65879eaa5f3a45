/*
 * Expands templates against a small project and compares the resulting text. Expand writes the
 * tables and the files to include, then returns either the output or the message of the fault, so
 * both tests are plain lists of input and expected text.
 */
#include "content/tool/language/template.h"

#include "tests/content/content_test.h"

namespace tunora::content {
namespace {

class TemplateTest : public ContentTest {
 protected:
  std::string Expand(const std::string& text) const {
    Write("content/masters/a/fruit.yaml", "- {code: '007', name: Fig}");
    // The tables of both folders are read as one, and the if drops n = 2, which leaves Fig, Plum 1
    // and Plum 3.
    Write("content/masters/b/fruit.yaml", "- {for: {n: 1..3}, if: =n != 2, code: =n, name: 'Plum {{n}}'}");
    Write("content/part.svg", R"(<svg xmlns="x"><{{ tag }} {{ outer }}/></svg>)");
    Write("content/ring.svg", "{% include 'ring.svg' %}");
    Build build(m_options);
    try {
      return Template(text, {"content/a.svg", 1}).Expand(Scope(build.GetSources()));
    } catch (const SourceError& fault) {
      return fault.what();
    }
  }
};

TEST_F(TemplateTest, Expands) {
  // Ranges include their end and i counts from 0, so 2..4 gives a, b and 4. A remainder takes the
  // sign of the divisor: -1 % 3 is 2. An included file sees the caller's names and loses its outer
  // svg tag.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a { b } {{ 1 + 2 * -3 }} {{ (1 + 2) / 4 }} {{ -1 % 3 }} {{ 0.1 + 0.2 }}{", "a { b } -5 0.75 2 0.3{"},
      {"{{ 'n' + pad(7, 3) }} {{ not 1 > 2 and 'yes' }} {{ 0 ? 'a' : 1 ? 'b' : 'c' }}", "n007 yes b"},
      {"{{ unknown.field ?? 'fallback' }} {{ pick([1, 2, 3], -1) }} {{ slice('chara_0101', -4) }}", "fallback 3 0101"},
      {"{{ mix('#000000', '#ff0000', 0.5) }} {{ hsl(120, 1, 0.5) }}", "#800000 #00ff00"},
      {"{% for n, i in 2..4 %}{% if n == 2 %}a{% elif i == 1 %}b{% else %}{{ n }}{% end %},{% end %}", "a,b,4,"},
      {"{% set outer = 5 %}{% include 'part.svg', tag = 'g' %}", "<g 5/>"},
      {"{% for row in table('fruit') %}{{ row.name }};{% end %}{{ find('fruit', '007').name }}",
       "Fig;Plum 1;Plum 3;Fig"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expand(text), expected);
}

TEST_F(TemplateTest, AFaultNamesItsLine) {
  // An unclosed tag is reported where it opens, and a ring in the included file, not in the
  // template that first included it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\n{{ nobody }}", "content/a.svg:2: unknown name 'nobody'"},
      {"\n\n{{ 1 / 0 }}", "content/a.svg:3: division by zero"},
      {"\n{% if 1 %}\n", "content/a.svg:2: this tag has no {% end %}"},
      {"{% end %}", "content/a.svg:1: this tag closes nothing"},
      {"{{ 1 2 }}", "content/a.svg:1: unexpected '2"},
      {"{% include 'ring.svg' %}", "content/ring.svg:1: the includes go round in a ring"},
  };
  for (const auto& [text, expected] : cases) EXPECT_THAT(Expand(text), testing::StartsWith(expected));
}

}  // namespace
}  // namespace tunora::content
