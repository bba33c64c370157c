/*
 * Checks how ColourScheme settles on light or dark and that the user's choice survives a restart.
 * Stored choices go through a SettingsStore in a temporary folder: a test fills it, lets a new
 * ColourScheme restore from it, then compares choice() and dark(). The platform's side is given
 * either directly through setPlatformDark() or through the application's palette. The environment
 * variable and the palette belong to the whole process, so they are put back after each test.
 */
#include "core/display/ColourScheme.h"
#include "core/settings/SettingsStore.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray qtSwitch = "QT_QUICK_CONTROLS_MATERIAL_THEME";
const QString service = QStringLiteral("OrvaneColourSchemeTest");

// A store in its own folder, with the scheme's key already written as the app left it.
std::unique_ptr<SettingsStore> storeHolding(const QTemporaryDir &folder, const QString &stored)
{
    auto store = std::make_unique<SettingsStore>(folder.path(), service);
    // An empty text stands for a first run: the key is then left out of the store, not written as
    // an empty value.
    if (!stored.isEmpty())
        store->setValue(ColourScheme::settingsKey, stored);
    return store;
}

// Success arrives by signal. The spy must exist before save() so that the signal cannot be missed;
// wait() then runs the event loop for up to 30 seconds, and the signal's first argument says
// whether saving worked.
bool savedToDisk(SettingsStore &store)
{
    QSignalSpy finished(&store, &SettingsStore::saveFinished);
    store.save();
    return finished.wait(30000) && finished.first().first().toBool();
}

QPalette paletteWith(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

class TestColourScheme : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row too. Without it a row's "Dark" would still be set in
    // the next row, where an empty environment column merely skips setting the variable.
    void cleanup()
    {
        qunsetenv(qtSwitch.constData());
        QGuiApplication::setPalette(QPalette());
    }

    // What is kept in the store, Qt's switch and the platform, in that order of precedence.
    void darkOrLight_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("environment"); // empty: unset
        QTest::addColumn<bool>("platformDark");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("dark");

        // Copied to int because the column is declared as int, and Qt Test insists on the exact
        // column type when a row is filled.
        const int light = ColourScheme::Light, dark = ColourScheme::Dark,
                  system = ColourScheme::System;
        QTest::newRow("first run, light platform")
            << "" << QByteArray() << false << system << false;
        QTest::newRow("first run, dark platform") << "" << QByteArray() << true << system << true;
        QTest::newRow("switch Dark over a light platform")
            << "" << QByteArray("Dark") << false << system << true;
        QTest::newRow("switch light, any case, over a dark platform")
            << "" << QByteArray("light") << true << system << false;
        QTest::newRow("switch System leaves it to the platform")
            << "" << QByteArray("System") << true << system << true;
        QTest::newRow("an unknown switch leaves it to the platform")
            << "" << QByteArray("Purple") << true << system << true;
        QTest::newRow("Light chosen wins over switch and platform")
            << "light" << QByteArray("Dark") << true << light << false;
        QTest::newRow("Dark chosen on a light platform")
            << "dark" << QByteArray() << false << dark << true;
        // A stored "system" is no verdict of its own: the switch still comes before the light
        // platform, so the result is dark.
        QTest::newRow("System chosen follows the switch")
            << "system" << QByteArray("Dark") << false << system << true;
        QTest::newRow("an unknown kept value counts as System")
            << "sepia" << QByteArray() << true << system << true;
    }

    void darkOrLight()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, environment);
        QFETCH(bool, platformDark);
        QFETCH(int, choice);
        QFETCH(bool, dark);

        // Set before the scheme is constructed, so that the variable is in place whenever the
        // scheme reads it.
        if (!environment.isEmpty())
            qputenv(qtSwitch.constData(), environment);
        QTemporaryDir folder;
        const auto store = storeHolding(folder, stored);
        ColourScheme scheme;
        scheme.setPlatformDark(platformDark);
        scheme.restore(store.get());
        QCOMPARE(int(scheme.choice()), choice);
        QCOMPARE(scheme.dark(), dark);
    }

    void aChoiceIsKeptForTheNextRun_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Light") << int(ColourScheme::Light) << "light";
        QTest::newRow("Dark") << int(ColourScheme::Dark) << "dark";
        QTest::newRow("System") << int(ColourScheme::System) << "system";
    }

    // Plays two runs of the app on one folder. The inner block ends the first store and scheme, so
    // the second run can know the choice only from what was saved.
    void aChoiceIsKeptForTheNextRun()
    {
        QFETCH(int, choice);
        QFETCH(QString, kept);
        QTemporaryDir folder;
        {
            // Starts from another choice, so that the one made is seen to change it.
            const auto store = storeHolding(
                folder, choice == ColourScheme::Dark ? QStringLiteral("light") : "dark");
            ColourScheme scheme;
            scheme.restore(store.get());
            // Created after restore(), so that the count of 1 belongs to choose() and not to
            // loading the earlier choice.
            QSignalSpy changed(&scheme, &ColourScheme::choiceChanged);
            scheme.choose(ColourScheme::Choice(choice), store.get());
            QCOMPARE(changed.count(), 1);
            QVERIFY(savedToDisk(*store));
        }
        SettingsStore nextRun(folder.path(), service);
        QCOMPARE(nextRun.value(ColourScheme::settingsKey).toString(), kept);
        ColourScheme scheme;
        scheme.restore(&nextRun);
        QCOMPARE(int(scheme.choice()), choice);
        // The four keys of the app are not touched.
        for (const char *key : {"username", "addlanguage", "addcountry"})
            QVERIFY(!nextRun.value(QString::fromLatin1(key)).isValid());
    }

    // A platform that turns dark while the app runs says so through the application's palette.
    void followsThePlatformWhileItRuns()
    {
        ColourScheme scheme;
        // The test relies on starting light, with the switch unset; otherwise the dark palette
        // below would change nothing and the first count would stay 0.
        QVERIFY(!scheme.dark());
        QSignalSpy darkChanged(&scheme, &ColourScheme::darkChanged);
        QGuiApplication::setPalette(paletteWith(QColor("#202020"), QColor("#F0F0F0")));
        // Counted without running the event loop, so the scheme has to react while setPalette() is
        // still being carried out.
        QCOMPARE(darkChanged.count(), 1);
        QVERIFY(scheme.dark());

        // A choice of Light holds whatever the platform does.
        scheme.setChoice(ColourScheme::Light);
        QVERIFY(!scheme.dark());
        QCOMPARE(darkChanged.count(), 2);
        QGuiApplication::setPalette(paletteWith(QColor("#FAFAFA"), QColor("#101010")));
        QGuiApplication::setPalette(paletteWith(QColor("#202020"), QColor("#F0F0F0")));
        // Still 2, one for the dark palette and one for choosing Light. The last palette set is
        // dark, which is why returning to System below gives dark at once.
        QCOMPARE(darkChanged.count(), 2);
        QVERIFY(!scheme.dark());
        scheme.setChoice(ColourScheme::System);
        QVERIFY(scheme.dark());
    }
};

// The palette belongs to QGuiApplication, so a main without a GUI application would not do here.
QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
