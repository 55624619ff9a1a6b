/*
 * Checks that an element's picture can be painted later than the element is made or opened,
 * without any visible difference. After RefreshItemDeferred an element reports IsPicturePending
 * until EnsurePicture, or a render of its area, paints it. Its size, bounds, shape and position
 * must already be final while it is pending. Opening a project leaves every element pending:
 * saving paints none, rendering the screen paints only the elements on the page, and an undoable
 * edit paints the edited element at once. Each painted result is compared with an element painted
 * immediately from the same properties.
 */
#include <QImage>
#include <QPainter>
#include <QUndoStack>

#include <memory>

#include "model/abstractmodel.h"
#include "model/instrument.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/screenpicture.h"
#include "support/testenvironment.h"

using namespace gui;
using namespace gui::vexa;

// Registers PropertyValues with the meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(PropertyValues)

namespace
{

// The screen size passed to ScreenPicture::Render, the same for both projects so their renders can
// be compared.
const QSize Screen(480, 272);

// Every element kind the display shows.
constexpr int Kinds[] = {ekArc,
                         ekHorizontalBar,
                         ekHorizontalBarCompound,
                         ekCarburetorBar,
                         ekVerticalBar,
                         ekText,
                         ekValue,
                         ekBox,
                         ekFuelBar,
                         ekCompactBar,
                         ekSliderVertical,
                         ekSliderHorizontal,
                         ekThrottleBox,
                         ekTime,
                         ekThrottleValue,
                         ekEngineStatus};

// A project opened the way the editor opens one.
class Project
{
public:
    // Every instance reads its bytes the same way, so two Projects built from equal bytes hold
    // separate but equal models. A failed read leaves IsOpen false.
    explicit Project(const QByteArray& rBytes = "<tovi instrument=\"Vexa\" model=\"I\"/>")
        : m_read(ProjectReader::Read(QStringLiteral("t.fcp"), rBytes, {},
                                     QStringLiteral("Generic Engine")))
    {
    }

    // Model, Scene, Add and Elements all go through the first page, so they rely on IsOpen being
    // true.
    bool IsOpen() const { return m_read.Ok() && !m_read.model->Pages().isEmpty(); }
    AbstractModel& Model() const { return *m_read.model; }
    FacetraScene& Scene() const { return *Model().Pages().first()->Scene(); }

    // The model makes the element, its graphics item joins the first page's scene, and it is
    // positioned only after being added.
    FacetraGraphicsItem* Add(int iKind, const QPoint& rPos)
    {
        FacetraGraphicsItem* pItem = Model().CreateItem(iKind);
        Scene().addItem(pItem->GraphicsItem());
        pItem->setPos(rPos);
        return pItem;
    }

    // Returns a fixed marker on failure, so a failed write shows up as a mismatch in the byte
    // comparisons.
    QByteArray Saved()
    {
        const ProjectWriter::Result written = ProjectWriter::Write(Model());
        return written.ok ? written.bytes : QByteArray("<failed>");
    }

    // Scene items that are not elements of type ItemTypeElement are skipped. The result follows
    // the scene's descending stacking order.
    QList<FacetraGraphicsItem*> Elements() const
    {
        QList<FacetraGraphicsItem*> elements;
        for (QGraphicsItem* pItem : Scene().items(Qt::DescendingOrder))
        {
            FacetraGraphicsItem* pElement = FacetraGraphicsItem::FromGraphicsItem(pItem);
            if (pElement && pElement->type() == ItemTypeElement)
                elements << pElement;
        }
        return elements;
    }

    // The scene area as the editor paints it.
    QImage Render(const QRectF& rArea) const
    {
        // The image has the area's size and a white background, so the area is painted one to one
        // and two projects can be compared pixel by pixel.
        QImage image(rArea.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Scene().render(&painter, QRectF(image.rect()), rArea);
        return image;
    }

private:
    // The read result, whose model every accessor dereferences. Element pointers handed out stay
    // tied to this Project.
    ProjectReader::Result m_read;
};

// A few elements on the screen, and every kind stored apart, far from it.
QByteArray MixedProject()
{
    // Builds the project in memory and writes it, so the tests open bytes produced by the writer.
    Project project;
    project.Add(ekText, QPoint(10, 10));
    FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(300, 20));
    // Set before RefreshItem, so the picture is made with the right alignment.
    pValue->SetProperty(ptAlignment, QStringLiteral("Right"));
    pValue->RefreshItem();
    project.Add(ekHorizontalBar, QPoint(20, 120));
    project.Add(ekBox, QPoint(200, 150));
    // Places the kinds four to a row, 250 apart across and 200 down, starting at (700, 500): the
    // fifth goes to (700, 700) and the sixth to (950, 700). All lie right of and below the 480×272
    // screen.
    int iCell = 0;
    for (int iKind : Kinds)
    {
        project.Add(iKind, QPoint(700 + (iCell % 4) * 250, 500 + (iCell / 4) * 200));
        ++iCell;
    }
    return project.Saved();
}

// Converted to one format so that two pictures compare by content, whatever format each pixmap
// holds.
QImage ImageOf(const FacetraGraphicsItem& rItem)
{
    return rItem.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Type keys of the elements still waiting for their picture. The tests compare only the count.
QStringList PendingKeys(const QList<FacetraGraphicsItem*>& rElements)
{
    QStringList keys;
    for (const FacetraGraphicsItem* pElement : rElements)
    {
        if (pElement->IsPicturePending())
            keys << pElement->GetTypeKey();
    }
    return keys;
}

} // namespace

class TestDeferredPicture : public QObject
{
    Q_OBJECT

private slots:
    // Clears stored settings before each test so defaults and units come out the same on every
    // run.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // The size prepared without painting is the size of the picture, and painting it later
    // neither moves the element nor gives another picture than painting it at once.
    void preparedSizeIsPictureSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<PropertyValues>("values");
        // One row for each kind with the properties it is made with.
        for (int iKind : Kinds)
            QTest::addRow("kind %d as made", iKind) << iKind << PropertyValues();

