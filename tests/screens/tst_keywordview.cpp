/*
 * Checks how the results of one research are drawn and how their screen behaves while a local test
 * service answers its calls. The first tests call ResultItemRenderer directly with hand-made
 * results. The later ones start the whole app, sign in, tap through the keyword list and then
 * inspect the results screen, the clipboard and the files it writes. Faults and canned answers
 * have to be set before the step that sends the call they are meant for. The app lives in one
 * member that cleanup destroys after each data row, so a row does not inherit the app of the row
 * before it.
 */
#include "AppUnderTest.h"
#include "StandInData.h"
#include "app/AppLanguage.h"
#include "core/datamodel/EntityListModel.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/network/PendingCallHolder.h"
#include "core/settings/SettingsStore.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordView.h"
#include "research/KeywordsView.h"
#include "research/ResultItemRenderer.h"
#include "research/results/CsvText.h"
#include "research/results/DownloadSaver.h"
#include "research/results/ResultsProxyModel.h"
#include "research/results/ResultsToolset.h"

#include "ResultGenerator.h"

#include <QClipboard>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTranslator>
#include <climits>

using namespace standin::seed;
using valueObjects::Result;

namespace {

// Builds a result without any service. A null cpc leaves the cost unset while an empty one is set
// as empty text, so the tests can tell a cost that was not sent from one that was sent empty.
std::shared_ptr<Result> makeResult(
    const QString &icon, int searches, const QString &cpc, int niche = 0, int competition = 0)
{
    // The entity class creates the object, and the cast gives access to the setters of Result.
    auto result = std::dynamic_pointer_cast<Result>(Result::staticEntityClass().create());
    result->setIcon(icon);
    result->setMonthlysearches(searches);
    if (!cpc.isNull())
        result->setCpc(cpc);
    result->setNiche(niche);
    result->setCompetition(competition);
    return result;
}

// A line as a person reads it: the no-break spaces that hold its parts together are spaces.
QString asRead(QString text)
{
    // The text is taken by value, so replacing in place changes this copy and not the caller's
    // string.
    return text.replace(QChar(0x00A0), u' ');
}

// The app's texts in German (its German translation) or in English, with the numbers of a
// locale, while it lives.
class Language
{
public:
    // Loads and installs the translation first, because the number formats depend on the language
    // that is really shown. If the German file does not load, formatsFor gets an empty language
    // and installed() stays false, which the tests check before they compare any text.
    Language(bool german, const QLocale &locale)
    {
        if (german && m_translator.load(QStringLiteral(":/i18n/orvane_de")))
            m_installed = QCoreApplication::installTranslator(&m_translator);
        // The formats that go with the language shown, as the app sets them at its start.
        QLocale::setDefault(
            AppLanguage::formatsFor(locale, m_installed ? m_translator.language() : QString()));
    }
    ~Language()
    {
        // Undoes just what the constructor did: a translator that was not installed is not
        // removed. Both the translator and the default locale are global to the process, so
        // leaving either behind would change the texts of later tests.
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_before);
    }
    bool installed() const { return m_installed; }

private:
    // A default-constructed QLocale takes the default locale of that moment. Members are
    // initialised before the constructor's body runs, so this holds the locale from before
    // setDefault and can be put back at the end.
    QLocale m_before;
    QTranslator m_translator;
    bool m_installed = false;
};

// Turns a QML address into a path that QFile reads: "qrc:/assets/ruby160.png" loses its first
// three characters and becomes ":/assets/ruby160.png". Anything without the qrc: prefix gives a
// null string, for which the existence checks fail.
QString resourceOf(const QString &url)
{
    return url.startsWith(u"qrc:") ? url.mid(3) : QString();
}

// The labels go through the renderer's getLabel, so a test names a row by the text the list shows.
// The position in this list equals the row index, which tapRow relies on.
QStringList keywordLabels(const KeywordsView *view)
{
    QStringList labels;
    for (int i = 0; i < view->rows()->count(); ++i)
        labels << KeywordItemRenderer::getLabel(
            *std::static_pointer_cast<valueObjects::Keyword>(view->rows()->entityAt(i)));
    return labels;
}

// Both signs are needed: the list must accept taps and its busy indicator must be gone.
bool listLoaded(const KeywordsView *view)
{
    return view->keywordsList->isEnabled() && !view->keywordsBusyIndicator->isVisible();
}

// A computed or property role of a result row, by name.
QVariant roleOf(const KeywordView *view, int row, const QByteArray &name)
{
    datamodel::EntityListModel *rows = view->rows();
    // roleNames maps numbers to names, so the name is looked up in reverse. An unknown name gives
    // -1. Without that default it would give 0, which is Qt::DisplayRole, and a mistyped name
    // could read a real value.
    return rows->data(rows->index(row), rows->roleNames().key(name, -1));
}

// A research answer of the given rows, as the service would send it.
QByteArray answerWith(const QList<QByteArray> &rows)
{
    // Rows are joined as raw JSON text, with a comma before each row but the first. An empty list
    // gives "data":[], the answer of a research without results.
    QByteArray list;
    for (const QByteArray &row : rows)
        list += (list.isEmpty() ? "" : ",") + row;
    return "{\"success\":true,\"data\":[" + list + "]}";
}

QByteArray resultRow(const QByteArray &keyword)
{
    // The keyword is put into the JSON unescaped, so callers pass plain text without quotes or
    // backslashes. Keywords with such characters go through answerOf, which builds real JSON
    // objects.
    return R"({"uid":7,"icon":"icon_key","monthlysearches":1500,"cpc":"0.10","niche":40,)"
           R"("keyword":")"
        + keyword + R"(","competition":60})";
}

// An answer of results with these keywords and costs (a null cost is left out), in this order.
QByteArray answerOf(const QList<std::pair<QString, QString>> &rows)
{
    // The figures follow from the row's place, so expected CSV lines can be worked out by hand.
    // The third row has uid 3 and so 300 searches, niche 30 and competition 97. Reordering the
    // rows of a test changes these figures too.
    QJsonArray data;
    int uid = 1;
    for (const auto &[keyword, cpc] : rows) {
        QJsonObject row {{"uid", uid}, {"icon", "icon_key"}, {"monthlysearches", 100 * uid},
            {"niche", 10 * uid}, {"keyword", keyword}, {"competition", 100 - uid}};
        // Null leaves the cpc field out of the object, while an empty string is sent as "cpc":"".
        // The cost tests use both forms.
        if (!cpc.isNull())
            row.insert("cpc", cpc);
        data.append(row);
        ++uid;
    }
    return QJsonDocument(QJsonObject {{"success", true}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

QStringList shownKeywords(const KeywordView *view)
{
    // Reads shownRows(), the filtered and sorted rows, and not rows(), which keeps the whole
    // answer in the order the service sent it.
    QStringList keywords;
    for (int row = 0; row < view->shownRows()->count(); ++row)
        keywords << std::static_pointer_cast<Result>(view->shownRows()->entityAt(row))->keyword();
    return keywords;
}

// The large research as the stand-in makes it.
QList<standin::ResultRow> largeResearch()
{
    // The counter starts at 0 on every call, so repeated calls begin from the same state and can
    // be compared with what the service sent.
    int uid = 0;
    return standin::generateResults("running shoes", largeResearchResultCount, uid);
}

// The rows one would pick by hand: keywords holding the text (both in lower case), in a
// stable order by one of the screen's choices. The large research's keywords are distinct.
QStringList expectedKeywords(const QString &text, int sortIndex)
{
    // Works out the expected rows without using the screen's own filter and sort, so a mistake
    // there is not repeated here. The filter runs first, then one stable sort on the rows that are
    // left.
    QList<standin::ResultRow> rows;
    for (const standin::ResultRow &row : largeResearch()) {
        if (row.keyword.toLower().contains(text.toLower()))
            rows << row;
    }
    QCollator collator;
    // Keywords are ordered as a reader would order them, without regard to letter case, and not by
    // character codes, which put every capital before the small letters.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    using Row = standin::ResultRow;
    // Takes any key, int or double. Descending order swaps the two sides of the comparison and
    // does not reverse an ascending list: equal keys then compare false both ways, and the stable
    // sort leaves them in the answer's order. Reversing the list would turn ties around and no
    // longer match the screen.
    const auto by = [&](auto key, bool ascending) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
            return ascending ? key(a) < key(b) : key(b) < key(a);
        });
    };
    // The numbers are the screen's sort indexes, and their directions do not follow one pattern.
    // Searches and niche offer the highest first (3 and 7) and the lowest second (4 and 8), while
    // cost and competition offer the lowest first (5 and 9). A change in the order of the screen's
    // choices has to be made here as well.
    switch (sortIndex) {
    case 1:
    case 2:
        std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
            const int order = collator.compare(a.keyword, b.keyword);
            return sortIndex == 1 ? order < 0 : order > 0;
        });
        break;
    case 3:
    case 4:
        by([](const Row &row) { return row.monthlysearches; }, sortIndex == 4);
        break;
    // Costs are texts and are compared as numbers. As text "12.00" would come before "3.40",
    // because 1 sorts before 3.
    case 5:
    case 6:
        by([](const Row &row) { return row.cpc.toDouble(); }, sortIndex == 5);
        break;
    case 7:
    case 8:
        by([](const Row &row) { return row.niche; }, sortIndex == 8);
        break;
    case 9:
    case 10:
        by([](const Row &row) { return row.competition; }, sortIndex == 9);
        break;
    // Index 0, no order chosen, leaves the rows as they were generated.
    default:
        break;
    }
    QStringList keywords;
    for (const Row &row : rows)
        keywords << row.keyword;
    return keywords;
}

} // namespace

// The rows of a research's results as the renderer draws them, and the results screen against
// the stand-in service: loading, the no-results rule, deleting, leaving early, failures.
class TestKeywordView : public QObject
{
    Q_OBJECT

private:
    // Null until signIn or a test creates it. The renderer tests at the top do without it, so
    // list() and results() may be called only once it is set.
    std::unique_ptr<AppUnderTest> m_app;

