/*
 * Builds each screen's ScreenArt from the piece arrays in screen_pieces.inc on first use and keeps
 * it for the life of the program. ScreenSet lists the accessors by name, so tools and tests can
 * walk every screen.
 */
#include "door/session/screen_set.h"

#include <iterator>

namespace zandrel {

namespace {

// kLaneScreenArtPieces and the others, cut from the pictures at build time.
#include "door/session/screen_pieces.inc"

// kCount is deduced from the array, so the size always follows the included table.
template <size_t kCount>
ScreenArt ArtFrom(const std::string_view (&pieces)[kCount]) {
  return ScreenArt(std::begin(pieces), std::end(pieces));
}

}  // namespace

// A function-local static is built once, on the first call; later calls return the same reference.
// Each name needs a matching k<name>Pieces array.
#define ZANDREL_SCREEN(name)                               \
  const ScreenArt& name() {                                \
    static const ScreenArt art = ArtFrom(k##name##Pieces); \
    return art;                                            \
  }

ZANDREL_SCREEN(LaneScreenArt)
ZANDREL_SCREEN(ScoreSheetStripArt)
ZANDREL_SCREEN(PlayerPanelArt)
ZANDREL_SCREEN(PlayerPanelStraightArt)
ZANDREL_SCREEN(HighScoreFrameArt)
ZANDREL_SCREEN(MakeUpCalendarArt)
ZANDREL_SCREEN(FarewellArt)
ZANDREL_SCREEN(MainMenuPanelArt)

#undef ZANDREL_SCREEN

std::span<const NamedScreen> ScreenSet() {
  // The table holds accessors, not art, so listing the set builds nothing until art() is called.
  // The names are the keys the tests look up.
  static constexpr NamedScreen kScreens[] = {
      {"LaneScreenArt", LaneScreenArt},
      {"ScoreSheetStripArt", ScoreSheetStripArt},
      {"PlayerPanelArt", PlayerPanelArt},
      {"PlayerPanelStraightArt", PlayerPanelStraightArt},
      {"HighScoreFrameArt", HighScoreFrameArt},
      {"MakeUpCalendarArt", MakeUpCalendarArt},
      {"FarewellArt", FarewellArt},
      {"MainMenuPanelArt", MainMenuPanelArt},
  };
  return kScreens;
}

}  // namespace zandrel
