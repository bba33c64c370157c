#include "StandInData.h"
#include "UiDriver.h"
#include "research/GroupPath.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QtQml/qqmlextensionplugin.h>

#include "app/QmlModules.h"

using namespace standin::seed;

// The line under the title bar that says which group is open, in the real scene.
class TestGroupPathUi : public QObject
{
    Q_OBJECT

private:
    static bool startSignedIn(UiDriver &ui)
    {
        return ui.startSignedIn() && ui.rowReads(0, "Gardening");
    }

    // The names the line shows, in order, or none when it is not shown.
    static QStringList shownPath(UiDriver &ui)
    {
        QString text = ui.text("groupPathLabel");
        if (text.isEmpty())
            return {};
        static const QRegularExpression marks(QStringLiteral("[\u200E\u200F\u2068\u2069]"));
        text.remove(marks);
        return text.split(QStringLiteral(" \u203A "));
    }

    static QString spokenPath(UiDriver &ui)
    {
        QQuickItem *label = ui.find("groupPathLabel");
        QAccessibleInterface *line
            = label ? QAccessible::queryAccessibleInterface(label->parentItem()) : nullptr;
        return line ? line->text(QAccessible::Name) : QString();
    }

    // Where the middle of a part of the text stands as laid out: between the places of the
    // cursor inside it, past its first and before its last letter (at its ends the cursor
    // may stand with the neighbouring run).
    static qreal xOf(const QTextLine &line, const QString &text, const QString &part)
    {
        const int start = int(text.indexOf(part));
        return (line.cursorToX(start + 1) + line.cursorToX(start + int(part.size()) - 1)) / 2;
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle("Material");
        QAccessible::setActive(true);
    }