    // The keyword list is the first screen on the first tab's stack. Groups are opened within this
    // same screen, so the address holds at every level.
    KeywordsView *list() const { return m_app->screenOnTab<KeywordsView>(0, 0); }
    // The results screen lies directly above the list. The pointer is null while no such screen is
    // open, and it must not be kept past the moment the screen is left.
    KeywordView *results() const { return m_app->screenOnTab<KeywordView>(0, 1); }

    // Signs in as the demo user and waits for the root level.
    bool signIn()
    {
        // Replaces any app that is still there, so a test can call this twice to start afresh with
        // a service that has no canned answers.
        m_app = std::make_unique<AppUnderTest>();
        if (!m_app->startService())
            return false;
        // The credentials are stored before start(), so the app finds them when it starts and
        // signs in by itself.
        m_app->storeCredentials(demoUser, demoPassword);
        m_app->start();
        // The screen may not exist yet when the first check runs, so list() is tested before it is
        // used. Asking for at least one row keeps the wait from ending on a list that is ready but
        // still empty.
        return AppUnderTest::waitFor(
            [&] { return list() && listLoaded(list()) && list()->rows()->count() > 0; });
    }

    // Taps a row of the keyword list; a group's level is waited for.
    void tapRow(const QString &label)
    {
        // A label that is missing gives -1 and fails with its name in the message. A failed check
        // leaves this helper only, not the test that called it, so callers go on to check what
        // they need next, as openResearch does with the screen it returns.
        const int row = int(keywordLabels(list()).indexOf(label));
        QVERIFY2(row >= 0, qPrintable(label + " is not listed"));
        list()->keywordsList->select(row);
        QVERIFY(AppUnderTest::waitFor([&] { return listLoaded(list()); }));
    }

    // Opens a research of the open level and waits until its rows or a failure are shown.
    KeywordView *openResearch(const QString &label)
    {
        tapRow(label);
        // The tap pushes the screen at once, before its results have come, so it can be fetched
        // here and waited on.
        KeywordView *view = results();
        // The wait ends when the call is over, whether it brought rows or failed, so the tests of
        // failed loads can use this helper too. Null is returned when the tap opened no screen or
        // the call did not end in time, and each test checks for it.
        if (!view || !AppUnderTest::waitFor([&] {
                return !view->keywordBusyIndicator->isVisible()
                    && !view->getResultsResult()->isPending();
            }))
            return nullptr;
        return view;
    }

    // 1 means that the list stands alone, 2 that a results screen lies on top of it.
    int stackDepth() const { return int(m_app->navigator()->stack(0)->depth()); }

    QByteArray settingsFile() const
    {
        // Gives the raw bytes, so that two readings show whether anything at all was written, down
        // to the order of the keys. A file that cannot be opened counts as empty.
        QFile file(m_app->config().settingsFolder + "/OrvaneMobile.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Qt Test calls this after each data row, also when a check has ended the row early. The
    // service goes with the app, and with it the faults and canned answers that were set.
    void cleanup() { m_app.reset(); }

    // The renderer alone.

    void ratingLevels_data()
    {
        // Ratings go to the nearest of five levels, 0, 25, 50, 75 and 100, and the pairs sit on
        // both sides of each border. The middle between 0 and 25 is 12.5, so 12 gives 0 and 13
        // gives 25; in the same way 37 gives 25 and 38 gives 50. The smallest and largest int show
        // that the calculation does not overflow.
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("level");
        const QList<std::pair<int, int>> cases = {{-12, 0}, {0, 0}, {12, 0}, {13, 25}, {37, 25},
            {38, 50}, {62, 50}, {63, 75}, {87, 75}, {88, 100}, {100, 100}, {112, 100},
            // Past the drawn bands: the nearest image.
            {113, 100}, {-13, 0}, {250, 100}, {INT_MAX, 100}, {INT_MIN, 0}};
        for (const auto &[rating, level] : cases)
            QTest::addRow("%d", rating) << rating << level;
    }

    void ratingLevels()
    {
        QFETCH(int, rating);
        QFETCH(int, level);
        QCOMPARE(ResultItemRenderer::ratingLevel(rating), level);
    }

    void decoratorImages_data()
    {
        // The image name holds the niche level first and the competition level second, each
        // rounded on its own: 37 and 63 become 25 and 75, which gives "bars_25_75". The pairs are
        // unequal in most rows, so exchanged arguments are noticed.
        QTest::addColumn<int>("niche");
        QTest::addColumn<int>("competition");
        QTest::addColumn<QString>("image");
        QTest::newRow("12, 13") << 12 << 13 << "bars_0_25";
        QTest::newRow("50, 88") << 50 << 88 << "bars_50_100";
        QTest::newRow("37, 63") << 37 << 63 << "bars_25_75";
        QTest::newRow("-5, 100: zero written 0") << -5 << 100 << "bars_0_100";
        QTest::newRow("112, 0") << 112 << 0 << "bars_100_0";
        QTest::newRow("-12, -12") << -12 << -12 << "bars_0_0";
        QTest::newRow("out of range both ways") << 150 << -40 << "bars_100_0";
    }

    void decoratorImages()
    {
        QFETCH(int, niche);
        QFETCH(int, competition);
        QFETCH(QString, image);
        // The renderer is an object here because it keeps the decorator between the two calls. The
        // icon has to be asked for first: decoratorIcon() returns what getIcon() left behind.
        ResultItemRenderer renderer;
        // The icon is asked for whenever a row gets its data; it sets the decorator first.
        QCOMPARE(renderer.getIcon(*makeResult("icon_ruby", 0, "1", niche, competition)),
            QString("ruby"));
        const MultiDensityImage decorator = renderer.decoratorIcon();
        QCOMPARE(decorator.at160, "qrc:/assets/" + image + ".png");
        // One picture serves all three densities, unlike the icons, which have a file for each.
        QCOMPARE(decorator.at240, decorator.at160);
        QCOMPARE(decorator.at320, decorator.at160);
        // A well-formed name is not enough: the picture must be among the app's resources, or the
        // row would show an empty place.
        QVERIFY2(QFile::exists(resourceOf(decorator.at160)), qPrintable(decorator.at160));
    }

    // Whatever the ratings, the decorator names an image the app carries.
    void everyRatingHasAnImage()
    {
        ResultItemRenderer renderer;
        // The steps of 7 and 11 are smaller than the 25 ratings that share an inner level, so no
        // level is jumped over. The 55 niche and 35 competition values make 1925 pairs that reach
        // all 25 combinations, including ratings far below 0 and above 100.
        for (int niche = -140; niche <= 240; niche += 7) {
            for (int competition = -140; competition <= 240; competition += 11) {
                renderer.setDecoratorIcon(*makeResult({}, 0, {}, niche, competition));
                const QString file = resourceOf(renderer.decoratorIcon().at160);
                QVERIFY2(QFile::exists(file), qPrintable(file));
            }
        }
    }

    void icons_data()
    {
        // The icon's name must match exactly. Another letter case, a trailing space, an empty or a
        // missing name all fall back to "blank", so an unknown mark still has a picture to draw.
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ruby") << "icon_ruby"
                              << "ruby";
        QTest::newRow("key") << "icon_key"
                             << "key";
        QTest::newRow("key in other letter case") << "Icon_Key"
                                                  << "blank";
        QTest::newRow("blank") << "icon_blank"
                               << "blank";
        QTest::newRow("empty") << ""
                               << "blank";
        QTest::newRow("missing") << QString() << "blank";
        QTest::newRow("ruby with a space") << "icon_ruby "
                                           << "blank";
    }

    void icons()
    {
        QFETCH(QString, icon);
        QFETCH(QString, shown);
        auto result = makeResult({}, 0, "1");
        // makeResult has already set a null icon. The row named "missing" keeps that one, while
        // the row named "empty" sets an empty string, and both must be drawn as blank.
        if (!icon.isNull())
            result->setIcon(icon);
        ResultItemRenderer renderer;
        QCOMPARE(renderer.getIcon(*result), shown);
        // Drawn in the three densities, each one a picture of its own.
        const MultiDensityImage images = ResultItemRenderer::getMultiDPIIcon(shown, true);
        // The name carries the density as its ending, so "ruby" gives ruby160.png, ruby240.png and
        // ruby320.png.
        const QStringList sources = {images.at160, images.at240, images.at320};
        QCOMPARE(sources,
            (QStringList {"qrc:/assets/" + shown + "160.png", "qrc:/assets/" + shown + "240.png",
                "qrc:/assets/" + shown + "320.png"}));
        for (const QString &source : sources)
            QVERIFY2(QFile::exists(resourceOf(source)), qPrintable(source));
        QCOMPARE(images.forDensity(240), images.at240);
    }

    void messageLine_data()
    {
        // The English line is fixed to the character: three spaces stand between the two parts,
        // and the dollar sign touches the cost. Searches from 1000 up are grouped with commas,
        // while the cost is copied as the service sent it.
        QTest::addColumn<int>("searches");
        QTest::addColumn<QString>("cpc");
        QTest::addColumn<QString>("message");
        QTest::newRow("12345") << 12345 << "0.85"
                               << "Searches 12,345   CPC $0.85";
        QTest::newRow("999") << 999 << "1.25"
                             << "Searches 999   CPC $1.25";
        QTest::newRow("1000") << 1000 << "1.25"
                              << "Searches 1,000   CPC $1.25";
        QTest::newRow("1000000") << 1000000 << "3.40"
                                 << "Searches 1,000,000   CPC $3.40";
        QTest::newRow("0") << 0 << "0.00"
                           << "Searches 0   CPC $0.00";
        // Negative counts keep their plain digits in this line. The details sheet does group them,
        // as detailsOfAResult shows with "-1,500".
        QTest::newRow("negative, never grouped") << -1500 << "0.05"
                                                 << "Searches -1500   CPC $0.05";
        QTest::newRow("largest int") << INT_MAX << "12.00"
                                     << "Searches 2,147,483,647   CPC $12.00";
        QTest::newRow("cost as sent") << 10 << "1,5 EUR"
                                      << "Searches 10   CPC $1,5 EUR";
        // An empty cost and a missing one both leave the bare dollar sign at the end of the line.
        QTest::newRow("empty cost") << 10 << ""
                                    << "Searches 10   CPC $";
        QTest::newRow("no cost") << 10 << QString() << "Searches 10   CPC $";
    }

    void messageLine()
    {
        QFETCH(int, searches);
        QFETCH(QString, cpc);
        QFETCH(QString, message);
        QCOMPARE(ResultItemRenderer::getMessage(*makeResult("icon_key", searches, cpc)), message);
    }

    void commaCoder_data()
    {
        // Digits are grouped in threes from the right: 1234567 becomes 1,234,567, while 999 and 0
        // get no comma. The count labels and notices show their totals in the same form.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000") << 1000 << "1,000";
        QTest::newRow("12345") << 12345 << "12,345";
        QTest::newRow("123456") << 123456 << "123,456";
        QTest::newRow("1234567") << 1234567 << "1,234,567";
        QTest::newRow("largest int") << INT_MAX << "2,147,483,647";
        QTest::newRow("three digits") << 999 << "999";
        QTest::newRow("zero") << 0 << "0";
    }

    void commaCoder()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(ResultItemRenderer::commaCoder(value), text);
    }

    // The message line in the reader's language: the English texts keep their exact line
    // and its numbers whatever the locale; the German translation has its own words and the
    // locale's numbers. As drawn, each label stays with its figure.
    void messageLineInTheReadersLanguage_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("searches");
        QTest::addColumn<QString>("cpc");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("drawn");
        // In the drawn form a no-break space ties each label to its figure, while the gap between
        // the two parts keeps its ordinary spaces. A line that is too narrow can then break
        // between searches and cost but not between "CPC" and "$0.85".
        const QString nb(QChar(0x00A0));
        QTest::newRow("English, en_US") << false << "en_US" << 12345 << "0.85"
                                        << "Searches 12,345   CPC $0.85"
                                        << "Searches" + nb + "12,345   CPC" + nb + "$0.85";
        QTest::newRow("English texts, en_GB") << false << "en_GB" << 1000 << "3.40"
                                              << "Searches 1,000   CPC $3.40"
                                              << "Searches" + nb + "1,000   CPC" + nb + "$3.40";
        QTest::newRow("English texts, Arabic digits not used")
            << false << "ar_EG" << 1000000 << "3.40"
            << "Searches 1,000,000   CPC $3.40"
            << "Searches" + nb + "1,000,000   CPC" + nb + "$3.40";
        // The words decide the number format, not the locale: with English texts shown, a German
        // locale still gives "1,500" and "$0.10".
        QTest::newRow("English texts, German locale, no translation")
            << false << "de_DE" << 1500 << "0.10"
            << "Searches 1,500   CPC $0.10"
            << "Searches" + nb + "1,500   CPC" + nb + "$0.10";
        // In German the dollar sign follows the cost, and the space before it is a no-break space
        // as well, so the sign cannot end up alone on the next line.
        QTest::newRow("German") << true << "de_DE" << 1000 << "3.40"
                                << "Suchanfragen 1.000 · CPC 3,40 $"
                                << "Suchanfragen" + nb + "1.000 · CPC" + nb + "3,40" + nb + "$";
        QTest::newRow("German, below a thousand, whole dollars")
            << true << "de_DE" << 999 << "12"
            << "Suchanfragen 999 · CPC 12 $"
            << "Suchanfragen" + nb + "999 · CPC" + nb + "12" + nb + "$";
        QTest::newRow("German, millions, one decimal")
            << true << "de_DE" << 2345678 << "0.5"
            << "Suchanfragen 2.345.678 · CPC 0,5 $"
            << "Suchanfragen" + nb + "2.345.678 · CPC" + nb + "0,5" + nb + "$";
        // The German line groups negative counts as the locale does, giving "-1.500", where the
        // English line leaves "-1500".
        QTest::newRow("German, negative")
            << true << "de_DE" << -1500 << "-0.05"
            << "Suchanfragen -1.500 · CPC -0,05 $"
            << "Suchanfragen" + nb + "-1.500 · CPC" + nb + "-0,05" + nb + "$";
        // A cost that cannot be read as a number keeps its own text, and just its spaces change in
        // the drawn form, so "1,5 EUR" holds together as well.
        QTest::newRow("German, a cost that is no number, as sent")
            << true << "de_DE" << 10 << "1,5 EUR"
            << "Suchanfragen 10 · CPC 1,5 EUR $"
            << "Suchanfragen" + nb + "10 · CPC" + nb + "1,5" + nb + "EUR" + nb + "$";
        // Number parsers usually accept "1e3" as 1000. Here it must stay as it was sent, because
        // the cost is reformatted only when it is written as a plain decimal number.
        QTest::newRow("German, an exponent is no plain number")
            << true << "de_DE" << 10 << "1e3"
            << "Suchanfragen 10 · CPC 1e3 $"
            << "Suchanfragen" + nb + "10 · CPC" + nb + "1e3" + nb + "$";
        // Without a cost the German line shows a dash and drops the dollar sign. Missing and empty
        // costs look the same here.
        QTest::newRow("German, no cost")
            << true << "de_DE" << 10 << QString() << "Suchanfragen 10 · CPC –"
            << "Suchanfragen" + nb + "10 · CPC" + nb + "–";
        QTest::newRow("German, empty cost") << true << "de_DE" << 10 << ""
                                            << "Suchanfragen 10 · CPC –"
                                            << "Suchanfragen" + nb + "10 · CPC" + nb + "–";
    }

