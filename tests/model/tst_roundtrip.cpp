// Saving and opening again must give back what the page showed: the same file bytes and the
// same pixels, for every element kind with its default values in every unit selection.

#include <QImage>

#include "model/abstractmodel.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/propertytype.h"
#include "scene/screenpicture.h"
#include "support/testenvironment.h"

using namespace gui;
using namespace gui::vexa;

namespace
{

// Smallest project the reader is asked to open: a root element with the instrument and model
// attributes and no content, and each row starts a fresh model from it.
const QByteArray EmptyVexa = "<tovi instrument=\"Vexa\" model=\"I\"/>";

// Sixteen element kinds, each one yielding SelectionCount() times two rows, one row per placement
// order.
constexpr ElementKind Kinds[] = {ekArc,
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

// Selection number k picks the k-th unit of every group (wrapping in the shorter groups), so
// a few selections reach every unit of every group.
parameter::GlobalUnits Selection(int k)
{
    // Each group index below UnitGroupCount is overwritten in the loop, so the defaults only give
    // the starting container.
    parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    for (qint32 g = 0; g < parameter::UnitGroupCount; ++g)
    {
        const QVector<qint32> choices = parameter::GroupUnits(g);
        // Wraps with the remainder: for k = 4, a group of three units takes index 1 and a group of
        // five takes index 4; this relies on every group listing at least one unit.
        units[g] = choices.at(k % choices.size());
    }
    return units;
}

int SelectionCount()
{
    // The result is the largest group size, so selections 0 to n-1 visit each unit of that group
    // and, by wrapping, each unit of the smaller ones; starting at 1 keeps at least one selection.
    int n = 1;
    for (qint32 g = 0; g < parameter::UnitGroupCount; ++g)
        n = std::max(n, parameter::GroupUnits(g).size());
    return n;
}

ProjectReader::Result Open(const QByteArray& rBytes)
{
    // Reads the bytes under a fixed file name and engine name, and callers only check Ok() and use
    // the returned model.
    return ProjectReader::Read(QStringLiteral("t.fcp"), rBytes, {},
                               QStringLiteral("Generic Engine"));
}

QImage Picture(vexa::AbstractModel& rModel)
{
    // Only the first page is rendered, the page the test places its element on, at the model's own
    // screen size.
    return ScreenPicture::Render(*rModel.Pages().first()->Scene(), rModel.ScreenSize(), 1, false);
}

QByteArray Saved(vexa::AbstractModel& rModel)
{
    const ProjectWriter::Result written = ProjectWriter::Write(rModel);
    // A failed write returns the fixed text "<failed>" in place of the writer's bytes, so the
    // failure shows as readable text in the comparison messages that follow.
    return written.ok ? written.bytes : QByteArray("<failed>");
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so each row starts from cleared settings.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Rows are the product of kind, selection and order: with 16 kinds and, say, 3 selections this
    // gives 96 rows.
    void saveAndOpenGiveBackThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("unitsFirst");
        for (const ElementKind eKind : Kinds)
        {
            for (int k = 0; k < SelectionCount(); ++k)
            {
                for (const bool bUnitsFirst : {true, false})
                {
                    QTest::addRow("kind %d, units %d, %s", int(eKind), k,
                                  bUnitsFirst ? "placed after the unit change"
                                              : "placed before the unit change")
                        << int(eKind) << k << bUnitsFirst;
                }
            }
        }
    }

    // Placing an element after choosing the units keeps its defaults in the chosen units;
    // placing it before converts them.
    void saveAndOpenGiveBackThePage()
    {
        QFETCH(int, kind);
        QFETCH(int, selection);
        QFETCH(bool, unitsFirst);
        const ProjectReader::Result project = Open(EmptyVexa);
        QVERIFY(project.Ok());
        vexa::AbstractModel& rModel = *project.model;
        // Exactly one of the two ApplyUnits calls runs in each row.
        if (unitsFirst)
            rModel.ApplyUnits(Selection(selection));
        FacetraGraphicsItem* pItem = rModel.CreateItem(kind);
        QVERIFY(pItem);
        // Adding the item to the first page's scene is what puts it into the rendered picture.
        rModel.Pages().first()->Scene()->addItem(pItem->GraphicsItem());
        // A fixed position, so the reference picture and the reopened one place the element at the
        // same spot.
        pItem->setPos(60, 40);
        if (!unitsFirst)
            rModel.ApplyUnits(Selection(selection));

        // The reference picture is taken before saving, from the model as edited.
        const QImage shown = Picture(rModel);
        const QByteArray saved = Saved(rModel);
        const ProjectReader::Result reopened = Open(saved);
        QVERIFY(reopened.Ok());
        // Compares whole images pixel for pixel, and on failure prints the saved document to help
        // find the difference.
        QVERIFY2(Picture(*reopened.model) == shown, saved.constData());
        // A second save of the reopened model must reproduce the first file byte for byte, so
        // writing after reading is stable.
        QCOMPARE(Saved(*reopened.model), saved);
    }
};

FACETRA_TEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
