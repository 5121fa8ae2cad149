#pragma once

// The server's database side. Requests from every connection queue here; writers take as many as are
// waiting and commit them in one transaction, so that many players' writes share one sync to the disk, and
// only then answer them. Reads go to readers of their own. Each worker owns its own service, and so its
// own connection to the database.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace pt::server {

class Committer {
 public:
  using Done = std::function<void(backend::Response)>;

  // Throws when the database cannot be opened or prepared. Without readers, the writers read too.
  Committer(const backend::ServiceOptions& options, int writers, int readers);
  ~Committer();

  // From any thread. `done` runs on a worker thread, after the commit.
  void Submit(backend::Request request, Done done);
  // Answers what is queued, then ends the workers. Submit refuses from then on.
  void Stop();

 private:
  struct Job {
    backend::Request request;
    Done done;
  };
  struct Queue {
    std::deque<Job> jobs;
    std::condition_variable ready;
  };

  void Work(backend::Service& service, Queue& queue);

  std::mutex mutex;
  Queue writes;
  Queue reads;
  bool stopping = false;
  bool readersShareWrites = false;
  std::vector<std::unique_ptr<backend::Service>> services;
  std::vector<std::thread> workers;
};

}  // namespace pt::server