    // Down three levels, up by the up row, up by the device's back control: the line names
    // the groups tapped to get there; the title and the up row stay as they are.
    void theLineNamesTheGroupsOpened()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(!ui.find("groupPathLabel"));
        struct Step
        {
            const char *tap; // a row, or the device's back key
            const char *firstRowAfter; // what row 1 reads then
            QStringList path;
        };
        const QList<Step> steps {
            {"keywordRow_0", "Vegetables", {"Gardening"}},
            {"keywordRow_1", "Tomatoes", {"Gardening", "Vegetables"}},
            {"keywordRow_1", "heirloom tomato seeds", {"Gardening", "Vegetables", "Tomatoes"}},
            {"keywordRow_0", "Tomatoes", {"Gardening", "Vegetables"}},
            {"back", "Vegetables", {"Gardening"}},
            {"keywordRow_0", "Travel", {}},
        };
        for (const Step &step : steps) {
            if (qstrcmp(step.tap, "back") == 0)
                QTest::keyClick(ui.window(), Qt::Key_Escape);
            else
                QVERIFY(ui.tap(step.tap));
            QVERIFY2(ui.rowReads(1, step.firstRowAfter), step.firstRowAfter);
            QCOMPARE(shownPath(ui), step.path);
            QCOMPARE(ui.title(), QString("Keywords"));
            if (!step.path.isEmpty()) {
                QCOMPARE(ui.label("keywordRow_0"), QString(".."));
                QCOMPARE(spokenPath(ui), step.path.join(", "));
            }
            if (step.path.size() == 3)
                QVERIFY(ui.shoot("group-path"));
        }
        QVERIFY(!ui.find("groupPathLabel"));
    }

    // The line does not cover the up row.
    void theLineStandsAboveTheRows()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        QQuickItem *line = ui.find("groupPathLabel")->parentItem();
        QQuickItem *upRow = ui.find("keywordRow_0");
        QVERIFY(line->mapToScene(QPointF(0, line->height())).y()
            <= upRow->mapToScene(QPointF(0, 0)).y() + 1);
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(0, "Gardening"));
    }

    // A research started deep in a group takes the list back to the root, and the line goes.
    void anAcceptedResearchLeavesNoPath()
    {
        UiDriver ui;
        QVERIFY(startSignedIn(ui));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        QVERIFY(ui.tap("keywordRow_1"));
        QVERIFY(ui.rowReads(1, "Tomatoes"));
        QVERIFY(ui.find("groupPathLabel"));
        QVERIFY(ui.tap("addKeywordBtn"));
        QVERIFY(ui.type("phraseInput", "garden tools"));
        QVERIFY(ui.tap("startSearchBtn"));
        // Back at the root, which shows the new research's row, wherever it is in the list.
        const auto showsNewRow = [&ui] {
            for (int row = 0; row < 50; ++row) {
                if (ui.label(QStringLiteral("keywordRow_%1").arg(row)) == "garden tools")
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(showsNewRow());
        QVERIFY(!ui.find("groupPathLabel"));
        QVERIFY(QMetaObject::invokeMethod(ui.find("keywordsList"), "positionViewAtBeginning"));
        QVERIFY(ui.rowReads(0, "Gardening"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Vegetables"));
        QCOMPARE(shownPath(ui), QStringList {"Gardening"});
    }

    // However long the names, the line keeps to one line and gives way at its start, so that
    // the open group stays in view.
    void aLongPathKeepsTheOpenGroupInView_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void aLongPathKeepsTheOpenGroupInView()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto restore
            = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        UiDriver ui;
        QVERIFY(ui.fixture().startService());
        // Every level holds one group: the path grows by its name with each tap.
        ui.fixture().service().setCannedAnswer("getKeywords",
            R"({"success":true,"data":[{"uid":40,"keyword":"","group":"Perennial flowering shrubs","complete":false}]})");
        ui.fixture().storeCredentials(demoUser, demoPassword);
        QVERIFY(ui.start());
        QVERIFY(ui.rowReads(0, "Perennial flowering shrubs"));
        QVERIFY(ui.tap("keywordRow_0"));
        QVERIFY(ui.rowReads(1, "Perennial flowering shrubs"));
        QQuickItem *label = ui.find("groupPathLabel");
        const qreal oneLine = label->height();
        for (int depth = 2; depth <= 5; ++depth) {
            QVERIFY(ui.tap("keywordRow_1"));
            QVERIFY(ui.rowReads(1, "Perennial flowering shrubs"));
        }
        QCOMPARE(shownPath(ui).size(), 5);
        QVERIFY(label->property("truncated").toBool());
        QCOMPARE(label->height(), oneLine);
        QVERIFY(ui.shoot(QStringLiteral("group-path-long-%1")
                             .arg(direction == Qt::LeftToRight ? "ltr" : "rtl")));
    }

    void theLineReadsInTheScreensDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QStringList>("groups");
        const QStringList latin {"Gardening", "Roses"};
        const QStringList arabic {u"حديقة"_qs, u"ورود"_qs};
        const QStringList mixed {"Gardening", u"ورود"_qs, "Roses"};
        QTest::newRow("left to right, Latin") << Qt::LeftToRight << latin;
        QTest::newRow("left to right, Arabic") << Qt::LeftToRight << arabic;
        QTest::newRow("left to right, mixed") << Qt::LeftToRight << mixed;
        QTest::newRow("right to left, Latin") << Qt::RightToLeft << latin;
        QTest::newRow("right to left, Arabic") << Qt::RightToLeft << arabic;
        QTest::newRow("right to left, mixed") << Qt::RightToLeft << mixed;
    }

    // Laid out as a text line is, the outermost group comes first in the screen's reading
    // direction, whichever script the names are in.
    void theLineReadsInTheScreensDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QStringList, groups);
        const QString text = GroupPath::shownText(groups, direction);
        QTextLayout layout(text, QGuiApplication::font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10000);
        layout.endLayout();
        for (qsizetype i = 1; i < groups.size(); ++i) {
            const qreal outer = xOf(line, text, groups.at(i - 1));
            const qreal inner = xOf(line, text, groups.at(i));
            if (direction == Qt::LeftToRight)
                QVERIFY2(outer < inner, qPrintable(groups.at(i - 1) + " before " + groups.at(i)));
            else
                QVERIFY2(outer > inner, qPrintable(groups.at(i - 1) + " before " + groups.at(i)));
        }
    }
};

QTEST_MAIN(TestGroupPathUi)
#include "tst_grouppathui.moc"
