// The timing helpers of the bench.

#include <fmt/format.h>
#include <time.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "bench/Bench.h"

namespace pt::bench {

double MillisecondsSince(Clockwork::time_point start) {
  return std::chrono::duration<double, std::milli>(Clockwork::now() - start).count();
}

double Time(const std::function<void()>& work) {
  const auto start = Clockwork::now();
  work();
  return MillisecondsSince(start);
}

double Percentile(std::vector<double> values, double share) {
  // Without this, size() - 1 would wrap around for an empty vector.
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[index];
}

// An even count gives the upper middle value, not a mean: for 4 values, 1.5 rounds to index 2.
double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

// The processor time of this thread, which waiting for a busy machine's processors does not add to.
double ThreadMilliseconds() {
  // Only the difference between two readings on the same thread means anything.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Print(const char* name, double value) { fmt::print("{}={:.2f}\n", name, value); }

// Goes to stderr, so that stdout keeps the name=value lines of Print apart.
void Note(const std::string& text) { fmt::print(stderr, "bench: {}\n", text); }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path + "; run the bench from the project's folder");
  return {std::istreambuf_iterator<char>(file), {}};
}

// The same island with only its first residents.
std::string WithCats(const std::string& save, int count) {
  QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(save)).object();
  QJsonArray cats = root[QStringLiteral("residentCatDatas")].toArray();
  while (cats.size() > count) cats.removeLast();
  // toArray() gave a separate array, so the shortened one must be put back.
  root[QStringLiteral("residentCatDatas")] = cats;
  return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace pt::bench
