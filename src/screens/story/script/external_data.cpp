/*
 * Builds tagged resource records and lists the assets that a script names, without running it.
 * Each factory sets a record's kind and tag and fills the one payload field that belongs to that
 * kind. The scan splits lines with the same reader, formatter and parser as the compiler, but it
 * ignores control flow, so assets named in either branch of an if are listed.
 */
#include "screens/story/script/external_data.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/line_parser.h"
#include "screens/story/script/program_data.h"
#include "screens/story/script/text_formatter.h"

namespace tunora {

ExternalData::ExternalData() {
  CoreDebug::LogError("[ExternalData] create by constructor is INVALID!!\nCall ExternalData.Create() instead!!", "red");
}

Shared<ExternalData> ExternalData::CreateBinary(std::string tagname, std::vector<uint8_t> byteData) {
  // The constructor called here is public but takes a Key, which code outside ExternalData cannot
  // make, so such code has to go through a factory. It also bypasses the default constructor,
  // which logs an error.
  auto data = MakeShared<ExternalData>(Key{}, eTYPE::BINARY, std::move(tagname));
  data->dataBin = std::move(byteData);
  return data;
}

Shared<ExternalData> ExternalData::CreateTextureSprite(std::string tagname, Shared<engine::Sprite> texSprite) {
  auto data = MakeShared<ExternalData>(Key{}, eTYPE::TEXSPRITE, std::move(tagname));
  data->dataSprite = std::move(texSprite);
  return data;
}

Shared<ExternalData> ExternalData::CreatePrefab(std::string tagname, Shared<engine::Prefab> loadObj) {
  auto data = MakeShared<ExternalData>(Key{}, eTYPE::PREFAB, std::move(tagname));
  data->dataLoadPrefab = std::move(loadObj);
  return data;
}

Shared<ExternalData> ExternalData::CreateFont(std::string tagname, Shared<engine::Font> objFont) {
  auto data = MakeShared<ExternalData>(Key{}, eTYPE::FONT, std::move(tagname));
  data->dataFont = std::move(objFont);
  return data;
}

Shared<ExternalData> ExternalData::CreateCSV(std::string tagname, csvPack pack) {
  auto data = MakeShared<ExternalData>(Key{}, eTYPE::CSVPACK, std::move(tagname));
  data->dataCsv = std::move(pack);
  return data;
}

const char* ExternalData::TypeName(eTYPE type) {
  switch (type) {
    case eTYPE::BINARY: return "BINARY";
    case eTYPE::TEXSPRITE: return "TEXSPRITE";
    case eTYPE::PREFAB: return "PREFAB";
    case eTYPE::FONT: return "FONT";
    case eTYPE::CSVPACK: return "CSVPACK";
    case eTYPE::AUDIO: return "AUDIO";
  }
  // Reached by a value outside the enumeration, since the switch returns for each named kind.
  return "BINARY";
}

std::vector<ExternalDataInfo> ExternalData::CheckResourceInsideScript(std::span<const uint8_t> scriptInBinary) {
  static const ScriptPattern commandPattern("\\G([a-zA-Z]\\w*)\\s*");
  // Takes the text up to a comma, then drops the comma and the spaces after it: "file=a, time=1"
  // gives "file=a" and "time=1". An empty argument ends the loop, so in "a=1,,b=2" the last part
  // is not read.
  static const ScriptPattern argumentPattern("\\G(\\s*[^,]+),?\\s*");

  struct List {
    eTYPE type;
    std::vector<std::string> paths;
    void Add(const std::string& path) {
      // Each list checks itself alone, so a path used as both sprite and prefab is listed once for
      // each kind.
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
  };
  List sprites{eTYPE::TEXSPRITE}, prefabs{eTYPE::PREFAB}, fonts{eTYPE::FONT}, tables{eTYPE::CSVPACK},
      sounds{eTYPE::AUDIO};

  const auto value = [](const std::vector<std::string>& args, std::string_view key, std::string& found) {
    return CommonDef::CheckArgumentsByName(args, key, found, true);
  };
  const auto tableOf = [](const std::string& code, bool allowErrorCheck, std::string& table) {
    std::string field, key, use;
    return csvFunc::ParseCode(code, table, field, key, use, allowErrorCheck);
  };

  ScriptReader reader(std::string_view(reinterpret_cast<const char*>(scriptInBinary.data()), scriptInBinary.size()));
  while (const std::optional<std::string_view> read = reader.ReadLine()) {
    LineParser parser(TextFormatter::FormatLine(*read));
    if (!parser.Query(commandPattern)) continue;
    const std::string name = parser.Group(1);
    std::vector<std::string> args;
    while (parser.Query(argumentPattern)) args.push_back(parser.Group(1));

    std::string found;
    if (name == "mask" || name == "sprite" || name == "texChange") {
      if (value(args, "file", found)) sprites.Add(found);
    } else if (name == "prefab") {
      if (value(args, "file", found)) prefabs.Add(found);
    } else if (name == "selector") {
      if (value(args, "prefab", found)) prefabs.Add(found);
    } else if (name == "textConfig") {
      if (value(args, "font", found) && found != "Arial") fonts.Add(found);
    } else if (name == "textSet") {
      if (value(args, "csv", found)) {
        std::string table;
        if (tableOf(found, true, table)) tables.Add(table);
      }
      // The compiler inserts a soundPlay step after a textSet with a voice. That step is absent
      // from the text, so its sound is collected here; the "se" of a tween below is handled
      // likewise.
      if (value(args, "voice", found)) sounds.Add(found);
    } else if (name == "soundPlay") {
      std::string useCsv;
      const bool fromCsv = value(args, "useCsv", useCsv) && EqualsIgnoreCase(useCsv, "true");
      std::string sound;
      // The first of voice, se and bgm that is found wins.
      if (!value(args, "voice", sound) && !value(args, "se", sound)) value(args, "bgm", sound);
      if (sound.empty()) continue;
      std::string table;
      if (fromCsv) {
        // A value that does not parse as a table code is taken whole as the table, whereas textSet
        // above adds nothing in that case.
        tables.Add(tableOf(sound, false, table) ? table : sound);
      } else {
        sounds.Add(sound);
      }
    } else if (CommonDef::IsCommandTween(name)) {
      if (value(args, "se", found)) sounds.Add(found);
    }
  }

  std::vector<ExternalDataInfo> infos;
  // The result is grouped by kind in this order, not by position in the script.
  for (const List* list : {&sprites, &prefabs, &fonts, &tables, &sounds}) {
    for (const std::string& path : list->paths) infos.push_back(ExternalDataInfo{list->type, path});
  }
  return infos;
}

}  // namespace tunora
