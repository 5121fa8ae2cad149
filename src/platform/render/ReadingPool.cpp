#include "platform/render/ReadingPool.h"

#include <QThreadPool>

namespace pt {
namespace {

struct OneThread : QThreadPool {
  OneThread() { setMaxThreadCount(1); }
};

}  // namespace

void RunOnReadingPool(std::function<void()> task) {
  // At the end of the process it waits for the tasks that it has begun.
  static OneThread pool;
  pool.start(std::move(task));
}

}  // namespace pt
