/*
 * Fills QSaveFile's temporary file, which takes the place of the one at the path only at commit.
 */
#include "core/files/WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool WholeFileWrite::run(QByteArrayView bytes) const
{
    // QSaveFile would resolve the link and write where it points.
    if (atLink == AtLink::Replace && QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Set before the bytes, so that a refusal ends the run with nothing written.
    if (permissions && !file.setPermissions(*permissions)) {
        file.cancelWriting();
        return false;
    }
    // A short write counts as a failure too.
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush()
        && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
