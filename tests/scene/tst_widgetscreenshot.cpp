// The editor with a Vexa page holding one element of every kind, the grid
// shown and two elements selected. The test checks that every element shows
// on the page; with FACETRA_SCREENSHOT set to a file name it also saves the
// window there, and with FACETRA_SCREENSHOT_HOLD (milliseconds) it keeps the
// window up that long so that the display can be captured from outside.

#include <QCheckBox>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "app/mainwindow.h"
#include "model/abstractmodel.h"
#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "app/widgetcentral.h"
#include "scene/widgetpage.h"
#include "scene/widgettools.h"
#include "support/testenvironment.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/enginestatus.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/throttlebox.h"
#include "vexa/throttlevalue.h"
#include "vexa/time.h"
#include "vexa/value.h"
#include "vexa/verticalbar.h"

using gui::FacetraGraphicsItem;
using gui::vexa::ElementVocabulary;

namespace
{

using Make =
    std::function<FacetraGraphicsItem*(const ElementVocabulary*, const parameter::GlobalUnits*)>;

template <typename T> Make Maker()
{
    return [](const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits)
    { return new T(pVocabulary, pUnits); };
}

// Every element kind with the place it gets on the 480 x 272 screen.
struct Placed
{
    Make make;
    QPoint pos;
};

const QList<Placed>& Layout()
{
    using namespace gui::vexa;
    static const QList<Placed> layout{
        {Maker<Arc>(), {0, 0}},
        {Maker<Box>(), {138, 0}},
        {Maker<ThrottleBox>(), {240, 0}},
        {Maker<EngineStatus>(), {344, 0}},
        {Maker<ThrottleValue>(), {452, 0}},
        {Maker<Text>(), {138, 66}},
        {Maker<Value>(), {208, 66}},
        {Maker<Time>(), {280, 66}},
        {Maker<FuelBar>(), {448, 36}},
        {Maker<HorizontalBarCompound>(), {0, 134}},
        {Maker<HorizontalBar>(), {240, 140}},
        {Maker<CarburetorBar>(), {0, 170}},
        {Maker<CompactBar>(), {190, 206}},
        {Maker<SliderHorizontal>(), {12, 230}},
        {Maker<SliderVertical>(), {420, 150}},
        {Maker<VerticalBar>(), {452, 160}},
    };
    return layout;
}

} // namespace

class TestWidgetScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void editorWithEveryElementKind()
    {
        gui::MainWindow window;
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::VexaModel::vmI), QString()));
        window.resize(1400, 900);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        gui::WidgetPage* pPage = window.Central()->CurrentPage();
        gui::WidgetTools* pTools = pPage->Tools();
        pTools->GridX()->setValue(5);
        pTools->GridY()->setValue(3);
        pTools->GridBox()->setChecked(true);
        QVERIFY(pPage->Scene()->GridLineCount() > 0);
        const QImage empty = pPage->ScreenShotImage().toImage();

        const parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
        QList<FacetraGraphicsItem*> items;
        QSet<int> kinds;
        for (const Placed& rPlaced : Layout())
        {
            FacetraGraphicsItem* pItem = rPlaced.make(&ElementVocabulary::Shared(), &units);
            pItem->RefreshItem();
            pItem->setPos(rPlaced.pos);
            pPage->AddItem(pItem);
            items.append(pItem);
            kinds.insert(pItem->GetKind());
            qInfo("kind %2d at (%3d, %3d) size %3d x %3d%s", pItem->GetKind(), rPlaced.pos.x(),
                  rPlaced.pos.y(), pItem->GetSize().width(), pItem->GetSize().height(),
                  pItem->IsInsidePage() ? "" : " (not inside the screen)");
        }
        QCOMPARE(kinds.size(), 16);

        pPage->Scene()->clearSelection();
        items[6]->setSelected(true);  // the Value
        items[12]->setSelected(true); // the compact bar
        QTest::qWait(50);

        // Every element shows on the screen: its rectangle differs from the
        // same place of the empty screen with the grid.
        const QImage image = pPage->ScreenShotImage().toImage();
        QCOMPARE(image.size(), QSize(480, 272));
        QCOMPARE(empty.size(), image.size());
        for (FacetraGraphicsItem* pItem : items)
        {
            QVERIFY(pItem->IsInsidePage());
            const QRect rect = pItem->GetRect();
            QVERIFY(image.rect().contains(rect));
            QVERIFY2(image.copy(rect) != empty.copy(rect),
                     qPrintable(QString("kind %1").arg(pItem->GetKind())));
        }

        const QString qsPath = qEnvironmentVariable("FACETRA_SCREENSHOT");
        if (!qsPath.isEmpty())
        {
            QVERIFY(window.grab().save(qsPath));
            image.save(QFileInfo(qsPath).path() + "/" + QFileInfo(qsPath).baseName() + "-page.png");
        }
        const int iHold = qEnvironmentVariableIntValue("FACETRA_SCREENSHOT_HOLD");
        if (iHold > 0)
        {
            QTest::qWait(iHold);
        }
    }
};

FACETRA_TEST_MAIN(TestWidgetScreenshot)
#include "tst_widgetscreenshot.moc"
