#pragma once

#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/menus/camp_object_list_base.h"
#include "screens/room/popups/pop_up_manager.h"

namespace tunora {

class CampCanvasManager;
class CampObjectManager;

// What the scene's parts do for the interface that the popups build, beside the rest of `PopUpManager::Room`.

/// What the objects' controller does for the main menu; none without it.
CampMainMenu::Objects MainMenuObjects(const Ref<CampObjectManager>& objects);
/// What the objects' controller does for the shop's and the storage's lists.
CampObjectListBase::Objects ListObjects(const Ref<CampObjectManager>& objects);
/// Takes the main canvas that the popups have loaded: the canvas is set up with it, the main menu that it gives with
/// the room's part of it, and the command bar and the objects with that menu and the popups. Gives the main menu.
Ref<CampMainMenu> TakeMainCanvas(const Ref<CampCanvasManager>& canvas, const Ref<CampObjectManager>& objects,
                                 const Ref<PopUpManager>& popups, const PopUpManager::Room& room,
                                 const Ref<GameObject>& mainCanvas);

}  // namespace tunora
