// The recipe commands that animate a cat. `acts { }` holds named poses and the clips made from them.
#include <algorithm>
#include <map>

#include "creature/Act.h"
#include "creature/CatState.h"
#include "model/ModelBuilder.h"

namespace pt {
namespace {

/// The controls that a named pose sets. It leaves the others as they were.
using Settings = std::vector<std::pair<Control, Vec4>>;

// Works through the list in order, so the last value given for a control wins.
void Apply(const Settings& settings, Pose& pose) {
  for (const auto& [control, value] : settings) pose[control] = value;
}

// Lives for one `acts` block. Named poses gather in `poses` as statements run, while `act` is the
// clip being read: AddAct resets it, the commands in its body fill it, and then it is baked into
// the model.
class Director {
 public:
  explicit Director(ModelBuilder& builder) : builder(builder), cat(builder.State<CatState>()) {
    const Pose rest = Pose::Rest();
    // Lists every control, so naming "rest" in a statement undoes what earlier names in it set.
    // The entry also keeps a recipe from defining a pose of that name.
    for (int i = 0; i < ControlCount; ++i) poses["rest"].emplace_back(Control::At + i, rest.values[i]);
  }

  void Run(Args& args) {
    // Checked before anything runs, because baking dereferences the rig and needs its first bone.
    if (!cat.rig) args.Fail("'acts' needs a creature or a skeleton first");
    // Must be read before the body runs, since AddAct compares each name with it.
    only = args.Name("only");
    builder.RunWith(CommandTable{{"pose", Bind(&Director::DefinePose)}, {"act", Bind(&Director::AddAct)}},
                    args.Body());
    if (only.empty()) builder.model.clips.push_back(BakeBlink(builder.model, cat.firstBone));
  }

 private:
  // The command holds on to this Director, so it must not outlive it. That holds here because the
  // tables are used up within RunWith.
  Command Bind(void (Director::*method)(Args&)) {
    return [this, method](ModelBuilder&, Args& args) { (this->*method)(args); };
  }

  /// The rest of a statement: names of poses, then controls of its own.
  Settings ReadSettings(Args& args) const {
    Settings settings;
    while (args.HasNext()) {
      const std::string name = args.NextName("pose");
      const auto found = poses.find(name);
      if (found == poses.end()) args.Fail("there is no pose '" + name + "'");
      // Copies the settings in the order the poses are named, and the statement's own controls
      // follow. If two poses both set the hips, the second wins, and a hips value written in the
      // statement beats both.
      settings.insert(settings.end(), found->second.begin(), found->second.end());
    }
    for (const auto& [name, value] : args.Rest()) {
      // One name can stand for several controls, which then get the same value.
      const std::vector<Control> controls = FindControls(name);
      if (controls.empty()) args.Fail("a cat has no control '" + name + "'");
      if (!value.Is(Value::Kind::Number) && !value.Is(Value::Kind::Vector))
        args.Fail("'" + name + "' takes numbers");
      // Components that are not given become 0 and do not keep the value of an earlier pose: two
      // numbers set x and y and clear z and w.
      Vec4 numbers(0);
      for (int i = 0; i < value.Size(); ++i) numbers[i] = value.Numbers()[i];
      for (Control control : controls) settings.emplace_back(control, numbers);
    }
    return settings;
  }

  void DefinePose(Args& args) {
    const std::string name = args.NextName("name");
    // The settings are read before the name is stored, so a pose can build on those above it but
    // not on itself.
    if (!poses.emplace(name, ReadSettings(args)).second)
      args.Fail("the pose '" + name + "' is defined twice");
  }

  void AddAct(Args& args) {
    // Replaces the whole act, so no key, wave or gait is carried over from the one before.
    act = {.loop = !args.Flag("once")};
    act.name = args.NextName("name");
    act.duration = args.Next("seconds").AsNumber();
    // The statement's own settings form a key at time 0. From here on the list is never empty,
    // which AddKey and Act::Sample rely on.
    act.keys.push_back({0, Pose::Rest()});
    Apply(ReadSettings(args), act.keys[0].pose);
    // An unwanted clip is dropped before its body is read, but its opening statement has been
    // checked by then.
    if (!only.empty() && only != act.name) return;
    if (builder.model.FindClip(act.name)) args.Fail("the clip '" + act.name + "' is defined twice");

    builder.RunWith(CommandTable{{"to", Bind(&Director::AddKey)},
                                 {"wave", Bind(&Director::AddWave)},
                                 {"gait", Bind(&Director::SetGait)},
                                 {"event", Bind(&Director::AddEvent)},
                                 {"holds", Bind(&Director::Hold)},
                                 {"putsOn", Bind(&Director::PutOn)},
                                 {"takesOff", Bind(&Director::TakeOff)},
                                 {"then", Bind(&Director::SetNext)}},
                    args.Body());
    // Closes a loop by easing back to the first pose: with a last key at 1.5 s in a 2 s loop, the
    // way back takes 0.5 s. If a key already lies on the duration, its pose has to match the first
    // for the seam to be smooth. A clip that plays once just holds its last key.
    if (act.loop && act.keys.back().time < act.duration)
      act.keys.push_back({act.duration, act.keys[0].pose, FindEasing("smooth")});
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(act.events, {}, &ClipEvent::time);
    builder.model.clips.push_back(act.Bake(*cat.rig, builder.model, cat.firstBone));
  }

