#include <QGraphicsView>
#include <QSignalSpy>
#include <QUndoStack>

#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/propertytable.h"
#include "support/testenvironment.h"
#include "testitems.h"

using gui::FacetraGraphicsItem;
using testsupport::Sizes;
using testsupport::TestItem;

int TestItem::s_nAlive = 0;

class TestSceneItems : public QObject
{
    Q_OBJECT

private slots:
    void handleThickness_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bottomThickness");
        QTest::addColumn<int>("rightThickness");
        QTest::newRow("14 high, 14 wide") << QSize(14, 14) << 2 << 2;
        QTest::newRow("15 high, 15 wide") << QSize(15, 15) << 5 << 5;
        QTest::newRow("14 high, 40 wide") << QSize(40, 14) << 2 << 5;
        QTest::newRow("40 high, 14 wide") << QSize(14, 40) << 5 << 2;
    }

    void handleThickness()
    {
        QFETCH(QSize, size);
        QFETCH(int, bottomThickness);
        QFETCH(int, rightThickness);
        TestItem item(Sizes::Both, size);
        item.setPos(100.7, 50.2);
        // Position truncated: (100, 50).
        const QRect bottom = item.GetHandleRect(rhBottom);
        QCOMPARE(bottom, QRect(QPoint(100, 50 + size.height() - bottomThickness),
                               QPoint(100 + size.width() - 1, 50 + size.height() - 1)));
        const QRect right = item.GetHandleRect(rhRight);
        QCOMPARE(right, QRect(QPoint(100 + size.width() - rightThickness, 50),
                              QPoint(100 + size.width() - 1, 50 + size.height() - 1)));
        QCOMPARE(item.GetHandleRect(rhCorner), bottom.intersected(right));
        QVERIFY(item.GetHandleRect(rhNone).isNull());
    }
};

FACETRA_TEST_MAIN(TestSceneItems)
#include "tst_sceneitems.moc"
