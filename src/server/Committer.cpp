#include "server/Committer.h"

#include <algorithm>

namespace pt::server {

namespace {

// More would only lengthen the wait of the first in line.
constexpr size_t MaxBatch = 256;

bool OnlyReads(const backend::Request& request) {
  using enum backend::Operation;
  const auto operation = request.operation;
  return operation == GetTime || operation == GetDocument || operation == QueryDocuments ||
         operation == ReadTree || operation == GetFile;
}

}  // namespace

Committer::Committer(const backend::ServiceOptions& options, int writers, int readers)
    : readersShareWrites(readers == 0) {
  // The first one makes the tables; the others only connect.
  for (int i = 0; i < writers + readers; ++i) {
    backend::ServiceOptions own = options;
    own.prepare = i == 0;
    services.push_back(std::make_unique<backend::Service>(std::move(own)));
  }
  for (int i = 0; i < writers + readers; ++i) {
    Queue& queue = i < writers ? this->writes : this->reads;
    workers.emplace_back(
        [this, &queue, &service = *services[static_cast<size_t>(i)]] { Work(service, queue); });
  }
}

Committer::~Committer() { Stop(); }

void Committer::Submit(backend::Request request, Done done) {
  const bool reading = OnlyReads(request) && !readersShareWrites;
  bool taken = false;
  {
    const std::scoped_lock lock(mutex);
    if (!stopping) {
      (reading ? reads : writes).jobs.push_back({std::move(request), std::move(done)});
      taken = true;
    }
  }
  if (!taken) return done({backend::Status::Unavailable, "The server is stopping"});
  (reading ? reads : writes).ready.notify_one();
}

void Committer::Stop() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  writes.ready.notify_all();
  reads.ready.notify_all();
  for (std::thread& worker : workers) {
    if (worker.joinable()) worker.join();
  }
}

void Committer::Work(backend::Service& service, Queue& queue) {
  for (;;) {
    std::vector<Job> batch;
    {
      std::unique_lock lock(mutex);
      queue.ready.wait(lock, [&] { return stopping || !queue.jobs.empty(); });
      if (queue.jobs.empty()) return;
      while (!queue.jobs.empty() && batch.size() < MaxBatch) {
        batch.push_back(std::move(queue.jobs.front()));
        queue.jobs.pop_front();
      }
    }
    std::vector<backend::Request> requests;
    requests.reserve(batch.size());
    for (Job& job : batch) requests.push_back(std::move(job.request));
    std::vector<backend::Response> responses = service.HandleAll(requests);
    for (size_t i = 0; i < batch.size(); ++i) batch[i].done(std::move(responses[i]));
  }
}

}  // namespace pt::server
