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
  writes.Add(static_cast<size_t>(writers));
  reads.Add(static_cast<size_t>(readers));
  for (int i = 0; i < writers + readers; ++i) {
    Queue& queue = i < writers ? this->writes : this->reads;
    const auto index = static_cast<size_t>(i < writers ? i : i - writers);
    workers.emplace_back(
        [this, &queue, index, &service = *services[static_cast<size_t>(i)]] { Work(service, queue, index); });
  }
}

void Committer::Queue::Add(size_t count) {
  for (size_t i = 0; i < count; ++i) wakes.push_back(std::make_unique<std::condition_variable>());
  waiting.resize(count, false);
}

void Committer::Queue::WakeOne() {
  for (size_t i = 0; i < waiting.size(); ++i) {
    if (waiting[i]) {
      waiting[i] = false;
      wakes[i]->notify_one();
      return;
    }
  }
}

void Committer::Queue::WakeAll() {
  for (const auto& wake : wakes) wake->notify_all();
}

Committer::~Committer() { Stop(); }

void Committer::Submit(backend::Request request, Done done) {
  Queue& queue = OnlyReads(request) && !readersShareWrites ? reads : writes;
  {
    const std::scoped_lock lock(mutex);
    if (!stopping) {
      queue.jobs.push_back({std::move(request), std::move(done)});
      queue.WakeOne();
      return;
    }
  }
  done({backend::Status::Unavailable, "The server is stopping"});
}

void Committer::Stop() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
    writes.WakeAll();
    reads.WakeAll();
  }
  for (std::thread& worker : workers) {
    if (worker.joinable()) worker.join();
  }
}

void Committer::Work(backend::Service& service, Queue& queue, size_t index) {
  for (;;) {
    std::vector<Job> batch;
    {
      std::unique_lock lock(mutex);
      while (!stopping && queue.jobs.empty()) {
        queue.waiting[index] = true;
        queue.wakes[index]->wait(lock);
      }
      queue.waiting[index] = false;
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
