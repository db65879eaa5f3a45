/*
 * Turns the command line into one call of a measurement and prints what it returns. Each option
 * writes straight into a local variable, and the name of the chosen subcommand then decides which
 * function gets those variables. The folder has to be absent or empty, which is checked after
 * parsing and before anything is measured. Figures go to stdout and an exception's message to
 * stderr, so a caller can read the JSON by itself; both of these endings flush and then leave
 * through _exit.
 */
#include <CLI/CLI.hpp>

#include "bench/benches.h"
#include "engine/assets/schema.h"

using namespace tunora;

// tunora-bench WHAT --folder DIR [options]: one measurement, whose figures are printed as one line of JSON.
int main(int argc, char** argv) try {
  // Asked before the parser is set up, which would insist on a subcommand and a folder.
  if (engine::WriteSchemaIfAsked(argc, argv)) return EXIT_SUCCESS;
  CLI::App app("Measures the game: one thing each run.");
  app.require_subcommand(1);
  std::filesystem::path folder;
  app.add_option("--folder", folder, "An empty folder for the run's files")->required();

  // The parser keeps references to these variables: the value set here is the default that the
  // help shows, and it stands when the option is left out.
  int notes = 1000;
  app.add_subcommand("play", "Frames of a play on a long chart")->add_option("--notes", notes)->capture_default_str();
  int sceneRounds = 5;
  app.add_subcommand("scene", "From home to the song list and to the room")
      ->add_option("--rounds", sceneRounds)
      ->capture_default_str();
  int roomSweeps = 5;
  app.add_subcommand("room", "Frames of a full room")->add_option("--sweeps", roomSweeps)->capture_default_str();
  int rounds = 50;
  // Shared by memory and screens, which cannot both be chosen in one run; their round counts are
  // apart because the defaults differ.
  int firstCounted = 5;
  CLI::App* memory = app.add_subcommand("memory", "Boot to result, then rounds of play and result");
  memory->add_option("--rounds", rounds)->capture_default_str();
  memory->add_option("--first-counted", firstCounted)->capture_default_str();
  int roundsAtEachEnd = 3;
  memory->add_option("--rounds-at-each-end", roundsAtEachEnd, "Rounds whose median gives each end of the growth")
      ->capture_default_str();
  int screensRounds = 20;
  CLI::App* screens = app.add_subcommand("screens", "Boot to home, then rounds through every screen");
  screens->add_option("--rounds", screensRounds)->capture_default_str();
  screens->add_option("--first-counted", firstCounted)->capture_default_str();
  screens->add_option("--rounds-at-each-end", roundsAtEachEnd)->capture_default_str();
  double seconds = 20;
  bool isSteady = false;
  CLI::App* clock = app.add_subcommand("clock", "The song's position in real time");
  clock->add_option("--seconds", seconds)->capture_default_str();
  clock->add_flag("--steady", isSteady, "On a device that asks at a steady pace, in place of SDL's");
  int rows = 50000;
  int repeats = 3;
  CLI::App* masters = app.add_subcommand("masters", "A master table into the database");
  masters->add_option("--rows", rows)->capture_default_str();
  masters->add_option("--repeats", repeats)->capture_default_str();
  int packs = 100;
  int packBytes = 1'000'000;
  // 12,500,000 bytes are 100 Mbit, so at this rate the default 100 packs of 1,000,000 bytes need
  // about 8 seconds on the line.
  int64_t bytesPerSecond = 12'500'000;
  CLI::App* downloads = app.add_subcommand("downloads", "Packs from a server with a slow line");
  downloads->add_option("--packs", packs)->capture_default_str();
  downloads->add_option("--pack-bytes", packBytes)->capture_default_str();
  downloads->add_option("--bytes-per-second", bytesPerSecond)->capture_default_str();
  int scriptLines = 10'000;
  int scriptRepeats = 5;
  CLI::App* script = app.add_subcommand("script", "A long scene script through the compiler");
  script->add_option("--lines", scriptLines)->capture_default_str();
  script->add_option("--repeats", scriptRepeats)->capture_default_str();
  // Returns from main on a bad command line or a call for help, before the folder is touched.
  CLI11_PARSE(app, argc, argv);

  // What a run leaves, such as a play to resume, would change the next one.
  if (std::filesystem::exists(folder) && !std::filesystem::is_empty(folder))
    throw std::runtime_error(fmt::format("{} is not empty", folder.string()));
  std::filesystem::create_directories(folder);
  // There is exactly one, by require_subcommand(1). The strings below must match the names given
  // to add_subcommand, or `figures` stays unset.
  const std::string what = app.get_subcommands().front()->get_name();
  Json figures;
  if (what == "play") figures = bench::MeasurePlay(folder, notes);
  if (what == "scene") figures = bench::MeasureSceneChange(folder, sceneRounds);
  if (what == "room") figures = bench::MeasureRoom(folder, roomSweeps);
  if (what == "memory") figures = bench::MeasureMemory(folder, rounds, firstCounted, roundsAtEachEnd);
  if (what == "screens") figures = bench::MeasureAllScreens(folder, screensRounds, firstCounted, roundsAtEachEnd);
  if (what == "clock") figures = bench::MeasureSongClock(seconds, isSteady);
  if (what == "masters") figures = bench::MeasureMasterImport(folder, rows, repeats);
  if (what == "downloads") figures = bench::MeasureDownloads(folder, packs, packBytes, bytesPerSecond);
  if (what == "script") figures = bench::MeasureScriptCompile(scriptLines, scriptRepeats);
  fmt::print("{}\n", SerializeJson(figures));
  // _exit does not flush stdio, and a line written to a pipe could still be in the buffer.
  std::fflush(stdout);
  _exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
  fmt::print(stderr, "tunora-bench: {}\n", error.what());
  std::fflush(nullptr);
  _exit(EXIT_FAILURE);
}
