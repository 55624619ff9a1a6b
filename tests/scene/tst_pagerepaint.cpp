// A page repainted through its view must look exactly as the page painted the plain way,
// item by item from the bottom: the screen area as a rasterized rectangle, every picture,
// a red veil at 30 % over each element outside the screen (a dashed frame when selected)
// and the instrument face on top. Checked at every zoom level, also with offsets that put
// edges between device pixels, into a pixmap and into an image; and for the screen area
// alone under such transformations.

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <functional>
#include <memory>

#include "model/abstractmodel.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/pagebackgrounditem.h"
#include "scene/veiledpicture.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/elementvocabulary.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/value.h"

using gui::FacetraGraphicsItem;

namespace
{

const QColor ScreenColor(20, 20, 20);

// The picture of one item the plain way; the painter keeps the view's transformation.
void PaintPlain(QPainter& rPainter, QGraphicsItem* pItem)
{
    if (auto* pElement = FacetraGraphicsItem::FromGraphicsItem(pItem))
    {
        rPainter.drawPixmap(pElement->offset(), pElement->pixmap());
        if (pElement->IsInsidePage())
            return;
        rPainter.save();
        if (pElement->isSelected())
        {
            QPen pen(Qt::red, 0, Qt::DashLine);
            pen.setCosmetic(true);
            rPainter.setPen(pen);
            rPainter.setBrush(Qt::NoBrush);
            rPainter.drawRect(pElement->boundingRect());
        }
        else
        {
            rPainter.setOpacity(0.3);
            rPainter.fillRect(pElement->boundingRect(), Qt::red);
        }
        rPainter.restore();
        return;
    }
    if (auto* pRect = dynamic_cast<QGraphicsRectItem*>(pItem))
    {
        rPainter.setPen(pRect->pen());
        rPainter.setBrush(pRect->brush());
        rPainter.drawRect(pRect->rect());
        return;
    }
    if (auto* pPixmap = dynamic_cast<QGraphicsPixmapItem*>(pItem))
        rPainter.drawPixmap(pPixmap->offset(), pPixmap->pixmap());
}

QImage PaintPagePlain(const gui::WidgetPage& rPage, const QImage& rLike)
{
    QImage image(rLike.size(), rLike.format());
    image.fill(rPage.View()->viewport()->palette().color(QPalette::Base));
    QPainter painter(&image);
    const QTransform view = rPage.View()->viewportTransform();
    for (QGraphicsItem* pItem : rPage.Scene()->items(Qt::AscendingOrder))
    {
        if (!pItem->isVisible() || pItem->parentItem())
            continue;
        painter.setWorldTransform(pItem->sceneTransform() * view);
        PaintPlain(painter, pItem);
    }
    return image;
}

template <typename T> FacetraGraphicsItem* Make()
{
    static const parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    return new T(&gui::vexa::ElementVocabulary::Shared(), &units);
}

} // namespace

