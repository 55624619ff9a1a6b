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
#include "model/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetcentral.h"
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

using Make = std::function<FacetraGraphicsItem*(const ElementVocabulary*,
                                                const parameter::GlobalUnits*)>;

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
        {Maker<Arc>(), {4, 4}},
        {Maker<Text>(), {80, 6}},
        {Maker<Value>(), {80, 30}},
        {Maker<Time>(), {80, 56}},
        {Maker<Box>(), {170, 6}},
        {Maker<ThrottleValue>(), {170, 70}},
        {Maker<ThrottleBox>(), {270, 6}},
        {Maker<EngineStatus>(), {360, 6}},
        {Maker<HorizontalBar>(), {4, 110}},
        {Maker<HorizontalBarCompound>(), {4, 140}},
        {Maker<CarburetorBar>(), {4, 180}},
        {Maker<CompactBar>(), {170, 110}},
        {Maker<FuelBar>(), {170, 180}},
        {Maker<SliderHorizontal>(), {4, 225}},
        {Maker<VerticalBar>(), {350, 110}},
        {Maker<SliderVertical>(), {420, 110}},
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
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        gui::WidgetPage* pPage = window.Central()->CurrentPage();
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

        gui::WidgetTools* pTools = pPage->Tools();
        pTools->GridX()->setValue(5);
        pTools->GridY()->setValue(3);
        pTools->GridBox()->setChecked(true);
        QVERIFY(pPage->Scene()->GridLineCount() > 0);

        pPage->Scene()->clearSelection();
        items[2]->setSelected(true);  // the Value
        items[13]->setSelected(true); // the horizontal slider
        QTest::qWait(50);

        // Every element shows on the screen: its rectangle holds more than
        // the screen's background.
        const QImage image = pPage->ScreenShotImage().toImage();
        QCOMPARE(image.size(), QSize(480, 272));
        for (FacetraGraphicsItem* pItem : items)
        {
            const QRect rect = pItem->GetRect().intersected(image.rect());
            QVERIFY(!rect.isEmpty());
            QSet<QRgb> colours;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
            {
                for (int x = rect.left(); x <= rect.right(); ++x)
                {
                    colours.insert(image.pixel(x, y));
                }
            }
            QVERIFY2(colours.size() > 1, qPrintable(QString("kind %1").arg(pItem->GetKind())));
        }

        const QString qsPath = qEnvironmentVariable("FACETRA_SCREENSHOT");
        if (!qsPath.isEmpty())
        {
            QVERIFY(window.grab().save(qsPath));
            image.save(QFileInfo(qsPath).path() + "/" + QFileInfo(qsPath).baseName() +
                       "-page.png");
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
