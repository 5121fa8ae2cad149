#pragma once

#include <functional>
#include <memory>

namespace pt {

// The OpenGL context that the renderer's objects live in, for using them outside the window's frame.
class GlContext {
 public:
  // Whichever context is current.
  static std::unique_ptr<GlContext> Current();
  // A new one, left current. Null when none can be made.
  static std::unique_ptr<GlContext> Create();
  GlContext();
  ~GlContext();

  // Runs the work with this context current, then puts back what was current. False when the context is gone.
  bool Run(const std::function<void()>& work);

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
};

}  // namespace pt
