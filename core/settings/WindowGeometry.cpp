#include "settings/WindowGeometry.h"

#include "settings/ConfigStore.h"

#include <string>

std::optional<WindowGeometry> ReadWindowGeometry(ConfigStore& config, std::string_view section)
{
    ConfigCheckOff checkOff(config);
    WindowGeometry geometry;
    for (auto [key, field] : {std::pair{"Height", &geometry.Height}, std::pair{"Left", &geometry.Left},
                              std::pair{"Top", &geometry.Top}, std::pair{"Width", &geometry.Width}}) {
        const std::string text = config.ReadConfigString(section, key);
        long long value = 0;
        if (text == "-1" || !ParseDecimal(text, value)) return std::nullopt;
        *field = static_cast<std::uint16_t>(value);
    }
    return geometry;
}

void WriteWindowGeometry(ConfigStore& config, std::string_view section, int width, int height, int left, int top)
{
    config.WriteConfigString(section, "Width", std::to_string(width));
    config.WriteConfigString(section, "Height", std::to_string(height));
    config.WriteConfigString(section, "Left", std::to_string(left));
    config.WriteConfigString(section, "Top", std::to_string(top));
}
