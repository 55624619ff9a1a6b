// Repaint cost of a page: a Vexa page with 20 elements on the screen and 200
// more outside it is repainted in full at every zoom level, and the same
// pixmaps are painted with a bare QPainter into an image of the same size
// with the same transformation. The ratio page / bare is printed per level;
// the page should stay within one and a half times the bare cost.

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "model/abstractmodel.h"
#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"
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

namespace
{

constexpr int OnScreen = 20;
constexpr int OffScreen = 200;
// Each path is timed in several batches and the fastest batch counts, so that
// other work on the machine disturbs the ratio as little as possible.
constexpr int Rounds = 20;
constexpr int Batches = 7;

using Make = std::function<gui::FacetraGraphicsItem*(const gui::vexa::ElementVocabulary*,
                                                     const parameter::GlobalUnits*)>;

template <typename T> Make Maker()
{
    return [](const gui::vexa::ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits)
    { return new T(pVocabulary, pUnits); };
}

// The sixteen element kinds, used in turn.
const Make Kinds[] = {
    Maker<gui::vexa::Text>(),
    Maker<gui::vexa::Value>(),
    Maker<gui::vexa::Time>(),
    Maker<gui::vexa::Box>(),
    Maker<gui::vexa::Arc>(),
    Maker<gui::vexa::HorizontalBarCompound>(),
    Maker<gui::vexa::CarburetorBar>(),
    Maker<gui::vexa::CompactBar>(),
    Maker<gui::vexa::FuelBar>(),
    Maker<gui::vexa::SliderHorizontal>(),
    Maker<gui::vexa::SliderVertical>(),
    Maker<gui::vexa::ThrottleBox>(),
    Maker<gui::vexa::ThrottleValue>(),
    Maker<gui::vexa::EngineStatus>(),
    Maker<gui::vexa::HorizontalBar>(),
    Maker<gui::vexa::VerticalBar>(),
};

const parameter::GlobalUnits& Units()
{
    static const parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    return units;
}

gui::FacetraGraphicsItem* MakeElement(int i)
{
    gui::FacetraGraphicsItem* pItem =
        Kinds[i % int(std::size(Kinds))](&gui::vexa::ElementVocabulary::Shared(), &Units());
    pItem->RefreshItem();
    return pItem;
}

void Populate(gui::WidgetPage& rPage)
{
    // Twenty on the 480 x 272 screen in a 5 x 4 layout.
    for (int i = 0; i < OnScreen; ++i)
    {
        gui::FacetraGraphicsItem* pItem = MakeElement(i);
        pItem->setPos(10 + (i % 5) * 94, 8 + (i / 5) * 66);
        rPage.AddItem(pItem);
    }
    // Two hundred to the right of and below the screen.
    for (int i = 0; i < OffScreen; ++i)
    {
        gui::FacetraGraphicsItem* pItem = MakeElement(i);
        const bool bRight = i % 2 == 0;
        const int iRow = i / 20;
        const int iColumn = i % 20;
        pItem->setPos(bRight ? QPointF(620 + iColumn * 110, iRow * 90)
                             : QPointF(iColumn * 110, 420 + iRow * 90));
        rPage.AddItem(pItem);
    }
    rPage.Scene()->clearSelection();
}

// One batch of full repaints of the page's view.
double TimePageBatch(QWidget* pViewport)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i)
    {
        pViewport->repaint();
    }
    return double(timer.nsecsElapsed()) / Rounds;
}

// The same scene pixmaps painted one by one, bottom to top, with the view's
// transformation and no scene machinery.
class BarePainting
{
public:
    BarePainting(const gui::WidgetPage& rPage, const QSize& rSize)
        : m_target(rSize, QImage::Format_ARGB32_Premultiplied),
          m_page(rPage.Scene()->GetPageRect()), m_transform(rPage.View()->viewportTransform())
    {
        const QList<QGraphicsItem*> items = rPage.Scene()->items(Qt::AscendingOrder);
        for (QGraphicsItem* pItem : items)
        {
            if (auto* pPixmapItem = dynamic_cast<QGraphicsPixmapItem*>(pItem))
            {
                m_pictures.push_back(
                    {pItem->scenePos() + pPixmapItem->offset(), pPixmapItem->pixmap()});
            }
        }
    }

    double TimeBatch()
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Rounds; ++i)
        {
            QPainter painter(&m_target);
            painter.fillRect(m_target.rect(), QColor(240, 240, 240));
            painter.setTransform(m_transform);
            painter.fillRect(m_page, QColor(20, 20, 20));
            for (const Picture& rPicture : m_pictures)
            {
                painter.drawPixmap(rPicture.pos, rPicture.pixmap);
            }
        }
        return double(timer.nsecsElapsed()) / Rounds;
    }

private:
    struct Picture
    {
        QPointF pos;
        QPixmap pixmap;
    };
    QImage m_target;
    QRect m_page;
    QTransform m_transform;
    std::vector<Picture> m_pictures;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Keep the benchmark away from the user's settings store.
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName("Facetra Bench");
    QCoreApplication::setApplicationName("bench_page");

    const auto pModel =
        gui::vexa::AbstractModel::Create(gui::vexa::Instrument(gui::vexa::VexaModel::vmI));
    gui::WidgetPage page(pModel->Pages().first(), pModel.get());
    page.resize(1000, 700);
    page.show();
    Populate(page);
    QApplication::processEvents();

    QWidget* pViewport = page.View()->viewport();
    std::printf("page repaint vs bare QPainter, %d elements on the screen, %d outside, "
                "viewport %dx%d\n",
                OnScreen, OffScreen, pViewport->width(), pViewport->height());

    double dWorst = 0;
    for (int iLevel = gui::WidgetPage::MinZoom; iLevel <= gui::WidgetPage::MaxZoom; ++iLevel)
    {
        page.ZoomDefault();
        while (page.ZoomLevel() < iLevel)
        {
            page.ZoomIn();
        }
        while (page.ZoomLevel() > iLevel)
        {
            page.ZoomOut();
        }
        QApplication::processEvents();
        // Batches of both paths alternate, so both meet the same load; the
        // first batch of each warms up pixmap caches, glyphs and colour states.
        BarePainting bare(page, pViewport->size());
        TimePageBatch(pViewport);
        bare.TimeBatch();
        double dPage = TimePageBatch(pViewport);
        double dBare = bare.TimeBatch();
        for (int iBatch = 1; iBatch < Batches; ++iBatch)
        {
            dPage = std::min(dPage, TimePageBatch(pViewport));
            dBare = std::min(dBare, bare.TimeBatch());
        }
        const double dRatio = dPage / dBare;
        dWorst = std::max(dWorst, dRatio);
        std::printf("zoom level %2d: page %8.1f us, bare %8.1f us, ratio %.2f\n", iLevel,
                    dPage / 1000, dBare / 1000, dRatio);
    }
    std::printf("worst ratio %.2f (target <= 1.5)\n", dWorst);
    return 0;
}
