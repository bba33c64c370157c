// What the app makes of --ca-certificates and --api-origin: a file that cannot be read and an
// origin that is not secure are refused before anything starts, a file that holds no
// certificate as soon as its reading (on another thread) is done, before any window shows;
// each with the reason on stderr and a non-zero exit. With good ones, a timing run gets to its
// first rows with nothing reported by the UI on the way.

#include "AppProcess.h"
#include "StandInData.h"
#include "StandInService.h"
#include "app/CommandLine.h"
#include "core/network/NetworkAccess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void certificateFile_data();
    void certificateFile();
    void refusedStart_data();
    void refusedStart();
    void acceptedOptions_data();
    void acceptedOptions();
    void runsToItsFirstRows();

private:
    // A file in the scratch folder with these bytes.
    QString write(const QString &name, const QByteArray &content);

    standin::StandInService m_service; // makes a real authority certificate and key
    // Removes the folder and the files written into it when the test object is destroyed.
    QTemporaryDir m_scratch;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

// Truncates an existing file, so both data functions can write "empty.pem". A failure ends the
// whole run, since a row built on a file that was not written would test something else. The file
// is closed when the function returns, so its bytes are there for whoever opens the path.
QString CommandLineTest::write(const QString &name, const QByteArray &content)
{
    const QString path = m_scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

namespace {

// An unreadable file gives empty bytes, the same as an empty one; the caller has to check the
// content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fragments without the path, so that one constant fits several rows.
const QString unreadable = QStringLiteral("cannot read the certificate file");
const QString noCertificate = QStringLiteral("holds no PEM certificate");

} // namespace

void CommandLineTest::certificateFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal"); // a part of the reason; empty when accepted

    const QByteArray authority = contentOf(m_service.caCertificateFile());
    // Without this check an unreadable authority would turn the mixed file below into plain text,
    // and its row would fail for the wrong reason.
    QVERIFY(authority.contains("BEGIN CERTIFICATE"));
    const QString folder = m_service.stateDirectory();

    QTest::newRow("the stand-in's authority") << m_service.caCertificateFile() << QString();
    QTest::newRow("a certificate among other text")
        << write("mixed.pem", "# our test authority\n" + authority + "\ntrailing words\n")
        << QString();
    QTest::newRow("empty") << write("empty.pem", {}) << noCertificate;
    // The length is given by hand and counts all ten bytes, so it has to change with the literal.
    QTest::newRow("garbage") << write("garbage.pem", QByteArray("\x1f\x8b\x08 <<{{ \xff", 10))
                             << noCertificate;
    QTest::newRow("a certificate block that is not one") << write("broken.pem",
        "-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----\n")
                                                         << noCertificate;
    // Readable PEM, but of another kind. Expecting this refusal and not the unreadable one also
    // shows that the key file was there.
    QTest::newRow("a private key") << QDir(folder).filePath("server.key") << noCertificate;
    QTest::newRow("missing") << m_scratch.filePath("missing.pem") << unreadable;
    // The path exists but cannot be read as a file, so it counts as unreadable and not as empty.
    QTest::newRow("a folder") << m_scratch.path() << unreadable;
}

void CommandLineTest::certificateFile()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);

    // The command line refuses what cannot be read; what is read and holds no certificate is
    // refused by the start (see refusedStart).
    const CommandLine options = CommandLine::parse(
        {"orvane-mobile", "--api-origin", "https://127.0.0.1:1", "--ca-certificates", file});
    const bool certificatesFound = !NetworkAccess::readCaCertificates(file).isEmpty();
    if (refusal.isEmpty()) {
        QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
        QCOMPARE(options.config.caCertificatesFile, file);
        QVERIFY(certificatesFound);
    } else if (refusal == noCertificate) {
        QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
        QVERIFY(!certificatesFound);
        QVERIFY(CommandLine::noCaCertificateError(file).contains(refusal));
    } else {
        QVERIFY2(options.error.contains(refusal), qPrintable(options.error));
    }
}

