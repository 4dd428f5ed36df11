/*
 * Opens the desktop window, connects it to the engine's screen, renderer and picture decoder, and
 * passes on its events. A Shown window gets its OpenGL ES context at once. An Offscreen one starts
 * as a plain window, which the DeferredRenderer's first use replaces with one that can draw.
 * PumpEvents handles quitting, pausing and window changes here and leaves the rest to InjectInput.
 */
#include "orvane/platform/sdl/window.h"

#include <SDL.h>

#include "orvane/engine/host/application.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/input/input.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/platform/gles/gles_renderer.h"
#include "orvane/platform/pictures/picture_files.h"
#include "orvane/platform/sdl/deferred_renderer.h"
#include "orvane/platform/sdl/input_events.h"

namespace Orvane {
namespace {

// Call it straight after the SDL call it checks, since another call could replace the text of
// SDL_GetError.
void Require(bool hasWorked) {
    if (!hasWorked) throw IoError(Format("the window cannot be opened: {0}", SDL_GetError()));
}

void FollowSize(SDL_Window* window) {
    PixelSize size;
    // Asks for pixels rather than window units: on a high-density display a window of 540 x 960
    // units may have 1080 x 1920 pixels. A size with a zero in it is ignored, and the screen keeps
    // its last one.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    if (size.x > 0 && size.y > 0) Screen::Resize(size.x, size.y);
}

void Take(const SDL_WindowEvent& event, SDL_Window* window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowSize(window);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key or button held now may be released over another window, and that release would
            // not arrive here.
            Input::Inject::CancelAll();
            return Application::SetFocus(false);
        default: return;
    }
}

}  // namespace

// Owns the SDL window and its context. The context is deleted first, while the window it was made
// for still exists. Either may be null when opening has failed halfway.
struct Window::Native {
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    /// In place of the window that is open, if any.
    void Open(const std::string& title, PixelSize size, Uint32 flags) {
        auto* opened =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        Require(opened != nullptr);
        // The old window goes only after the new one exists, so a failed opening leaves it in
        // place.
        if (window) SDL_DestroyWindow(window);
        window = opened;
    }

    std::unique_ptr<Renderer> OpenForDrawing(const std::string& title, PixelSize size) {
        // A deferred call may come long after the start, so the size of the window being replaced
        // wins over the one first asked for.
        if (window) SDL_GetWindowSize(window, &size.x, &size.y);
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before Open.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Stays loaded until the process ends: drivers do not free all they hold when unloaded.
        Require(SDL_GL_LoadLibrary(nullptr) == 0);
        Open(title, size, SDL_WINDOW_OPENGL);
        // SDL also makes the new context current on this thread, so it is in place when the
        // renderer is made.
        context = SDL_GL_CreateContext(window);
        Require(context != nullptr);
        return MakeGlesRenderer();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, PixelSize size, WindowMode mode)
    : native_(std::make_unique<Native>()) {
    if (mode == WindowMode::Offscreen) {
        // SDL chooses its video driver during initialisation, so this must come before
        // SDL_InitSubSystem.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // The engine itself makes a touch of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // Without a display SDL falls back to drawing into memory, which nobody would see.
    if (mode == WindowMode::Shown && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw IoError("the window cannot be opened: there is no display");
    }

    // Copies the title and size, because the deferred renderer keeps this function after the
    // constructor has returned. The captured this stays valid, as a Window cannot be copied or
    // moved.
    const auto openForDrawing = [this, title, size] {
        return native_->OpenForDrawing(title, size);
    };
    if (mode == WindowMode::Shown) {
        renderer_ = openForDrawing();
    } else {
        native_->Open(title, size, 0);
        renderer_ = std::make_unique<DeferredRenderer>(openForDrawing);
    }
    // Sets the first size directly, without waiting for a size event.
    FollowSize(native_->window);
    Rendering::SetRenderer(renderer_.get());
    PictureFiles::Install();
}

Window::~Window() {
    // The engine lets go of the renderer before it is destroyed. Members then go in reverse order,
    // renderer_ before native_, so the context still exists while the renderer is torn down.
    Rendering::SetRenderer(nullptr);
}

void Window::PumpEvents() {
    // Text input is switched only when the engine's wish differs from SDL's state, not on every
    // frame.
    if (const bool isWanted = Input::isTextWanted();
        isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (isWanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: Application::SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Application::SetPaused(false); break;
            case SDL_WINDOWEVENT: Take(event.window, native_->window); break;
            default: InjectInput(event, *native_->window);
        }
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(native_->window);
}

}  // namespace Orvane
