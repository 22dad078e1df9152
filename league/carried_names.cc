/*
 * Checks a name from a mailer folder against the three carried name shapes with one whole-name
 * regular expression, compiled on the first call.
 */
#include "league/carried_names.h"

#include <regex>
#include <string>

namespace zandrel::league {

bool IsCarriedFileName(std::string_view name) {
  static const std::regex kCarried(
      "[1-9][0-9]{0,5}_("
      "[0-9]{1,5}-[0-9]{1,5}-[0-9]{1,5}-[0-9]{1,5}_[1-9][0-9]{0,17}\\.zlp"
      "|league_[0-9]{1,18}\\.zlf"
      "|close_[1-9][0-9]{0,5}_[0-9]{4}-[0-9]{2}\\.zlc)");
  return std::regex_match(std::string(name), kCarried);
}

}  // namespace zandrel::league
