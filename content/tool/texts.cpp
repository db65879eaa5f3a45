/*
 * Gathers the texts of the *.texts.yaml sources into one table sorted by code, which a build step
 * writes out as a JSON resource with a list of code and text pairs.
 */
#include "content/tool/texts.h"

#include "content/tool/build.h"

namespace tunora::content {
namespace {

constexpr char TEXTS_RESOURCE[] = "Common/ScriptText";

void BuildTexts(Build& build) {
  JsonArray items;
  for (const auto& [code, text] : ReadTexts(build.GetSources())) {
    items.push_back(JsonObject{{"code", code}, {"text", text.Text()}});
  }
  build.Add(RESOURCES, {TEXTS_RESOURCE, "text", SerializeJson(JsonObject{{"items", std::move(items)}})}, {"texts"});
}

const bool REGISTERED = RegisterStep("texts", &BuildTexts);

}  // namespace

TextTable ReadTexts(Sources& sources) {
  TextTable texts;
  for (const std::string& path : sources.FilesAnywhere(".texts.yaml")) {
    for (const auto& [code, text] : sources.ReadYaml(path).Members()) {
      if (text.IsMap() || text.IsList()) text.Fail("a text that starts with a bracket needs quotes");
      // emplace leaves an entry that is already there untouched, so for a repeated code `first` is
      // the place of the earlier text, while the fault is raised at the later one.
      const auto [entry, isNew] = texts.emplace(code, text);
      const Location& first = entry->second.where;
      if (!isNew) text.Fail(fmt::format("the text '{}' is also given at {}:{}", code, first.file, first.line));
    }
  }
  return texts;
}

}  // namespace tunora::content
