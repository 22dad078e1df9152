/*
 * Turns text rows of pin rules into a lookup table and evaluates them against a throw's draws and
 * the rack. The PinRuleTable constructor reads each row's always-list, its semicolon-separated
 * "pin: condition" items and its comma-separated curve stops. Each stop's slot in index_ points at
 * the row's rule. Any bad number, duplicate stop or malformed condition throws invalid_argument,
 * prefixed with the row's release column and stops. Conditions are parsed into an or-of-ands form,
 * a list of groups of terms, so Holds only has to find one group whose terms all hold.
 * ApplyPinRule only ever sets hit flags and never clears them.
 */
#include "door/game/pin_rules.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace zandrel {

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Only spaces are trimmed; other whitespace is kept.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Empty or all-space text gives no parts, so an empty field means none. Empty parts between
// separators are kept, so "1,,2" gives an empty middle part that Number then rejects.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (Trimmed(text).empty()) return parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(Trimmed(text.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Accepts one or two digits only, with no sign, so values are 0-99 before the range check; "07"
// reads as 7.
int Number(std::string_view text, int low, int high) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 2) Fail("not a number", text);
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) Fail("not a number", text);
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) Fail("out of range", text);
  return value;
}

std::vector<int> Pins(std::string_view text) {
  std::vector<int> pins;
  for (std::string_view pin : Split(text, ',')) pins.push_back(Number(pin, 1, 10));
  return pins;
}

// Words, numbers, "(", ")" and "=".
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
    } else if (text[i] == '(' || text[i] == ')' || text[i] == '=') {
      tokens.push_back(text.substr(i++, 1));
    } else {
      const size_t start = i;
      while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
      // Any other character, such as ',' or ':', is reported together with the rest of the text.
      if (i == start) Fail("unexpected character", text.substr(i));
      tokens.push_back(text.substr(start, i - start));
    }
  }
  return tokens;
}

// Recursive descent over the tokens, giving each part in its "or of ands" form.
class ConditionReader {
 public:
  explicit ConditionReader(std::string_view text) : text_(text), tokens_(Tokens(text)) {}

  Condition Read() {
    Condition condition = Any();
    // Leftover tokens, such as an unmatched ")", make the whole condition fail.
    if (at_ != tokens_.size()) Fail("unexpected words in condition", text_);
    return condition;
  }

 private:
  Condition Any() {
    Condition condition = All();
    while (Accept("or")) {
      Condition more = All();
      // "or" simply appends the right side's groups.
      condition.insert(condition.end(), more.begin(), more.end());
    }
    return condition;
  }

  // "and" distributes over the groups. For example, "(D1=1 or D1=2) and 4 standing" becomes two
  // groups, [D1=1, 4 standing] and [D1=2, 4 standing], so the group count multiplies.
  Condition All() {
    Condition condition = One();
    while (Accept("and")) {
      const Condition more = One();
      Condition product;
      for (const auto& left : condition) {
        for (const auto& right : more) {
          product.push_back(left);
          product.back().insert(product.back().end(), right.begin(), right.end());
        }
      }
      condition = std::move(product);
    }
    return condition;
  }

  Condition One() {
    if (Accept("(")) {
      Condition inner = Any();
      if (!Accept(")")) Fail("missing \")\"", text_);
      return inner;
    }
    const std::string_view word = Next();
    // A draw is "D" plus one digit 1-4, and its value is checked against that draw's range. Any
    // other word must be a pin 1-10 followed by "standing" or "down".
    if (word.size() == 2 && word[0] == 'D') {
      const int draw = Number(word.substr(1), 1, 4);
      if (!Accept("=")) Fail("missing \"=\"", text_);
      const int value = Number(Next(), kDrawRanges[draw].low, kDrawRanges[draw].high);
      return {{{ConditionTerm::Kind::kDraw, draw, value}}};
    }
    const int pin = Number(word, 1, 10);
    if (Accept("standing")) return {{{ConditionTerm::Kind::kStanding, pin, 0}}};
    if (Accept("down")) return {{{ConditionTerm::Kind::kDown, pin, 0}}};
    // Fail never returns, so this path needs no return value.
    Fail("expected \"standing\" or \"down\"", text_);
  }

  bool Accept(std::string_view token) {
    if (at_ < tokens_.size() && tokens_[at_] == token) {
      ++at_;
      return true;
    }
    return false;
  }

