#pragma once

// One request's answer, heard by the callbacks that the game runs in a later frame.

#include <stdexcept>
#include <string>

#include "platform/base/Action.h"
#include "playtest/Playtest.h"

namespace pt {

struct Reply : Object {
  static constexpr float AnswerSeconds = 15;

  bool answered = false;
  bool ok = false;

  Action<> Succeed() {
    return {this, [this] { answered = true, ok = true; }};
  }
  Action<> Fail() {
    return {this, [this] { answered = true, ok = false; }};
  }
  // Throws unless the request succeeded in time.
  void Await(Playtest& playtest, const std::string& what) {
    if (!playtest.WaitUntil(AnswerSeconds, [this] { return answered; }))
      throw std::runtime_error(what + ": no answer came");
    if (!ok) throw std::runtime_error(what + ": it failed");
  }
};

}  // namespace pt
