#pragma once
// The elevation service's XML reply, read without an XML parser: the texts of its
// "elevation" elements in order, as whole metres; nothing for a value that is not a number.

#include <optional>
#include <string_view>
#include <vector>

std::vector<std::optional<double>> ElevationsInReply(std::string_view reply);
