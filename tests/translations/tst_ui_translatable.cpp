// Every screen of the real scene, offscreen, in two languages. Under a pseudo-translation made
// from what lupdate finds in the code (each text wrapped in marks), every text the app shows of
// its own must carry the marks: one that does not never reaches a translator. In German, no
// text of the app's own may be cut short or run out of its box or the window, and dates
// follow the locale, as do the numbers of a result's message line.

#include "ControlsDrawn.h"
#include "LinguistFiles.h"
#include "ScreenFit.h"
#include "StandInData.h"
#include "UiDriver.h"

#include "app/AppLanguage.h"
#include "core/application/Main.h"
#include "core/controls/Control.h"
#include "core/display/DensityClass.h"
#include "core/display/TextScale.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "core/valueObjects/Keyword.h"
#include "core/valueObjects/Result.h"
#include "core/valueObjects/RssFeedItem.h"
#include "news/NewsItemRenderer.h"
#include "research/KeywordAddView.h"
#include "research/KeywordChoices.h"
#include "research/KeywordItemRenderer.h"
#include "research/KeywordsView.h"
#include "research/ResultItemRenderer.h"

#include <QAccessible>
#include <QCollator>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

#include "app/QmlModules.h"

using namespace standin::seed;

namespace {

const QString openMark = QStringLiteral("\u27E6");
const QString closeMark = QStringLiteral("\u27E7");

QString marked(const QString &text)
{
    return openMark + text + closeMark;
}

bool reallyVisible(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

bool isTextInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// One text a screen shows: where, which property, what.
struct ShownText
{
    QQuickItem *item;
    QString property;
    QString text;
};

// The texts of the visible items below `item`: text (not of an input: that is what the user
// typed), placeholder text and the name a screen reader says. The rows of a list are left
// out: they show what the service, the feed or the list of choices holds, and the texts rows
// work out themselves are checked through their renderers.
void collectTexts(QQuickItem *item, QList<ShownText> &texts)
{
    if (!reallyVisible(item))
        return;
    if (!isTextInput(item)) {
        const QVariant text = item->property("text");
        if (text.metaType() == QMetaType::fromType<QString>())
            texts.append({item, QStringLiteral("text"), text.toString()});
    }
    const QVariant placeholder = item->property("placeholderText");
    if (placeholder.metaType() == QMetaType::fromType<QString>())
        texts.append({item, QStringLiteral("placeholderText"), placeholder.toString()});
    if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item))
        texts.append({item, QStringLiteral("Accessible.name"), node->text(QAccessible::Name)});
    if (item->inherits("QQuickListView"))
        return;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectTexts(child, texts);
}

// The texts below `item` that right to left stand at the left of their room: each line of a
// block must stand at the right (or the middle), whatever the direction of its own words.
void collectLeftAligned(QQuickItem *item, QStringList &found)
{
    if (!reallyVisible(item))
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
        auto number = [&](const char *name) { return item->property(name).toReal(); };
        const QString text = item->property("text").toString();
        const qreal room = item->width() - number("leftPadding") - number("rightPadding");
        const int across = item->property("effectiveHorizontalAlignment").toInt();
        if (ScreenFit::hasLetter(text) && room - number("contentWidth") > 1
            && (across & Qt::AlignLeft))
            found << QStringLiteral("\"%1\" (%2 in \"%3\") stands at the left")
                         .arg(text, QString::fromLatin1(item->metaObject()->className()),
                             item->parentItem() ? item->parentItem()->objectName() : QString());
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectLeftAligned(child, found);
}

// Where the lines of a text field stand in the scene, inside its padding, as it aligns them.
QRectF fieldTextBox(const QQuickItem *field)
{
    auto number = [&](const char *name) { return field->property(name).toReal(); };
    const qreal width = number("contentWidth");
    const qreal room = field->width() - number("leftPadding") - number("rightPadding");
    const int across = field->property("effectiveHorizontalAlignment").toInt();
    const qreal x = across & Qt::AlignRight ? room - width
        : across & Qt::AlignHCenter         ? (room - width) / 2
                                            : 0;
    return field->mapRectToScene(QRectF(number("leftPadding") + x, 0, width, field->height()));
}

// The top of the scene: the window's content with the overlay of pop-ups above it.
QQuickItem *sceneRoot(QQuickWindow *window)
{
    QQuickItem *content = window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

QString describe(const ShownText &shown)
{
    return QStringLiteral("%1 \"%2\" (%3): \"%4\"")
        .arg(QString::fromLatin1(shown.item->metaObject()->className()), shown.item->objectName(),
            shown.property, shown.text);
}

// A stop of the tour: the name of what is shown, and the texts of data on it (a research's
// keyword in the title, the user name on a button, the names of the chosen language and
// country) that the app shows as they are.
using Stop = std::function<void(UiDriver &ui, const QString &name, const QStringList &dataTexts)>;

} // namespace