    void messageLineInTheReadersLanguage()
    {
        QFETCH(bool, german);
        QFETCH(QString, locale);
        QFETCH(int, searches);
        QFETCH(QString, cpc);
        QFETCH(QString, message);
        QFETCH(QString, drawn);
        // Lives until the test function returns, so its destructor puts the language back even
        // when a check below fails and returns early.
        const Language language(german, QLocale(locale));
        // A translation that did not load stops the row here with a clear cause and not later with
        // a puzzling difference in the texts.
        QCOMPARE(language.installed(), german);
        const auto result = makeResult("icon_key", searches, cpc);
        QCOMPARE(ResultItemRenderer::getMessage(*result), message);
        QCOMPARE(ResultItemRenderer::drawnMessage(*result), drawn);
    }

    // The screen against the stand-in.

    void showcaseResearch()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        QCOMPARE(m_app->activeScreenName(), QString("KeywordView"));
        QCOMPARE(view->title(), QString("keyword research tool"));
        QVERIFY(!m_app->navigator()->tabBarVisible());
        // The count is used again by later tests that open this research, such as the ones for the
        // chart and for the back button.
        QCOMPARE(view->rows()->count(), 29);
        QVERIFY(!view->noResultsLabel->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(view->deleteBtn->isEnabled());

        // The call names the research and carries the stored credentials.
        const auto requests = m_app->service().requests();
        // The requests are held in a local list, so the iterator stays valid while the fields of
        // the call are checked.
        const auto call = std::find_if(requests.cbegin(), requests.cend(),
            [](const auto &request) { return request.operation == "getResults"; });
        QVERIFY(call != requests.cend());
        QCOMPARE(
            call->path, QString("/api.json/orvane/2/keywords/%1/results").arg(showcaseResearchId));
        // The credentials travel as query values of the call and must be the ones that were stored
        // before the start.
        QCOMPARE(call->queryValue(u"user"), QString(demoUser));
        QCOMPARE(call->queryValue(u"pass"), QString(demoPassword));

        // Rows in the service's order, each drawn from its own result.
        QCOMPARE(roleOf(view, 0, "label").toString(), QString("keyword research tool"));
        QCOMPARE(roleOf(view, 0, "iconName").toString(), QString("ruby"));
        QCOMPARE(asRead(roleOf(view, 0, "message").toString()), QString("Searches 0   CPC $1.25"));
        QCOMPARE(
            roleOf(view, 0, "decoratorSource").toString(), QString("qrc:/assets/bars_0_0.png"));
        QCOMPARE(roleOf(view, 1, "iconName").toString(), QString("key"));
        QCOMPARE(roleOf(view, 4, "iconName").toString(), QString("blank")); // "Icon_Key"
        // The largest int shows that the count comes through JSON, the model and the grouping
        // unchanged.
        QCOMPARE(asRead(roleOf(view, 9, "message").toString()),
            QString("Searches 2,147,483,647   CPC $12.00"));
        QSet<QString> ratingImages;
        // Each expected picture is worked out from the row's own ratings. The renderer keeps its
        // decorator between calls, so a picture left over from another row would show up as a
        // difference here.
        for (int row = 0; row < view->rows()->count(); ++row) {
            const auto result = std::static_pointer_cast<Result>(view->rows()->entityAt(row));
            const QString source = roleOf(view, row, "decoratorSource").toString();
            QCOMPARE(source,
                "qrc:/assets/"
                    + ResultItemRenderer::ratingImageName(result->niche(), result->competition())
                    + ".png");
            ratingImages.insert(source);
        }
        // Five niche levels by five competition levels make 25 pictures. With 29 rows, four of
        // them repeat a picture that another row has already used.
        QCOMPARE(ratingImages.size(), 25); // the ratings out of range reuse the nearest ones
    }

    void noResultsRule_data()
    {
        // The label is shown when there are no rows or when the first row's keyword is exactly "no
        // result". The marker counts in first place only, and other letter case or a trailing
        // space makes it an ordinary keyword. The marker row is not taken out of the list, hence 1
        // row together with the label.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("noResults");
        QTest::newRow("empty collection") << answerWith({}) << 0 << true;
        QTest::newRow("the marker row first is still listed")
            << answerWith({resultRow("no result")}) << 1 << true;
        QTest::newRow("the marker row second")
            << answerWith({resultRow("tea"), resultRow("no result")}) << 2 << false;
        QTest::newRow("the marker in other letter case")
            << answerWith({resultRow("No Result")}) << 1 << false;
        QTest::newRow("the marker with a space")
            << answerWith({resultRow("no result ")}) << 1 << false;
    }

