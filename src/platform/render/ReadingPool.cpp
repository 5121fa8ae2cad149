#include "platform/render/ReadingPool.h"

#include <QThreadPool>
#include <algorithm>

namespace pt {
namespace {

constexpr int MostThreads = 2;

}  // namespace

void RunOnReadingPool(std::function<void()> task) {
  // At the end of the process it waits for the tasks that it has begun.
  static QThreadPool pool;
  static const bool sized = [] {
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, MostThreads));
    return true;
  }();
  (void)sized;
  pool.start(std::move(task));
}

}  // namespace pt
