#include <gmock/gmock.h>

#include "engine/assets/schema.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_content.h"

#if __has_feature(address_sanitizer)
/// Keeps the GL driver loaded to the end, so that the leak checker can tell its memory from ours.
extern "C" int dlclose(void*) { return 0; }
#endif

int main(int argc, char** argv) {
  engine::KeepTempFoldersInMemory();
  if (engine::WriteSchemaIfAsked(argc, argv)) return 0;
  engine::MountTestContent();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
