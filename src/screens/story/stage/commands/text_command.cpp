/*
 * Runs the text commands: creating a text box, styling it, filling, clearing and removing it, and
 * feeding the backlog. A script normally goes through "text", which makes an empty named box, then
 * "textConfig" for its look and "textSet" for its words. The handlers share the fields, which
 * Parse resets to defaults before reading the arguments, and they find the box again by
 * objectName. Shown text may come from the script line, a csv cell or master data. Unless the
 * program is skipping, a TextController on the box presents it.
 */
#include "screens/story/stage/commands/text_command.h"

#include "engine/assets/prefab.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/csv_pack.h"
#include "screens/story/script/program.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/text_formatter.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/tween_manager.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

using Arguments = std::vector<std::string>;

// Folds row and column into one number: row 1 and column 2 give 1 * 3 + 2 = 5. This depends on
// both enums counting from 0 and on TextAnchor listing its values row by row, so reordering any of
// the three breaks it.
engine::TextAnchor AnchorOf(CommandText::VerticalAlignment vertical, CommandText::HorizontalAlignment horizontal) {
  return static_cast<engine::TextAnchor>(static_cast<int>(vertical) * 3 + static_cast<int>(horizontal));
}

}  // namespace

DESCRIBE(CommandText) {}

void CommandText::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("text", [this](const Arguments& arguments, Program&) { Text(arguments); });
  vm.AddCommand("textConfig", [this](const Arguments& arguments, Program&) { TextConfig(arguments); });
  // This handler is the one that needs the program, because skipping changes how the text is put
  // up.
  vm.AddCommand("textSet", [this](const Arguments& arguments, Program& program) { TextSet(arguments, program); });
  vm.AddCommand("textClear", [this](const Arguments& arguments, Program&) { TextClear(arguments); });
  vm.AddCommand("textOff", [this](const Arguments& arguments, Program&) { TextOff(arguments); });
  vm.AddCommand("textBacklog", [this](const Arguments& arguments, Program&) { TextBacklog(arguments); });
  vm.AddCommand("textNarration", [this](const Arguments& arguments, Program&) { TextNarrationSet(arguments); });
  vm.AddCommand("textEndArrow", [this](const Arguments& arguments, Program&) { TextEndArrowSet(arguments); });
}

void CommandText::ResetParam() {
  objectName.clear();
  // The name doubles as a marker: TextConfig takes "Arial" to mean the built-in face and loads
  // nothing for it.
  font = "Arial";
  fontFull = "Arial";
  style = "Normal";
  size = 40;
  lineSpacing = 1;
  outLine = 0;
  x = y = w = h = rz = 0;
  sx = sy = 1;
  color = "ffffffff";
  textName.clear();
  text.clear();
  verticalAlignment = VerticalAlignment::UPPER;
  horizontalAlignment = HorizontalAlignment::LEFT;
  typeWriter = false;
  isNarration = false;
  soundPath.clear();
  csvPath.clear();
  masterPath.clear();
  csvName.clear();
  csvMessage.clear();
}

// The flag is true just for "text", where "name" names the new box. The other commands address an
// existing box with "target", and a "name" given to them is ignored.
void CommandText::Parse(const Arguments& arguments, bool isText) {
  ResetParam();
  for (const auto& [key, value] : CommandArguments::Pairs(arguments)) {
    if (key == "name" && isText) {
      objectName = value;  // as written, quotes kept
    } else if (key == "target") {
      objectName = TextFormatter::FormatPath(value);
    } else if (key == "font") {
      font = TextFormatter::FormatPath(value);
      // Both forms are kept, since TextConfig tries the full path in the story resources and the
      // short one in the localized resources.
      fontFull = VazararovManager::ResourceBasePath() + font;
    } else if (key == "style") {
      style = TextFormatter::FormatPath(value);
    } else if (key == "size") {
      size = CommandArguments::Int(key, value);
    } else if (key == "lineSpacing") {
      lineSpacing = CommandArguments::Float(key, value);
    } else if (key == "outline" || key == "outLine") {
      outLine = CommandArguments::Float(key, value);
    } else if (key == "outlineColor" || key == "outLineColor") {
      outlineColor = value;
    } else if (key == "x") {
      x = CommandArguments::Float(key, value);
    } else if (key == "y") {
      y = CommandArguments::Float(key, value);
    } else if (key == "w") {
      w = CommandArguments::Float(key, value);
    } else if (key == "h") {
      h = CommandArguments::Float(key, value);
    } else if (key == "sx") {
      sx = CommandArguments::Float(key, value);
    } else if (key == "sy") {
      sy = CommandArguments::Float(key, value);
    } else if (key == "rz") {
      rz = CommandArguments::Float(key, value);
    } else if (key == "color") {
      color = value;
    } else if (key == "text") {
      text = value;
    } else if (key == "typeWriter") {
      typeWriter = CommandArguments::Bool(key, value);
    } else if (key == "narration") {
      isNarration = CommandArguments::Bool(key, value);
    } else if (key == "voice") {
      soundPath = TextFormatter::FormatPath(value);
    } else if (key == "csv") {
      csvPath = TextFormatter::FormatPath(value);
    } else if (key == "master") {
      masterPath = TextFormatter::FormatPath(value);
    } else if (key == "csvName") {
      csvName = TextFormatter::FormatPath(value);
    } else if (key == "csvMessage") {
      csvMessage = TextFormatter::FormatPath(value);
    } else if (key == "verticalAlignment") {
      const std::string alignment = TextFormatter::FormatPath(value);
      // A word that is not known falls back to UPPER, and to LEFT in the horizontal case, without
      // an error.
      verticalAlignment = alignment == "lower"    ? VerticalAlignment::LOWER
                          : alignment == "middle" ? VerticalAlignment::MIDDLE
                                                  : VerticalAlignment::UPPER;
    } else if (key == "horizontalAlignment") {
      const std::string alignment = TextFormatter::FormatPath(value);
      horizontalAlignment = alignment == "right"    ? HorizontalAlignment::RIGHT
                            : alignment == "center" ? HorizontalAlignment::CENTER
                                                    : HorizontalAlignment::LEFT;
    }
  }
}

