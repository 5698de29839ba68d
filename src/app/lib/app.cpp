#include "app/lib/app.h"

#include <iostream>
#include <vector>

#include "app/lib/data_dir.h"
#include "app/lib/options.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace yokus {

static const char* const kSceneNames[] = {"ilkmenu", "DunyaSec", "Yukleniyor", "Level0", "LevelOlusturucu"};

int RunApp(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "yokus: " << parsed.error << "\n";
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::cout << HelpText();
    return 0;
  }
  SetVerboseLog(o.verbose);
  Engine::Config config;
  config.headless = o.headless;
  config.seed = o.seed;
  Engine engine(config);
  engine.set_resources(std::make_unique<Resources>(ResolveAssetDir()));
  for (const char* name : kSceneNames) engine.RegisterScene(name, [](Engine&) {});
  std::string first = o.scene.value_or("ilkmenu");
  if (!engine.HasScene(first)) {
    std::cerr << "yokus: unknown scene \"" << first << "\"\n";
    return 2;
  }
  engine.LoadScene(first);
  int frames = o.frames.value_or(o.headless ? 600 : 1 << 30);
  engine.RunFrames(frames, engine.time().fixedDeltaTime);
  return 0;
}

}  // namespace yokus