class TestUiTranslatable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextOfTheAppTranslatable();
    void textsRowsWorkOutTranslatable();
    void textsFitEveryScreen_data();
    void textsFitEveryScreen();
    void controlsDrawnOnEveryScreen_data();
    void controlsDrawnOnEveryScreen();
    void appLoadsTheLocalesLanguage_data();
    void appLoadsTheLocalesLanguage();
    void formatsFollowTheLanguageShown_data();
    void formatsFollowTheLanguageShown();
    void choicesInTheAppsLanguage_data();
    void choicesInTheAppsLanguage();
    void resultLineInTheReadersLanguage_data();
    void resultLineInTheReadersLanguage();
    void cleanup();

private:
    // Goes through every screen, the pop-up and the failure bar, and calls stop at each.
    void tour(const Stop &stop);
    void signIn(UiDriver &ui, const char *user, const char *password);
    void useLanguage(QTranslator *translator, const QLocale &locale);

    QTemporaryDir m_scratch;
    QTranslator m_pseudo;
    QTranslator m_german;
    QTranslator *m_installed = nullptr;
};

void TestUiTranslatable::initTestCase()
{
    QQuickStyle::setStyle("Material");
    QAccessible::setActive(true);
    QVERIFY(m_scratch.isValid());

    // The pseudo-translation: everything lupdate finds in the code, each text in marks.
    QString error;
    const QString found = m_scratch.filePath("found.ts");
    QVERIFY2(LinguistFiles::update(found, &error), qPrintable(error));
    QList<LinguistFiles::Message> messages;
    QVERIFY2(LinguistFiles::read(found, &messages, &error), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    for (LinguistFiles::Message &message : messages) {
        // English has two plural forms.
        message.translations = message.numerus
            ? QStringList {marked(message.source), marked(message.source)}
            : QStringList {marked(message.source)};
    }
    const QString pseudoTs = m_scratch.filePath("pseudo.ts");
    const QString pseudoQm = m_scratch.filePath("pseudo.qm");
    QVERIFY2(LinguistFiles::write(pseudoTs, "en", messages, &error), qPrintable(error));
    QVERIFY2(LinguistFiles::release(pseudoTs, pseudoQm, &error), qPrintable(error));
    QVERIFY(m_pseudo.load(pseudoQm));

    // The German the app ships, as the app loads it.
    QVERIFY(m_german.load(QLocale(QLocale::German, QLocale::Germany), "orvane", "_", ":/i18n"));
}

void TestUiTranslatable::useLanguage(QTranslator *translator, const QLocale &locale)
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed);
    m_installed = translator;
    if (translator)
        QVERIFY(QCoreApplication::installTranslator(translator));
    // As the app does at its start: formats that go with the language shown, and the locale's
    // direction for the screens.
    QLocale::setDefault(
        AppLanguage::formatsFor(locale, translator ? translator->language() : QString()));
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