// Only creates the box. Size, color and words in the same command are parsed but not applied;
// "textConfig" and "textSet" do that.
void CommandText::Text(const Arguments& arguments) {
  Parse(arguments, true);
  VazararovManager* manager = VazararovManager::I();
  if (!manager) return;
  // The lock is set and released by hand, which is why the steps below are nested instead of
  // returning early: a return in between would leave it set.
  manager->SetLockState(true);
  const Ref<engine::GameObject> base =
      CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST), true);
  if (base) {
    if (const Shared<engine::Prefab> prefab = manager->VazararovResourcesLoad<engine::Prefab>(CommonDef::textPath)) {
      const Ref<engine::GameObject> box = engine::Instantiate(prefab, base);
      box->SetName(objectName);
      box->SetLayerRecursively(engine::Layers::Index(CommonDef::layerName));
      // Blanks whatever text the template carries, so nothing shows before the first "textSet".
      if (const Ref<engine::Text> label = box->GetComponent<engine::Text>()) label->SetText("");
      box->SetActive(true);
    }
  }
  manager->SetLockState(false);
}

// Writes the whole look each time, with defaults for the keys left out. A second "textConfig" that
// gives just a color puts the size back to 40, the position to 0, 0 and the box to 0 by 0.
void CommandText::TextConfig(const Arguments& arguments) {
  Parse(arguments, false);
  const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true);
  if (!target) return;
  engine::Transform& transform = target->GetTransform();
  transform.SetLocalRotation(rz);
  transform.SetLocalScale(engine::Vec3(sx, sy, 1));
  transform.SetLocalPosition(engine::Vec3(x, y, 0));
  transform.SetSizeDelta({w, h});
  CommandCommon::SetColorAfterAll(*target, color, CommandCommon::TargetType::Text);

  const Ref<engine::Text> label = target->GetComponent<engine::Text>();
  if (!label) return;
  Shared<engine::Font> chosen;
  if (font != "Arial") {
    VazararovManager* manager = VazararovManager::I();
    // Story resources come first, then the localized ones; if neither has the font, chosen stays
    // null.
    chosen = manager ? manager->StoryResourcesLoad<engine::Font>(fontFull) : nullptr;
    if (!chosen) chosen = LocalizationManager::LoadResource<engine::Font>(font);
  }
  // None is the built-in face, which stands for "Arial" and covers Latin and Japanese.
  label->SetFont(chosen);
  // With another word the label keeps the bold and italic it had. A command without a style
  // arrives as "Normal" and clears both.
  if (style == "Normal" || style == "Bold" || style == "Italic" || style == "BoldAndItalic") {
    label->Settings().bold = style == "Bold" || style == "BoldAndItalic";
    label->Settings().italic = style == "Italic" || style == "BoldAndItalic";
  }
  label->SetFontSize(static_cast<float>(size));
  label->SetLineSpacing(lineSpacing);
  label->SetAlignment(AnchorOf(verticalAlignment, horizontalAlignment));
  // The outline is the label's own: a width keeps the first one given until it is taken off.
  if (outLine > 0) {
    // With a width of 2 in place, a command asking for 3 keeps 2 and changes just the color. After
    // a command with 0 the label has no outline, and 3 is then accepted.
    if (label->OutlineWidth() <= 0) label->SetOutlineWidth(outLine);
    CommandCommon::SetColorAfterAll(*target, outlineColor, CommandCommon::TargetType::TextOutline);
  } else {
    // A command without an outline key ends up here as well, because the default width is 0.
    label->SetOutlineWidth(0);
  }
}

