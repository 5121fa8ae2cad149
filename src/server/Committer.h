#pragma once

// The server's database side. Requests from every connection queue here; writers take as many as are
// waiting and commit them in one transaction, so that many players' writes share one sync to the disk, and
// only then answer them. Reads go to readers of their own. Each worker owns its own service, and so its
// own connection to the database.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace pt::server {

class Committer {
 public:
  using Done = std::function<void(backend::Response)>;

  // Throws when the database cannot be opened or prepared. Without readers, the writers read too. The
  // readers of pushes read only for listeners, so that however many listen messages come, what they cost
  // waits apart from the players' own reads; without them, the readers read for listeners too.
  Committer(const backend::ServiceOptions& options, int writers, int readers, int pushReaders = 0);
  ~Committer();

  // A read for listeners, from any thread. One as the operator reads for all who listen to the node, and
  // the caller judges what each of them may hear. `done` runs on a worker thread.
  void SubmitForPush(backend::Request request, Done done, bool asOperator = false);
  // From a network thread, for a request that it has just read. When every worker of its kind is idle and
  // nothing waits, it runs at once on this thread, in an idle worker's service, and `done` runs here too:
  // that spares the hand-over to a worker and back. A write waits for a sync to the disk, which would hold
  // up every other connection of the thread, so it runs here only when the caller says that the server is
  // quiet (`quiet`). Everything else waits for a worker, where `done` runs after the commit, and writes that
  // wait together share one commit.
  //
  // A read for a `heavy` caller, one whose answers lately held much, never runs here, and waits in a line
  // of its own, which only some of the readers serve at a time: the others stay with everyone else's reads.
  void SubmitHere(backend::Request request, Done done, bool quiet, bool heavy = false);
  // Answers what is queued, then ends the workers. Whatever is submitted from then on is refused.
  void Stop();

 private:
  struct Job {
    backend::Request request;
    Done done;
    bool asOperator = false;
  };
  // Of the workers that wait, the first in order takes new work, and the next only while the first is
  // busy, so that a quiet server keeps one thread and one database connection warm rather than waking
  // each in turn.
  struct Queue {
    std::deque<Job> jobs;
    // Of heavy callers, taken one at a time while fewer than `mostHeavy` workers are at one.
    std::deque<Job> heavyJobs;
    size_t heavyUnderWay = 0;
    size_t mostHeavy = 1;
    std::vector<backend::Service*> services;
    std::vector<std::unique_ptr<std::condition_variable>> wakes;
    std::vector<bool> waiting;
    // A worker whose service a network thread is using meanwhile.
    std::vector<bool> lent;

    void Add(backend::Service& service);
    bool AllIdle() const;
    // Under the mutex.
    bool HasWork() const { return !jobs.empty() || (!heavyJobs.empty() && heavyUnderWay < mostHeavy); }
    // Under the mutex.
    void WakeOne();
    void WakeAll();
  };

  Queue& QueueOf(const backend::Request& request);
  void Enqueue(Queue& queue, backend::Request request, Done done, bool asOperator = false,
               bool heavy = false);
  void Work(Queue& queue, size_t index);

  std::mutex mutex;
  Queue writes;
  Queue reads;
  Queue pushes;
  bool stopping = false;
  bool readersShareWrites = false;
  std::vector<std::unique_ptr<backend::Service>> services;
  std::vector<std::thread> workers;
};

}  // namespace pt::server
