// The reader of the plain settings file, with what the store does to what it read: whatever
// the file on the device holds, reading it may not crash, hit undefined behaviour, leak, or
// take long.

#include "platform/settings/PlainSettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    const SettingsFileContents contents = PlainSettingsFile(path).read();
    PlainSettingsFile::storeValues(contents.keys);
    PlainSettingsFile::withoutPasswordLines(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
