#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class ConfigStore;

// A window's saved size and place, held as 16-bit unsigned numbers as they are loaded.
struct WindowGeometry {
    std::uint16_t Height = 0;
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;
    std::uint16_t Width = 0;
};

// Reads Height, Left, Top and Width of the section in that order, stopping at the first one
// that is missing; only a complete set is returned.
std::optional<WindowGeometry> ReadWindowGeometry(ConfigStore& config, std::string_view section);
// Writes Width, Height, Left and Top, in that order.
void WriteWindowGeometry(ConfigStore& config, std::string_view section, int width, int height, int left, int top);