// Looks up text that belongs to the story itself. A master name or story type it does not know
// gives back the current text, so the caller's words survive.
std::string CommandText::MasterText(const std::string& master, const std::string& current) {
  VazararovManager* manager = VazararovManager::I();
  if (master == "title") return manager ? manager->GetStoryTitle() : "";
  if (master != "story_type") return current;
  // Without a manager the type counts as 0, which matches no case and keeps the current text.
  switch (manager ? manager->StoryType() : 0) {
    case 1: return "MAIN STORY";
    case 2: return "CHARACTER STORY";
    case 3:
    case 6:
    case 7:
    case 8: return "EVENT STORY";
    case 4:
    case 5: return "CARD STORY";
    case 9: return "番外編";
    default: return current;
  }
}

// Chooses the text in a fixed order: a csv code wins over a master name, and both win over the
// words on the line. Master data is not consulted once a csv code is given, even if its cell is
// missing.
void CommandText::TextSet(const Arguments& arguments, Program& program) {
  // The last argument is taken as the whole script line and the ones before it as the pairs.
  const std::string wholeLine = arguments.empty() ? "" : arguments.back();
  // Drops that last argument so it is not read as a pair. The check for an empty list matters,
  // since stepping back from the end of an empty vector is undefined.
  Parse(Arguments(arguments.begin(), arguments.empty() ? arguments.end() : arguments.end() - 1), false);
  std::string shown = TextFormatter::FormatText(TextFormatter::ExtractFromQuotation(wholeLine, text, "text"));
  if (!csvPath.empty()) {
    // A code without a cell leaves the words from the line in place.
    if (const csvCell* cell = csvFunc::GetCellFromCode(csvPath)) shown = TextFormatter::FormatText(cell->value);
  } else if (!masterPath.empty()) {
    shown = MasterText(masterPath, shown);
  }
  const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true);
  if (!target) return;
  const Ref<engine::Text> label = target->GetComponent<engine::Text>();
  if (!label) return;
  if (program.isSkip) {
    // A controller from an earlier "textSet" has to go before the finished text is written, or it
    // would stay attached beside it.
    if (const Ref<TextController> controller = target->GetComponent<TextController>())
      controller->RemoveComponentImmediate();
    label->SetText(shown);
  } else {
    // An existing controller is reused, so repeated commands do not stack up controllers on one
    // box.
    target->GetOrAddComponent<TextController>()->Prepare(shown, typeWriter);
  }
  target->GetOrAddComponent<TweenMonitor>();
}

// Empties the box but keeps it and its look for the next "textSet"; "textOff" is the one that
// destroys it. The controller is removed first, as in the skipping case.
void CommandText::TextClear(const Arguments& arguments) {
  Parse(arguments, false);
  const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true);
  if (!target) return;
  if (const Ref<TextController> controller = target->GetComponent<TextController>())
    controller->RemoveComponentImmediate();
  if (const Ref<engine::Text> label = target->GetComponent<engine::Text>()) label->SetText("");
}

void CommandText::TextOff(const Arguments& arguments) {
  Parse(arguments, false);
  VazararovManager* manager = VazararovManager::I();
  // The removal goes ahead without a manager too; there is then just no lock to hold around it.
  if (manager) manager->SetLockState(true);
  if (const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true)) target->Destroy();
  if (manager) manager->SetLockState(false);
}

void CommandText::TextBacklog(const Arguments& arguments) {
  Parse(arguments, false);
  // The two arguments are csv codes, not the words themselves. A missing cell gives an empty
  // string, and the line is still added with that half blank.
  const auto cellText = [](const std::string& code) {
    const csvCell* cell = csvFunc::GetCellFromCode(code);
    return cell ? TextFormatter::FormatText(cell->value) : std::string();
  };
  Backlog line{cellText(csvName), cellText(csvMessage)};
  if (VazararovManager* manager = VazararovManager::I()) manager->InternalAddBacklog(std::move(line));
}

void CommandText::TextNarrationSet(const Arguments& arguments) {
  Parse(arguments, false);
  // Without a "narration" key the flag is false, so the bare command switches narration off for
  // the box.
  if (const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true))
    target->GetOrAddComponent<TextNarration>()->isNarration = isNarration;
}

void CommandText::TextEndArrowSet(const Arguments& arguments) {
  Parse(arguments, false);
  // Adding is all this does: a repeated command finds the component already there and changes
  // nothing.
  if (const Ref<engine::GameObject> target = CommonDef::GameObjectFind(objectName, true))
    target->GetOrAddComponent<TextEndArrow>();
}

}  // namespace tunora
