/*
 * Shows a ScreenImage in an SDL window until a key is pressed in it or it is closed. Show holds
 * the video subsystem for the length of the call, picks a whole scale factor, and creates a
 * window, a renderer and a static RGB24 texture of the screen's size. It uploads the pixels once
 * and then redraws the texture after each event until one of those events ends the wait.
 * unique_ptrs with SDL destroy functions own the window, renderer and texture. Locals are
 * destroyed in reverse order, so these go before SdlVideo quits the subsystem.
 */
#include "logo/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zandrel::logo {
namespace {

// Upper bounds on the window size; the desktop size can only lower them.
constexpr int kLargestWidth = 1280;
constexpr int kLargestHeight = 960;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

template <typename T, void (*Destroy)(T*)>
struct SdlDeleter {
  void operator()(T* object) const { Destroy(object); }
};
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;

// SDL falls back on drivers that draw nowhere when there is no display; a window there could
// never get its key.
bool DrawsNowhere(const char* driver) {
  return driver == nullptr || std::string_view(driver) == "offscreen" ||
         std::string_view(driver) == "dummy";
}

struct SdlVideo {
  SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
    // Checked only after a successful init, because the driver in use is known only then; the
    // subsystem is shut down again before the throw, since the destructor does not run for a
    // constructor that throws.
    if (DrawsNowhere(SDL_GetCurrentVideoDriver())) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("no display to open a window on (--output FILE.png writes one)");
    }
  }
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

int ScaleFor(const ScreenImage& screen) {
  int largest_width = kLargestWidth;
  int largest_height = kLargestHeight;
  SDL_DisplayMode desktop;
  // When the desktop size is known, its 90% lowers the bounds; for example, 1920×1080 gives
  // 1728×972, which is still capped at 1280×960. If the query fails, the fixed bounds apply.
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    largest_width = std::min(largest_width, desktop.w * 9 / 10);
    largest_height = std::min(largest_height, desktop.h * 9 / 10);
  }
  // For a 320×200 screen this is min(1280/320, 960/200) = 4; a screen larger than the bounds still
  // gets a scale of 1.
  return std::max(1, std::min(largest_width / screen.width, largest_height / screen.height));
}

void WaitForKey(SDL_Renderer* renderer, SDL_Texture* texture) {
  for (;;) {
    // The frame is redrawn after every event, so a resized or uncovered window is repainted.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) Fail("waiting for a key");
    if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT) return;
  }
}

}  // namespace

void SdlWindow::Show(const ScreenImage& screen) {
  SdlVideo video;
  const int scale = ScaleFor(screen);
  WindowPtr window(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    screen.width * scale, screen.height * scale,
                                    SDL_WINDOW_RESIZABLE));
  if (!window) Fail("cannot open a window");
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) Fail("cannot draw in the window");
  // With a logical size set, the renderer scales the image to whatever size the resizable window
  // takes.
  SDL_RenderSetLogicalSize(renderer.get(), screen.width, screen.height);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  TexturePtr texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB24,
                                       SDL_TEXTUREACCESS_STATIC, screen.width, screen.height));
  if (!texture) Fail("cannot draw in the window");
  static_assert(sizeof(Rgb) == 3, "pixels are handed over as packed RGB");
  // The pitch is width × 3, because ScreenImage rows are packed with no padding.
  SDL_UpdateTexture(texture.get(), nullptr, screen.pixels.data(), screen.width * 3);
  WaitForKey(renderer.get(), texture.get());
}

}  // namespace zandrel::logo
