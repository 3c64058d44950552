#pragma once
// Heights of points looked up from the web elevation service, behind an interface so that the
// readers and writers run without the network in tests. Each record refers to the caller's
// doubles; the caller keeps them alive until the lookup returns.

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

class TProgressBar;

struct TVyskaSrtm {
  const double* Longitude = nullptr;
  const double* Latitude = nullptr;
  double* Height = nullptr;
  // Set by the lookup for each record whose height it wrote, so that a failed lookup is not
  // taken for a height of 0.
  bool Received = false;
};

// In the order the heights are to be assigned.
class TVyskySrtm {
 public:
  void Add(const double* longitude, const double* latitude, double* height) {
    records_.push_back({longitude, latitude, height, false});
  }
  // A request on copies of the coordinates, for points whose own doubles cannot be pointed at
  // (a TBod's may be unaligned); the list keeps the copies and the height, which starts at 0.
  void AddCopy(double longitude, double latitude) {
    std::array<double, 3>& values = copies_.emplace_back(std::array<double, 3>{longitude, latitude, 0});
    Add(&values[0], &values[1], &values[2]);
  }
  int Count() const { return static_cast<int>(records_.size()); }
  bool Empty() const { return records_.empty(); }
  TVyskaSrtm& Item(int i) { return records_[static_cast<size_t>(i)]; }
  const TVyskaSrtm& Item(int i) const { return records_[static_cast<size_t>(i)]; }

 private:
  std::vector<TVyskaSrtm> records_;
  // A deque: the records point into it while it grows.
  std::deque<std::array<double, 3>> copies_;
};

class TElevationLookup {
 public:
  virtual ~TElevationLookup() = default;
  // Writes whole-metre heights into the records it got a value for and marks them Received;
  // a failed request writes nothing at all. Safe on any thread; progress may be null.
  virtual void QueryElevations(TVyskySrtm& points, TProgressBar* progress) = 0;
};

// The lookup the readers use unless they are given one; null (no lookup, heights stay
// unknown) until the program installs its service. Set once at start-up, before any reader
// runs on another thread.
TElevationLookup* DefaultElevationLookup();
void SetDefaultElevationLookup(TElevationLookup* lookup);
