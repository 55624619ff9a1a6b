// Repaint cost of a page: a Vexa page with 20 elements on the screen and 200
// more outside it is repainted in full at every zoom level, and the same
// pixmaps are painted with a bare QPainter into an image of the same size
// with the same transformation. The ratio page / bare is printed per level;
// the page should stay within twice the bare cost.

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "model/abstractmodel.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"

namespace
{

constexpr int OnScreen = 20;
constexpr int OffScreen = 200;
constexpr int Rounds = 60;

// Element kinds of the Vexa palette, used in turn.
const int Kinds[] = {5, 6, 13, 7, 0, 2, 3, 9, 8, 11, 10, 12, 14, 21};

// Stand-in for a kind the factory cannot make yet: a plain 40 x 20 picture.
class PlainElement : public gui::FacetraGraphicsItem
{
public:
    explicit PlainElement(int iKind) : m_iKind(iKind)
    {
        SetProperty(ptWidth, 40);
        SetProperty(ptHeight, 20);
        InitFlags();
        Redraw();
    }
    int GetKind() const override { return m_iKind; }
    void WriteXml(XmlWriter& /*rWriter*/) const override {}
    void ReadXml(const QDomElement& /*rElement*/) override {}
    QString GetTypeKey() const override { return "plain"; }
    QStringList GetChoices(PropertyType /*eKey*/) const override { return {}; }
    QStringList GetWarnings() const override { return {}; }
    void Redraw() override
    {
        QPixmap pixmap(40, 20);
        pixmap.fill(QColor(0, 160, 255));
        setPixmap(pixmap);
    }

private:
    int m_iKind;
};

int g_iStandIns = 0;

gui::FacetraGraphicsItem* MakeElement(const gui::vexa::AbstractModel& rModel, int i)
{
    const int iKind = Kinds[i % int(std::size(Kinds))];
    gui::FacetraGraphicsItem* pItem = rModel.CreateItem(iKind);
    if (pItem == nullptr)
    {
        ++g_iStandIns;
        pItem = new PlainElement(iKind);
    }
    return pItem;
}

void Populate(gui::WidgetPage& rPage, const gui::vexa::AbstractModel& rModel)
{
    // Twenty on the 480 x 272 screen in a 5 x 4 layout.
    for (int i = 0; i < OnScreen; ++i)
    {
        gui::FacetraGraphicsItem* pItem = MakeElement(rModel, i);
        pItem->setPos(10 + (i % 5) * 94, 8 + (i / 5) * 66);
        rPage.AddItem(pItem);
    }
    // Two hundred to the right of and below the screen.
    for (int i = 0; i < OffScreen; ++i)
    {
        gui::FacetraGraphicsItem* pItem = MakeElement(rModel, i);
        const bool bRight = i % 2 == 0;
        const int iRow = i / 20;
        const int iColumn = i % 20;
        pItem->setPos(bRight ? QPointF(620 + iColumn * 110, iRow * 90)
                             : QPointF(iColumn * 110, 420 + iRow * 90));
        rPage.AddItem(pItem);
    }
    rPage.Scene()->clearSelection();
}

double TimePage(QWidget* pViewport)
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
double TimeBare(const gui::WidgetPage& rPage, QImage& rTarget)
{
    const QGraphicsView* pView = rPage.View();
    QList<QGraphicsItem*> items = rPage.Scene()->items(Qt::AscendingOrder);
    struct Picture
    {
        QPointF pos;
        QPixmap pixmap;
    };
    std::vector<Picture> pictures;
    for (QGraphicsItem* pItem : items)
    {
        if (auto* pPixmapItem = dynamic_cast<QGraphicsPixmapItem*>(pItem))
        {
            pictures.push_back({pItem->scenePos() + pPixmapItem->offset(), pPixmapItem->pixmap()});
        }
    }
    const QRect page = rPage.Scene()->GetPageRect();
    const QTransform transform = pView->viewportTransform();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i)
    {
        QPainter painter(&rTarget);
        painter.fillRect(rTarget.rect(), QColor(240, 240, 240));
        painter.setTransform(transform);
        painter.fillRect(page, QColor(20, 20, 20));
        for (const Picture& rPicture : pictures)
        {
            painter.drawPixmap(rPicture.pos, rPicture.pixmap);
        }
    }
    return double(timer.nsecsElapsed()) / Rounds;
}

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
    gui::WidgetPage page(pModel.get());
    page.resize(1000, 700);
    page.show();
    Populate(page, *pModel);
    QApplication::processEvents();

    QWidget* pViewport = page.View()->viewport();
    QImage target(pViewport->size(), QImage::Format_ARGB32_Premultiplied);
    std::printf("page repaint vs bare QPainter, %d elements on the screen, %d outside, "
                "viewport %dx%d, %d stand-in elements\n",
                OnScreen, OffScreen, pViewport->width(), pViewport->height(), g_iStandIns);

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
        // Warm both paths up once: pixmap caches, glyphs, colour states.
        TimePage(pViewport);
        TimeBare(page, target);
        const double dPage = TimePage(pViewport);
        const double dBare = TimeBare(page, target);
        const double dRatio = dPage / dBare;
        dWorst = std::max(dWorst, dRatio);
        std::printf("zoom level %2d: page %8.1f us, bare %8.1f us, ratio %.2f\n", iLevel,
                    dPage / 1000, dBare / 1000, dRatio);
    }
    std::printf("worst ratio %.2f (target <= 2)\n", dWorst);
    return 0;
}
