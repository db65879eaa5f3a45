#include "engine/assets/schema.h"

int main(int argc, char** argv) {
  if (engine::WriteSchemaIfAsked(argc, argv)) return 0;
}
