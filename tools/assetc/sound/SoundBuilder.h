// Runs the body of a `sound` statement, or of an instrument for one note, and mixes what it plays.
#pragma once

#include <map>

#include "recipe/Interpreter.h"
#include "sound/Track.h"

namespace pt {

struct SoundSettings {
  float length = 1;  ///< In beats.
  float tempo = 60;  ///< Beats a minute, so by default a beat is a second.
  float beatsInBar = 4;
  float swing = 0;  ///< How many beats late the off-beat comes.
  float reverb = 0;
  float roomSeconds = 1.2f;
  float loudness = -20;  ///< In decibels.
  bool loop = false;
  bool stereo = false;

  double Seconds(double beats) const { return beats * 60 / tempo; }
};

class SoundBuilder : public Interpreter {
 public:
  SoundBuilder(const SoundSettings& settings, std::shared_ptr<Scope> scope, uint64_t seed);

  /// The finished sound, as a FLAC file.
  std::string Build(const Block& body);

 protected:
  bool RunCommand(Args& args) override;
  void RunPart(Args& args, const Block& body, std::shared_ptr<Scope> parameters) override;

 private:
  /// When, how loud and where things sound.
  struct Pen {
    float beat = 0;
    float gain = 1;
    float pan = 0;
    float transpose = 0;  ///< In semitones.
  };

  Pen PenFor(Args& args) const;
  bool AddSource(Args& args);
  void PlayTune(Args& args);
  void PlayChords(Args& args);
  void Strike(const Scope::Definition& instrument, int key, float beat, float beats, const Pen& with);

  SoundSettings settings;
  Pen pen;
  Track track;
  /// A tune repeats few notes many times, so each is made once: by instrument, key and length.
  std::map<std::tuple<const Statement*, float, float>, Samples> notes;
};

}  // namespace pt