        const QStringList sizes = {"Tiny", "Small", "Normal", "Large", "Huge"};
        const QStringList alignments = {"Left", "Right", "Center"};
        // Every label size with every alignment, 15 rows, for a value showing 1234.5.
        for (const QString& rqsSize : sizes)
        {
            for (const QString& rqsAlignment : alignments)
            {
                QTest::addRow("value %s %s", qPrintable(rqsSize), qPrintable(rqsAlignment))
                    << int(ekValue)
                    << PropertyValues{{ptLabelSize, rqsSize},
                                      {ptAlignment, rqsAlignment},
                                      {ptTestValue, 1234.5f}};
            }
        }
        // Edge inputs: a value of −9999, empty, blank and long labels, an arc value beyond its
        // range, very short and long bars, and compact bar counts both outside and inside the
        // offered 2..12.
        QTest::newRow("value not connected")
            << int(ekValue) << PropertyValues{{ptTestValue, -9999.0f}, {ptAlignment, "Right"}};
        QTest::newRow("time centred")
            << int(ekTime) << PropertyValues{{ptTestValue, 10.9f}, {ptAlignment, "Center"}};
        QTest::newRow("throttle value huge")
            << int(ekThrottleValue) << PropertyValues{{ptLabelSize, "Huge"}};
        QTest::newRow("text tiny")
            << int(ekText) << PropertyValues{{ptLabelSize, "Tiny"}, {ptLabel, "A"}};
        QTest::newRow("text empty") << int(ekText) << PropertyValues{{ptLabel, ""}};
        QTest::newRow("text blank") << int(ekText) << PropertyValues{{ptLabel, " "}};
        QTest::newRow("text long")
            << int(ekText)
            << PropertyValues{{ptLabelSize, "Small"}, {ptLabel, "OIL TEMPERATURE 2"}};
        QTest::newRow("box label") << int(ekBox) << PropertyValues{{ptLabel, "EGT MAXIMUM"}};
        QTest::newRow("arc beyond") << int(ekArc) << PropertyValues{{ptTestValue, 500.0f}};
        QTest::newRow("bar short") << int(ekHorizontalBar) << PropertyValues{{ptWidth, 10}};
        QTest::newRow("bar long") << int(ekHorizontalBar) << PropertyValues{{ptWidth, 333}};
        QTest::newRow("vertical bar short") << int(ekVerticalBar) << PropertyValues{{ptHeight, 3}};
        QTest::newRow("vertical bar long") << int(ekVerticalBar) << PropertyValues{{ptHeight, 201}};
        for (int iCount : {1, 2, 7, 12, 13})
            QTest::addRow("compact bar %d", iCount)
                << int(ekCompactBar) << PropertyValues{{ptCount, iCount}};
    }

    void preparedSizeIsPictureSize()
    {
        QFETCH(int, kind);
        QFETCH(PropertyValues, values);
        // The model is made directly from the instrument, without reading a file.
        const auto pModel = AbstractModel::Create(Instrument(VexaModel::vmI));
        // Neither element joins a scene, so the unique_ptrs own and delete both.
        std::unique_ptr<FacetraGraphicsItem> pItem(pModel->CreateItem(kind));
        std::unique_ptr<FacetraGraphicsItem> pTwin(pModel->CreateItem(kind));
        for (FacetraGraphicsItem* pElement : {pItem.get(), pTwin.get()})
        {
            pElement->SetProperties(values);
            pElement->setPos(100, 50);
        }
        // The twin is painted at once and serves as the reference picture.
        pTwin->RefreshItem();
        pItem->RefreshItemDeferred();
        // A deferred refresh must leave the picture unpainted.
        QVERIFY(pItem->IsPicturePending());

        // Geometry is captured while the picture is pending. Every check after EnsurePicture
        // requires that painting leaves it unchanged.
        const QSize prepared = pItem->GetSize();
        const QRectF bounds = pItem->boundingRect();
        const QRectF shape = pItem->shape().boundingRect();
        const QPointF position = pItem->pos();
        // Deferring must leave every property equal to the twin's.
        for (PropertyType eKey : pTwin->GetPropertyList())
            QCOMPARE(pItem->GetProperty(eKey), pTwin->GetProperty(eKey));
        QCOMPARE(position, pTwin->pos());

        // Paints the pending picture. Afterwards the pixmap must have exactly the size reported
        // while pending.
        pItem->EnsurePicture();
        QVERIFY(!pItem->IsPicturePending());
        QCOMPARE(pItem->pixmap().size(), prepared);
        QCOMPARE(pItem->GetSize(), prepared);
        QCOMPARE(pItem->boundingRect(), bounds);
        QCOMPARE(pItem->shape().boundingRect(), shape);
        QCOMPARE(pItem->pos(), position);
        // Pixel equality with the twin shows that the deferred picture is the same picture, not
        // merely the same size.
        QCOMPARE(ImageOf(*pItem), ImageOf(*pTwin));
    }

