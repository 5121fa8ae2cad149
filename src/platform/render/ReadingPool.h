#pragma once

// The worker threads that read models and make pictures ahead of their use.

#include <functional>

namespace pt {

// Started in the order given, on two threads: a start reads many models and pictures at once and waits for
// each in turn, and a third thread would hardly shorten it. Each keeps memory of its own for reuse, and the
// drawing has threads of its own.
void RunOnReadingPool(std::function<void()> task);

// Waits for every task begun so far, and for those they begin. A game that ends calls it before it takes
// anything down, so that no read is left running into the end of the process.
void FinishReading();

}  // namespace pt