void TestUiTranslatable::cleanup()
{
    useLanguage(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestUiTranslatable::signIn(UiDriver &ui, const char *user, const char *password)
{
    QVERIFY(ui.type("usernameInput", user));
    QVERIFY(ui.type("passwordInput", password));
    QVERIFY(ui.tap("loginBtn"));
}

void TestUiTranslatable::tour(const Stop &stop)
{
    UiDriver ui;
    QVERIFY(ui.fixture().startService());
    QVERIFY(ui.start());
    auto at = [&](const char *name, const QStringList &dataTexts = {}) {
        ui.settle(300);
        stop(ui, QString::fromLatin1(name), dataTexts);
    };
    auto active = [&] { return ui.app()->navigator()->activeScreen(); };
    // Taps a control and waits for what it brings up.
    auto open = [&](const char *control, const char *shown) {
        return ui.tap(control) && ui.waitFor(shown);
    };
    auto gone = [&](const char *name) {
        return QTest::qWaitFor([&] { return !ui.find(QString::fromLatin1(name)); }, 8000);
    };
    auto openMenu = [&](const char *button, const char *entry) {
        return ui.openMenu(QString::fromLatin1(button), QString::fromLatin1(entry));
    };
    auto menuClosed = [&] { return ui.waitPopUpGone(); };
    auto refuseEveryCall = [&] {
        for (const QString &operation : standin::StandInService::operations())
            ui.fixture().service().setFault(operation, standin::Fault::RefuseConnection);
    };
    // Without a browser (offscreen there is none) a link says so in the notice bar.
    ui.app()->navigator()->browser()->setRecordOnly(false);

    QVERIFY(ui.waitFor("usernameInput"));
    at("login-at-start");
    signIn(ui, demoUser, "not the password");
    QVERIFY(ui.waitFor("errLabel"));
    // The refusal is the service's own message.
    at("login-refused", {QString::fromLatin1(demoUser), ui.text("errLabel")});
    signIn(ui, demoUser, demoPassword);
    QVERIFY(ui.waitFor("keywordRow_3"));
    at("keywords");
    QVERIFY(open("keywordRow_0", "keywordRow_1"));
    // The line under the title names the groups opened, as the service names them.
    auto path = [&] {
        const auto *list = qobject_cast<KeywordsView *>(active());
        return QStringList {ui.text("groupPathLabel"), list ? list->groupPathSpokenName() : ""};
    };
    at("keywords-in-a-group", path());
    QVERIFY(ui.tap("keywordRow_1"));
    QVERIFY(ui.rowReads(1, "Tomatoes"));
    at("keywords-group-path", path());
    auto *list = qobject_cast<KeywordsView *>(active());
    QVERIFY(list);
    ui.fixture().service().setSlowAnswerDelay(std::chrono::milliseconds(2000));
    ui.fixture().service().setFault("getKeywords", standin::Fault::SlowAnswer);
    list->keywordsList_pullHandler();
    QVERIFY(ui.waitFor("refreshIndicator"));
    at("keywords-refreshing", path());
    QVERIFY(gone("refreshIndicator"));
    ui.fixture().service().clearFaults();
    QVERIFY(ui.tap("keywordRow_0"));
    QVERIFY(ui.rowReads(1, "Vegetables"));
    QVERIFY(ui.tap("keywordRow_0"));
    QVERIFY(ui.rowReads(2, "Archive"));
    QVERIFY(open("keywordRow_2", "noResultsLabel"));
    at("keywords-empty-group", path());
    QVERIFY(ui.tap("keywordRow_0"));
    QVERIFY(ui.rowReads(3, "keyword research tool"));

    QVERIFY(open("keywordRow_3", "resultRow_0"));
    const QStringList keyword {active()->title()};
    at("results", keyword);
    QVERIFY(open("searchBtn", "filterInput"));
    at("results-search", keyword);
    QVERIFY(ui.tap("closeFilterBtn"));
    QVERIFY(openMenu("sortBtn", "sortChoice_0"));
    at("results-sort", keyword);
    QVERIFY(ui.tap("sortChoice_0")); // the order it is in
    QVERIFY(menuClosed());
    QVERIFY(openMenu("shareBtn", "exportBtn"));
    at("results-share", keyword);
    QVERIFY(ui.tap("exportBtn"));
    QVERIFY(menuClosed());
    QVERIFY(ui.waitFor("exportNotice"));
    at("results-saved", QStringList(keyword) << ui.text("exportNotice"));
    // Nothing here opens the file: the notice of the shell says so.
    QVERIFY(open("openFileBtn", "noticeBar"));
    QVERIFY(gone("exportNotice"));
    at("results-file-not-opened", QStringList(keyword) << ui.text("noticeLabel"));
    QVERIFY(ui.tap("noticeBar"));
    QVERIFY(gone("noticeBar"));
    QVERIFY(openMenu("shareBtn", "copyBtn"));
    QVERIFY(ui.tap("copyBtn"));
    QVERIFY(menuClosed());
    QVERIFY(ui.waitFor("copiedNotice"));
    at("results-copied", keyword);
    QVERIFY(open("legendBtn", "legendPanel"));
    at("results-legend", keyword);
    QVERIFY(ui.tap("closeLegendBtn"));
    QVERIFY(gone("legendPanel"));
    QVERIFY(open("chartBtn", "resultsChart"));
    at("results-chart", keyword);
    QVERIFY(ui.tap("chartBtn"));
    QVERIFY(gone("resultsChart"));
    QVERIFY(open("resultRow_1", "detailsSheet"));
    ui.settle(400); // the sheet has risen
    at("results-details",
        QStringList(keyword) << ui.text("detailsKeyword") << ui.text("detailsSearchesValue")
                             << ui.text("detailsCostValue"));
    QVERIFY(ui.tap("closeDetailsBtn"));
    QVERIFY(gone("detailsSheet"));
    QVERIFY(ui.tap("backBtn"));

    QVERIFY(open("addKeywordBtn", "phraseInput"));
    auto *form = qobject_cast<KeywordAddView *>(active());
    QVERIFY(form);
    const QStringList choices {form->languageInput->text(), form->countryInput->text()};
    at("new-research", choices);
    QVERIFY(open("languageInput", "listPopUpRow_0"));
    at("language-picker", choices);
    QVERIFY(ui.tap("closeLabel"));
    QVERIFY(menuClosed());
    QVERIFY(open("countryInput", "listPopUpRow_0"));
    at("country-picker", choices);
    QVERIFY(ui.type("filterInput", "al"));
    QVERIFY(ui.waitFor("clearFilterBtn"));
    at("country-picker-search", choices);
    QVERIFY(ui.tap("closeLabel"));
    QVERIFY(menuClosed());
    QVERIFY(ui.type("websiteInput", "no site"));
    QVERIFY(open("startSearchBtn", "errorLabel"));
    at("new-research-refused", QStringList(choices) << ui.text("errorLabel"));
    QVERIFY(ui.tap("backBtn"));
    QVERIFY(open("addKeywordBtn", "phraseInput"));
    QVERIFY(ui.type("phraseInput", "garden tools"));
    ui.fixture().service().setFault("addKeyword", standin::Fault::Http500);
    QVERIFY(open("startSearchBtn", "failureBar"));
    at("new-research-failure", choices);
    ui.fixture().service().clearFaults();
    QVERIFY(ui.tap("backBtn"));

    // A research started: its row marked in the list, and a notice; once it has finished,
    // the notice that names it, with its Open.
    ui.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(ui.window()));
    auto *keywords = ui.fixture().screenOnTab<KeywordsView>(Main::KeywordsTab, 0);
    ui.fixture().service().setResearchDuration(std::chrono::milliseconds(300));
    QVERIFY(open("addKeywordBtn", "phraseInput"));
    QVERIFY(ui.type("phraseInput", "garden tools"));
    QVERIFY(ui.tap("startSearchBtn"));
    QVERIFY(QTest::qWaitFor([&] { return keywords->markedRow() >= 0; }, 8000));
    at("keywords-research-started", {"garden tools"});
    ui.app()->navigator()->dismissNotice();
    ui.settle(400);
    keywords->refreshTimerHandler();
    QVERIFY(ui.waitFor("noticeActionBtn"));
    at("keywords-research-ready", {"garden tools"});
    QVERIFY(ui.tap("noticeActionBtn"));
    QVERIFY(ui.waitFor("backBtn"));
    QVERIFY(ui.tap("backBtn"));
    QVERIFY(ui.waitFor("addKeywordBtn"));

    ui.fixture().service().setFault("getData", standin::Fault::Http500);
    QVERIFY(open("tab_news", "failureBar"));
    at("news-failure");
    ui.fixture().service().clearFaults();
    QVERIFY(open("retryBtn", "newsRow_0"));
    at("news");
    QVERIFY(open("newsRow_0", "noticeBar"));
    at("news-notice");

    // Back on the keywords tab, the list reloads, and fails.
    ui.fixture().service().setFault("getKeywords", standin::Fault::Http500);
    ui.app()->setRefreshKeywords(true);
    QVERIFY(open("tab_keywords", "failureBar"));
    at("keywords-failure");
    ui.fixture().service().clearFaults();
    QVERIFY(ui.tap("retryBtn"));
    QVERIFY(ui.rowReads(0, "Gardening"));
    // A group seen before, with the service out of reach: its rows as they were kept.
    refuseEveryCall();
    QVERIFY(open("keywordRow_0", "offlineLabel"));
    at("keywords-offline", QStringList {ui.text("offlineLabel")} << path());
    ui.fixture().service().clearFaults();
    QVERIFY(ui.tap("retryBtn"));
    QVERIFY(gone("offlineLabel"));
    QVERIFY(ui.tap("keywordRow_0"));
    QVERIFY(ui.rowReads(0, "Gardening"));

    QVERIFY(open("tab_settings", "aboutBtn"));
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Western digits in every language the app shows, also under an Arabic locale.
            static const QRegularExpression digit(QStringLiteral("[0-9]"));
            return ui.text("keptDataLabel").contains(digit);
        },
        8000));
    at("settings", {QString::fromLatin1(demoUser)});
    QVERIFY(open("signOutBtn", "signOutConfirmBtn"));
    at("sign-out", {QString::fromLatin1(demoUser)});
    QVERIFY(ui.tap("signOutCancelBtn"));
    QVERIFY(gone("signOutConfirmBtn"));
    QVERIFY(open("aboutBtn", "aboutLinkLabel"));
    at("about");
    QVERIFY(open("aboutLinkLabel", "noticeBar"));
    at("about-notice");
    QVERIFY(ui.tap("noticeActionBtn"));
    QVERIFY(gone("noticeActionBtn"));
    at("about-link-copied");
    QVERIFY(ui.tap("backBtn"));
    QVERIFY(open("helpBtn", "appLinkLabel"));
    at("help");
    QVERIFY(ui.tap("backBtn"));

    // As the account whose plan refuses a research: the upgrade page.
    QVERIFY(open("loginBtn", "usernameInput"));
    signIn(ui, limitedUser, limitedPassword);
    QVERIFY(ui.waitFor("aboutBtn"));
    QVERIFY(open("tab_keywords", "addKeywordBtn"));
    QVERIFY(ui.tap("addKeywordBtn"));
    QVERIFY(ui.type("phraseInput", "garden tools"));
    QVERIFY(open("startSearchBtn", "upgradeBtn"));
    at("upgrade");
}