  // A key starts as a copy of the one before it, so a statement names just what changes. `ease`
  // and `hold` are taken first, because ReadSettings treats the named values that remain as
  // controls.
  void AddKey(Args& args) {
    const std::string ease = args.Name("ease", "smooth");
    const float hold = args.Number("hold", 0);
    Act::Key key{args.Next("time").AsNumber(), act.keys.back().pose, FindEasing(ease)};
    if (!key.ease) args.Fail("there is no easing '" + ease + "'");
    // Strictly rising times keep the division in Between away from zero. The small allowance lets
    // a sum of time and hold that is rounded slightly upwards still end on the clip's last moment.
    if (key.time <= act.keys.back().time || key.time + hold > act.duration + 1e-3f)
      args.Fail("a key must come after the one before it, and within the clip");
    Apply(ReadSettings(args), key.pose);
    act.keys.push_back(key);
    // Holding is a second key with the same pose: time 0.5 with hold 0.3 gives keys at 0.5 and
    // 0.8, and the next key has to come after 0.8.
    if (hold > 0) act.keys.push_back({key.time + hold, key.pose, key.ease});
  }

  void AddWave(Args& args) {
    Act::Wave wave{.alternate = args.Flag("alternate")};
    if (args.Flag("bounce")) wave.shape = Act::Wave::Shape::Bounce;
    // If both flags are given, this one wins.
    if (args.Flag("pulse")) wave.shape = Act::Wave::Shape::Pulse;
    wave.period = args.Next("period").AsNumber();
    if (wave.period <= 0) args.Fail("a wave's period must be above zero");
    wave.phase = args.Number("phase", 0);
    // Without `in` the wave fills the clip and therefore plays without fades.
    const Vec2 span = args.Get("in").value_or(Vec2(0, act.duration)).AsVec2();
    wave.from = span.x;
    wave.to = span.y;
    // The values are offsets here, added on top of the keyed pose, and not places to go to.
    Apply(ReadSettings(args), wave.amount);
    act.waves.push_back(wave);
  }

  void SetGait(Args& args) {
    // A braced list is evaluated from left to right, so the positional values are read as speed,
    // period and phases. Reordering the fields would change the recipe's syntax. A second `gait`
    // replaces the first.
    act.gait = {.speed = args.Next("speed").AsNumber(),
                .period = args.Next("period").AsNumber(),
                .duty = args.Number("duty", 0.5f),
                .lift = args.Number("lift", 0.1f),
                .phases = args.Next("phases of the four paws").Numbers()};
  }

  void AddEvent(Args& args) {
    ClipEvent event{args.Next("time").AsNumber(), args.NextName("name")};
    if (args.HasNext()) event.argument = args.NextName("argument");
    act.events.push_back(std::move(event));
  }

  static std::vector<std::string> ReadProps(Args& args) {
    std::vector<std::string> props;
    while (args.HasNext()) props.push_back(args.NextName("prop"));
    return props;
  }

  // Entries pile up in written order, so one act can attach and detach several sets of props.
  void Attach(const std::vector<std::string>& props, float delay) {
    act.extras["behaviours"].push_back(
        {{"type", "AttachMeshBehaviour"}, {"attachedMeshKeyList", props}, {"preDelay", delay}});
  }

  void Detach(const std::vector<std::string>& props, float delay, bool onExit) {
    act.extras["behaviours"].push_back({{"type", "DetachMeshBehaviour"},
                                        {"detachMeshKeyList", props},
                                        {"preDelay", delay},
                                        {"destroyOnExit", onExit}});
  }

  // Attaches the props at the start and marks their removal for the exit. Without holdsProps,
  // Enliven would bake the prop size as zero.
  void Hold(Args& args) {
    const auto props = ReadProps(args);
    Attach(props, 0);
    Detach(props, 0, true);
    act.holdsProps = true;
  }

  void PutOn(Args& args) {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated and ReadProps consumes the names that are left.
    const float time = args.Next("time").AsNumber();
    Attach(ReadProps(args), time);
  }

  void TakeOff(Args& args) {
    const float time = args.Next("time").AsNumber();
    Detach(ReadProps(args), time, false);
  }

  // The name is stored without being looked up, so it may belong to a clip that is defined further
  // down.
  void SetNext(Args& args) { act.extras["next"] = args.NextName("clip"); }

  ModelBuilder& builder;
  const CatState& cat;
  std::map<std::string, Settings> poses;
  std::string only;  ///< A portrait needs just the one clip.
  Act act;
};

const CommandSet ActCommands{
    {"acts", [](ModelBuilder& builder, Args& args) { Director(builder).Run(args); }},
};

}  // namespace
}  // namespace pt
