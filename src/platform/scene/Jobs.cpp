/*
 * Runs jobs one at a time on a worker thread and brings their completions back to the thread that
 * calls Deliver. Enqueue fills the waiting queue, Work runs the job at its front and files the
 * completion, and Deliver takes and runs what has gathered. One mutex guards the queue and both
 * completion lists; the frame-wait flag and the time counter are atomics outside it.
 */
#include "platform/scene/Jobs.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

std::atomic<bool> framesWait = true;
std::atomic<double> worked = 0;

struct Job {
  std::function<void()> work;
  std::function<void()> done;
};

class Worker {
 public:
  ~Worker() {
    {
      // The lock must be released before the join, because Work needs the mutex to see the flag
      // and finish.
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }

  void Enqueue(Job job) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(job));
    // The thread starts with the first job.
    if (!thread.joinable()) thread = std::thread([this] { Work(); });
    changed.notify_all();
  }

  void Post(std::function<void()> function) {
    const std::scoped_lock lock(mutex);
    // Kept apart from what the game thread posts, so that the order never depends on a race.
    (std::this_thread::get_id() == thread.get_id() ? finished : posted).push_back(std::move(function));
  }

  // A job must not call this: it is itself still in the queue, so it would wait for its own end.
  void WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty(); });
  }

  // Posted functions come first, then the worker's in the order it filed them. What a completion
  // posts lands in the emptied lists and waits for the next call.
  std::vector<std::function<void()>> TakeCompletions() {
    const std::scoped_lock lock(mutex);
    auto completions = std::exchange(posted, {});
    std::ranges::move(std::exchange(finished, {}), std::back_inserter(completions));
    return completions;
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !waiting.empty(); });
      // Stopping ends the loop only when the queue is empty, so jobs still waiting at shutdown are
      // run first.
      if (waiting.empty()) return;
      // The job stays in the queue while it runs, so an empty queue means an idle worker.
      Job& job = waiting.front();
      // push_back on a deque leaves references to its elements valid, so others may enqueue while
      // this job runs unlocked.
      lock.unlock();
      const double began = Clock::ThreadMilliseconds();
      // Taking the work out of the job destroys its closure at the end of this statement, while
      // the mutex is still free.
      const bool succeeded = Guard("a job", std::exchange(job.work, nullptr));
      // Only Work writes this counter, so the separate load and store lose nothing.
      worked = worked + (Clock::ThreadMilliseconds() - began);
      lock.lock();
      finished.emplace_back([succeeded, done = std::move(job.done)] {
        if (succeeded && done) done();
      });
      // The completion is filed before the pop and under the same lock, so whoever sees the queue
      // empty will also find the completion.
      waiting.pop_front();
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  std::vector<std::function<void()>> finished;
  std::vector<std::function<void()>> posted;
  bool stopping = false;
  std::thread thread;
};

ProcessState<Worker> worker;

}  // namespace

void Jobs::Enqueue(std::function<void()> work, std::function<void()> done) {
  worker->Enqueue({std::move(work), std::move(done)});
}

void Jobs::Post(std::function<void()> function) { worker->Post(std::move(function)); }

void Jobs::WaitUntilIdle() { worker->WaitUntilIdle(); }

void Jobs::SetFramesWait(bool wait) { framesWait = wait; }

bool Jobs::FramesWait() { return framesWait; }

double Jobs::WorkedMilliseconds() { return worked; }

void Jobs::Deliver() {
  if (Runtime::options().simulated && framesWait) WaitUntilIdle();
  for (const auto& completion : worker->TakeCompletions()) Guard("a completion", completion);
}

}  // namespace pt
