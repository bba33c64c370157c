/*
 * Checks that a screen's pixel ratio is turned into a density of 160, 240 or 320, and that this
 * number ends up in an icon's file name but not in a single picture's.
 */
#include "core/display/DensityClass.h"

#include <QTest>

class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    void classOfARatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("expected");
        QTest::newRow("1") << 1.0 << 160;
        QTest::newRow("below 1") << 0.75 << 160;
        // 1.2 is 0.2 away from 1 and 0.3 away from 1.5.
        QTest::newRow("1.2 is nearer 1") << 1.2 << 160;
        QTest::newRow("1.3 is nearer 1.5") << 1.3 << 240;
        QTest::newRow("1.5") << 1.5 << 240;
        // Just under 1.75, the midpoint between 1.5 and 2, so still 240.
        QTest::newRow("1.74") << 1.74 << 240;
        QTest::newRow("1.8 is nearer 2") << 1.8 << 320;
        QTest::newRow("2") << 2.0 << 320;
        QTest::newRow("3 and more") << 3.0 << 320;
    }

    void classOfARatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, expected);
        QCOMPARE(DensityClass::forDevicePixelRatio(ratio), expected);
    }

    void iconOfTheClass()
    {
        DensityClass density;
        // Before a ratio is set, the density is 160.
        QCOMPARE(density.getMultiDPIIcon("folder"), QString("qrc:/assets/folder160.png"));
        density.setDevicePixelRatio(2);
        QCOMPARE(density.getMultiDPIIcon("folder"), QString("qrc:/assets/folder320.png"));
        QCOMPARE(density.getSinglePicture("bars_0_25"), QString("qrc:/assets/bars_0_25.png"));
    }
};

QTEST_GUILESS_MAIN(TestDensity)
#include "tst_density.moc"
