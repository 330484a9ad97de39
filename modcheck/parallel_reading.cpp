/*
 * Workers take archive indexes from a shared atomic counter and store each record in its own slot
 * of OrderedResults, while the calling thread takes the slots in list order, waiting on a
 * condition variable until each is filled. A slot stays empty only if stopped answered true before
 * its archive was read, and the first empty slot ends the handing on.
 */
#include "modcheck/parallel_reading.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace strohvik {
namespace {

class OrderedResults {
 public:
  explicit OrderedResults(size_t count) : records_(count) {}

  void Put(size_t index, InspectionRecord record) {
    const std::lock_guard lock(mutex_);
    records_[index] = std::move(record);
    changed_.notify_all();
  }
  void WorkerDone() {
    const std::lock_guard lock(mutex_);
    ++workersDone_;
    changed_.notify_all();
  }
  // The record at index once it is there; none when every worker has ended without it.
  std::optional<InspectionRecord> Take(size_t index, int workers) {
    std::unique_lock lock(mutex_);
    // Once every worker is done no slot can fill any more, so this condition ends a wait that
    // would otherwise hang after a stop.
    changed_.wait(lock, [&] { return records_[index].has_value() || workersDone_ == workers; });
    std::optional<InspectionRecord> record = std::move(records_[index]);
    // A moved-from optional stays engaged, so the slot is emptied explicitly.
    records_[index].reset();
    return record;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::optional<InspectionRecord>> records_;
  int workersDone_ = 0;
};

void Work(const std::vector<std::string>& archives, std::atomic<size_t>& next, const ReadArchive& read,
          const StopAsked& stopped, OrderedResults& results) {
  for (size_t index = next++; index < archives.size() && !stopped(); index = next++)
    results.Put(index, read(archives[index]));
  results.WorkerDone();
}

}  // namespace

void ReadInOrder(const std::vector<std::string>& archives, int threads, const ReadArchive& read, const TakeRecord& take,
                 const StopAsked& stopped) {
  // At least one worker and no more than there are archives: 8 threads over 3 archives start 3.
  const int workers = std::clamp<int>(threads, 1, static_cast<int>(std::max<size_t>(archives.size(), 1)));
  OrderedResults results(archives.size());
  std::atomic<size_t> next{0};
  // Declared after results and next, so the jthreads join on destruction before the objects they
  // reference are destroyed.
  std::vector<std::jthread> pool;
  for (int worker = 0; worker < workers; ++worker)
    pool.emplace_back([&] { Work(archives, next, read, stopped, results); });
  for (size_t index = 0; index < archives.size(); ++index) {
    std::optional<InspectionRecord> record = results.Take(index, workers);
    if (!record) break;
    take(std::move(*record), index + 1);
  }
}

}  // namespace strohvik
