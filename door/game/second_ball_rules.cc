// The rules of a frame's second ball, read the same way as the first ball's; "p standing" and
// "p down" say what the first ball left of pin p.
#include "door/game/pin_rules.h"

namespace zandrel {

namespace {

// clang-format off
constexpr PinRuleText kSecondBallRows[] = {
    // column, curve stops, always, also when
    // Release column 3.
    {3, "35, 36", "4, 7", "8: 4 standing; 9: 4 standing and D4 = 1"},
    {3, "37", "2, 4, 7, 8", "5: D2 = 2; 9: 8 standing and D3 = 1; 10: 8 standing and D1 = 2"},
    {3, "38", "2, 5, 8", "4: 2 standing; 7: 4 standing; 9: 5 standing"},
    {3, "39", "2, 5", "4: 2 standing and D3 = 1; 7: 2 standing and D3 = 1; 8: 5 standing; 9: 5 standing"},
    {3, "40", "1, 2, 3, 5, 9", "4: 2 standing; 6: 1 standing; 7: 2 standing; 8: 5 standing; 10: 6 standing or 3 standing"},
    {3, "41", "1, 3, 6, 9", "2: 1 standing; 4: 1 standing; 5: 3 standing; 7: 2 standing; 8: 6 standing; 10: D3 = 2"},
    {3, "42", "3, 6, 10", "5: 3 standing; 7: 3 standing and D3 = 1; 8: 6 standing or (3 standing and D2 = 1); 9: 6 standing"},
    // Release column 4.
    {4, "34", "7", "8: 7 standing and D3 = 2; 9: (7 standing and 8 down and D4 = 1) or (7 standing and 8 down and 9 standing and D1 = 3); 10: (7 standing and 8 down and D1 = 3 and D4 = 1) or (7 standing and 8 down and 9 standing and D1 = 3) or (7 standing and 8 down and 9 down and 10 standing and D1 = 2)"},
    {4, "35", "4, 7, 8", "9: D1 = 2 and D3 = 1; 10: D1 = 2 and D3 = 1 and D4 = 2"},
    {4, "36", "4, 8", "7: D3 = 1; 9: D1 = 2 and D3 = 1; 10: D1 = 2 and D3 = 1 and D4 = 2"},
    {4, "37", "2, 5, 8, 9", "4: 2 standing; 7: (8 standing and D3 = 2) or (2 standing and 4 standing)"},
    {4, "38", "1, 2, 5, 9", "4: 2 standing; 7: 2 standing; 8: 5 standing and D4 = 1"},
    {4, "39", "1, 2, 5, 9", "3: 1 standing; 4: 2 standing; 6: 1 standing and 3 standing; 7: 2 standing; 8: 5 standing; 10: 1 standing and 3 standing and D1 = 3"},
    {4, "40", "1, 5, 9", "2: 1 standing and D1 = 3; 3: 1 standing; 4: 5 standing and D4 = 1; 6: 3 standing; 7: 9 standing and D1 = 3; 8: 9 standing and D2 = 1; 10: 9 standing and D3 = 2"},
    {4, "41", "3, 6, 10", "4: 3 standing and 5 down and D1 = 2; 5: 3 standing; 7: 3 standing and 5 down and D1 = 2; 8: 3 standing and D2 = 1; 9: 6 standing and D3 = 2"},
    {4, "42", "6, 10", "8: 6 standing; 9: 6 standing and D3 = 2"},
    // Release column 5.
    {5, "34", "7", ""},
    {5, "35, 36", "4, 8", "7: 4 standing; 9: 8 standing and D1 = 2; 10: 8 standing and 9 down and D1 = 3"},
    {5, "37", "2, 5, 9", "4: D3 = 1; 7: D3 = 1; 8: D1 = 1; 10: 9 standing and D1 = 1"},
    {5, "38", "1, 2, 5, 9", "3: 1 standing; 4: 2 standing; 6: 1 standing; 7: 2 standing; 8: 5 standing; 10: 5 standing and 9 standing"},
    {5, "39", "1, 3, 5, 6, 9", "2: 1 standing and D4 = 1; 4: 1 standing and D2 = 2 and D4 = 1; 7: 1 standing and D3 = 1 and D4 = 1; 8: 5 standing and D1 = 2; 10: 9 standing"},
    {5, "40", "1, 3, 6, 9, 10", "2: 1 standing; 4: 1 standing; 5: 1 standing and D1 = 2; 7: 1 standing and D4 = 1; 8: 1 standing and D4 = 2"},
    {5, "41", "6, 10", "5: 6 standing and D1 = 3; 8: 5 down and 6 standing and D4 = 1; 9: 6 standing"},
    {5, "42", "10", "7: 8 down and 9 down and 10 standing and D1 = 3; 8: 9 down and 10 standing and D1 = 2; 9: 10 standing and D4 = 1"},
    // Release column 6.
    {6, "34", "4, 7", "8: 4 standing and D3 = 2; 10: 4 standing and D1 = 2"},
    {6, "35, 36", "2, 4, 8", "5: 2 standing and D2 = 1; 7: 4 standing; 9: 2 standing and D1 = 3"},
    {6, "37", "1, 2, 5, 9", "3: 1 standing; 4: 2 standing; 6: 1 standing and D2 = 1; 7: 2 standing and D3 = 2; 8: 5 standing; 10: 1 standing and D4 = 1"},
    {6, "38", "1, 3, 9", "5: 1 standing and D3 = 1; 6: 3 standing; 8: 1 standing and D3 = 1; 10: 3 standing"},
    {6, "39", "1, 3, 6, 9", "2: 1 standing; 4: 1 standing; 5: 1 standing; 7: 1 standing and D1 = 2; 8: 9 standing and D3 = 2; 10: D4 = 2"},
    {6, "40", "3, 6, 10", "5: 3 standing; 7: 3 standing and 5 down and D1 = 2; 8: 3 standing and D3 = 1; 9: 3 standing and D3 = 1 and D4 = 2"},
    {6, "41", "10", "7: 8 down and 9 down and 10 standing and D1 = 3; 8: 9 down and 10 standing and D1 = 2; 9: 10 standing and D3 = 2"},
    // Release column 7.
    {7, "33", "", "7: D1 = 2"},
    {7, "34", "4, 7, 8", "9: 8 standing and D3 = 2; 10: 8 standing and D3 = 2 and D4 = 2"},
    {7, "35, 36", "2, 5, 8", "4: 2 standing; 7: 2 standing and 4 standing and D3 = 1; 9: 5 standing"},
    {7, "37", "1, 3, 9", "2: 1 standing and D4 = 1; 4: 1 standing and D2 = 2 and D4 = 1; 5: 3 standing and D3 = 1; 6: 3 standing; 7: 1 standing and D1 = 3 and D2 = 2 and D4 = 1; 8: 3 standing and D3 = 1; 10: 3 standing and D4 = 1"},
    {7, "38", "1, 3, 6", "2: 1 standing; 4: 1 standing; 5: 1 standing; 7: 1 standing and D4 = 1; 8: 1 standing and 5 standing; 9: 3 standing; 10: 3 standing and 6 standing"},
    {7, "39", "3, 6, 10", "5: 3 standing; 7: 3 standing and D1 = 2; 8: 3 standing; 9: 3 standing and D4 = 2"},
    {7, "40", "6, 10", "8: 6 standing and D1 = 1; 9: 6 standing"},
    // Release column 8.
    {8, "32, 33", "7", "8: 7 standing and D3 = 1"},
    {8, "34", "2, 4, 8", "5: 2 standing; 7: 4 standing; 9: 2 standing and D4 = 1; 10: 2 standing and 5 standing and D3 = 2"},
    {8, "35, 36", "1, 2, 5", "3: 1 standing; 4: 2 standing; 6: 1 standing and D4 = 1; 7: 2 standing; 8: 2 standing and 5 standing and D2 = 2; 9: 5 standing; 10: 1 standing and D4 = 1"},
    {8, "37", "1, 3, 6, 10", "2: 1 standing; 4: 1 standing; 5: 1 standing and D2 = 2; 7: 1 standing and D3 = 2; 8: 1 standing and D3 = 2; 9: 3 standing"},
    {8, "38", "3, 6, 10", "5: 3 standing; 7: 3 standing and D1 = 2; 8: 3 standing; 9: 3 standing and D4 = 2"},
    {8, "39", "6, 10", "8: 6 standing and D2 = 1 and D4 = 1; 9: 6 standing"},
    {8, "40", "", "7: 10 standing and D1 = 1; 8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D3 = 2; 10: D3 = 2"},
    // Release column 9.
    {9, "32, 33", "4, 7", "8: 4 standing; 9: 4 standing and D1 = 3"},
    {9, "34", "2, 4, 5, 8", "7: 4 standing and D1 = 1; 9: 5 standing and D3 = 1"},
    {9, "35, 36", "1, 5, 9", "2: 1 standing and D4 = 2; 3: 1 standing; 4: 1 standing and D3 = 2 and D4 = 2; 6: 1 standing and 3 standing; 7: 1 standing and D1 = 1 and D3 = 2 and D4 = 2; 8: 5 standing; 10: 1 standing and D1 = 3"},
    {9, "37", "3, 6, 10", "5: 3 standing; 7: 3 standing and D1 = 2; 8: 3 standing; 9: 3 standing and D4 = 2"},
    {9, "38", "6, 10", "8: 6 standing; 9: D3 = 2"},
    {9, "39", "10", "7: 10 standing and D1 = 2 and D3 = 2 and D4 = 1; 8: 10 standing and D1 = 2 and D3 = 2; 9: 10 standing and D3 = 2"},
    // Release column 10.
    {10, "32, 33", "2, 4, 7", "5: 2 standing; 8: 4 standing; 9: 2 standing and D4 = 2; 10: 2 standing and 9 standing and D4 = 1"},
    {10, "34", "1, 2, 5, 8", "3: 1 standing; 4: 2 standing; 6: 1 standing; 7: 2 standing and D3 = 1; 9: 5 standing; 10: 1 standing and D4 = 2"},
    {10, "35, 36", "1, 3, 9", "2: 1 standing; 4: 1 standing and D3 = 2; 5: 1 standing and D2 = 1; 6: 3 standing; 7: 1 standing and D3 = 2; 8: 1 standing and D2 = 1 and D4 = 1; 10: 3 standing and D3 = 2"},
    {10, "37", "6, 10", "8: 6 standing and D2 = 1 and D4 = 1; 9: 6 standing"},
    {10, "38", "10", "7: 10 standing and D2 = 2 and D3 = 2 and D4 = 1; 8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D3 = 2"},
    // Release column 11.
    {11, "31", "7", "8: 7 standing and D4 = 1; 9: 7 standing and D4 = 1; 10: 7 standing and D1 = 3"},
    {11, "32, 33", "2, 4, 7, 8", "1: D3 = 2; 5: 2 standing; 9: 8 standing and D2 = 1; 10: 1 standing and D3 = 2 and D4 = 2"},
    {11, "34", "1, 2, 3, 5, 8, 9", "4: 2 standing and D4 = 1; 6: 3 standing and D2 = 2; 7: 3 standing and D1 = 3 and D2 = 2; 10: 2 standing and D1 = 3 and D4 = 1"},
    {11, "35, 36", "3, 6, 9", "1: D3 = 2; 2: 1 standing and D3 = 2; 5: 3 standing; 7: 1 standing and D3 = 2 and D4 = 2; 8: (9 standing and D1 = 1) or (3 standing and D2 = 1)"},
    {11, "37", "10", "7: 10 standing and D2 = 2 and D3 = 2 and D4 = 1; 8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D3 = 2"},
    {11, "38", "10", "8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D4 = 1"},
    // Release column 12.
    {12, "31", "7", "8: 7 standing and D3 = 2; 9: 7 standing and D1 = 2; 10: 7 standing and D1 = 2 and D4 = 1"},
    {12, "32, 33", "1, 2, 8", "3: 1 standing; 4: 2 standing; 5: 1 standing and D2 = 1; 6: 1 standing and D3 = 2; 7: 2 standing and D3 = 2; 9: 1 standing and D2 = 1 and D4 = 1; 10: 1 standing and D3 = 2"},
    {12, "34", "1, 2, 3, 5, 9", "4: 1 standing; 6: 3 standing; 7: 1 standing and D4 = 2; 8: 5 standing; 10: 3 standing and D3 = 1"},
    {12, "35, 36", "3, 6, 10", "5: 3 standing; 7: 3 standing and 8 standing and D4 = 1; 8: 3 standing and D4 = 2; 9: 6 standing"},
    {12, "37", "10", "7: 10 standing and D2 = 2 and D3 = 2 and D4 = 1; 8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D3 = 2"},
    // Release column 13.
    {13, "30", "4, 7", "8: D3 = 2; 9: 4 standing"},
    {13, "31", "2, 4, 7", "5: 2 standing; 8: 2 standing and D4 = 2; 9: 2 standing; 10: 2 standing and D1 = 2"},
    {13, "32, 33", "1, 5, 8", "2: 1 standing; 3: 1 standing and D4 = 2; 4: 1 standing and 2 standing; 6: 1 standing and D3 = 2 and D4 = 2; 7: 1 standing and D1 = 3; 9: 5 standing; 10: 1 standing and D1 = 1 and D3 = 2 and D4 = 2"},
    {13, "34", "3, 5, 6, 9", "7: 3 standing and 5 standing and D3 = 2; 8: 5 standing and D3 = 1; 10: 6 standing and D1 = 1"},
    {13, "35, 36", "6, 10", "8: 6 standing and D1 = 3; 9: 6 standing"},
    // Release column 14.
    {14, "29", "", "7: D3 = 2; 8: 7 standing and D3 = 2; 9: 7 standing and D3 = 2 and D4 = 1; 10: 7 standing and D1 = 1"},
    {14, "30", "4, 7", "8: 4 standing; 9: 4 standing and D2 = 1 and D4 = 1"},
    {14, "31", "2, 4, 7", "5: 2 standing; 8: 2 standing and D4 = 1; 9: 2 standing; 10: 2 standing and D1 = 2"},
    {14, "32, 33", "1, 3, 5, 8", "2: 1 standing; 4: 1 standing and D4 = 1; 6: 3 standing; 7: 1 standing and D4 = 1; 9: 3 standing and 5 standing and D2 = 2; 10: 3 standing"},
    {14, "34", "3, 6, 9", "5: 3 standing; 8: 3 standing and D4 = 1; 10: 6 standing"},
    {14, "35, 36", "10", "9: 10 standing and D3 = 1"},
    // Release column 15.
    {15, "28", "7", "8: 7 standing; 9: 7 standing and D1 = 1"},
    {15, "29", "4, 7", "8: 4 standing; 9: 4 standing and D1 = 1"},
    {15, "30", "2, 4, 7", "5: 2 standing; 8: 2 standing and D4 = 2; 9: 2 standing; 10: 2 standing and D1 = 2"},
    {15, "31", "1, 2, 8", "3: 1 standing and D4 = 1; 4: 2 standing; 5: 2 standing and D3 = 1; 6: 1 standing and D2 = 2 and D4 = 1; 7: 2 standing and D4 = 1; 9: 2 standing and D3 = 1; 10: 1 standing and D1 = 3 and D2 = 2 and D4 = 1"},
    {15, "32, 33", "3, 5, 9", "6: 3 standing; 8: 5 standing; 10: 3 standing and 6 standing and D3 = 1"},
    {15, "34", "6, 9, 10", ""},
    {15, "35, 36", "10", "9: 10 standing and D3 = 1"},
    // Release column 16.
    {16, "28", "4, 7", "5: 4 standing and D1 = 2; 9: 4 standing"},
    {16, "29", "2, 4, 7", "5: 2 standing; 8: 2 standing and D3 = 1 and D4 = 2; 9: 2 standing and D3 = 1; 10: 2 standing and 5 down and D1 = 2"},
    {16, "30", "1, 2, 4, 8", "3: 1 standing; 5: 1 standing; 6: 1 standing; 7: D4 = 2; 9: 8 standing and D3 = 2; 10: 1 standing and D1 = 2"},
    {16, "31", "1, 2, 8", "4: 2 standing; 5: 1 standing and D3 = 1; 7: 2 standing; 9: 1 standing and D3 = 1"},
    {16, "32, 33", "3, 6, 9", "5: 3 standing and D2 = 1; 8: 3 standing and D1 = 3; 10: 6 standing"},
    {16, "34", "6, 10", "7: 6 standing and D1 = 2; 9: 6 standing"},
    // Release column 17.
    {17, "27", "7", "8: 7 standing and D3 = 1; 9: 7 standing and D3 = 1 and D4 = 1"},
    {17, "28", "2, 4, 7", "5: 2 standing; 8: 2 standing and D3 = 1 and D4 = 2; 9: 2 standing and D3 = 1; 10: 2 standing and 5 down and D1 = 2"},
    {17, "29", "1, 2, 4, 8", "3: 1 standing; 5: 1 standing; 6: 1 standing; 7: D4 = 2; 9: 8 standing and D3 = 2; 10: 1 standing and D1 = 2"},
    {17, "30", "1, 2, 8", "4: 2 standing; 5: 1 standing and D3 = 1; 7: 2 standing; 9: 1 standing and D3 = 1"},
    {17, "31", "1, 3, 5, 8", "2: 1 standing; 4: 1 standing; 6: 3 standing; 7: 5 standing and 8 standing; 9: 5 standing; 10: 3 standing"},
    {17, "32, 33", "6, 9", "10: 6 standing"},
    {17, "34", "10", ""},
    // Release column 18.
    {18, "26", "7", "8: 7 standing and D3 = 1; 9: 7 standing and D3 = 1 and D4 = 1; 10: 7 standing and D1 = 2 and D3 = 1 and D4 = 1"},
    {18, "27", "4, 7", "5: 4 standing and D2 = 2 and D3 = 1; 8: 4 standing; 9: 4 standing and D2 = 1"},
    {18, "28", "1, 2, 4, 8", "3: 1 standing; 5: 2 standing; 6: 1 standing; 7: D3 = 2; 9: 4 standing; 10: 3 standing"},
    {18, "29", "1, 5, 8", "2: 1 standing; 3: 1 standing and D1 = 3; 4: 2 standing; 6: 5 standing and D4 = 1; 7: 8 standing and D3 = 2; 9: 8 standing and D2 = 1; 10: 8 standing and D1 = 3"},
    {18, "30", "1, 3, 5, 8", "2: 1 standing; 4: 1 standing and 2 standing; 6: 3 standing; 7: 1 standing and 2 standing and D1 = 3; 9: 5 standing; 10: 3 standing"},
    {18, "31", "1, 3, 5, 8", "6: 3 standing; 9: 5 standing and D4 = 1; 10: 3 standing"},
    {18, "32, 33", "6, 9", "10: 6 standing"},
    {18, "34", "10", "7: 10 standing and D1 = 1 and D3 = 2 and D4 = 1; 8: 10 standing and D3 = 2 and D4 = 1; 9: 10 standing and D3 = 2"},
    // Release column 19.
    {19, "26", "4, 7", "5: 4 standing and D2 = 2 and D3 = 1; 8: 4 standing; 9: 4 standing and D2 = 1"},
    {19, "27", "2, 4, 7", "5: 2 standing; 8: 4 standing; 9: 4 standing; 10: 2 standing and D3 = 1"},
    {19, "28", "1, 5, 8", "2: 1 standing; 3: 1 standing and D1 = 3; 4: 2 standing; 6: 5 standing and D4 = 1; 7: 8 standing and D3 = 2; 9: 8 standing and D2 = 1; 10: 8 standing and D1 = 3"},
    {19, "29", "1, 2, 3, 5, 8", "4: 1 standing; 6: 3 standing; 7: 4 standing or 2 standing; 9: 5 standing; 10: 3 standing"},
    {19, "30", "3, 5", "6: 2 standing and D3 = 1; 8: 5 standing; 9: 5 standing; 10: 2 standing and D3 = 1"},
    {19, "31", "3, 5, 9", "6: 3 standing; 8: 5 standing; 10: 6 standing"},
    {19, "32, 33", "6, 9, 10", "8: 6 standing and D4 = 1"},
};
// clang-format on

}  // namespace

// Gives the second-ball rule table, one row for each release column and curve stop, or for a pair
// of stops like "35, 36". Each row lists the pins that always fall and, pin by pin, further
// conditions. A condition names pins left standing or down by the first ball, values D1 to D4, or
// both, joined by "and" and "or" and grouped with parentheses. For example, release column 3 with
// stop 38 always takes pins 2, 5 and 8, and takes pin 4 too when pin 2 was left standing. A row
// may have no fixed pins, as column 7 with stop 33 does, or no conditions, as column 5 with stop
// 34 does. The stops covered drift lower as the column rises, from 35 to 42 for column 3 down to
// 26 to 33 for column 19.
const PinRuleTable& SecondBallRules() {
  // The table is built from kSecondBallRows on the first call alone. Every later call returns the
  // same object, which lives to the end of the program, and C++ runs this initialization once even
  // when the first calls come from several threads at the same moment.
  static const PinRuleTable table(kSecondBallRows);
  return table;
}

}  // namespace zandrel
