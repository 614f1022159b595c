#include "desktopprogram.h"
#include <QLibrary>
#include <QUrl>

namespace {
// GLib's GIO, loaded when a file is first to be opened rather than at every start: Qt's
// desktop services on Linux rest on GLib already, so it is there wherever the game runs.
struct Gio {
    struct Error;
    using Launch = int (*)(const char* uri, void* context, Error** error);
    using FreeError = void (*)(Error* error);
    Launch launch = nullptr;
    FreeError freeError = nullptr;

    Gio()
    {
        QLibrary gio(QStringLiteral("gio-2.0"), 0);
        if (!gio.load())
            return;
        launch = reinterpret_cast<Launch>(gio.resolve("g_app_info_launch_default_for_uri"));
        freeError = reinterpret_cast<FreeError>(gio.resolve("g_error_free"));
    }
    bool loaded() const { return launch && freeError; }
};
}

namespace DesktopProgram {

std::optional<bool> open(const QString& path)
{
    static const Gio gio;
    if (!gio.loaded())
        return std::nullopt;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    Gio::Error* error = nullptr;
    const bool started = gio.launch(uri.constData(), nullptr, &error);
    if (error)
        gio.freeError(error);
    return started;
}

} // namespace DesktopProgram