void TestUiTranslatable::everyTextOfTheAppTranslatable()
{
    useLanguage(&m_pseudo, QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList unmarked;
    int checked = 0;
    tour([&](UiDriver &ui, const QString &name, const QStringList &dataTexts) {
        QList<ShownText> texts;
        collectTexts(sceneRoot(ui.window()), texts);
        for (const ShownText &shown : texts) {
            if (!ScreenFit::hasLetter(shown.text) || dataTexts.contains(shown.text))
                continue;
            ++checked;
            if (!shown.text.contains(openMark) || !shown.text.contains(closeMark))
                unmarked << name + QStringLiteral(": ") + describe(shown);
        }
    });
    QVERIFY(checked > 0);
    QVERIFY2(unmarked.isEmpty(),
        qPrintable(
            QStringLiteral("texts outside the translation system:\n") + unmarked.join(u'\n')));
}

void TestUiTranslatable::textsRowsWorkOutTranslatable()
{
    useLanguage(&m_pseudo, QLocale(QLocale::English, QLocale::UnitedStates));
    auto keyword = std::dynamic_pointer_cast<valueObjects::Keyword>(
        valueObjects::Keyword::staticEntityClass().create());
    auto item = std::dynamic_pointer_cast<valueObjects::RssFeedItem>(
        valueObjects::RssFeedItem::staticEntityClass().create());
    QVERIFY(keyword && item);
    keyword->setKeyword("garden tools");
    keyword->setComplete(false);
    const QString running = KeywordItemRenderer::getSpokenName(*keyword);
    keyword->setComplete(true);
    const QString finished = KeywordItemRenderer::getSpokenName(*keyword);
    keyword->setGroup("Gardening");
    const QString group = KeywordItemRenderer::getSpokenName(*keyword);
    keyword->setGroup("..");
    const QString up = KeywordItemRenderer::getSpokenName(*keyword);
    for (const QString &text : {running, finished, group, up, NewsItemRenderer::getLabel(*item),
             NewsItemRenderer::getPageNote(*item)})
        QVERIFY2(text.startsWith(openMark) && text.contains(closeMark), qPrintable(text));
}

void TestUiTranslatable::textsFitEveryScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("textScale"); // the default font against its normal size
    for (const char *language : {"en", "de"}) {
        for (qreal scale : {1.0, 1.3, 2.0}) {
            QTest::addRow("%s, text %gx", language, scale)
                << QString::fromLatin1(language) << scale;
        }
    }
    // A right-to-left locale the app has no translation for: English texts, mirrored screens.
    QTest::newRow("ar, text 1x") << "ar" << 1.0;
    QTest::newRow("he, text 1.3x") << "he" << 1.3;
    QTest::newRow("ar, text 2x") << "ar" << 2.0;
}

