/*
 * Registers the script commands "order", "parent" and "allOff", which rearrange or empty the
 * stage. Each component adds its handler to the script machine when it starts. A handler keeps
 * what it reads in locals, so nothing carries over from one call to the next; it finds its objects
 * by name and changes nothing when one is missing.
 */
#include "screens/story/stage/commands/arrange_command.h"

#include "screens/story/script/common_def.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"

namespace tunora {

DESCRIBE(CommandOrder) {}

void CommandOrder::OnStart() {
  ScriptVM::GetInstance().AddCommand("order", [](const std::vector<std::string>& arguments, Program&) {
    std::string target;
    int order = 0;
    for (const CommandPair& pair : CommandPairs(arguments)) {
      if (pair.key == "target")
        target = pair.Name();
      else if (pair.key == "order")
        order = pair.Int();
    }
    if (const Ref<GameObject> object = CommonDef::GameObjectFind(target, true)) object->SetSiblingIndex(order);
  });
}

DESCRIBE(CommandParent) {}

void CommandParent::OnStart() {
  ScriptVM::GetInstance().AddCommand("parent", [](const std::vector<std::string>& arguments, Program&) {
    std::string child;
    std::string parent;
    int inherit = 0;
    for (const CommandPair& pair : CommandPairs(arguments)) {
      if (pair.key == "child")
        child = pair.Name();
      else if (pair.key == "parent")
        parent = pair.Name();
      else if (pair.key == "inherit")
        inherit = pair.Int();
    }
    const Ref<GameObject> childObject = CommonDef::GameObjectFind(child, true);
    if (!childObject) return;
    // Both objects are looked up before anything moves, so a missing parent leaves the child where
    // it was.
    const Ref<GameObject> parentObject = CommonDef::GameObjectFind(parent, true);
    if (!parentObject) return;
    // InheritOn has the value 1, so "inherit=1" keeps the world placement; 0, 2 or no "inherit" at
    // all keep the local one.
    const bool keepsWorld = inherit == static_cast<int>(InheritType::InheritOn);
    childObject->SetParent(parentObject, keepsWorld ? Keep::WorldPlacement : Keep::LocalPlacement);
  });
}

DESCRIBE(CommandAllOff) {}

// Works in two passes: the first destroys the root's children whose names are not kept and
// collects the canvases, the second empties the base objects in those canvases. Matching is by
// name alone, and other children of a canvas stay.
void CommandAllOff::ClearStage(GameObject& root) {
  std::vector<std::string> kept;
  for (const auto id : {CommonDef::eBASEID::BG, CommonDef::eBASEID::FIRST, CommonDef::eBASEID::SECOND}) {
    kept.push_back(CommonDef::GetCanvasName(id));
  }
  kept.insert(kept.end(), {CommonDef::mainCameraName, CommonDef::eventSystemName});
  // The copy takes the first three entries, so the canvas names have to be put into the list
  // before the camera and the event system.
  const std::vector<std::string> canvasNames(kept.begin(), kept.begin() + 3);
  std::vector<std::string> baseNames;
  for (const auto id : {CommonDef::eBASEID::BG, CommonDef::eBASEID::FIRST, CommonDef::eBASEID::SECOND}) {
    baseNames.push_back(CommonDef::GetBaseObjectName(id));
  }

  std::vector<Ref<GameObject>> canvases;
  for (const Ref<GameObject>& child : root.Children()) {
    if (std::ranges::find(kept, child->Name()) == kept.end()) {
      child->Destroy();
    } else if (std::ranges::find(canvasNames, child->Name()) != canvasNames.end()) {
      canvases.push_back(child);
    }
  }
  for (const Ref<GameObject>& canvas : canvases) {
    for (const Ref<GameObject>& base : canvas->Children()) {
      if (std::ranges::find(baseNames, base->Name()) == baseNames.end()) continue;
      for (const Ref<GameObject>& made : base->Children()) made->Destroy();
    }
  }
}

void CommandAllOff::OnStart() {
  ScriptVM::GetInstance().AddCommand("allOff", [](const std::vector<std::string>&, Program&) {
    if (const Ref<GameObject> root = StageRoot()) ClearStage(*root);
  });
}

}  // namespace tunora
