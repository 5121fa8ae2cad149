#pragma once

// A player who does just what the tutorial points at or asks for, going only by what is on the screen.

#include <functional>

namespace pt {

class Playtest;

class Pupil {
 public:
  explicit Pupil(Playtest& playtest) : playtest(playtest) {}

  // Throws when it is left without a lead, or gets nowhere.
  void FollowUntil(const std::function<bool()>& isDone);

 private:
  // False when nothing is asked of it just now.
  bool Act();
  bool Tap(const char* name);
  bool AnswerMessage();
  bool ActInLesson();

  Playtest& playtest;
  float idleSeconds = 0;
};

}  // namespace pt
