#pragma once

/// Keeps the system's video output open for as long as it lives. A program makes one before anything else, so
/// that a machine without a display hears of it in one line, before any other part has started.
class Display {
public:
    /// Throws `std::runtime_error` with one clear line when there is no display. `offscreen` asks for none:
    /// the same pixels are drawn into memory.
    explicit Display(bool offscreen = false);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};
