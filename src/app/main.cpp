/*
 * Runs the game with no extra steps around its start.
 */
#include "app/program.h"

int main(int argc, char** argv) {
  return tunora::Program::Run(argc, argv, {.name = "tunora", .description = "Tunora, a rhythm game."});
}