// On every screen, at every text size, each text reads whole: nothing cut short, nothing
// drawn over something else, nothing out of reach (see ScreenFit). A screen that scrolls is
// looked at from its end too.
void TestUiTranslatable::textsFitEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(qreal, textScale);
    const bool german = language == u"de";
    // As a phone with a larger text setting: a larger default font, read when the scene loads.
    const QFont normalFont = QGuiApplication::font();
    TextScale::scaleDefaultFont(textScale);
    const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(normalFont); });
    const bool rightToLeft = language == u"ar" || language == u"he";
    if (german)
        useLanguage(&m_german, QLocale(QLocale::German, QLocale::Germany));
    else if (rightToLeft)
        useLanguage(nullptr, QLocale(language));
    else
        useLanguage(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);
    const QString shots = qEnvironmentVariable("TRANSLATION_SCREENSHOTS");
    if (!shots.isEmpty())
        QVERIFY(QDir().mkpath(shots));
    // A news row's excerpt is the start of a longer text. The notice bars float over the
    // screen by design, as do the legend over the results it explains and a result's details.
    const ScreenFit::Exempt mayBeCut
        = [](const QQuickItem *item) { return item->objectName().startsWith(u"newsRowExcerpt_"); };
    const ScreenFit::Exempt floatsOver = [](const QQuickItem *item) {
        static const QStringList floating {
            "noticeBar", "copiedNoticeBar", "legendPanel", "detailsSheet"};
        return floating.contains(item->objectName());
    };
    QStringList problems;
    bool newsDated = false;
    auto look = [&](UiDriver &ui, const QString &name) {
        if (!shots.isEmpty())
            ui.window()->grabWindow().save(QDir(shots).filePath(
                QStringLiteral("%1-text%2-%3.png").arg(language).arg(textScale).arg(name)));
        const QStringList found = ScreenFit::problems(ui.window(), mayBeCut, floatsOver);
        for (const QString &problem : found)
            problems << name + QStringLiteral(": ") + problem;
    };
    tour([&](UiDriver &ui, const QString &name, const QStringList &) {
        look(ui, name);
        const QList<QQuickItem *> areas = ScreenFit::scrollingAreas(ui.window());
        for (QQuickItem *area : areas) {
            const qreal top = area->property("contentY").toReal();
            area->setProperty("contentY",
                area->property("originY").toReal() + area->property("contentHeight").toReal()
                    - area->height());
            ui.settle();
            look(ui, name + QStringLiteral("-end"));
            area->setProperty("contentY", top);
        }
        // Mirrored or not: the back button leads, the bar's action trails, a result's rating
        // image stands at the end of its row.
        const qreal windowWidth = ui.window()->width();
        auto sceneX = [&](const char *objectName) {
            QQuickItem *item = ui.find(QString::fromLatin1(objectName));
            return item ? item->mapToScene(QPointF(item->width() / 2, 0)).x() : -1.0;
        };
        if (name == u"results") {
            const qreal middle = windowWidth / 2;
            const bool mirrored = sceneX("backBtn") > middle && sceneX("deleteBtn") < middle
                && sceneX("resultRating_0") < sceneX("resultMessage_0");
            const bool plain = sceneX("backBtn") < middle && sceneX("deleteBtn") > middle
                && sceneX("resultRating_0") > sceneX("resultMessage_0");
            if (rightToLeft ? !mirrored : !plain)
                problems << name + QStringLiteral(": the bar or the rows are not laid out ")
                        + (rightToLeft ? "right to left" : "left to right");
        }
        static const QStringList blocks {"settings", "about", "help", "news", "login-at-start",
            "login-refused", "new-research", "upgrade", "language-picker", "country-picker",
            "country-picker-search"};
        if (rightToLeft && blocks.contains(name)) {
            // Over a picker, only the picker on the overlay: the screen beneath is under its
            // veil.
            QQuickItem *root = sceneRoot(ui.window());
            if (name.endsWith(u"picker") || name.endsWith(u"picker-search")) {
                const QList<QQuickItem *> layers = ui.window()->contentItem()->childItems();
                for (QQuickItem *layer : layers) {
                    if (layer->inherits("QQuickOverlay"))
                        root = layer;
                }
            }
            QStringList found;
            collectLeftAligned(root, found);
            for (const QString &text : std::as_const(found))
                problems << name + QStringLiteral(": ") + text;
        }
        // The search typed into the picker stays clear of the button that clears it.
        if (name == u"country-picker-search") {
            QQuickItem *clear = ui.find("clearFilterBtn");
            QQuickItem *field = ui.find("filterInput");
            const QRectF button = clear->mapRectToScene({0, 0, clear->width(), clear->height()});
            const QRectF typed = fieldTextBox(field);
            if (button.intersects(typed)
                || (rightToLeft ? typed.left() < button.left() : typed.left() > button.left()))
                problems << name + QStringLiteral(": the search is drawn under its clear button");
        }
        if (name == u"news") {
            // A short German date (24.12.26) or, for today's items, a time (09:14).
            static const QRegularExpression germanDate(
                QStringLiteral("^(\\d\\d\\.\\d\\d\\.\\d\\d|\\d\\d:\\d\\d)( |$)"));
            QQuickItem *row = ui.find("newsRow_0");
            newsDated = row && germanDate.match(row->property("byline").toString()).hasMatch();
        }
    });
    // One line each: a long list would be cut short in the test's own report.
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(),
        qPrintable(QStringLiteral("%1 faults of the layout, listed above").arg(problems.size())));
    if (german)
        QVERIFY2(newsDated, "the news rows do not show their dates in the German form");
}

