#include "app/ScreenCatalog.h"

#include <QMetaMethod>
#include <QSet>
#include <QTest>

// The screen map against the screens' classes: a tap on a bar button runs the handler named
// after the button, and a name that the class has no handler for would be a button that does
// nothing, in a release build without a word.
class TestScreenCatalog : public QObject
{
    Q_OBJECT

private slots:
    void everyBarButtonHasItsHandler()
    {
        // The factories are never called here, so no application object is needed.
        const QList<ScreenCatalog::Entry> screens = ScreenCatalog::screens(nullptr);
        QVERIFY(!screens.isEmpty());
        for (const ScreenCatalog::Entry &screen : screens) {
            QVERIFY2(screen.type, qPrintable(screen.info.name));
            for (const BarButton &button : screen.info.buttons) {
                const QByteArray handler = button.name.toLatin1() + "_clickHandler()";
                const int index = screen.type->indexOfMethod(handler);
                QVERIFY2(index >= 0,
                    qPrintable(QStringLiteral("%1 has no %2")
                                   .arg(screen.info.name, QString::fromLatin1(handler))));
                QVERIFY2(screen.type->method(index).methodType() != QMetaMethod::Signal,
                    qPrintable(QString::fromLatin1(handler)));
            }
        }
    }

    // The navigator finds screens by name: a second screen under one name would replace the
    // first.
    void screenNamesAreUnique()
    {
        QSet<QString> names;
        for (const ScreenCatalog::Entry &screen : ScreenCatalog::screens(nullptr)) {
            QVERIFY2(!names.contains(screen.info.name), qPrintable(screen.info.name));
            names.insert(screen.info.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenCatalog)
#include "tst_screencatalog.moc"
