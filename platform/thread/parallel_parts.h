#pragma once
// Work over a long array shared out among threads in contiguous parts. Walks over large maps
// wait on memory for almost every element, so parts run side by side scale well; a short
// array stays on the calling thread.

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

inline constexpr size_t kMaxParallelParts = 8;

// make(first, last) for consecutive ranges covering [0, count); the results in range order.
// The first range runs on the calling thread. make must only read what other parts write.
template <class Make>
auto MakeInParts(size_t count, size_t minPerPart, Make make) {
  using Result = decltype(make(size_t{0}, size_t{0}));
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxParallelParts);
  const size_t parts = std::clamp<size_t>(count / std::max<size_t>(minPerPart, 1), 1, threads);
  std::vector<std::future<Result>> later;
  for (size_t part = 1; part < parts; ++part) {
    later.push_back(std::async(std::launch::async, [&make, count, part, parts] {
      return make(count * part / parts, count * (part + 1) / parts);
    }));
  }
  std::vector<Result> results;
  results.reserve(parts);
  results.push_back(make(0, count / parts));
  for (auto& result : later) results.push_back(result.get());
  return results;
}
