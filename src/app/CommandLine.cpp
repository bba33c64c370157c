/*
 * Turns the argument list into a CommandLine value without printing or exiting: refusals, and the
 * help text too, come back in its error field. Parsing starts from the build's default
 * configuration, lets the given options replace parts of it, and checks the values that have a
 * limited range. The caller has to look at error before using the rest, since a parse failure or a
 * help request returns early with the other fields at their defaults.
 */
#include "app/CommandLine.h"

#include "core/network/NetworkAccess.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

namespace {

// The C locale by one of the names a POSIX system knows it by, with or without a codeset
// ("C", "POSIX", "C.UTF-8").
bool namesTheCLocale(const QString &name)
{
    // Without a dot indexOf() gives -1, and left() then returns the whole name: "POSIX" stays as
    // it is, while "C.UTF-8" is cut at index 1 to "C".
    const QStringView bare = QStringView(name).left(name.indexOf(u'.'));
    return bare == u"C" || bare == u"POSIX";
}

} // namespace

QString CommandLine::checkCaCertificatesFile(const QString &file)
{
    const QFileInfo info(file);
    // A folder can be readable too, so being a regular file is tested separately.
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("cannot read the certificate file %1").arg(file);
    return {};
}

QString CommandLine::noCaCertificateError(const QString &file)
{
    return QStringLiteral("the certificate file %1 holds no PEM certificate").arg(file);
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvane keyword research companion"));
    parser.addHelpOption();
    const QCommandLineOption apiOrigin(QStringLiteral("api-origin"),
        QStringLiteral("Origin of the keyword research API."), QStringLiteral("URL"));
    const QCommandLineOption feedUrl(QStringLiteral("feed-url"),
        QStringLiteral("Address of the news feed."), QStringLiteral("URL"));
    const QCommandLineOption caFile(QStringLiteral("ca-certificates"),
        QStringLiteral("Also trust the certificate authorities in this PEM file."),
        QStringLiteral("FILE"));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
        QStringLiteral("Build the whole UI, wait for the first frame and exit."));
    const QCommandLineOption untilContent(QStringLiteral("until-content"),
        QStringLiteral("Exit once the first tab's list shows its first rows (for timing)."));
    const QCommandLineOption startTab(QStringLiteral("start-tab"),
        QStringLiteral("Show this tab first: keywords or news (for timing)."),
        QStringLiteral("TAB"), QStringLiteral("keywords"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QStringLiteral("Save a picture of each tab into this folder and exit."),
        QStringLiteral("FOLDER"));
    const QCommandLineOption locale(QStringLiteral("locale"),
        QStringLiteral("Show the app in this locale instead of the system's, e.g. de_DE."),
        QStringLiteral("LOCALE"));
    const QCommandLineOption textScale(QStringLiteral("text-scale"),
        QStringLiteral("Draw texts this many times their normal size, 1 to 4, as a phone's "
                       "larger text setting does (e.g. 1.3)."),
        QStringLiteral("FACTOR"));
    parser.addOptions({apiOrigin, feedUrl, caFile, selfTest, untilContent, startTab, screenshots,
        locale, textScale});

    CommandLine result;
    result.config = AppConfig::buildDefaults();
    // parse() reports an unknown option by returning false, where process() would end the program.
    // It takes the first argument to be the program's name and skips it.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Tested before any value is read, so asking for help wins over a wrong value elsewhere on the
    // line.
    if (parser.isSet(QStringLiteral("help"))) {
        result.error = parser.helpText();
        return result;
    }
    if (parser.isSet(apiOrigin))
        result.config.apiOrigin = QUrl(parser.value(apiOrigin));
    if (parser.isSet(feedUrl))
        result.config.feedUrl = QUrl(parser.value(feedUrl));
    if (parser.isSet(caFile)) {
        result.config.caCertificatesFile = parser.value(caFile);
        result.error = checkCaCertificatesFile(result.config.caCertificatesFile);
    }
    result.selfTest = parser.isSet(selfTest);
    result.untilContent = parser.isSet(untilContent);
    // Empty when the option is absent, which the field's readers take as no pictures wanted. The
    // start tab below instead falls back to its declared default, "keywords".
    result.screenshotFolder = parser.value(screenshots);
    result.startTab = parser.value(startTab);
    if (result.startTab != u"keywords" && result.startTab != u"news")
        result.error = QStringLiteral("unknown start tab %1").arg(result.startTab);
    result.locale = parser.value(locale);
    // An unknown name gives the "C" locale too, which is only meant when asked for by name.
    if (parser.isSet(locale) && QLocale(result.locale).language() == QLocale::C
        && !namesTheCLocale(result.locale))
        result.error = QStringLiteral("unknown locale %1").arg(result.locale);
    if (parser.isSet(textScale)) {
        bool number = false;
        result.textScale = parser.value(textScale).toDouble(&number);
        // Written so that a NaN, which compares false with everything, is refused as well.
        if (!number || !(result.textScale >= 1 && result.textScale <= 4))
            result.error = QStringLiteral("text scale %1 is not a number from 1 to 4")
                               .arg(parser.value(textScale));
    }
    // Comes last and only when nothing was refused, because the check's result is assigned to
    // error as it is: an empty one would wipe out an earlier reason. A default origin from the
    // build is checked as well as a given one.
    if (result.error.isEmpty())
        result.error = NetworkAccess::checkApiOrigin(result.config.apiOrigin);
    return result;
}
