// The reader of the plain settings file, with what the store does to what it read: whatever
// the file on the device holds, reading it may not crash, hit undefined behaviour, leak, or
// take long. And what was read, once the store has written it into a new file, must read back
// as a good settings file at the next start.

#include "core/settings/PlainSettingsFile.h"
#include "core/settings/SettingsFileWrite.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("settings.ini"));
    static const QString written = folder.filePath(QStringLiteral("written.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    const SettingsFileContents contents = PlainSettingsFile(path).read();
    PlainSettingsFile::storeValues(contents.keys);
    if (contents.state != SettingsFileContents::State::Unreadable) {
        // As the store replaces a damaged file: its keys, flat, in a file of their own.
        QFile::remove(written);
        const SettingsFileWrite write {written, {}, contents.keys};
        if (write.run()
            && PlainSettingsFile(written).read().state != SettingsFileContents::State::Good)
            std::abort(); // the app would set its own file aside at the next start
    }
    PlainSettingsFile::withoutPasswordLines(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