// On every screen, each button is drawn by the renderer of this run (the software one
// offscreen, as phones without working OpenGL fall back to; OpenGL under X): its label stands
// out from its body, a raised button's body from the page (see ControlsDrawn).
void TestUiTranslatable::controlsDrawnOnEveryScreen_data()
{
    QTest::addColumn<QByteArray>("theme"); // as the system's switch names it
    QTest::newRow("light") << QByteArray("Light");
    QTest::newRow("dark") << QByteArray("Dark");
}

void TestUiTranslatable::controlsDrawnOnEveryScreen()
{
    QFETCH(QByteArray, theme);
    const QByteArray themeSwitch = "QT_QUICK_CONTROLS_MATERIAL_THEME";
    const QByteArray themeBefore = qgetenv(themeSwitch);
    const bool themeWasSet = qEnvironmentVariableIsSet(themeSwitch);
    qputenv(themeSwitch, theme);
    const auto restoreTheme = qScopeGuard([&] {
        if (themeWasSet)
            qputenv(themeSwitch, themeBefore);
        else
            qunsetenv(themeSwitch);
    });
    const QString shots = qEnvironmentVariable("TRANSLATION_SCREENSHOTS");
    QString renderer;
    QStringList problems;
    QStringList otherTheme;
    tour([&](UiDriver &ui, const QString &name, const QStringList &) {
        if (renderer.isEmpty()) {
            const auto api = ui.window()->rendererInterface()->graphicsApi();
            renderer = api == QSGRendererInterface::Software ? QStringLiteral("software")
                : api == QSGRendererInterface::OpenGL        ? QStringLiteral("opengl")
                                                             : QStringLiteral("another");
        }
        if (!shots.isEmpty())
            ui.window()->grabWindow().save(QDir(shots).filePath(
                QStringLiteral("drawn-%1-%2-%3.png").arg(renderer, theme, name)));
        const QStringList found = ControlsDrawn::problems(ui.window());
        for (const QString &problem : found)
            problems << name + QStringLiteral(": ") + problem;
        // Every picture with a version for the theme shows that version, also on a pop-up.
        const bool dark = theme == "Dark";
        QList<QQuickItem *> items {ui.window()->contentItem()};
        while (!items.isEmpty()) {
            const QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            const QString shown = item->property("source").toUrl().toString();
            if (!item->inherits("QQuickImage") || shown.isEmpty())
                continue;
            const QString plain
                = QString(shown).replace(QStringLiteral("/dark/"), QStringLiteral("/"));
            if (DensityClass().picture(plain, dark) != shown)
                otherTheme << name + QStringLiteral(": ") + shown;
        }
    });
    otherTheme.removeDuplicates();
    for (const QString &picture : std::as_const(otherTheme))
        qWarning().noquote() << picture;
    QVERIFY2(otherTheme.isEmpty(),
        qPrintable(QStringLiteral("%1 pictures shown in the other theme's version, listed above")
                       .arg(otherTheme.size())));
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(),
        qPrintable(QStringLiteral("%1 buttons not drawn with the %2 renderer, listed above")
                       .arg(problems.size())
                       .arg(renderer)));
    // The run is under the renderer it was registered for.
    const QString expected = qEnvironmentVariable("ORVANE_EXPECTED_RENDERER");
    if (!expected.isEmpty())
        QCOMPARE(renderer, expected);
}

