/*
 * Maps each saved window to its four geometry settings and reads or writes them through the
 * configuration store.
 */
#include "settings/WindowGeometry.h"

#include "settings/ConfigStore.h"

#include <string>

namespace {

struct GeometrySettings {
    SettingKey<long long> Height;
    SettingKey<long long> Left;
    SettingKey<long long> Top;
    SettingKey<long long> Width;
};

GeometrySettings SettingsOf(SavedWindow window)
{
    switch (window) {
    case SavedWindow::Main:
        return {Setting::MainWindowHeight, Setting::MainWindowLeft, Setting::MainWindowTop, Setting::MainWindowWidth};
    case SavedWindow::MessageLog:
        return {Setting::LogWindowHeight, Setting::LogWindowLeft, Setting::LogWindowTop, Setting::LogWindowWidth};
    // MissingFiles leaves the switch, so its set is also what any value outside the three
    // enumerators gets.
    case SavedWindow::MissingFiles: break;
    }
    return {Setting::MissingFilesWindowHeight, Setting::MissingFilesWindowLeft, Setting::MissingFilesWindowTop,
            Setting::MissingFilesWindowWidth};
}

} // namespace

std::optional<WindowGeometry> ReadWindowGeometry(ConfigStore& config, SavedWindow window)
{
    const GeometrySettings settings = SettingsOf(window);
    WindowGeometry geometry;
    // Each pair binds a key to the field it fills, so the loop reads in that order and returns
    // nothing as soon as one key is absent. No half-filled geometry is ever returned.
    for (auto [key, field] : {std::pair{settings.Height, &geometry.Height}, std::pair{settings.Left, &geometry.Left},
                              std::pair{settings.Top, &geometry.Top}, std::pair{settings.Width, &geometry.Width}}) {
        // A stored value keeps only its low 16 bits, so 65536 reads as 0 and -1 as 65535.
        const std::optional<long long> value = config.Find(key);
        if (!value) return std::nullopt;
        *field = static_cast<std::uint16_t>(*value);
    }
    return geometry;
}

void WriteWindowGeometry(ConfigStore& config, SavedWindow window, int width, int height, int left, int top)
{
    const GeometrySettings settings = SettingsOf(window);
    config.Set(settings.Width, width);
    config.Set(settings.Height, height);
    config.Set(settings.Left, left);
    config.Set(settings.Top, top);
}
