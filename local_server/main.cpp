/*
 * Turns the command line into server options and keeps one LocalServer alive until the process is
 * told to stop. main first answers a request for the schema, and then no server starts. Otherwise
 * Serve fills the options and hands them to ServeUntilInterrupted, whose scope is the server's
 * lifetime.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/assets/schema.h"
#include "foundation/settings/settings.h"
#include "local_server/local_server.h"

using namespace tunora;

namespace {

void ServeUntilInterrupted(const local::ServerOptions& options) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const local::LocalServer server(options);
  fmt::print("Listening on {}\n", server.Address());
  // A piped stdout is block-buffered, so without this a parent process waiting for the address
  // would not see it while sigwait blocks.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
}

int Serve(int argc, char** argv) {
  auto options = local::ServerOptions::ForThisBuild({});
  options.seed = std::random_device()();
  options.keepsCalls = false;
  std::optional<int> port;

  CLI::App app("The Tunora game server, for play on this machine.");
  app.add_option("--config", options.settingsFile, "The settings file")->capture_default_str();
  app.add_option("--data", options.dataFolder, "Where the players are kept")->required();
  app.add_option("--port", port, "Instead of the settings file's port; 0 takes any free one");
  app.add_option("--content", options.contentFolder, "The built content")->capture_default_str();
  app.add_option("--web", options.webFolder, "The web pages")->capture_default_str();
  app.add_option("--faults", options.faultSeed,
                 "Spoils one answer in ten, picked with this seed: a 500, a long stall or a cut-off body");
  app.add_flag("--developer", options.isDeveloperServer,
               "Answers the developer tools' calls, with which a player chooses the cards of a draw");
  // Returns from Serve here on --help or a bad argument, with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  // Comes after parsing, as --config may name another file. An explicit --port 0 counts as given,
  // so the file is not read for it.
  options.port = port ? *port : Settings::Load(options.settingsFile).apiPort;
  ServeUntilInterrupted(options);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // The content build checks that this server knows the tables that the game reads.
  if (engine::WriteSchemaIfAsked(argc, argv)) return EXIT_SUCCESS;
  // Stays a failure when an exception leaves Serve before the assignment.
  int status = EXIT_FAILURE;
  RunGuarded([&] { status = Serve(argc, argv); });
  return status;
}
