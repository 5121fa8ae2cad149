#pragma once

#include <memory>

#include "platform/base/Record.h"

#define REGISTER_STATE_BEHAVIOUR(Type) \
  [[maybe_unused]] static const bool registered##Type = ::pt::StateBehaviour::Register<Type>(#Type)

namespace pt {

class Animator;

// Code that a controller attaches to a state. One is made each time the state is entered, filled from the
// controller through its RECORD_FIELDS, and dropped after the state is left.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator) {}
  virtual void OnStateExit(Animator& animator) {}

  template <class T>
  static bool Register(const char* type) {
    return Add(type, [](const Json& json) -> std::shared_ptr<StateBehaviour> {
      return FromJson<std::shared_ptr<T>>(json);
    });
  }
  // From {"type": name, fields...}. Throws for an unknown type.
  static std::shared_ptr<StateBehaviour> Make(const Json& description);

 private:
  using Maker = std::shared_ptr<StateBehaviour> (*)(const Json&);
  static bool Add(const char* type, Maker maker);
};

}  // namespace pt
