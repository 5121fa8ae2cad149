#include "platform/render/ReadingPool.h"

#include <QThreadPool>
#include <algorithm>

namespace pt {
namespace {

constexpr int MostThreads = 2;

struct Readers : QThreadPool {
  Readers() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 1, MostThreads)); }
};

}  // namespace

void RunOnReadingPool(std::function<void()> task) {
  // At the end of the process it waits for the tasks that it has begun.
  static Readers pool;
  pool.start(std::move(task));
}

}  // namespace pt
