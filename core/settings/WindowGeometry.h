#pragma once

#include <cstdint>
#include <optional>

class ConfigStore;

// A window's saved size and place, held as 16-bit unsigned numbers as they are loaded.
struct WindowGeometry {
    std::uint16_t Height = 0;
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    std::uint16_t Width = 0;
};

// The windows whose size and place the configuration keeps.
enum class SavedWindow { Main, MessageLog, MissingFiles };

// Reads Height, Left, Top and Width of the window in that order, stopping at the first one
// that is missing; only a complete set is returned.
std::optional<WindowGeometry> ReadWindowGeometry(ConfigStore& config, SavedWindow window);
// Writes Width, Height, Left and Top, in that order.
void WriteWindowGeometry(ConfigStore& config, SavedWindow window, int width, int height, int left, int top);
