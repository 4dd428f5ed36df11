#pragma once

#include <memory>
#include <string>

#include "orvane/engine/render/renderer.h"

namespace Orvane {

enum class WindowMode {
    Shown,
    /// Draws into memory, and needs no display; nor OpenGL ES, until something is drawn.
    Offscreen,
};

/// The screen of a desktop. While it lives, it gives the engine its size, its renderer and its
/// picture decoder. One at a time, on the main thread.
class Window {
public:
    /// Raises an IoError when there is no display, or no OpenGL ES 3.
    Window(const std::string& title, PixelSize size, WindowMode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the engine what has happened since the last call: input, size, focus, pause and quit.
    void PumpEvents();
    /// Shows what was drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> native_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace Orvane
