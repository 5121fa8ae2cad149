#pragma once

// Checked handles. An Object has exactly one owner; everything else holds a Ref, which tests false once the
// object is destroyed and throws when it is used after that. Both belong to the game thread.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pt {

// Thrown when an empty or dead Ref is used.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

// Names one object for ever: a slot is reused, but never with the same generation. Slot 0 means none.
struct Life {
  uint32_t slot = 0;
  uint32_t generation = 0;

  static inline const uint32_t* generations = nullptr;

  bool alive() const { return slot != 0 && generations[slot] == generation; }
  bool operator==(const Life&) const = default;
};

[[noreturn]] void ThrowMissingReference();

}  // namespace detail

// The base of everything that a Ref can point at or that can own a callback.
class Object {
 public:
  Object();
  // A copy is a new object: handles to the original stay with the original.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  bool alive() const { return life_.alive(); }
  detail::Life life() const { return life_; }

 protected:
  // Makes every handle read as missing, ahead of the destructor.
  void Expire();

 private:
  detail::Life life_;
};

// T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer(object) {
    if (object) life = static_cast<const Object*>(object)->life();
  }
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : pointer(other.get()), life(other.life) {}

  explicit operator bool() const { return life.alive(); }

  // Null once the object is gone. Not for keeping.
  T* get() const { return life.alive() ? pointer : nullptr; }
  T* operator->() const {
    if (!life.alive()) detail::ThrowMissingReference();
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  // The same object as a U, or an empty handle when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  // All missing objects are equal.
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class>
  friend class Ref;

  T* pointer = nullptr;
  detail::Life life;
};

template <class T>
Ref(T*) -> Ref<T>;

// Drops the handles whose objects are gone.
template <class T>
void EraseMissing(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace pt