    // Opening paints nothing; showing part of the page paints what is shown, exactly as an
    // element painted at once; elements stored apart stay unpainted until they are shown.
    void openingPaintsWhatIsShown()
    {
        const QByteArray bytes = MixedProject();
        // Both projects are opened from the same bytes. original serves only as the reference for
        // renders.
        Project original(bytes);
        Project opened(bytes);
        QVERIFY(opened.IsOpen());
        const QList<FacetraGraphicsItem*> elements = opened.Elements();
        // Four elements on the screen plus one of each of the 16 kinds.
        QCOMPARE(elements.size(), 4 + int(std::size(Kinds)));
        // Right after opening, every element is still pending.
        QCOMPARE(PendingKeys(elements).size(), elements.size());

        // Saving needs no picture and writes the same file.
        QCOMPARE(opened.Saved(), bytes);
        // Writing the file paints nothing: all elements stay pending.
        QCOMPARE(PendingKeys(elements).size(), elements.size());

        // The screen render must equal the reference render. Afterwards only the 16 elements
        // stored outside the page remain pending.
        const QImage screen = ScreenPicture::Render(opened.Scene(), Screen, 1, false, QRect());
        QCOMPARE(screen, ScreenPicture::Render(original.Scene(), Screen, 1, false, QRect()));
        QCOMPARE(PendingKeys(elements).size(), int(std::size(Kinds)));
        // An element is pending exactly when it lies outside the page.
        for (const FacetraGraphicsItem* pElement : elements)
            QCOMPARE(pElement->IsPicturePending(), !pElement->IsInsidePage());

        // Scrolling to one element apart paints that one only.
        FacetraGraphicsItem* pApart = elements.last();
        // It is still pending, so it is one of the elements outside the page.
        QVERIFY(pApart->IsPicturePending());
        // The area adds 2 pixels around the element's scene bounds. Rendering it paints this
        // element and no other pending one.
        const QRectF area = pApart->sceneBoundingRect().adjusted(-2, -2, 2, 2);
        QCOMPARE(opened.Render(area), original.Render(area));
        QVERIFY(!pApart->IsPicturePending());
        // One fewer pending than before: only the rendered element was painted.
        QCOMPARE(PendingKeys(elements).size(), int(std::size(Kinds)) - 1);
    }

    // A property change paints the element as a freshly made one with the same properties.
    void changedPictureIsFreshPicture()
    {
        // Each element starts pending and is edited through an EditCommand. Pushing it onto the
        // stack runs the command, which must paint the element.
        Project opened(MixedProject());
        QVERIFY(opened.IsOpen());
        QUndoStack stack;
        for (FacetraGraphicsItem* pElement : opened.Elements())
        {
            QVERIFY(pElement->IsPicturePending());
            const QString qsKey = pElement->GetTypeKey();
            // Each command gets an id of its own.
            const int iId = EditCommand::NewId();
            // Picks a property the element has: the test value, set to 42; otherwise the engine
            // type, set to its last choice; otherwise the label.
            if (pElement->HasProperty(ptTestValue))
                stack.push(new EditCommand(pElement, ptTestValue, 42.0f, iId));
            else if (pElement->HasProperty(ptEngineType))
                stack.push(new EditCommand(pElement, ptEngineType,
                                           pElement->GetChoices(ptEngineType).last(), iId));
            else
                stack.push(new EditCommand(pElement, ptLabel, QStringLiteral("CHANGED"), iId));
            QVERIFY2(!pElement->IsPicturePending(), qPrintable(qsKey));

            // The fresh element comes from the same model, copies every property and is painted at
            // once. It never joins a scene and is owned here.
            std::unique_ptr<FacetraGraphicsItem> pFresh(
                opened.Model().CreateItem(pElement->GetKind()));
            pFresh->CopyPropertiesFrom(*pElement);
            pFresh->RefreshItem();
            // The type key names the kind in the failure message.
            QVERIFY2(ImageOf(*pElement) == ImageOf(*pFresh), qPrintable(qsKey));
        }
    }
};

FACETRA_TEST_MAIN(TestDeferredPicture)
#include "tst_deferredpicture.moc"