void TestUiTranslatable::appLoadsTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("title");

    QTest::newRow("German, Germany") << "de_DE" << true << "Einstellungen";
    QTest::newRow("German, Austria") << "de_AT" << true << "Einstellungen";
    QTest::newRow("German, Switzerland") << "de_CH" << true << "Einstellungen";
    QTest::newRow("English") << "en_US" << false << "Settings";
    QTest::newRow("French: no translation") << "fr_FR" << false << "Settings";
    QTest::newRow("C") << "C" << false << "Settings";
}

void TestUiTranslatable::appLoadsTheLocalesLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, title);
    QTranslator translator;
    QCOMPARE(AppLanguage::install(&translator, QLocale(locale)), loaded);
    QCOMPARE(QCoreApplication::translate("ScreenCatalog", "Settings"), title);
    QCoreApplication::removeTranslator(&translator);
}

// Numbers and dates are written as the language the app shows writes them: a German locale in
// its own German way, an English one in its own, and any locale the app has no translation for
// in English (United States), as its English texts are: no Arabic-Indic digit in an English
// line. C keeps its plain formats.
void TestUiTranslatable::formatsFollowTheLanguageShown_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");

    QTest::newRow("German, Germany") << "de_DE"
                                     << "de_DE"
                                     << "1.234.567,5"
                                     << "24.12.26";
    QTest::newRow("German, Switzerland") << "de_CH"
                                         << "de_CH"
                                         << "1’234’567.5"
                                         << "24.12.26";
    QTest::newRow("English, Britain") << "en_GB"
                                      << "en_GB"
                                      << "1,234,567.5"
                                      << "24/12/2026";
    QTest::newRow("English, United States") << "en_US"
                                            << "en_US"
                                            << "1,234,567.5"
                                            << "12/24/26";
    QTest::newRow("Arabic, Egypt: no translation") << "ar_EG"
                                                   << "en_US"
                                                   << "1,234,567.5"
                                                   << "12/24/26";
    QTest::newRow("Hebrew: no translation") << "he_IL"
                                            << "en_US"
                                            << "1,234,567.5"
                                            << "12/24/26";
    QTest::newRow("French: no translation") << "fr_FR"
                                            << "en_US"
                                            << "1,234,567.5"
                                            << "12/24/26";
    QTest::newRow("C") << "C"
                       << "C"
                       << "1234567.5"
                       << "24 Dec 2026";
}

