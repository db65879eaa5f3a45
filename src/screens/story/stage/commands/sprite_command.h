#pragma once

#include "engine/core/component.h"
#include "screens/story/stage/commands/command_params.h"

namespace engine {
class Sprite;
}

namespace tunora {

class Program;

/// "sprite", "spriteEmpty", "spriteOff", "spriteShow", "texChange": pictures on the stage.
class CommandSprite : public Component {
  COMPONENT(CommandSprite, Component);

 public:
  /// A background, "dir/bg/name", is kept as "dir/bg/name/name"; parts after the third are dropped.
  static std::string RewriteBackground(const std::string& file);

  std::string objectName;
  std::string file;
  std::string fileFull;
  Placement place;
  bool hasObi = false;
  std::string color = "ffffffff";
  std::string target;
  /// Kept from one command to the next: "spriteShow" without a word repeats the last one given.
  bool visible = false;

 protected:
  void OnStart() override;

 private:
  void ResetParam();
  void Parse(const std::vector<std::string>& arguments);
  /// From the scene's resources, else from the external data of that tag; the error names the two.
  Shared<engine::Sprite> LoadSprite(const std::string& separator);

  void Sprite();
  void SpriteEmpty();
  void SpriteOff(const std::vector<std::string>& arguments);
  void SpriteShow();
  void TexChange();
};

}  // namespace tunora
