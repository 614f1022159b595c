#include "desktopprogram.h"
#include <QFile>
#include <QLibrary>

namespace {
// GLib's GIO, loaded when a file is first to be opened rather than at every start: Qt's
// desktop services on Linux rest on GLib already, so it is there wherever the game runs.
struct Gio {
    using Guess = char* (*)(const char* name, const unsigned char* data, size_t size, int* uncertain);
    using DefaultFor = void* (*)(const char* type, int mustSupportUris);
    using Free = void (*)(void*);
    Guess guess = nullptr;
    DefaultFor defaultFor = nullptr;
    Free free = nullptr;
    Free unref = nullptr;

    Gio()
    {
        QLibrary gio(QStringLiteral("gio-2.0"), 0);
        if (!gio.load())
            return;
        guess = reinterpret_cast<Guess>(gio.resolve("g_content_type_guess"));
        defaultFor = reinterpret_cast<DefaultFor>(gio.resolve("g_app_info_get_default_for_type"));
        free = reinterpret_cast<Free>(gio.resolve("g_free"));
        unref = reinterpret_cast<Free>(gio.resolve("g_object_unref"));
    }
    bool loaded() const { return guess && defaultFor && free && unref; }
};
}

namespace DesktopProgram {

bool existsFor(const QString& filePath)
{
    static const Gio gio;
    if (!gio.loaded())
        return true; // nothing to ask: the desktop's opener tries
    const QByteArray name = QFile::encodeName(filePath);
    char* type = gio.guess(name.constData(), nullptr, 0, nullptr);
    void* program = type ? gio.defaultFor(type, 0) : nullptr;
    gio.free(type);
    if (!program)
        return false;
    gio.unref(program);
    return true;
}

} // namespace DesktopProgram
