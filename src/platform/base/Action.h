#pragma once

// A multicast callback. Each entry is tied to an owner and is skipped once that owner is gone, so an answer
// that arrives after its screen has closed is harmless. Entries run in the order they were added, and may add
// or remove entries, or destroy the action, while it runs.
//
//   button->onClick.Add(this, &ShopPopup::Buy);
//   Confirm(title, message, {this, [this, price] { Pay(price); }});

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace pt {
namespace detail {

// Tells one member function from another, for removal.
using MethodKey = std::array<uintptr_t, 2>;

template <class Method>
MethodKey KeyOf(const Method& method) {
  MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<Method>) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    std::memcpy(key.data(), &method, sizeof(Method));
  }
  return key;
}

}  // namespace detail

// A function whose lifetime the writer vouches for: it captures only values and handles, never `this`.
template <class Function>
struct Unowned {
  Function function;
};
template <class Function>
Unowned(Function) -> Unowned<Function>;

template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <std::derived_from<Object> Owner, class Handler>
  Action(Owner* owner, Handler handler) {
    Add(owner, std::move(handler));
  }
  template <class Function>
  Action(Unowned<Function> handler) {
    Append({{}, {}, Adapt(std::move(handler.function))});
  }
  // A function that captures nothing cannot dangle, so it needs no owner.
  template <class Function>
    requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
            (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)
  Action(Function function) : Action(Unowned{function}) {}

  // The handler is a member function of the owner or any callable; it may leave out all the arguments.
  template <std::derived_from<Object> Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    if (!owner) detail::ThrowMissingReference();
    const detail::Life life = static_cast<const Object*>(owner)->life();
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      Append({life, {}, Adapt(std::move(handler))});
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
      Append({life, detail::KeyOf(handler), [owner, handler](Args... args) { (owner->*handler)(args...); }});
    } else {
      Append({life, detail::KeyOf(handler), [owner, handler](Args...) { (owner->*handler)(); }});
    }
  }
  void Add(const Action& other) {
    const auto added = other.entries;
    if (!added) return;
    for (const Entry& entry : *added) Append(entry);
  }

  // Replaces every entry with this one.
  template <std::derived_from<Object> Owner, class Handler>
  void Set(Owner* owner, Handler handler) {
    *this = Action(owner, std::move(handler));
  }

  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Object* owner, Method method) {
    RemoveEntries(owner, detail::KeyOf(method), false);
  }
  // Removes every entry of the owner.
  void Remove(const Object* owner) { RemoveEntries(owner, {}, true); }
  void Clear() { entries.reset(); }

  // Whether any entry would run.
  explicit operator bool() const {
    if (!entries) return false;
    for (const Entry& entry : *entries) {
      if (entry.live()) return true;
    }
    return false;
  }

  // Runs the entries that were there when the call began. An empty action does nothing.
  void operator()(Args... args) const {
    const auto running = entries;
    if (!running) return;
    for (const Entry& entry : *running) {
      if (entry.live()) entry.function(args...);
    }
  }

  // Empties the action and then runs what it held, so a handler may set it again.
  void InvokeOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  struct Entry {
    detail::Life owner;
    detail::MethodKey method;
    std::function<void(Args...)> function;

    bool live() const { return owner.slot == 0 || owner.alive(); }
  };

  template <class Function>
  static std::function<void(Args...)> Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  // Every change makes a new list, so a run in progress keeps the one it started with.
  void Append(Entry entry) {
    auto list = std::make_shared<std::vector<Entry>>();
    if (entries) {
      for (const Entry& old : *entries) {
        if (old.live()) list->push_back(old);
      }
    }
    list->push_back(std::move(entry));
    entries = std::move(list);
  }

  void RemoveEntries(const Object* owner, const detail::MethodKey& method, bool anyMethod) {
    if (!entries || !owner) return;
    auto list = std::make_shared<std::vector<Entry>>();
    for (const Entry& entry : *entries) {
      const bool matches = entry.owner == owner->life() && (anyMethod || entry.method == method);
      if (!matches) list->push_back(entry);
    }
    entries = std::move(list);
  }

  std::shared_ptr<const std::vector<Entry>> entries;
};

// The common cases are compiled once.
extern template class Action<>;
extern template class Action<bool>;
extern template class Action<int>;

}  // namespace pt
