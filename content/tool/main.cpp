/*
 * The command line of the content tool, with one subcommand each to build the content, draw a
 * single picture and copy an asset out of a built pack. Main fills in default folders, lets CLI11
 * write the arguments into two option structs, and runs the subcommand that was given. Faults that
 * a build collects are printed together, while an exception from any subcommand ends in main as a
 * single message; both give exit code 1.
 */
#include <CLI/CLI.hpp>

#include "content/tool/catalog.h"
#include "content/tool/language/yaml.h"
#include "content/tool/pictures/picture.h"
#include "engine/assets/resources.h"
#include "engine/assets/zip_reader.h"
#include "engine/device/file_io.h"
#include "foundation/codecs/aes_cryptography.h"

namespace tunora::content {
namespace {

/// The arguments of `render` and `extract`.
struct LookOptions {
  // For render the path of the drawing, for extract the name of the pack.
  std::string source;
  std::string asset;
  std::string target;
  std::string with;
  // Zero means that none was given, and Render then passes no scale on.
  double scale = 0;
};

int RunBuild(const BuildOptions& options) {
  const std::vector<std::string> faults = Build(options).Run();
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}

void Render(const BuildOptions& options, const LookOptions& look) {
  Build build(options);
  Scope scope(build.GetSources());
  // The variables are evaluated first and set afterwards, so their values may be expressions but
  // cannot refer to one another through this scope.
  scope.SetAll(scope.Evaluate(ParseYaml(look.with, "--with")));
  const Value settings = look.scale > 0 ? Value(Value::Map{{"scale", look.scale}}) : Value();
  // Both paths are resolved before they are compared, so the source may be given relative to the
  // current folder even when that is not the root.
  const std::string path = std::filesystem::relative(look.source, options.root);
  ReplaceFile(look.target, ReadPicture(build, path, scope, settings).file.Bytes());
}

// Looks for the encrypted pack first, then for the plain one in the packs folder, and last in the
// output folder itself, which is where resources.pack is found.
ZipReader OpenBuiltPack(const BuildOptions& options, const std::string& name) {
  const std::filesystem::path file = options.output / Catalog::PACKS_FOLDER / name;
  const std::filesystem::path encrypted = file.string() + ".e";
  if (!exists(encrypted)) return ZipReader(exists(file) ? file : options.output / name);
  // The settings are loaded only here, so a plain pack can be opened without them.
  const Settings::CipherKey key = Settings::Load(options.settings).assetsKey;
  return ZipReader(AesCryptography::Create(key.key, key.iv).Decrypt(encrypted));
}

void Extract(const BuildOptions& options, const LookOptions& look) {
  // Inside the pack an asset is filed under its full name, which includes the pack's, so both
  // parts are needed to find it.
  const std::string file = PackFormat::FileOf(Catalog::FullName(look.source, look.asset));
  ReplaceFile(look.target, ToText(OpenBuiltPack(options, look.source).Read(file)));
}

int Main(int argc, char** argv) {
  const std::filesystem::path output = Resources::ContentFolder();
  // The root is two levels above the output: for "/work/game/content" it is "/work". Only build
  // has options to change these folders; render and extract work with the defaults.
  BuildOptions options{.root = output.parent_path().parent_path(),
                       .output = output,
                       .cache = Cache::UserFolder(),
                       .settings = Settings::DefaultFile()};
  LookOptions look;

  CLI::App app("Builds the game's content from its sources; see docs/content.md.");
  app.require_subcommand(1);
  CLI::App* build = app.add_subcommand("build", "Check the sources and write what has changed");
  build->add_option("--schema", options.schema, "What the program wrote with --write-schema")->required();
  build->add_option("--server-schema", options.serverSchema, "What the game's server wrote with --write-schema");
  build->add_option("--root", options.root, "The project's folder");
  build->add_option("--output", options.output, "The folder to write");
  build->add_option("--settings", options.settings, "The settings file with the packs' key");
  build->add_option("--tests", options.testFolders, "Build only the test content in these folders");
  build->add_option("--resources", options.resources, "The game's resources, for test content to name");

  CLI::App* render = app.add_subcommand("render", "Draw one SVG or template");
  render->add_option("svg", look.source)->required();
  render->add_option("png", look.target)->required();
  render->add_option("--with", look.with, "Its variables, as a YAML map");
  render->add_option("--scale", look.scale, "Pixels for each unit");

  CLI::App* extract = app.add_subcommand("extract", "Copy one asset out of a built pack");
  extract->add_option("pack", look.source, "A pack's name, or resources.pack")->required();
  extract->add_option("asset", look.asset)->required();
  extract->add_option("file", look.target)->required();
  // The macro returns from Main on a bad argument or a request for help, so nothing below runs
  // with half-filled options.
  CLI11_PARSE(app, argc, argv);

  if (*build) return RunBuild(options);
  if (*render) Render(options, look);
  if (*extract) Extract(options, look);
  return 0;
}

}  // namespace
}  // namespace tunora::content

/// The font and SVG libraries never free their caches, which must not fail a build under AddressSanitizer.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  try {
    return tunora::content::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
