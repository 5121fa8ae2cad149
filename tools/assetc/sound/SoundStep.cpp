// The build step for assets/sounds: a job for each `sound` statement, and one for each ready sound file.
#include <set>

#include "build/BuildStep.h"
#include "build/Files.h"
#include "sound/SoundBuilder.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

SoundSettings ReadSettings(Args& args) {
  SoundSettings settings;
  settings.loop = args.Flag("loop");
  settings.stereo = args.Flag("stereo");
  settings.length = args.Next("a length").AsNumber();
  settings.tempo = args.Number("tempo", settings.tempo);
  settings.beatsInBar = args.Number("bar", settings.beatsInBar);
  settings.swing = args.Number("swing", settings.swing);
  settings.reverb = args.Number("reverb", settings.reverb);
  settings.roomSeconds = args.Number("room", settings.roomSeconds);
  settings.loudness = args.Number("loudness", settings.loudness);
  // The tempo is tested first because Seconds divides by it. The least length, 0.01 seconds or 441
  // frames, also keeps Track::Loop from taking a remainder by zero.
  if (settings.tempo <= 0 || settings.Seconds(settings.length) < 0.01) args.Fail("the sound has no length");
  return settings;
}

/// Runs the top level of a recipe, where instruments are defined and sounds are listed.
class SoundLister : public Interpreter {
 public:
  // `ready` and `plan` are held by reference and must outlive the lister. The jobs it makes don't
  // capture either.
  SoundLister(std::shared_ptr<const Recipe> recipe, const std::set<std::string>& ready, Plan& plan)
      : Interpreter(std::make_shared<Scope>(), 0), recipe(std::move(recipe)), ready(ready), plan(plan) {}

 protected:
  bool RunCommand(Args& args) override {
    if (args.Source().command == "instrument")
      CurrentScope()->Define("instrument", args.NextName("a name"), args.Source());
    else if (args.Source().command == "sound")
      AddJob(args);
    else
      return false;
    return true;
  }

 private:
  // Only plans the sound. Its body runs when the job does, so a mistake in there shows up then and
  // not while listing.
  void AddJob(Args& args) {
    const std::string name = args.NextName("a path");
    const SoundSettings settings = ReadSettings(args);
    // A ready file of the same name wins over the recipe. The settings have been read by now, so
    // mistakes in them are reported either way.
    if (ready.contains(name)) return;
    const std::string path = "sounds/" + name + ".flac";
    // The job holds the recipe, since the body and every definition point into it.
    auto run = [path, settings, recipe = recipe, scope = CurrentScope(), body = &args.Body()] {
      // The seed comes from the path, so a sound gets the same dice whatever else is built and in
      // whatever order.
      return std::vector<Output>{
          {path, SoundBuilder(settings, scope->MakeChild(), HashBytes(path)).Build(*body)}};
    };
    plan.jobs.push_back({path, recipe->hash, std::move(run)});
  }

  std::shared_ptr<const Recipe> recipe;
  const std::set<std::string>& ready;
  Plan& plan;
};

// Ready files are gathered before any recipe runs, because AddJob looks their names up.
void PlanSounds(const fs::path& assets, Plan& plan) {
  const fs::path root = assets / "sounds";
  std::set<std::string> ready;
  for (const char* extension : {".wav", ".ogg", ".flac"})
    for (const fs::path& file : FindFiles(root, extension)) {
      // The name loses its folder and extension to match those in `sound` statements:
      // sounds/ui/tap.wav becomes "ui/tap".
      ready.insert(file.lexically_relative(root).replace_extension().generic_string());
      const std::string path = file.lexically_relative(assets).generic_string();
      plan.jobs.push_back({path, HashBytes(ReadFile(file)),
                           [path, file] { return std::vector<Output>{{path, ReadFile(file)}}; }});
    }

  for (const fs::path& file : FindFiles(root, ".recipe")) {
    // A fault ends only its own recipe. The sounds planned before it stay in the plan, and the
    // next recipe still runs.
    try {
      const std::shared_ptr<const Recipe> recipe = LoadRecipe(file, root);
      SoundLister(recipe, ready, plan).Run(recipe->statements);
    } catch (const std::exception& fault) {
      plan.faults.emplace_back(fault.what());
    }
  }
}

const BuildStep step(PlanSounds);

}  // namespace
}  // namespace pt
