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

// A network thread serves many connections, so it runs only reads whose answers are one record at most.
bool SmallRead(const backend::Request& request) {
  using enum backend::Operation;
  return request.operation == GetTime || request.operation == GetDocument;
}

}  // namespace

Committer::Committer(const backend::ServiceOptions& options, int writers, int readers, int pushReaders)
    : readersShareWrites(readers == 0) {
  if (readers == 0) pushReaders = 0;
  const int all = writers + readers + pushReaders;
  // The first one makes the tables; the others only connect.
  for (int i = 0; i < all; ++i) {
    backend::ServiceOptions own = options;
    own.prepare = i == 0;
    services.push_back(std::make_unique<backend::Service>(std::move(own)));
  }
  for (int i = 0; i < all; ++i) {
    Queue& queue = i < writers ? writes : i < writers + readers ? reads : pushes;
    queue.Add(*services[static_cast<size_t>(i)]);
  }
  // Heavy readers keep at least one reader free for the others.
  reads.mostHeavy = std::max<size_t>(reads.services.size(), 2) - 1;
  for (Queue* queue : {&writes, &reads, &pushes}) {
    for (size_t index = 0; index < queue->services.size(); ++index)
      workers.emplace_back([this, queue, index] { Work(*queue, index); });
  }
}

void Committer::Queue::Add(backend::Service& service) {
  services.push_back(&service);
  wakes.push_back(std::make_unique<std::condition_variable>());
  waiting.push_back(false);
  lent.push_back(false);
}

bool Committer::Queue::AllIdle() const {
  return !services.empty() && std::ranges::all_of(waiting, [](bool idle) { return idle; });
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

Committer::Queue& Committer::QueueOf(const backend::Request& request) {
  return OnlyReads(request) && !readersShareWrites ? reads : writes;
}

void Committer::SubmitForPush(backend::Request request, Done done, bool asOperator) {
  Queue& queue = pushes.services.empty() ? QueueOf(request) : pushes;
  Enqueue(queue, std::move(request), std::move(done), asOperator);
}

void Committer::Enqueue(Queue& queue, backend::Request request, Done done, bool asOperator, bool heavy) {
  {
    const std::scoped_lock lock(mutex);
    if (!stopping) {
      // Writes share their commits whoever sends them, so only reads keep a line for the heavy.
      (heavy && &queue == &reads ? queue.heavyJobs : queue.jobs)
          .push_back({std::move(request), std::move(done), asOperator});
      queue.WakeOne();
      return;
    }
  }
  done({backend::Status::Unavailable, "The server is stopping"});
}

void Committer::SubmitHere(backend::Request request, Done done, bool quiet, bool heavy) {
  Queue& queue = QueueOf(request);
  // The first worker is the one that a quiet server keeps warm.
  constexpr size_t first = 0;
  bool here = false;
  {
    const std::scoped_lock lock(mutex);
    here = (quiet || (SmallRead(request) && !heavy && !readersShareWrites)) && !stopping &&
           queue.jobs.empty() && queue.heavyJobs.empty() && queue.AllIdle();
    if (here) {
      queue.waiting[first] = false;
      queue.lent[first] = true;
    }
  }
  if (!here) return Enqueue(queue, std::move(request), std::move(done), false, heavy);
  backend::Response response = queue.services[first]->Handle(request);
  {
    const std::scoped_lock lock(mutex);
    queue.lent[first] = false;
    // What came meanwhile waits for that worker, which is still asleep.
    if (queue.HasWork() || stopping) {
      queue.wakes[first]->notify_one();
    } else {
      queue.waiting[first] = true;
    }
  }
  done(std::move(response));
}

void Committer::Stop() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
    writes.WakeAll();
    reads.WakeAll();
    pushes.WakeAll();
  }
  for (std::thread& worker : workers) {
    if (worker.joinable()) worker.join();
  }
}

void Committer::Work(Queue& queue, size_t index) {
  backend::Service& service = *queue.services[index];
  for (;;) {
    std::vector<Job> batch;
    bool heavy = false;
    {
      std::unique_lock lock(mutex);
      for (;;) {
        if (!queue.lent[index]) {
          if (queue.HasWork()) break;
          if (stopping && queue.jobs.empty() && queue.heavyJobs.empty()) return;
          queue.waiting[index] = true;
        }
        queue.wakes[index]->wait(lock);
      }
      queue.waiting[index] = false;
      // Everyone else's first; a heavy caller's read alone.
      if (queue.jobs.empty()) {
        heavy = true;
        ++queue.heavyUnderWay;
        batch.push_back(std::move(queue.heavyJobs.front()));
        queue.heavyJobs.pop_front();
      }
      batch.reserve(std::min(queue.jobs.size(), MaxBatch));
      while (!heavy && !queue.jobs.empty() && batch.size() < MaxBatch) {
        batch.push_back(std::move(queue.jobs.front()));
        queue.jobs.pop_front();
      }
    }
    // The operator's reads are a server's own, for its listeners, and only ever reads.
    const auto own = std::ranges::stable_partition(batch, [](const Job& job) { return !job.asOperator; });
    for (Job& job : own) job.done(service.HandleForOperator(job.request));
    batch.erase(own.begin(), own.end());
    if (!batch.empty()) {
      std::vector<backend::Request> requests;
      requests.reserve(batch.size());
      for (Job& job : batch) requests.push_back(std::move(job.request));
      std::vector<backend::Response> responses = service.HandleAll(requests);
      for (size_t i = 0; i < batch.size(); ++i) batch[i].done(std::move(responses[i]));
    }
    if (heavy) {
      const std::scoped_lock lock(mutex);
      --queue.heavyUnderWay;
      if (!queue.heavyJobs.empty()) queue.WakeOne();
    }
  }
}

}  // namespace pt::server
