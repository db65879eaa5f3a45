#include <gmock/gmock.h>

#include "engine/assets/schema.h"
#include "tests/journeys/rig/journey.h"
#include "tests/support/temp_folder.h"

// No pack is opened here: the game is a fork of this process that keeps none of its files, and opens its own.
int main(int argc, char** argv) {
  engine::KeepTempFoldersInMemory();
  tunora::journey::EnterOwnNamespaceIfAsked();
  if (engine::WriteSchemaIfAsked(argc, argv)) return 0;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
