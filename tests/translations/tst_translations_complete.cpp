// Each translation file against the code: lupdate, run over the app's sources as the build's
// update_translations runs it, must find nothing to add or drop, and every entry must be
// finished and keep the placeholders of its English text.

#include "LinguistFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using LinguistFiles::Message;

namespace {

// Context and source together identify an entry, so the same English text in two contexts stays
// two entries. Entries alike in both share one key.
QString keyOf(const Message &message)
{
    return message.context + u'|' + message.source;
}

// The placeholders of a text (%1, %L2, %n, %Ln), sorted.
QStringList placeholders(const QString &text)
{
    // Takes numbers of one or two digits that do not start with 0: "%12" is captured whole, "%0"
    // not at all.
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its placeholders: "%2 of %1" and "%1 of %2" both give %1,
    // %2. Repeats stay in the list, so dropping one of two %1 still counts as a difference.
    found.sort();
    return found;
}

QString shortText(const QString &text)
{
    // A text of 61 characters becomes 57 plus three dots, so the result never exceeds 60.
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

} // namespace

class TestTranslationsComplete : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TestTranslationsComplete::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = LinguistFiles::translationFiles();
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TestTranslationsComplete::everyTextTranslated()
{
    QFETCH(QString, file);
    QString error;
    QList<Message> committed;
    QVERIFY2(LinguistFiles::read(file, &committed, &error), qPrintable(error));

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString refreshedFile = scratch.filePath(QFileInfo(file).fileName());
    // The update rewrites the file it is given, so it works on a copy in a temporary directory and
    // the committed file stays as it was.
    QVERIFY(QFile::copy(file, refreshedFile));
    QVERIFY2(LinguistFiles::update(refreshedFile, &error), qPrintable(error));
    QList<Message> refreshed;
    QVERIFY2(LinguistFiles::read(refreshedFile, &refreshed, &error), qPrintable(error));

    QStringList problems;
    QSet<QString> inCode;
    for (const Message &message : refreshed) {
        // Entered before the checks below, so an unfinished text still counts as present and the
        // second loop does not report it again as gone.
        inCode.insert(keyOf(message));
        const QString where
            = message.context + QStringLiteral(": \"") + shortText(message.source) + u'"';
        if (message.type == u"unfinished") {
            problems << QStringLiteral("unfinished or missing: ") + where;
            continue;
        }
        // A message with plural forms has several translations; each must carry the placeholders
        // of the source by itself.
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                problems << QStringLiteral("empty translation: ") + where;
            else if (placeholders(translation) != placeholders(message.source))
                problems << QStringLiteral("placeholders differ: ") + where;
        }
    }
    for (const Message &message : committed) {
        if (!inCode.contains(keyOf(message)) || message.type == u"vanished"
            || message.type == u"obsolete")
            problems << QStringLiteral("no longer in the code: %1: \"%2\"")
                            .arg(message.context, shortText(message.source));
    }
    // Judged once at the end, so a single run lists all the problems of a file.
    QVERIFY2(problems.isEmpty(),
        qPrintable(QStringLiteral("%1 (refresh it with: cmake --build build --target "
                                  "update_translations)\n%2")
                       .arg(QFileInfo(file).fileName(), problems.join(u'\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "tst_translations_complete.moc"
