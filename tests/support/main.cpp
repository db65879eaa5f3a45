#include <gmock/gmock.h>

#include "engine/assets/schema.h"
#include "tests/support/test_content.h"

int main(int argc, char** argv) {
  if (engine::WriteSchemaIfAsked(argc, argv)) return 0;
  engine::MountTestContent();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
