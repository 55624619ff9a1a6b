/*
 * Tests the palette list that entries are dragged from: what a drag carries, how big its picture
 * is, when a mouse move starts a drag, and how entries are laid out across the list's width.
 * AddEntry builds each entry from an icon file written into a temporary folder and stores its type
 * id and icon path on the item. Drags go through WatchedList. It records the drag's data, hot spot
 * and picture size and returns without running the drag, so the tests can check what would have
 * been dragged.
 */
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include "scene/widgetitemslist.h"
#include "support/testenvironment.h"

using gui::WidgetItemsList;

// Records the drag the palette starts instead of running it: the headless
// platform ends every drag at once.
class WatchedList : public WidgetItemsList
{
public:
    // Starts at 0 and grows by one on each ExecuteDrag call, so tests can tell "no drag" from
    // "exactly one drag".
    int m_iDrags = 0;
    QByteArray m_data;
    QPoint m_hotSpot;
    QSize m_pixmapSize;

protected:
    // Returning IgnoreAction tells the list the drag ended with nothing dropped, so no copy takes
    // place.
    Qt::DropAction ExecuteDrag(QDrag& rDrag) override
    {
        ++m_iDrags;
        m_data = rDrag.mimeData()->data("fct-list-item");
        m_hotSpot = rDrag.hotSpot();
        m_pixmapSize = rDrag.pixmap().size();
        return Qt::IgnoreAction;
    }
};

class TestWidgetItemsList : public QObject
{
    Q_OBJECT

private:
    // Holds the icon files for the whole test object and deletes them when it is destroyed.
    // Entries of the same type id share a file name, so a later entry overwrites the earlier icon.
    QTemporaryDir m_dir;

    // A palette entry as the models fill it: label, type id, icon resource name.
    QListWidgetItem* AddEntry(WidgetItemsList& rList, int iType, const QSize& rIconSize)
    {
        // The icon must exist as a real file because IconRole stores its path, not the image
        // itself.
        const QString qsIcon = m_dir.filePath(QString("icon%1.png").arg(iType));
        QImage image(rIconSize, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        image.save(qsIcon);
        auto* pItem = new QListWidgetItem(QIcon(qsIcon), QString("Entry %1").arg(iType), &rList);
        pItem->setData(WidgetItemsList::TypeRole, iType);
        pItem->setData(WidgetItemsList::IconRole, qsIcon);
        return pItem;
    }

private slots:
    void dragDataAndPixmap_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<QSize>("dragSize");
        QTest::newRow("square icon") << 6 << QSize(64, 64) << QSize(50, 50);
        QTest::newRow("wide icon keeps its aspect") << 21 << QSize(100, 40) << QSize(50, 20);
        QTest::newRow("small icon grows") << 5 << QSize(25, 25) << QSize(50, 50);
    }

    void dragDataAndPixmap()
    {
        QFETCH(int, type);
        QFETCH(QSize, iconSize);
        QFETCH(QSize, dragSize);
        WidgetItemsList list;
        QListWidgetItem* pItem = AddEntry(list, type, iconSize);

        // CreateMimeData hands back a new object, which the scoped pointer deletes at the end of
        // the test.
        QScopedPointer<QMimeData> data(WidgetItemsList::CreateMimeData(*pItem));
        QVERIFY(data->hasFormat("fct-list-item"));
        // The payload is the type id as decimal text, for example type 21 gives the bytes "21".
        QCOMPARE(data->data("fct-list-item"), QByteArray::number(type));
        // The rows expect the picture to fit a 50 x 50 box with its aspect kept: 64 x 64 gives 50
        // x 50, 100 x 40 gives 50 x 20, and 25 x 25 grows to 50 x 50.
        QCOMPARE(WidgetItemsList::DragPixmap(*pItem).size(), dragSize);
    }

    // A move with the left button on a selected entry starts a copy drag.
    void mouseMoveStartsDrag()
    {
        WatchedList list;
        list.resize(200, 200);
        AddEntry(list, 5, QSize(32, 32));
        QListWidgetItem* pValue = AddEntry(list, 6, QSize(64, 64));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QPoint center = list.visualItemRect(pValue).center();
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, center);
        QVERIFY(pValue->isSelected());
        // The event is built by hand so that its buttons field holds the pressed left button while
        // the button that changed is NoButton, as in a real drag move. 20 pixels is past Qt's
        // default start-drag distance.
        QMouseEvent move(QEvent::MouseMove, center + QPoint(20, 0), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);

        QCOMPARE(list.m_iDrags, 1);
        QCOMPARE(list.m_data, QByteArray("6"));
        QCOMPARE(list.m_hotSpot, QPoint(28, 28));
        QCOMPARE(list.m_pixmapSize, QSize(50, 50));
    }

    // Right-aligned labels end at the list's right edge: every entry is as
    // wide as the list, also after a resize, and long labels are shortened.
    void entriesFitTheWidth()
    {
        WidgetItemsList list;
        list.resize(150, 300);
        QListWidgetItem* pShort = AddEntry(list, 5, QSize(32, 32));
        QListWidgetItem* pLong = AddEntry(list, 2, QSize(32, 32));
        pLong->setText("Horizontal Bar Group With A Very Long Name");
        pLong->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (int iWidth : {150, 260})
        {
            // processEvents lets the list lay out again at the new width before the entry
            // rectangles are measured.
            list.resize(iWidth, 300);
            QApplication::processEvents();
            const int iViewport = list.viewport()->width();
            QCOMPARE(list.visualItemRect(pShort).width(), iViewport);
            QCOMPARE(list.visualItemRect(pLong).width(), iViewport);
            QVERIFY(!list.horizontalScrollBar()->isVisible());
        }
    }

    void moveWithoutButtonStartsNoDrag()
    {
        WatchedList list;
        QListWidgetItem* pItem = AddEntry(list, 6, QSize(32, 32));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        pItem->setSelected(true);
        // Neither button nor buttons is set, so even with a selected entry this move must start no
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
        QCOMPARE(list.m_iDrags, 0);
    }
};

FACETRA_TEST_MAIN(TestWidgetItemsList)
#include "tst_widgetitemslist.moc"
