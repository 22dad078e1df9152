#pragma once

#include <functional>
#include <string_view>

namespace zandrel {

// True for the names of files the league sends and reads: the strict pattern every name
// from a mailer's folder must pass before it is used in a path.
using FileNameCheck = std::function<bool(std::string_view name)>;

}  // namespace zandrel
