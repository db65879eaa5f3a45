#include <gmock/gmock.h>

#include "tests/support/test_content.h"

int main(int argc, char** argv) {
  engine::PrepareTestContent(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
