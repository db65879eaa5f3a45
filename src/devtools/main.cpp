#include "app/program.h"
#include "devtools/menu/developer_menu.h"
#include "engine/assets/pack.h"
#include "engine/assets/pack_format.h"
#include "engine/assets/resources.h"

// The game with the developer tools: the developer menu opens with its key over any screen.
using namespace tunora;

int main(int argc, char** argv) {
  return Program::Run(
      argc, argv,
      {.name = "tunora-dev",
       .description = "Tunora with the developer tools, which the developer menu opens.",
       .beforeStart =
           [] {
             Resources::Mount(Pack::OpenFile(Resources::ContentFolder() / "devtools" / PackFormat::RESOURCES_FILE));
           },
       .afterStart = &DeveloperMenu::InstallKey});
}