class TestPageRepaint : public QObject
{
    Q_OBJECT

private slots:
    void screenAreaCoversTheRectanglesPixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("rect");
        const QList<QPointF> offsets{{0, 0}, {13, 7}, {0.5, 0.5}, {0.25, 0.75}, {-3.5, 2.125}};
        for (qreal dScale : {0.5, 1.0, 2.0, 4.0})
        {
            for (const QPointF& rOffset : offsets)
            {
                for (const QRectF& rRect : {QRectF(0, 0, 480, 272), QRectF(3, 5, 7, 9)})
                {
                    QTest::addRow("x%g at (%g, %g), %gx%g", dScale, rOffset.x(), rOffset.y(),
                                  rRect.width(), rRect.height())
                        << dScale << rOffset << rRect;
                }
            }
        }
    }

    void screenAreaCoversTheRectanglesPixels()
    {
        QFETCH(qreal, scale);
        QFETCH(QPointF, offset);
        QFETCH(QRectF, rect);
        const QTransform transform =
            QTransform::fromScale(scale, scale) * QTransform::fromTranslate(offset.x(), offset.y());
        const QSize size(2000, 1200);

        auto paint = [&](QGraphicsItem& rItem)
        {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setTransform(transform);
            QStyleOptionGraphicsItem option;
            rItem.paint(&painter, &option, nullptr);
            return image;
        };
        gui::PageBackgroundItem screen(rect, ScreenColor);
        QGraphicsRectItem plain(rect);
        plain.setPen(Qt::NoPen);
        plain.setBrush(ScreenColor);
        QVERIFY(paint(screen) == paint(plain));
    }

    // Only a picture without partly transparent pixels may have its veil composed into it.
    void hardEdgedPictures_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<bool>("hard");
        QTest::newRow("opaque") << QColor(10, 200, 30) << true;
        QTest::newRow("transparent") << QColor(Qt::transparent) << true;
        QTest::newRow("half transparent") << QColor(10, 200, 30, 128) << false;
        QTest::newRow("almost opaque") << QColor(10, 200, 30, 254) << false;
    }

    void hardEdgedPictures()
    {
        QFETCH(QColor, pixel);
        QFETCH(bool, hard);
        QImage image(7, 5, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixelColor(0, 0, Qt::white);
        image.setPixelColor(6, 4, pixel);
        QCOMPARE(gui::VeiledPicture::IsHardEdged(QPixmap::fromImage(image)), hard);
    }

    void viewLooksAsThePagePaintedPlainly_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QPointF>("shift");
        for (int iLevel = gui::WidgetPage::MinZoom; iLevel <= gui::WidgetPage::MaxZoom; ++iLevel)
        {
            QTest::addRow("zoom %d", iLevel) << iLevel << QPointF();
            QTest::addRow("zoom %d, between pixels", iLevel) << iLevel << QPointF(0.75, 0.25);
        }
    }

    void viewLooksAsThePagePaintedPlainly()
    {
        QFETCH(int, level);
        QFETCH(QPointF, shift);
        const auto pModel =
            gui::vexa::AbstractModel::Create(gui::vexa::Instrument(gui::vexa::VexaModel::vmI));
        gui::WidgetPage page(pModel->Pages().first(), pModel.get());
        page.resize(1000, 700);
        page.show();

        // Kinds with anti-aliased text and arcs and kinds without; inside the screen, across
        // its edges, outside it overlapping each other, and selected outside.
        struct Placement
        {
            std::function<FacetraGraphicsItem*()> make;
            QPointF pos;
            bool selected;
        };
        const QList<Placement> placements{
            {Make<gui::vexa::Text>, {10, 10}, false},
            {Make<gui::vexa::Arc>, {120, 20}, false},
            {Make<gui::vexa::Value>, {440, 100}, false},
            {Make<gui::vexa::Box>, {300, 240}, false},
            {Make<gui::vexa::HorizontalBarCompound>, {520, 30}, false},
            {Make<gui::vexa::Arc>, {560, 60}, false},
            {Make<gui::vexa::SliderVertical>, {20, 300}, false},
            {Make<gui::vexa::Text>, {-90, 120}, false},
            {Make<gui::vexa::Box>, {200, 320}, true},
            // Across the top-left corner, in view at the highest zoom.
            {Make<gui::vexa::Box>, {-30, 40}, false},
            {Make<gui::vexa::Value>, {100, -15}, true},
        };
        QList<FacetraGraphicsItem*> elements;
        for (const Placement& rPlacement : placements)
        {
            FacetraGraphicsItem* pItem = rPlacement.make();
            pItem->RefreshItem();
            pItem->setPos(rPlacement.pos);
            page.AddItem(pItem);
            elements.append(pItem);
        }
        page.Scene()->clearSelection();
        for (int i = 0; i < placements.size(); ++i)
            elements[i]->setSelected(placements[i].selected);

        while (page.ZoomLevel() < level)
            page.ZoomIn();
        while (page.ZoomLevel() > level)
            page.ZoomOut();
        page.View()->translate(shift.x(), shift.y());
        QApplication::processEvents();

        // Into a pixmap as a grab paints, and into an image as the window's backing store.
        const QImage grabbed = page.View()->viewport()->grab().toImage();
        QCOMPARE(grabbed.size(), page.View()->viewport()->size());
        QVERIFY(grabbed == PaintPagePlain(page, grabbed));
        QImage stored(grabbed.size(), QImage::Format_RGB32);
        page.View()->viewport()->render(&stored);
        QVERIFY(stored == PaintPagePlain(page, stored));
    }
};

FACETRA_TEST_MAIN(TestPageRepaint)
#include "tst_pagerepaint.moc"