void CommandLineTest::refusedStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    const QString empty = write("empty.pem", {});
    QTest::newRow("empty certificate file") << QStringList {"--ca-certificates",
        empty} << QString("the certificate file %1 holds no PEM certificate").arg(empty);
    const QString key = QDir(m_service.stateDirectory()).filePath("server.key");
    QTest::newRow("a private key") << QStringList {"--ca-certificates",
        key} << QString("the certificate file %1 holds no PEM certificate").arg(key);
    const QString missing = m_scratch.filePath("missing.pem");
    QTest::newRow("missing certificate file") << QStringList {"--ca-certificates",
        missing} << QString("cannot read the certificate file %1").arg(missing);
    QTest::newRow("plain http elsewhere")
        << QStringList {"--api-origin", "http://api.orvane.example"}
        << QString("the API origin must use https (plain http only on a loopback address)");
    QTest::newRow("unknown locale")
        << QStringList {"--locale", "nowhere"} << QString("unknown locale nowhere");
    // Not a number is no number from 1 to 4 either, however the parser reads it.
    for (const char *scale : {"0.5", "4.5", "large", "", "nan", "NaN", "inf", "-inf", "2x"}) {
        QTest::addRow("text scale \"%s\"", scale) << QStringList {"--text-scale",
            scale} << QString("text scale %1 is not a number from 1 to 4").arg(scale);
    }
}

// The real program, as a developer starts it.
void CommandLineTest::refusedStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    QProcess app;
    app.setProcessEnvironment(
        appEnvironment(m_scratch.filePath("config"), m_scratch.filePath("cache")));
    app.start(ORVANE_MOBILE_EXECUTABLE, arguments);
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 2);
    // Qt may add notices of its own about the environment.
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
    QVERIFY2(errors.split(u'\n').contains("orvane-mobile: " + reason), qPrintable(errors));
    QVERIFY(app.readAllStandardOutput().isEmpty());
}

void CommandLineTest::acceptedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qreal>("textScale");

    // The C locale asked for by name: English texts and the plain formats of programs.
    QTest::newRow("the C locale") << QStringList {"--locale", "C"} << "C" << 0.0;
    QTest::newRow("the C locale by its POSIX name")
        << QStringList {"--locale", "POSIX"} << "POSIX" << 0.0;
    QTest::newRow("the C locale with a codeset")
        << QStringList {"--locale", "C.UTF-8"} << "C.UTF-8" << 0.0;
    QTest::newRow("German") << QStringList {"--locale", "de_DE"} << "de_DE" << 0.0;
    QTest::newRow("the smallest text scale") << QStringList {"--text-scale", "1"} << "" << 1.0;
    QTest::newRow("the largest text scale") << QStringList {"--text-scale", "4"} << "" << 4.0;
    QTest::newRow("a text scale between") << QStringList {"--text-scale", "1.3"} << "" << 1.3;
}

// Taken by the command line, and the real program starts with them, its whole UI drawn with
// nothing reported.
void CommandLineTest::acceptedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(qreal, textScale);

    const CommandLine options = CommandLine::parse(QStringList {"orvane-mobile"} + arguments);
    QVERIFY2(options.error.isEmpty(), qPrintable(options.error));
    QCOMPARE(options.locale, locale);
    QCOMPARE(options.textScale, textScale);

    QProcess app;
    app.setProcessEnvironment(
        appEnvironment(m_scratch.filePath("config"), m_scratch.filePath("cache")));
    app.start(ORVANE_MOBILE_EXECUTABLE, arguments + QStringList {"--self-test"});
    QVERIFY(app.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 0, qPrintable(errors));
    QVERIFY(app.readAllStandardOutput().contains("first frame\n"));
    QVERIFY2(!errors.contains("qrc:/") && !errors.contains("QQml"), qPrintable(errors));
}

// As a timing run starts the app: signed in with the credentials of an earlier version's
// settings file, it exits at the first frame with rows, and fails when the UI reported a
// problem (a binding loop, say) by then.
void CommandLineTest::runsToItsFirstRows()
{
    QVERIFY(QDir().mkpath(m_scratch.filePath("rows/config/Orvane")));
    write("rows/config/Orvane/OrvaneMobile.ini",
        "[General]\nusername=" + QByteArray(standin::seed::demoUser)
            + "\npassword=" + QByteArray(standin::seed::demoPassword) + "\n");
    QProcess app;
    app.setProcessEnvironment(
        appEnvironment(m_scratch.filePath("rows/config"), m_scratch.filePath("rows/cache")));
    QSignalSpy finished(&app, &QProcess::finished);
    // The stand-in answers from this process's event loop, which the spy's wait runs.
    app.start(ORVANE_MOBILE_EXECUTABLE,
        {"--api-origin", m_service.apiOrigin().toString(), "--ca-certificates",
            m_service.caCertificateFile(), "--until-content"});
    QVERIFY(finished.wait(60000));
    const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY2(app.exitCode() == 0, qPrintable(errors));
    QCOMPARE(app.readAllStandardOutput(), "content\n");
    // Nor later, while it ends: a QML warning names its file, and the engine's own ones (a
    // component made before it was ready, say) name the engine's class.
    QVERIFY2(!errors.contains("qrc:/") && !errors.contains("QQml"), qPrintable(errors));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