void TestUiTranslatable::formatsFollowTheLanguageShown()
{
    QFETCH(QString, locale);
    QFETCH(QString, formats);
    QFETCH(QString, number);
    QFETCH(QString, date);
    // As on a device of that locale, whose formats are the default until the app chooses.
    QLocale::setDefault(QLocale(locale));
    QTranslator translator;
    AppLanguage::install(&translator, QLocale(locale));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    QCOMPARE(QLocale().name(), formats);
    QCOMPARE(QLocale().toString(1234567.5, 'f', 1), number);
    QCOMPARE(QLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat), date);
}

void TestUiTranslatable::choicesInTheAppsLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("languages");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("firstCode");

    QTest::newRow("languages, English") << false << true << "English"
                                        << "en";
    QTest::newRow("countries, English") << false << false << "United States"
                                        << "US";
    QTest::newRow("languages, German") << true << true << "Englisch"
                                       << "en";
    QTest::newRow("countries, German") << true << false << "Vereinigte Staaten"
                                       << "US";
}

// The default stays first; in German the others read in German order, with their codes.
void TestUiTranslatable::choicesInTheAppsLanguage()
{
    QFETCH(bool, german);
    QFETCH(bool, languages);
    QFETCH(QString, firstName);
    QFETCH(QString, firstCode);
    const QVariantList english
        = languages ? KeywordChoices::languages() : KeywordChoices::countries();
    useLanguage(german ? &m_german : nullptr,
        german ? QLocale(QLocale::German, QLocale::Germany)
               : QLocale(QLocale::English, QLocale::UnitedStates));
    const QVariantList shown
        = languages ? KeywordChoices::languages() : KeywordChoices::countries();

    QCOMPARE(shown.size(), english.size());
    const auto itemAt = [](const QVariantList &items, qsizetype i) {
        return items.at(i).value<valueObjects::ListItem>();
    };
    QCOMPARE(itemAt(shown, 0).name, firstName);
    QCOMPARE(itemAt(shown, 0).code, firstCode);
    QSet<QString> codes;
    QSet<QString> englishCodes;
    const QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        codes.insert(itemAt(shown, i).code);
        englishCodes.insert(itemAt(english, i).code);
        if (!german) {
            QCOMPARE(itemAt(shown, i).name, itemAt(english, i).name); // the file as it is
        } else if (i > 1) {
            QVERIFY2(collator.compare(itemAt(shown, i - 1).name, itemAt(shown, i).name) <= 0,
                qPrintable(itemAt(shown, i - 1).name + " before " + itemAt(shown, i).name));
        }
    }
    QCOMPARE(codes, englishCodes);
}

void TestUiTranslatable::resultLineInTheReadersLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << false << "Searches 1,234,567   CPC $0.85";
    QTest::newRow("German") << true << "Suchanfragen 1.234.567 · CPC 0,85 $";
}

// The English texts keep their exact line; the German translation its words and numbers.
void TestUiTranslatable::resultLineInTheReadersLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, line);
    useLanguage(german ? &m_german : nullptr,
        german ? QLocale(QLocale::German, QLocale::Germany)
               : QLocale(QLocale::English, QLocale::UnitedStates));
    auto result = std::dynamic_pointer_cast<valueObjects::Result>(
        valueObjects::Result::staticEntityClass().create());
    QVERIFY(result);
    result->setMonthlysearches(1234567);
    result->setCpc("0.85");
    QCOMPARE(ResultItemRenderer::getMessage(*result), line);
}

QTEST_MAIN(TestUiTranslatable)
#include "tst_ui_translatable.moc"