    void noResultsRule()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, rows);
        QFETCH(bool, noResults);
        QVERIFY(signIn());
        // Set before the research is opened, because opening the screen is what sends the call.
        m_app->service().setCannedAnswer("getResults", answer);
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(view->rows()->count(), rows);
        QCOMPARE(view->noResultsLabel->isVisible(), noResults);
        QVERIFY(!view->keywordBusyIndicator->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        // An empty answer has no row 0 to read, so the message is checked only when rows exist.
        // Each row from resultRow has 1500 searches and a cost of 0.10.
        if (rows > 0)
            QCOMPARE(asRead(roleOf(view, 0, "message").toString()),
                QString("Searches 1,500   CPC $0.10"));
    }

    void researchesOfTheService_data()
    {
        // The last name in a path is the research to open, and the names before it are groups to
        // go through. These rows use the service's own data, where both forms of "no results"
        // occur: one marker row, or no rows at all.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("noResults");
        QTest::newRow("10,000 results")
            << QStringList {"running shoes"} << largeResearchResultCount << false;
        QTest::newRow("the service's no-result marker")
            << QStringList {"zxqv purple teapot"} << 1 << true;
        QTest::newRow("no results at all")
            << QStringList {"Travel", "qwertyuiop asdfgh"} << 0 << true;
    }

    void researchesOfTheService()
    {
        QFETCH(QStringList, path);
        QFETCH(int, rows);
        QFETCH(bool, noResults);
        QVERIFY(signIn());
        // With a single name this range is empty and the research is opened from the root level.
        for (const QString &group : path.mid(0, path.size() - 1))
            tapRow(group);
        KeywordView *view = openResearch(path.last());
        QVERIFY(view);
        QCOMPARE(view->title(), path.last());
        QCOMPARE(view->rows()->count(), rows);
        QCOMPARE(view->noResultsLabel->isVisible(), noResults);
    }

    void resultWithoutCost()
    {
        QVERIFY(signIn());
        // The cpc field is left out of the JSON altogether, which is a different case from an
        // empty text. The row must still be read, and its line ends after the dollar sign.
        m_app->service().setCannedAnswer("getResults",
            answerWith({R"({"uid":1,"icon":"icon_key","monthlysearches":5,"niche":1,)"
                        R"("keyword":"tea","competition":2})"}));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(asRead(roleOf(view, 0, "message").toString()), QString("Searches 5   CPC $"));
    }

    void failedLoads_data()
    {
        // The first three rows are damaged or refused transfers. The last two are valid JSON with
        // success set but without a list under "data", and they must count as failures and not as
        // a research without results. The fault is carried as an int and cast back in the test.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("HTTP 500") << int(standin::Fault::Http500) << QByteArray();
        QTest::newRow("garbage") << int(standin::Fault::GarbageBody) << QByteArray();
        QTest::newRow("truncated") << int(standin::Fault::TruncatedBody) << QByteArray();
        QTest::newRow("no data collection")
            << int(standin::Fault::None) << QByteArray(R"({"success":true})");
        QTest::newRow("data that is no collection")
            << int(standin::Fault::None) << QByteArray(R"({"success":true,"data":7})");
    }

    void failedLoads()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, answer);
        QVERIFY(signIn());
        // Each data row uses one of these two settings. Fault::None and an empty canned answer
        // leave the service to answer as usual.
        m_app->service().setFault("getResults", standin::Fault(fault));
        m_app->service().setCannedAnswer("getResults", answer);
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QVERIFY(view->failureLabel->isVisible());
        const QString message = view->failureLabel->text();
        QVERIFY(message.startsWith("Could not load the results."));
        // The message is shown on the screen, so it must contain neither the credentials, which
        // are part of the call's address, nor the service's host.
        QVERIFY(!message.contains(demoUser) && !message.contains(demoPassword)
            && !message.contains("127.0.0.1"));
        QVERIFY(!view->keywordBusyIndicator->isVisible());
        // A failed load also has no rows, yet it must not be presented as a research that found
        // nothing.
        QVERIFY(!view->noResultsLabel->isVisible());
        QCOMPARE(view->rows()->count(), 0);
        QVERIFY(view->deleteBtn->isEnabled());

        // The fault and the canned answer are both taken away, or the retry would meet the same
        // failure again.
        m_app->service().clearFaults();
        m_app->service().setCannedAnswer("getResults", {});
        view->retryBtn_clickHandler();
        // Checked before any waiting: the retry must bring back the busy indicator and hide the
        // old failure within the click itself.
        QVERIFY(view->keywordBusyIndicator->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
        QVERIFY(m_app->waitFor([&] { return view->rows()->count() == largeResearchResultCount; }));
        QVERIFY(!view->keywordBusyIndicator->isVisible());
        QVERIFY(!view->failureLabel->isVisible());
    }

    // The list reloads the group it showed, in which the research is gone.
    void deleteReturnsToTheReloadedGroup_data()
    {
        // Any readable answer from the service takes the user back to the list, even a refusal.
        // Whether the research is gone is then seen from the reloaded list and not assumed by the
        // screen. An empty canned answer lets the service really delete it.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("gone");
        QTest::newRow("deleted") << QByteArray() << true;
        QTest::newRow("refused by the service")
            << QByteArray(R"({"success":false,"errorMessage":"No.","errorCode":404})") << false;
        QTest::newRow("an answer of another shape") << QByteArray("[1,2]") << false;
    }

    void deleteReturnsToTheReloadedGroup()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, gone);
        QVERIFY(signIn());
        tapRow("Gardening");
        m_app->service().setCannedAnswer("delKeyword", answer);
        KeywordView *view = openResearch("organic fertilizer");
        QVERIFY(view);
        // Counted after the group and the research were opened, so the difference afterwards is
        // the one reload that the deletion caused.
        const int reloads = m_app->requestCount("getKeywords");
        // Goes through the title bar's button name, the way a tap on the bin arrives. Other tests
        // call the click handler directly.
        view->barButtonClicked("deleteBtn");
        QVERIFY(!view->deleteBtn->isEnabled());
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
        QVERIFY(m_app->waitFor([&] { return listLoaded(list()); }));
        QCOMPARE(m_app->requestCount("getKeywords"), reloads + 1);
        QCOMPARE(m_app->app()->refreshKeywords(), false); // taken by the reload
        // The list must stay in the group it was showing and not fall back to the root level.
        QCOMPARE(list()->groupId(), int(gardeningGroupId));
        QCOMPARE(keywordLabels(list()).contains("organic fertilizer"), !gone);
        QVERIFY(keywordLabels(list()).contains("compost bin"));

        const auto requests = m_app->service().requests();
        const auto call = std::find_if(requests.cbegin(), requests.cend(),
            [](const auto &request) { return request.operation == "delKeyword"; });
        QVERIFY(call != requests.cend());
        QCOMPARE(call->path, QString("/api.json/orvane/2/keywords/111"));
        // The deletion is told by a query value named REQUEST_METHOD, so the test looks for
        // "DELETE" there.
        QCOMPARE(call->queryValue(u"REQUEST_METHOD"), QString("DELETE"));
        QCOMPARE(call->queryValue(u"user"), QString(demoUser));
        QCOMPARE(m_app->requestCount("delKeyword"), 1);
    }

    void backReloadsNothing()
    {
        QVERIFY(signIn());
        QVERIFY(openResearch("keyword research tool"));
        const int reloads = m_app->requestCount("getKeywords");
        results()->barButtonClicked("backBtn");
        // There is no event to wait for when nothing should happen, so the app is given 200 ms in
        // which an unwanted reload would be sent and counted.
        m_app->settle(200);
        QCOMPARE(m_app->activeScreenName(), QString("KeywordsView"));
        QCOMPARE(m_app->requestCount("getKeywords"), reloads);
        QCOMPARE(m_app->app()->refreshKeywords(), false);
    }

    void deleteIsSentOnceWhilePending()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        // The slow answer keeps the deletion pending while the further taps arrive. With a quick
        // answer the screen could be gone before they matter.
        m_app->service().setSlowAnswerDelay(std::chrono::milliseconds(300));
        m_app->service().setFault("delKeyword", standin::Fault::SlowAnswer);
        view->deleteBtn_clickHandler();
        view->deleteBtn_clickHandler();
        view->barButtonClicked("deleteBtn");
        QVERIFY(!view->deleteBtn->isEnabled());
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
        // The 400 ms outlast the 300 ms delay, so the answer to a second deletion would have come
        // by now. It would show as a second call or as one more screen taken off the stack.
        m_app->settle(400);
        QCOMPARE(m_app->requestCount("delKeyword"), 1);
        QCOMPARE(stackDepth(), 1);
    }

    void failedDeleteKeepsTheScreen()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        // An HTTP failure is no answer from the service, so the screen cannot know what became of
        // the research and stays. A refusal that can be read does leave the screen, as the test of
        // the reloaded group shows.
        m_app->service().setFault("delKeyword", standin::Fault::Http500);
        view->deleteBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->failureLabel->isVisible(); }));
        QCOMPARE(m_app->activeScreenName(), QString("KeywordView"));
        QVERIFY(view->failureLabel->text().startsWith("The research was not deleted."));
        // The bin must work again after the failure, since it was disabled when the deletion was
        // sent.
        QVERIFY(view->deleteBtn->isEnabled());
        QCOMPARE(view->rows()->count(), 29); // the rows stay
        QCOMPARE(m_app->app()->refreshKeywords(), false);

        m_app->service().clearFaults();
        // The same Retry button reloads the results elsewhere. Here the load succeeded and the
        // deletion failed, so the deletion is what it repeats.
        view->retryBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
        QVERIFY(m_app->waitFor([&] { return listLoaded(list()); }));
        QVERIFY(!keywordLabels(list()).contains("keyword research tool"));
    }

    // Both calls fail: Retry repeats both, and each failure is told.
    void bothCallsFail()
    {
        QVERIFY(signIn());
        // Must be set before the screen opens, because that sends the first call. The fault for
        // the deletion can wait until just before the tap on the bin.
        m_app->service().setFault("getResults", standin::Fault::Http500);
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        m_app->service().setFault("delKeyword", standin::Fault::Http500);
        view->deleteBtn_clickHandler();
        // The bin is disabled during the tap, so seeing it enabled again means that the deletion
        // has been answered. Waiting for the failure label would not do, because the failed load
        // is already showing it.
        QVERIFY(m_app->waitFor([&] { return view->deleteBtn->isEnabled(); }));
        QVERIFY(view->failureLabel->text().contains("not deleted"));
        QVERIFY(view->failureLabel->text().contains("Could not load"));
        m_app->service().clearFaults();
        view->retryBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
        // Two calls of each kind: the one that failed and the one that Retry sent.
        QCOMPARE(m_app->requestCount("getResults"), 2);
        QCOMPARE(m_app->requestCount("delKeyword"), 2);
    }

    // Leaving by back while a deletion is on its way: its late answer pops nothing and still
    // makes the list reload when it is next shown.
    void lateDeleteAnswerAfterBack()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        m_app->service().setSlowAnswerDelay(std::chrono::milliseconds(400));
        m_app->service().setFault("delKeyword", standin::Fault::SlowAnswer);
        view->deleteBtn_clickHandler();
        // Back is pressed within the 400 ms in which the deletion is still unanswered.
        view->barButtonClicked("backBtn");
        m_app->settle();
        QCOMPARE(m_app->activeScreenName(), QString("KeywordsView"));
        // The answer therefore comes when its screen no longer exists, and something that outlives
        // the screen has to receive it and set refreshKeywords.
        QVERIFY(!results()); // discarded
        QVERIFY(m_app->waitFor([&] { return m_app->app()->refreshKeywords(); }));
        QCOMPARE(stackDepth(), 1);
        QCOMPARE(m_app->activeScreenName(), QString("KeywordsView"));

        const int reloads = m_app->requestCount("getKeywords");
        // Going to another tab and back shows the list again, which is when it takes up the
        // refresh flag and reloads once.
        m_app->navigator()->setCurrentTab(1);
        m_app->navigator()->setCurrentTab(0);
        QVERIFY(m_app->waitFor([&] { return listLoaded(list()); }));
        QCOMPARE(m_app->requestCount("getKeywords"), reloads + 1);
        QVERIFY(!keywordLabels(list()).contains("keyword research tool"));
    }

    // The deletion answers first; the results that come after change nothing, and a research
    // opened meanwhile is not popped by anything of the first one.
    void lateResultsAfterTheScreenLeft()
    {
        QVERIFY(signIn());
        // The results are held back by 400 ms while the deletion is answered at normal speed,
        // which gives the order this test needs.
        m_app->service().setSlowAnswerDelay(std::chrono::milliseconds(400));
        m_app->service().setFault("getResults", standin::Fault::SlowAnswer);
        // openResearch cannot be used here, since it would wait for the very results that are
        // meant to be late.
        tapRow("keyword research tool");
        // Followed by a QPointer: a new screen may take the old one's address.
        QPointer<KeywordView> first = results();
        QVERIFY(first);
        QVERIFY(first->keywordBusyIndicator->isVisible());
        first->deleteBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
        QVERIFY(m_app->waitFor([&] { return listLoaded(list()); }));

        // Without this the second research would be slow as well. The answer to the first is
        // already on its way and still comes late.
        m_app->service().clearFaults();
        tapRow("running shoes");
        KeywordView *second = results();
        QVERIFY(second);
        // The first screen must really be destroyed, and not merely covered, before its late
        // results are waited for.
        QVERIFY(m_app->waitFor([&] { return !first; }));
        QCOMPARE(results(), second);
        m_app->settle(600); // the first screen's results would have come by now
        // Ten thousand rows take a while to decode in a sanitizer build.
        QVERIFY(m_app->waitFor(
            [&] { return second->rows()->count() == largeResearchResultCount; }, 15000));
        QCOMPARE(m_app->activeScreenName(), QString("KeywordView"));
        QCOMPARE(second->title(), QString("running shoes"));
        QCOMPARE(stackDepth(), 2);
    }
    // Finding and sorting the rows, saving and copying them.

    void filterAndSortTheLargeResearch_data()
    {
        // The second column is the screen's sort index, and the row names tell what each index
        // means. Filters and orders are mixed so that both work together, and the last row leaves
        // no keyword at all.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sortIndex");
        QTest::newRow("nothing chosen: every row as sent") << "" << 0;
        QTest::newRow("a filter alone") << "for kids" << 0;
        QTest::newRow("a filter in capitals") << "CHEAP RUNNING" << 0;
        QTest::newRow("keyword A-Z") << "" << 1;
        QTest::newRow("keyword Z-A, filtered") << "shoes for" << 2;
        QTest::newRow("most searches") << "" << 3;
        QTest::newRow("fewest searches, filtered") << "women" << 4;
        QTest::newRow("lowest cost per click") << "" << 5;
        QTest::newRow("highest cost per click") << "" << 6;
        QTest::newRow("highest niche") << "uk" << 7;
        QTest::newRow("lowest niche") << "" << 8;
        QTest::newRow("lowest competition") << "" << 9;
        QTest::newRow("highest competition, filtered") << "near me" << 10;
        QTest::newRow("nothing matches") << "zzz" << 5;
    }

    void filterAndSortTheLargeResearch()
    {
        QFETCH(QString, typed);
        QFETCH(int, sortIndex);
        QVERIFY(signIn());
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(view->countLabel->text(), QString("10,000 of 10,000"));
        // The text is set while the search field is still closed. The filter follows the field's
        // text and not its visibility.
        view->filterInput->setText(typed);
        view->sortBtn_changeHandler(sortIndex);
        QCOMPARE(view->sortIndex(), sortIndex);
        QCOMPARE(view->sortBtn->text(), view->sortChoices().at(sortIndex));

        const QStringList expected = expectedKeywords(typed, sortIndex);
        const QStringList shown = shownKeywords(view);
        // The sizes are compared first, so a wrong filter is reported as two numbers before
        // thousands of keywords are compared.
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown, expected);
        // The first figure counts the rows shown and the second the whole answer. Both are
        // grouped, and a filter without matches gives "0 of 10,000".
        QCOMPARE(view->countLabel->text(),
            QString("%1 of 10,000").arg(ResultItemRenderer::commaCoder(int(expected.size()))));
        QCOMPARE(view->noMatchLabel->isVisible(), expected.isEmpty());
        // The list model behind it is untouched: the no-results rule reads the answer.
        QCOMPARE(view->rows()->count(), largeResearchResultCount);
        QVERIFY(!view->noResultsLabel->isVisible());

        // Nothing chosen again: the answer's order, every row.
        view->sortBtn_changeHandler(0);
        // Puts the search into a known state whatever it was before. Closing the field clears its
        // text, and the filter goes with it.
        view->searchBtn_clickHandler();
        if (view->filterInput->isVisible())
            view->closeFilterBtn_clickHandler();
        QCOMPARE(shownKeywords(view), expectedKeywords(QString(), 0));
        QCOMPARE(view->countLabel->text(), QString("10,000 of 10,000"));
        QVERIFY(!view->noMatchLabel->isVisible());
    }

    // The order chosen is kept in the settings and shown again by the next results screen,
    // of this run and of the next.
    void chosenOrderIsRemembered_data()
    {
        // Includes the last index and the answer's own order, which has to be stored as a choice
        // of its own and not treated as nothing chosen.
        QTest::addColumn<int>("sortIndex");
        QTest::newRow("keyword Z-A") << 2;
        QTest::newRow("lowest cost per click") << 5;
        QTest::newRow("highest competition, the last") << 10;
        QTest::newRow("back to the answer's order") << 0;
    }

    void chosenOrderIsRemembered()
    {
        QFETCH(int, sortIndex);
        QVERIFY(signIn());
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        // Another order first, so that even the answer's own is a choice made.
        view->sortBtn_changeHandler(sortIndex == 3 ? 4 : 3);
        // The order that counts is the last one chosen, so this must overwrite the one stored a
        // line earlier.
        view->sortBtn_changeHandler(sortIndex);
        view->barButtonClicked("backBtn");
        m_app->settle();
        // Waits until the old screen is gone and the app is no longer busy. Otherwise openResearch
        // could find the old screen, which shows the right order without having read any setting.
        QVERIFY(AppUnderTest::waitFor([&] { return !results() && !m_app->app()->pm()->isBusy(); }));

        // Used for the same run and again after the restart. A failed check leaves only this
        // function, so the failure is recorded and the test goes on.
        const auto shownAsChosen = [&](KeywordView *opened) {
            QVERIFY(opened);
            QCOMPARE(opened->sortIndex(), sortIndex);
            QCOMPARE(opened->sortBtn->text(), opened->sortChoices().at(sortIndex));
            QCOMPARE(shownKeywords(opened), expectedKeywords(QString(), sortIndex));
        };
        shownAsChosen(openResearch("running shoes"));
        // The app starts anew on the same settings, so from here on the order can only come from
        // what was stored.
        m_app->restart();
        QVERIFY(AppUnderTest::waitFor([&] { return list() && listLoaded(list()); }));
        shownAsChosen(openResearch("running shoes"));
        // One plain key of its own, beside the keys it leaves as they were.
        const QSettings file(
            m_app->config().settingsFolder + "/OrvaneMobile.ini", QSettings::IniFormat);
        // What is stored is the order's name and not its index, so adding or moving choices later
        // does not change the meaning of a stored setting.
        QCOMPARE(
            file.value(ResultsToolset::sortKey).toString(), ResultsToolset::orderName(sortIndex));
        QCOMPARE(file.value("username").toString(), QString(demoUser));
    }

    // What an earlier run or a hand left under the key: only an order's own name chooses it.
    void storedOrderIsReadBack_data()
    {
        // Names must match exactly. Other letter case, a trailing space, a plain index such as "5"
        // or a value that is no text at all gives index 0, the answer's own order.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("sortIndex");
        QTest::newRow("nothing stored") << QVariant() << 0;
        QTest::newRow("keyword A-Z") << QVariant("keyword-ascending") << 1;
        QTest::newRow("most searches") << QVariant("searches-descending") << 3;
        QTest::newRow("lowest niche") << QVariant("niche-ascending") << 8;
        QTest::newRow("the answer's own") << QVariant("original") << 0;
        QTest::newRow("empty") << QVariant("") << 0;
        QTest::newRow("unknown name") << QVariant("price-descending") << 0;
        QTest::newRow("other case") << QVariant("Keyword-Ascending") << 0;
        QTest::newRow("with a space") << QVariant("cpc-ascending ") << 0;
        QTest::newRow("an index") << QVariant("5") << 0;
        QTest::newRow("a record") << QVariant(QVariantMap {{"type", "ListItem"}, {"code", "x"}})
                                  << 0;
        QTest::newRow("a list") << QVariant(QStringList {"cpc-ascending", "x"}) << 0;
    }

    void storedOrderIsReadBack()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, sortIndex);
        // Repeats the steps of signIn instead of calling it, because the setting has to be in the
        // file before the app starts.
        m_app = std::make_unique<AppUnderTest>();
        QVERIFY(m_app->startService());
        m_app->storeCredentials(demoUser, demoPassword);
        // An invalid value stands for a key that is absent, so nothing is written for it.
        if (stored.isValid())
            m_app->storeSetting(ResultsToolset::sortKey, stored);
        // Taken after the test has stored its own values and before the start, so any difference
        // later comes from the app.
        const QByteArray before = settingsFile();
        m_app->start();
        QVERIFY(AppUnderTest::waitFor(
            [&] { return list() && listLoaded(list()) && list()->rows()->count() > 0; }));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(view->sortIndex(), sortIndex);
        QCOMPARE(view->sortBtn->text(), view->sortChoices().at(sortIndex));
        QCOMPARE(shownKeywords(view), expectedKeywords(QString(), sortIndex));
        // Only a choice writes the key: opening the screen wrote nothing.
        m_app->settle(100);
        QCOMPARE(settingsFile(), before);
    }

    void accentsAndCase_data()
    {
        // The typed text and the keywords are both reduced to plain small letters before they are
        // compared, so "café" finds "cafe latte" and "cafe" finds "CAFÉ au lait". Some letters
        // become two, such as the sharp s and the fi ligature.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList all = {"Crème brûlée", "CAFÉ au lait", "Łódź hotels", "São Paulo",
            "Straße map", "\uFB01sh tank", "\uFF34ea cups", "cafe latte"};
        QTest::newRow("nothing typed") << "" << all;
        QTest::newRow("plain letters find accented ones")
            << "creme brulee" << QStringList {"Crème brûlée"};
        QTest::newRow("accents typed find plain ones too")
            << "café" << QStringList {"CAFÉ au lait", "cafe latte"};
        QTest::newRow("capitals") << "CAFE" << QStringList {"CAFÉ au lait", "cafe latte"};
        QTest::newRow("a stroke letter") << "lodz" << QStringList {"Łódź hotels"};
        QTest::newRow("a tilde") << "sao p" << QStringList {"São Paulo"};
        QTest::newRow("sharp s") << "strasse" << QStringList {"Straße map"};
        QTest::newRow("a ligature") << "fish" << QStringList {"\uFB01sh tank"};
        QTest::newRow("full-width letters") << "tea" << QStringList {"\uFF34ea cups"};
        // "ul" lies inside "brulee" and "paulo". "CAFÉ au lait" is not found, because a space
        // stands between its u and its l.
        QTest::newRow("inside words") << "ul" << QStringList {"Crème brûlée", "São Paulo"};
        // Accents are removed from letters, but the letters themselves stay: "creme" holds "crme"
        // nowhere in one piece.
        QTest::newRow("a letter left out is no match") << "crme" << QStringList {};
    }

    void accentsAndCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        QVERIFY(signIn());
        // The keywords stand in the same order as in the data function. No sort is chosen, so
        // matches come back in this order and the lists can be compared directly.
        m_app->service().setCannedAnswer("getResults",
            answerOf({{"Crème brûlée", "1.00"}, {"CAFÉ au lait", "1.00"}, {"Łódź hotels", "1.00"},
                {"São Paulo", "1.00"}, {"Straße map", "1.00"}, {"\uFB01sh tank", "1.00"},
                {"\uFF34ea cups", "1.00"}, {"cafe latte", "1.00"}}));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        view->searchBtn_clickHandler();
        QVERIFY(view->filterInput->isVisible());
        view->filterInput->setText(typed);
        QCOMPARE(shownKeywords(view), found);
        QCOMPARE(view->countLabel->text(), QString("%1 of 8").arg(found.size()));
        QCOMPARE(view->noMatchLabel->isVisible(), found.isEmpty());
        if (found.isEmpty())
            QCOMPARE(view->noMatchLabel->text(), QString("No keyword contains \"%1\".").arg(typed));
        // The service's accented research, typed without accents.
        QVERIFY(signIn());
        // The second sign-in has brought a new app and service without the canned answer, so this
        // opens the service's own research.
        view = openResearch("café crème brûlée");
        QVERIFY(view);
        view->filterInput->setText("CAFE CREME BRULEE");
        QCOMPARE(view->shownRows()->count(), 12);
    }

    // Costs are texts of the service: they sort as numbers, and what is no number goes last
    // both ways, in the answer's order.
    void costsSortAsNumbers_data()
    {
        // The numbers are 0.85, 3.4, 12 and 100, which as text would run "0.85", "100", "12.00",
        // "3.4". The four costs that are no numbers keep their places relative to each other in
        // both rows: they are not turned around when the order is.
        QTest::addColumn<int>("sortIndex");
        QTest::addColumn<QStringList>("keywords");
        QTest::newRow("lowest first")
            << 5
            << QStringList {"point eight five", "three point four", "twelve", "a hundred",
                   "missing", "empty", "euro", "word"};
        QTest::newRow("highest first")
            << 6
            << QStringList {"a hundred", "twelve", "three point four", "point eight five",
                   "missing", "empty", "euro", "word"};
    }

    void costsSortAsNumbers()
    {
        QFETCH(int, sortIndex);
        QFETCH(QStringList, keywords);
        QVERIFY(signIn());
        // The answer is mixed on purpose, so that neither order nor the group of unreadable costs
        // is right by chance.
        m_app->service().setCannedAnswer("getResults",
            answerOf({{"twelve", "12.00"}, {"missing", QString()}, {"point eight five", "0.85"},
                {"empty", ""}, {"a hundred", "100"}, {"euro", "1,5 EUR"},
                {"three point four", "3.4"}, {"word", "cheap"}}));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        view->sortBtn_changeHandler(sortIndex);
        QCOMPARE(shownKeywords(view), keywords);
        // A press and hold copies the keyword of the row as shown.
        view->resultsList_pressAndHoldHandler(0);
        // The row is counted in the shown order. In the answer the first keyword is "twelve",
        // which is first in neither of the two sorted lists.
        QCOMPARE(QGuiApplication::clipboard()->text(), keywords.first());
        QVERIFY(view->copiedNotice->isVisible());
        QCOMPARE(view->copiedNotice->text(), QString("Copied"));
        QVERIFY(m_app->waitFor([&] { return !view->copiedNotice->isVisible(); }));
        // The cost goes into the file as the service sent it.
        const QStringList lines = view->csvOfShownRows().split("\r\n");
        QCOMPARE(lines.at(1),
            QString("%1,%2")
                .arg(keywords.first())
                .arg(sortIndex == 5 ? "300,0.85,30,97" : "500,100,50,95"));
        // The comma in this cost makes the quotes necessary, or it would split into two columns.
        QVERIFY(lines.contains("euro,600,\"1,5 EUR\",60,94"));
        // A missing cost leaves an empty field between its commas, so the columns after it stay in
        // place.
        QVERIFY(lines.contains("missing,200,,20,98"));
    }

    void csvOfNastyKeywords_data()
    {
        // Two steps work together. Each piece that a spreadsheet could take for a formula gets an
        // apostrophe in front, and pieces also begin after a comma, a semicolon, a tab or a line
        // end. Then a field with a separator, a line end or a quote is put in quotes. So "=1;=2",
        // a tab and "=3" become three guarded pieces within one pair of quotes.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "running shoes"
                               << "running shoes";
        QTest::newRow("accents stay as they are") << "crème brûlée"
                                                  << "crème brûlée";
        QTest::newRow("a comma") << "shoes, red"
                                 << "\"shoes, red\"";
        // Quotes inside a field are doubled, and the whole field is put in quotes of its own.
        QTest::newRow("a quote") << "12\" pizza"
                                 << "\"12\"\" pizza\"";
        QTest::newRow("a line break") << "two\nlines"
                                      << "\"two\nlines\"";
        QTest::newRow("a carriage return inside") << "two\r\nlines"
                                                  << "\"two\r\nlines\"";
        QTest::newRow("a formula") << "=1+2"
                                   << "'=1+2";
        // The apostrophe goes inside the outer quotes, as the first character of the text. Outside
        // them it would stop a reader from seeing a quoted field.
        QTest::newRow("a formula with quotes and commas")
            << "=HYPERLINK(\"http://x.example\",\"y\")"
            << "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"y\"\")\"";
        QTest::newRow("a leading plus") << "+cmd|' /C calc'!A0"
                                        << "'+cmd|' /C calc'!A0";
        QTest::newRow("a leading minus") << "-2+3"
                                         << "'-2+3";
        QTest::newRow("a leading at") << "@SUM(A1:A9)"
                                      << "'@SUM(A1:A9)";
        // A tab or carriage return first is guarded, and so is what follows it: a paste split on
        // tabs or a reader that cuts at the line end puts "=1" into a cell of its own.
        QTest::newRow("a leading tab") << "\t=1"
                                       << "\"'\t'=1\"";
        QTest::newRow("a leading carriage return") << "\r=1"
                                                   << "\"'\r'=1\"";
        // Spreadsheets set to ";" (German Excel, LibreOffice in many locales) cut there.
        QTest::newRow("a formula after a semicolon") << "x;=cmd|' /C calc'!A0"
                                                     << "\"x;'=cmd|' /C calc'!A0\"";
        QTest::newRow("a formula after a tab") << "shoes\t=1+2"
                                               << "\"shoes\t'=1+2\"";
        QTest::newRow("a formula after a comma") << "shoes,@SUM(A1:A9)"
                                                 << "\"shoes,'@SUM(A1:A9)\"";
        QTest::newRow("a formula on the next line") << "two\n+lines"
                                                    << "\"two\n'+lines\"";
        // Spaces in front do not hide a formula. The apostrophe is put before the spaces, which
        // are kept.
        QTest::newRow("a formula after spaces") << "  =1+2"
                                                << "'  =1+2";
        QTest::newRow("a formula after a semicolon and spaces") << "x; -2+3"
                                                                << "\"x;' -2+3\"";
        QTest::newRow("every piece guarded") << "=1;=2\t=3"
                                             << "\"'=1;'=2\t'=3\"";
        QTest::newRow("a semicolon") << "shoes; red"
                                     << "\"shoes; red\"";
        QTest::newRow("a tab") << "shoes\tred"
                               << "\"shoes\tred\"";
        // "-2" is a whole number and needs no apostrophe, although the semicolon still needs the
        // quotes. "-2+3" also begins with a minus but is a calculation, so it gets one.
        QTest::newRow("a number after a separator stays a number") << "sizes;-2"
                                                                   << "\"sizes;-2\"";
        QTest::newRow("a decimal comma stays a number") << "-0,50"
                                                        << "\"-0,50\"";
        // The length is given because a NUL ends a plain C string: without it just "nul" would
        // arrive.
        QTest::newRow("a NUL is dropped") << QString::fromUtf8("nul\0byte", 8) << "nulbyte";
        // The NUL has to be dropped before the look for formulas, or the "=" would not be seen as
        // the first character.
        QTest::newRow("a NUL does not hide a formula") << QString::fromUtf8("\0=1+2", 5) << "'=1+2";
        QTest::newRow("a NUL does not hide a formula after a separator")
            << QString::fromUtf8("x;\0=1", 6) << "\"x;'=1\"";
        QTest::newRow("a negative number stays a number") << "-0.50"
                                                          << "-0.50";
        QTest::newRow("an at sign inside") << "shoes@home"
                                           << "shoes@home";
        QTest::newRow("a single quote first") << "'quoted'"
                                              << "'quoted'";
    }

    // Each keyword goes into the CSV so that a spreadsheet reads it as the one text it is.
    void csvOfNastyKeywords()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, field);
        // The field is checked on its own first and then as part of a whole file, so a failure
        // shows whether the quoting or the joining is at fault.
        QCOMPARE(CsvText::textField(keyword), field);
        QVERIFY(signIn());
        m_app->service().setCannedAnswer("getResults", answerOf({{keyword, "0.10"}}));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        // One row gives uid 1 and so 100 searches, niche 10 and competition 99. Every line ends
        // with a carriage return and a line feed, the last one too.
        QCOMPARE(view->csvOfShownRows(),
            "keyword,monthly searches,cost per click,niche,competition\r\n" + field
                + ",100,0.10,10,99\r\n");
    }

    // The app's own figures stay numbers a spreadsheet can sum, negative ones too; a cost
    // that is a plain number stays one as well.
    void csvKeepsFiguresAsNumbers()
    {
        QVERIFY(signIn());
        // Built by hand because answerOf gives a single row positive figures. Every value begins
        // with a minus here, yet only the keyword may get an apostrophe: it is text, and the other
        // four are numbers.
        const QJsonObject row {{"uid", 1}, {"icon", "icon_key"}, {"monthlysearches", -1500},
            {"niche", -5}, {"keyword", "-shoes"}, {"competition", -120}, {"cpc", "-0.50"}};
        m_app->service().setCannedAnswer("getResults",
            QJsonDocument(QJsonObject {{"success", true}, {"data", QJsonArray {row}}})
                .toJson(QJsonDocument::Compact));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(
            view->csvOfShownRows().split("\r\n").at(1), QString("'-shoes,-1500,-0.50,-5,-120"));
    }

    void safeFileNames_data()
    {
        // Path separators, characters that file systems refuse and control characters become
        // spaces. Runs of spaces shrink to one, and dots and spaces at both ends are removed. So
        // "../../etc/passwd" becomes "etc passwd" and cannot point to another folder. When nothing
        // is left, the name given as a fallback is used.
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "running shoes"
                               << "running shoes";
        QTest::newRow("accents") << "café crème brûlée"
                                 << "café crème brûlée";
        QTest::newRow("a path that climbs") << "../../etc/passwd"
                                            << "etc passwd";
        QTest::newRow("a Windows path") << "C:\\Users\\x"
                                        << "C Users x";
        QTest::newRow("a hidden file") << ".profile"
                                       << "profile";
        QTest::newRow("dots alone") << "..."
                                    << "keywords";
        QTest::newRow("nothing") << ""
                                 << "keywords";
        QTest::newRow("refused characters") << "a*b?c\"d<e>f|g"
                                            << "a b c d e f g";
        QTest::newRow("control characters") << "tab\there\nnull\x01"
                                            << "tab here null";
        // This invisible character reverses the order in which the text after it is drawn, which
        // would make the name read differently from what it is.
        QTest::newRow("a right-to-left override") << "evil\u202Etxt.exe"
                                                  << "evil txt.exe";
        QTest::newRow("spaces") << "   spaced   out  "
                                << "spaced out";
        QTest::newRow("trailing dots") << "grinder..."
                                       << "grinder";
        QTest::newRow("too long") << QString(100, 'x') << QString(DownloadSaver::maxLength, 'x');
        // The emoji takes two UTF-16 units, and the limit falls between them. Half a character is
        // not valid text, so the whole of it is left out and the name ends one unit short of the
        // limit.
        QTest::newRow("too long, not cut inside a character")
            << QString(DownloadSaver::maxLength - 1, 'x') + "\U0001F600 more"
            << QString(DownloadSaver::maxLength - 1, 'x');
    }

    void safeFileNames()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, name);
        QCOMPARE(DownloadSaver::safeName(wanted, "keywords"), name);
    }

    // Saved files never replace one that is there, and the notice names the new one.
    void savingKeepsEveryFile()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("salt & pepper grinder");
        QVERIFY(view);
        // The folder does not exist yet in a new app, so the test makes it in order to put a file
        // there first.
        const QDir downloads(m_app->downloadsFolder());
        QVERIFY(QDir().mkpath(downloads.path()));
        QFile mine(downloads.filePath("salt & pepper grinder.csv"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();

        // The plain name is taken by the test's own file, and each save takes up the next number.
        // The second pass shows that the counting goes on past a file the app has saved itself.
        for (const QString &name :
            {QString("salt & pepper grinder (2).csv"), QString("salt & pepper grinder (3).csv")}) {
            // The notice of the pass before must be closed, or the wait below would end at once on
            // the old one. On the first pass there is nothing to close.
            view->closeNoticeBtn_clickHandler();
            view->exportBtn_clickHandler();
            QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
            QCOMPARE(view->exportNotice->text(),
                QString("Saved 16 keywords as %1 in Downloads").arg(name));
            QFile saved(downloads.filePath(name));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The file starts with the UTF-8 byte order mark, by which spreadsheets recognise the
            // encoding and read accented letters correctly. The text copied to the clipboard has
            // no such mark.
            QCOMPARE(saved.readAll(), "\xEF\xBB\xBF" + view->csvOfShownRows().toUtf8());
            QVERIFY(view->exportBtn->isEnabled());
        }
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
    }

    // A downloads folder that cannot be made: the notice says so and the screen goes on.
    void savingIntoAFolderThatCannotBe()
    {
        QVERIFY(signIn());
        // A plain file at the folder's path makes it impossible to create the folder on any
        // platform, without changing permissions.
        QFile blocker(m_app->downloadsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        KeywordView *view = openResearch("salt & pepper grinder");
        QVERIFY(view);
        view->exportBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
        QCOMPARE(view->exportNotice->text(),
            QString("The keywords were not saved: the folder %1 cannot be written to.")
                .arg(QDir::toNativeSeparators(m_app->downloadsFolder())));
        QVERIFY(view->exportBtn->isEnabled());
        // The failed save must not block other actions: copying still works and tells its own
        // count.
        view->copyBtn_clickHandler();
        QCOMPARE(QGuiApplication::clipboard()->text(), view->csvOfShownRows());
        QCOMPARE(view->copiedNotice->text(), QString("Copied 16 keywords as CSV"));
    }

    // Counts in sentences: English plural forms written out, German ones from the
    // translation, the numbers as the language has them.
    void countsInSentences_data()
    {
        // One keyword needs its own form in English, "1 keyword" against "3 keywords". Ten
        // thousand shows the grouping, a comma in English and a point in German, in the label and
        // in both notices.
        QTest::addColumn<bool>("german");
        QTest::addColumn<int>("rows"); // 0: the large research of the stand-in
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("saved");
        QTest::newRow("English, one") << false << 1 << "1 of 1"
                                      << "Copied 1 keyword as CSV"
                                      << "Saved 1 keyword as running shoes.csv in Downloads";
        QTest::newRow("English, three") << false << 3 << "3 of 3"
                                        << "Copied 3 keywords as CSV"
                                        << "Saved 3 keywords as running shoes.csv in Downloads";
        QTest::newRow("English, ten thousand")
            << false << 0 << "10,000 of 10,000"
            << "Copied 10,000 keywords as CSV"
            << "Saved 10,000 keywords as running shoes.csv in Downloads";
        QTest::newRow("German, one") << true << 1 << "1 von 1"
                                     << "1 Keyword als CSV kopiert"
                                     << "1 Keyword als running shoes.csv in Downloads gespeichert";
        QTest::newRow("German, three")
            << true << 3 << "3 von 3"
            << "3 Keywords als CSV kopiert"
            << "3 Keywords als running shoes.csv in Downloads gespeichert";
        QTest::newRow("German, ten thousand")
            << true << 0 << "10.000 von 10.000"
            << "10.000 Keywords als CSV kopiert"
            << "10.000 Keywords als running shoes.csv in Downloads gespeichert";
    }

    void countsInSentences()
    {
        QFETCH(bool, german);
        QFETCH(int, rows);
        QFETCH(QString, count);
        QFETCH(QString, copied);
        QFETCH(QString, saved);
        // Must come before signIn, so that the app is built with the translator and number formats
        // already in place.
        const Language language(german, german ? QLocale("de_DE") : QLocale("en_US"));
        QCOMPARE(language.installed(), german);
        QVERIFY(signIn());
        // With 0 rows no canned answer is set and the service sends its own ten thousand results.
        if (rows > 0) {
            QList<std::pair<QString, QString>> answer;
            for (int row = 0; row < rows; ++row)
                answer.append({QString("shoe %1").arg(row), "0.10"});
            m_app->service().setCannedAnswer("getResults", answerOf(answer));
        }
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        QCOMPARE(view->countLabel->text(), count);
        view->copyBtn_clickHandler();
        QCOMPARE(view->copiedNotice->text(), copied);
        view->exportBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
        QCOMPARE(view->exportNotice->text(), saved);
    }

    // The notice of a saved file names it and its folder, opens it as the browser opens
    // pages, says so when nothing can open it, and goes by itself.
    void exportNoticeOpensTheFileAndGoes()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("salt & pepper grinder");
        QVERIFY(view);
        view->exportBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
        const QString path = QDir(m_app->downloadsFolder()).filePath("salt & pepper grinder.csv");
        QVERIFY(QFile::exists(path));
        QVERIFY(view->openFileBtn->isVisible());
        BrowserOpener *browser = m_app->navigator()->browser();
        // The browser opener records addresses instead of opening them. The test compares with the
        // count from before, so earlier entries do not matter.
        const qsizetype opened = browser->openedUrls().size();
        view->openFileBtn_clickHandler();
        QCOMPARE(browser->openedUrls().size(), opened + 1);
        QCOMPARE(browser->openedUrls().last(), QUrl::fromLocalFile(path));
        // Opening the file also closes the notice, and the empty text below means that no failure
        // was told.
        QVERIFY(!view->exportNotice->isVisible());
        QCOMPARE(m_app->navigator()->notice(), QString());

        // Nothing on the device opens it.
        browser->setRecordOnly(false);
        // Recording is switched on again when the function ends, also when a check below returns
        // early.
        const auto recordAgain = qScopeGuard([&] { browser->setRecordOnly(true); });
        view->exportBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
        // Has to stand before the click that causes the warning. Qt Test also fails the test if
        // the announced warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support"));
        view->openFileBtn_clickHandler();
        // The number (2) is there because the first file still exists, and the message must name
        // the file of this save.
        QCOMPARE(m_app->navigator()->notice(),
            QString("No app could open salt & pepper grinder (2).csv."));

        // Left alone, the notice goes: not at once, and by the time it should.
        view->exportBtn_clickHandler();
        QVERIFY(m_app->waitFor([&] { return view->exportNotice->isVisible(); }));
        QCOMPARE(view->exportNotice->text(),
            QString("Saved 16 keywords as salt & pepper grinder (3).csv in Downloads"));
        // At half of its time the notice must still be there. The wait that follows allows a whole
        // period more, so a slow machine does not fail the test.
        m_app->settle(KeywordView::exportNoticeMs / 2);
        QVERIFY(view->exportNotice->isVisible());
        QVERIFY(m_app->waitFor(
            [&] { return !view->exportNotice->isVisible(); }, KeywordView::exportNoticeMs));
        QVERIFY(!view->openFileBtn->isVisible());
    }

    // The search is no button of the title bar, where it stood beside the bin.
    void searchIsNotBesideTheBin()
    {
        QVERIFY(signIn());
        QVERIFY(openResearch("keyword research tool"));
        // The whole list is compared, so a button that is added or moved is noticed as well as the
        // search itself.
        QStringList bar;
        for (const BarButton &button : m_app->navigator()->screenInfo("KeywordView").buttons)
            bar << button.name;
        QCOMPARE(bar, (QStringList {"backBtn", "deleteBtn"}));
    }

    // Back closes the legend, then the search, then leaves.
    void backClosesWhatIsOpenFirst()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        view->searchBtn_clickHandler();
        view->filterInput->setText("tool");
        view->legendBtn_clickHandler();
        QVERIFY(view->legendPanel->isVisible());
        // Back closes the panel on top and leaves the search alone, so the three rows that match
        // "tool" are still the ones shown.
        m_app->navigator()->deviceBack();
        QVERIFY(!view->legendPanel->isVisible());
        QCOMPARE(view->shownRows()->count(), 3);
        // Closing the search also empties its text, which brings all 29 rows back. The screen
        // stays open until the third press.
        m_app->navigator()->deviceBack();
        QVERIFY(!view->filterInput->isVisible());
        QCOMPARE(view->filterInput->text(), QString());
        QCOMPARE(view->shownRows()->count(), 29);
        QCOMPARE(m_app->activeScreenName(), QString("KeywordView"));
        m_app->navigator()->deviceBack();
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));
    }

    // Back closes a result's details, then the chart, then leaves; the chart is usable only
    // once there are rows.
    void backClosesDetailsThenTheChart()
    {
        QVERIFY(signIn());
        KeywordView *view = openResearch("keyword research tool");
        QVERIFY(view);
        QVERIFY(view->chartBtn->isEnabled());
        view->chartBtn_clickHandler();
        QVERIFY(view->chartPanel->isVisible());
        QCOMPARE(view->chartPoints()->count(), 29);
        // An index of -1 means that the click hit no point, and it must not open any details.
        view->resultsChart_clickHandler(-1);
        QVERIFY(!view->detailsSheet->isVisible());
        view->resultsChart_clickHandler(3);
        QVERIFY(view->detailsSheet->isVisible());
        m_app->navigator()->deviceBack();
        QVERIFY(!view->detailsSheet->isVisible());
        QVERIFY(view->chartPanel->isVisible());
        m_app->navigator()->deviceBack();
        QVERIFY(!view->chartPanel->isVisible());
        // The points are dropped together with the panel, so a closed chart holds no copy of the
        // rows.
        QCOMPARE(view->chartPoints()->count(), 0);
        QCOMPARE(m_app->activeScreenName(), QString("KeywordView"));
        m_app->navigator()->deviceBack();
        QVERIFY(m_app->waitFor([&] { return m_app->activeScreenName() == "KeywordsView"; }));

        // A research without rows has nothing to draw. The handler is called although the button
        // is disabled, to show that it refuses by itself as well.
        m_app->service().setCannedAnswer("getResults", answerWith({}));
        view = openResearch("running shoes");
        QVERIFY(view);
        QVERIFY(!view->chartBtn->isEnabled());
        view->chartBtn_clickHandler();
        QVERIFY(!view->chartPanel->isVisible());
    }

    void detailsOfAResult_data()
    {
        // One row gives both the sheet's texts and the copied CSV line, which treat the same
        // values differently: the sheet formats them for reading, and the line keeps the plain
        // figures.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("searches");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("ratingImage");
        QTest::addColumn<QString>("copied");

        QTest::newRow("a ruby, grouped searches") << QByteArray(
            R"({"uid":1,"icon":"icon_ruby","monthlysearches":12345,"cpc":"0.85","niche":88,)"
            R"("keyword":"tea","competition":12})")
                                                  << "12,345"
                                                  << "$0.85"
                                                  << "A ruby: a keyword the service marks as a gem."
                                                  << "qrc:/assets/bars_100_0.png"
                                                  << "tea,12345,0.85,88,12";
        // The backslashes are doubled so that the JSON holds escaped quotes and the keyword itself
        // reads =tea, "green". The copied line must then use both rules of the CSV: the apostrophe
        // for the formula and doubled quotes.
        QTest::newRow("a key, a keyword that CSV quotes and guards")
            << QByteArray("{\"uid\":1,\"icon\":\"icon_key\",\"monthlysearches\":999,"
                          "\"cpc\":\"1.20\",\"niche\":50,\"competition\":63,"
                          "\"keyword\":\"=tea, \\\"green\\\"\"}")
            << "999"
            << "$1.20"
            << "A key: a keyword the service marks with a key."
            << "qrc:/assets/bars_50_75.png"
            << "\"'=tea, \"\"green\"\"\",999,1.20,50,63";
        // Ratings out of range differ between picture and copy: -5 and 130 are drawn with the
        // nearest levels, 0 and 100, but copied as they were sent. "Icon_Key" in other letter case
        // counts as no mark.
        QTest::newRow("no mark, no cost")
            << QByteArray(R"({"uid":1,"icon":"Icon_Key","monthlysearches":-1500,"niche":-5,)"
                          R"("keyword":"tea","competition":130})")
            << "-1,500"
            << "Not given"
            << "No icon: a keyword with no mark."
            << "qrc:/assets/bars_0_100.png"
            << "tea,-1500,,-5,130";
    }

    // The sheet's figures of a row, and the one line of CSV its copy action gives.
    void detailsOfAResult()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, searches);
        QFETCH(QString, cost);
        QFETCH(QString, meaning);
        QFETCH(QString, ratingImage);
        QFETCH(QString, copied);
        QVERIFY(signIn());
        // The answer holds this one row, so index 0 is the row under test and index 1 lies past
        // the end of the list.
        m_app->service().setCannedAnswer("getResults", answerWith({row}));
        KeywordView *view = openResearch("running shoes");
        QVERIFY(view);
        // The sheet says nothing of a copy of the whole list made just before it opened.
        view->copyBtn_clickHandler();
        QVERIFY(view->copiedNotice->isVisible());
        view->resultsList_clickHandler(0);
        QVERIFY(view->detailsSheet->isVisible());
        QVERIFY(!view->copiedNotice->isVisible());
        const ResultDetails *details = view->details();
        QCOMPARE(details->searches(), searches);
        QCOMPARE(details->cost(), cost);
        QCOMPARE(details->iconMeaning(), meaning);
        QCOMPARE(details->ratingImage(), ratingImage);
        // The earlier copy left the whole list on the clipboard. Replacing it makes sure that the
        // text read below comes from the sheet's own copy action.
        QGuiApplication::clipboard()->setText("something else");
        view->copyDetailsBtn_clickHandler();
        // A single line without column names and without a line end, ready to be pasted into an
        // existing table.
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(view->copiedNotice->isVisible());
        // A row the list does not show opens nothing.
        view->closeDetailsBtn_clickHandler();
        view->resultsList_clickHandler(1);
        QVERIFY(!view->detailsSheet->isVisible());
    }
};

// Supplies main() with an application object, which the clipboard and the screens need. The test
// class is declared in this source file, so the generated moc code has to be included below it;
// through that code Qt Test finds the private slots to run.
QTEST_MAIN(TestKeywordView)
#include "tst_keywordview.moc"