  std::string_view Next() {
    if (at_ == tokens_.size()) Fail("condition ends too soon", text_);
    return tokens_[at_++];
  }

  std::string_view text_;
  std::vector<std::string_view> tokens_;
  size_t at_ = 0;
};

PinRule ReadRule(const PinRuleText& row) {
  PinRule rule;
  rule.always = Pins(row.always);
  for (std::string_view item : Split(row.also_when, ';')) {
    const size_t colon = item.find(':');
    // Only the first colon splits the item: the pin is before it and the condition after it.
    if (colon == std::string_view::npos) Fail("missing \":\"", item);
    rule.also.push_back(
        {Number(item.substr(0, colon), 1, 10), ParseCondition(item.substr(colon + 1))});
  }
  return rule;
}

bool TermHolds(const ConditionTerm& term, const Draws& draws, const PinRack& rack) {
  switch (term.kind) {
    case ConditionTerm::Kind::kDraw:
      // Draws are indexed by draw number 1-4, as PinAction fills them.
      return draws[term.subject] == term.value;
    case ConditionTerm::Kind::kStanding:
      // A down flag of 0 means standing and 1 means down; any other value matches neither term.
      return rack.down[term.subject] == 0;
    case ConditionTerm::Kind::kDown:
      return rack.down[term.subject] == 1;
  }
  return false;
}

}  // namespace

Condition ParseCondition(std::string_view text) { return ConditionReader(Trimmed(text)).Read(); }

PinRuleTable::PinRuleTable(std::span<const PinRuleText> rows) {
  // -1 marks a column and stop combination with no rule.
  for (auto& stops : index_) stops.fill(-1);
  for (const PinRuleText& row : rows) {
    // Built before the try block so that every error from this row can be prefixed with it.
    const std::string where = "release column " + std::to_string(row.release_column) +
                              ", curve stops " + std::string(row.curve_stops);
    try {
      const int column = row.release_column;
      if (column < kFirstReleaseColumn || column > kLastReleaseColumn) Fail("out of range", where);
      rules_.push_back(ReadRule(row));
      const std::vector<std::string_view> stops = Split(row.curve_stops, ',');
      if (stops.empty()) Fail("no curve stop", row.curve_stops);
      for (std::string_view stop_text : stops) {
        // Rows of index_ are release columns from 3 and columns are curve stops from 26. For
        // example, release column 11 with stop 34 lands in index_[8][8].
        int& slot = index_[column - kFirstReleaseColumn]
                          [Number(stop_text, kFirstCurveStop, kLastCurveStop) - kFirstCurveStop];
        if (slot != -1) Fail("curve stop has a row already", stop_text);
        // The rule just pushed; all of a row's stops share it.
        slot = static_cast<int>(rules_.size()) - 1;
      }
    } catch (const std::invalid_argument& error) {
      // The row's location is added in front, e.g. "release column 3, curve stops 35: out of
      // range: ...".
      throw std::invalid_argument(where + ": " + error.what());
    }
  }
}

const PinRule* PinRuleTable::Find(int release_column, int curve_stop) const {
  if (release_column < kFirstReleaseColumn || release_column > kLastReleaseColumn ||
      curve_stop < kFirstCurveStop || curve_stop > kLastCurveStop) {
    // A position outside the table gives no rule, the same as an unclaimed slot.
    return nullptr;
  }
  const int slot = index_[release_column - kFirstReleaseColumn][curve_stop - kFirstCurveStop];
  return slot < 0 ? nullptr : &rules_[slot];
}

// A condition with no groups never holds.
bool Holds(const Condition& condition, const Draws& draws, const PinRack& rack) {
  for (const auto& group : condition) {
    bool all = true;
    for (const ConditionTerm& term : group) all = all && TermHolds(term, draws, rack);
    if (all) return true;
  }
  return false;
}

void ApplyPinRule(const PinRule& rule, const Draws& draws, const PinRack& rack,
                  std::array<uint8_t, 11>& hits) {
  // Flags already set by the caller stay set; a pin listed in both parts is simply set twice.
  for (int pin : rule.always) hits[pin] = 1;
  for (const ConditionalPin& maybe : rule.also) {
    if (Holds(maybe.when, draws, rack)) hits[maybe.pin] = 1;
  }
}

}  // namespace zandrel
