/*
 * Runs Qt's lupdate and lrelease as child processes and converts between .ts XML and lists of
 * Message. The tool paths, options and sources come from ORVANE_ macros that must be defined for
 * the build, with lists joined by "|". update() and release() both go through run(), while read()
 * and write() handle the XML directly. Failures are returned as false.
 */
#include "LinguistFiles.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace LinguistFiles {

namespace {

// Blocks for up to two minutes. Merged channels put the tool's error output into the message as
// well.
bool run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() is also false when the program never started; errorString() then gives the
    // reason.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error
            = QStringLiteral("%1 failed: %2\n%3")
                  .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

} // namespace

QStringList translationFiles()
{
    return QString::fromUtf8(ORVANE_TRANSLATION_FILES).split(u'|', Qt::SkipEmptyParts);
}

bool update(const QString &tsFile, QString *error, const QStringList &extraOptions)
{
    QStringList arguments
        = QString::fromUtf8(ORVANE_LUPDATE_OPTIONS).split(u'|', Qt::SkipEmptyParts);
    // The leading @ makes lupdate read the names of its sources from the given file.
    arguments << extraOptions << QStringLiteral("-silent")
              << QStringLiteral("@") + QString::fromUtf8(ORVANE_LUPDATE_SOURCES)
              << QStringLiteral("-ts") << tsFile;
    return run(QString::fromUtf8(ORVANE_LUPDATE), arguments, error);
}

bool release(const QString &tsFile, const QString &qmFile, QString *error)
{
    return run(QString::fromUtf8(ORVANE_LRELEASE),
        {QStringLiteral("-silent"), tsFile, QStringLiteral("-qm"), qmFile}, error);
}

// Appends to messages without clearing it, and entries read before an XML error stay in the list.
bool read(const QString &tsFile, QList<Message> *messages, QString *error)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(tsFile);
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only at the end tag have the source and all translations been collected.
        if (xml.isEndElement() && xml.name() == u"message")
            messages->append(message);
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            // The name comes once per context and holds for all messages up to the next one.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starting from a new value drops the translations of the previous message.
            message = Message {context, {}, {},
                xml.attributes().value(QLatin1StringView("numerus")) == u"yes", {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            // A plural entry has numerusform children here, on which readElementText() would raise
            // an error; the branch below collects them.
            if (!message.numerus)
                message.translations = {xml.readElementText()};
        } else if (name == u"numerusform") {
            message.translations.append(xml.readElementText());
        } else if (name != u"TS" && name != u"context") {
            // TS and context must be entered, not skipped, because the messages are inside them.
            xml.skipCurrentElement(); // comments, locations
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2").arg(tsFile, xml.errorString());
        return false;
    }
    return true;
}

bool write(
    const QString &tsFile, const QString &language, const QList<Message> &messages, QString *error)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(tsFile);
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    for (const Message &message : messages) {
        // Each message gets its own context element, even when the name repeats; read() copes with
        // that.
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), message.context);
        xml.writeStartElement(QStringLiteral("message"));
        if (message.numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        xml.writeStartElement(QStringLiteral("translation"));
        if (message.numerus) {
            for (const QString &form : message.translations)
                xml.writeTextElement(QStringLiteral("numerusform"), form);
        } else {
            // value(0) gives an empty string when there is no translation.
            xml.writeCharacters(message.translations.value(0));
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace LinguistFiles
