/*
 * Runs the statements of a sound, places what they play on one track, and finishes that track as
 * FLAC. Sources such as `tone` are synthesised and added directly, while `play` and `chords` go
 * through Strike, which runs the instrument's body in a builder of its own and keeps the result
 * for later strikes. The pen carries the start, gain, pan and transposition of the enclosing
 * groups, and PenFor combines it with a statement's own arguments.
 */
#include "sound/SoundBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/Notation.h"

namespace pt {
namespace {

/// A player's touch varies this much from note to note.
constexpr float TouchVariation = 0.1f;
constexpr float OffBeatGain = 0.84f;

/// A number, a note's name, or a list of either.
std::vector<float> NumbersOf(const Value& value) {
  if (value.Is(Value::Kind::Text)) return {PitchOf(static_cast<float>(ReadKey(value.AsText())))};
  if (!value.Is(Value::Kind::List)) return {value.AsNumber()};
  if (value.AsList().empty()) throw ValueError("the list is empty");
  std::vector<float> numbers;
  for (const Value& item : value.AsList()) numbers.push_back(NumbersOf(item).front());
  return numbers;
}

Wobble ReadWobble(Args& args, std::string_view key) {
  const Vec2 both = args.Get(key).value_or(Value(0.f)).AsVec2();
  return {both.x, both.y};
}

Note ReadNote(Args& args, float transpose) {
  Note note;
  note.pitch.points = NumbersOf(args.Next("a pitch"));
  // Transposing multiplies the frequency: 12 semitones double it, and -12 halve it.
  for (float& pitch : note.pitch.points) pitch *= std::exp2(transpose / 12);
  note.length = args.Next("a length").AsNumber();
  if (const auto level = args.Get("level")) note.level.points = NumbersOf(*level);
  note.attack = args.Number("attack", note.attack);
  note.decay = args.Number("decay", note.decay);
  note.release = args.Number("release", note.release);
  note.vibrato = ReadWobble(args, "vibrato");
  note.tremolo = ReadWobble(args, "tremolo");
  // The synthesiser divides by the pitch and the length, and its attack and release ramps need a
  // width above zero.
  if (std::min({std::ranges::min(note.pitch.points), note.length, note.attack, note.release}) <= 0)
    args.Fail("pitch, length, attack and release must be above 0");
  return note;
}

Scope::Definition NextInstrument(Args& args) {
  const std::string name = args.NextName("an instrument");
  Scope::Definition instrument = args.GetScope()->FindDefinition("instrument", name);
  if (!instrument) args.Fail("there is no instrument '" + name + "'");
  return instrument;
}

}  // namespace

SoundBuilder::SoundBuilder(const SoundSettings& settings, std::shared_ptr<Scope> scope, uint64_t seed)
    : Interpreter(std::move(scope), seed), settings(settings) {}

// The order matters. The reverb comes first so that its tail is folded over the start of a loop or
// cut with the rest, and the level is set last because each earlier step changes it. The track is
// changed in place and its old content stays, so a builder serves for one Build.
std::string SoundBuilder::Build(const Block& body) {
  Run(body);
  track.AddReverb(settings.reverb, settings.roomSeconds);
  if (settings.loop)
    track.Loop(settings.Seconds(settings.length));
  else
    track.Cut(settings.Seconds(settings.length));
  track.Normalize(settings.loudness);
  return track.EncodeFlac(settings.stereo);
}

bool SoundBuilder::RunCommand(Args& args) {
  const std::string& command = args.Source().command;
  if (command == "group")
    RunPart(args, args.Body(), nullptr);
  else if (command == "play")
    PlayTune(args);
  else if (command == "chords")
    PlayChords(args);
  else
    return AddSource(args);
  return true;
}

void SoundBuilder::RunPart(Args& args, const Block& body, std::shared_ptr<Scope> parameters) {
  // PenFor runs before the exchange and so still sees the outer pen, which is put back once the
  // part has run.
  const Pen outer = std::exchange(pen, PenFor(args));
  Run(body, std::move(parameters));
  pen = outer;
}

SoundBuilder::Pen SoundBuilder::PenFor(Args& args) const {
  // Starts, pans and transpositions add up while gains multiply: a group at 4 with gain 0.5 inside
  // another at 2 with gain 0.5 starts at beat 6 with gain 0.25. The sum of pans may pass 1, and
  // Track::Add clamps it.
  return {pen.beat + args.Number("at", 0), pen.gain * args.Number("gain", 1), pen.pan + args.Number("pan", 0),
          pen.transpose + args.Number("transpose", 0)};
}

bool SoundBuilder::AddSource(Args& args) {
  const std::string& source = args.Source().command;
  // Answers false before any argument is read, which RunCommand passes on as an unknown command.
  if (source != "tone" && source != "pluck" && source != "noise" && source != "voice") return false;
  const Pen with = PenFor(args);
  // This takes the pitch and the length, so the vowels of a voice are the third argument.
  const Note note = ReadNote(args, with.transpose);
  Samples samples;
  if (source == "tone") {
    samples = MakeTone(note, NumbersOf(args.Get("harmonics").value_or(Value(1.f))));
  } else if (source == "pluck") {
    samples = MakePluck(note, args.Number("bright", 0.3f), GetDice());
  } else if (source == "noise") {
    samples = MakeNoise(note, args.Number("sharp", 1), GetDice());
  } else {
    Throat throat;
    throat.vowels = args.NextName("the vowels");
    throat.size = args.Number("size", throat.size);
    throat.breath = args.Number("breath", throat.breath);
    samples = MakeVoice(note, throat, GetDice());
  }
  // Only the start is in beats. At tempo 120, beat 4 falls at 2 seconds, but a note of length 1
  // still lasts a full second.
  track.Add(samples, settings.Seconds(with.beat), with.gain, with.pan);
  return true;
}

void SoundBuilder::PlayTune(Args& args) {
  const Scope::Definition instrument = NextInstrument(args);
  const Phrase tune =
      ReadPhrase(args.Next("a tune").AsText(), args.Number("step", 0.5f), settings.beatsInBar);
  const Pen with = PenFor(args);
  const int times = args.Int("times", 1);
  // Each repeat starts a whole phrase length after the last, with the closing rests counted in.
  for (int time = 0; time < times; ++time)
    for (const Syllable& syllable : tune.syllables)
      for (const std::string& name : syllable.names)
        Strike(instrument, ReadKey(name), static_cast<float>(time) * tune.length + syllable.start,
               syllable.length, with);
}

void SoundBuilder::PlayChords(Args& args) {
  const Scope::Definition instrument = NextInstrument(args);
  const float bar = settings.beatsInBar;
  // The step is a bar here, so a chord without a number lasts one bar and "Am:0.5" half of one.
  const Phrase chords = ReadPhrase(args.Next("the chords").AsText(), bar, bar);
  const Phrase figure = ReadPhrase(args.Next("a figure").AsText(), args.Number("step", 0.5f), bar);
  // A figure with a note also has a length above zero, without which the loop over rounds below
  // would never end.
  if (figure.syllables.empty()) args.Fail("the figure has no notes");
  const int octave = args.Int("octave", 4);
  const float strum = args.Number("strum", 0);
  const Pen with = PenFor(args);

  // The figure starts again with each chord, and repeats for as long as the chord lasts.
  for (const Syllable& chord : chords.syllables)
    for (float round = 0; round < chord.length; round += figure.length)
      for (const Syllable& syllable : figure.syllables) {
        // With a chord of 4 beats and a figure of 3, the second round starts at beat 3 and has 1
        // beat left, so longer notes are shortened to that and later ones dropped. The small
        // threshold absorbs rounding in the sums of beats.
        const float left = chord.length - round - syllable.start;
        if (left < 0.001f) break;
        float beat = chord.start + round + syllable.start;
        for (const std::string& degree : syllable.names) {
          if (degree.size() != 1 || !std::isdigit(degree[0])) args.Fail("a figure is written in digits");
          Strike(instrument, ChordKey(chord.names[0], degree[0] - '0', octave), beat,
                 std::min(syllable.length, left), with);
          // The notes of one syllable follow each other by `strum` beats, in the order of their
          // digits.
          beat += strum;
        }
      }
}

void SoundBuilder::Strike(const Scope::Definition& instrument, int key, float beat, float beats,
                          const Pen& with) {
  const float transposed = static_cast<float>(key) + with.transpose;
  // The lookup inserts an empty entry for a new note, so empty samples mean that it has yet to be
  // made.
  Samples& samples = notes[{instrument.statement, transposed, beats}];
  if (samples.empty()) {
    // The pitch and length are set in a child scope, so they stay out of the scope the instrument
    // was defined in.
    const std::shared_ptr<Scope> note = instrument.scope->MakeChild();
    note->Set("f", PitchOf(transposed));
    note->Set("len", static_cast<float>(settings.Seconds(beats)));
    // Default settings make a beat one second, so times inside an instrument don't depend on the
    // tempo. The map has just grown by this note, which gives every new note a different seed.
    SoundBuilder player({}, note, notes.size());
    player.Run(instrument.statement->block);
    samples = player.track.Mono();
  }
  beat += with.beat;
  // This is 0 on the beat, 1 halfway to the next and 0.5 at a quarter. With a swing of 0.2, a note
  // at beat 2.5 sounds at 2.7 and one at 2.25 at 2.35.
  const float offBeat = 1 - std::abs(2 * glm::fract(beat) - 1);
  // Touch is drawn for every strike and kept out of the stored samples, so repeats of one note
  // still differ in loudness.
  const float touch = glm::mix(1.f, OffBeatGain, offBeat) * GetDice().Between(1 - TouchVariation, 1);
  track.Add(samples, settings.Seconds(beat + settings.swing * offBeat), with.gain * touch, with.pan);
}

}  // namespace pt
