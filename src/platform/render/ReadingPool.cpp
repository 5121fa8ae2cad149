#include "platform/render/ReadingPool.h"

#include <QThreadPool>
#include <algorithm>

namespace pt {
namespace {

constexpr int MostThreads = 2;

struct Readers : QThreadPool {
  Readers() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 1, MostThreads)); }
};

Readers& Pool() {
  // At the end of the process it waits for the tasks that it has begun.
  static Readers pool;
  return pool;
}

}  // namespace

void RunOnReadingPool(std::function<void()> task) { Pool().start(std::move(task)); }

void FinishReading() { Pool().waitForDone(); }

}  // namespace pt
