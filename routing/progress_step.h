#pragma once
// How the route readers and writers report progress: done out of total (bytes or routes).
// The caller turns it into its bar's position within the share it was given.

#include <cstddef>
#include <functional>

using TProgressStep = std::function<void(size_t done, size_t total)>;
