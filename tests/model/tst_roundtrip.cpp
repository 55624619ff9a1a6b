// Saving and opening again must give back what the page showed: the same file bytes and the
// same pixels, for every element kind with its default values in every unit selection.

#include <QImage>

#include "app/headlessproject.h"
#include "model/abstractmodel.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/propertytype.h"
#include "scene/screenpicture.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"

using namespace gui;
using namespace gui::vexa;

namespace
{

const QByteArray EmptyVexa = "<tovi instrument=\"Vexa\" model=\"I\"/>";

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
    parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    for (qint32 g = 0; g < parameter::UnitGroupCount; ++g)
    {
        const QVector<qint32> choices = parameter::GroupUnits(g);
        units[g] = choices.at(k % choices.size());
    }
    return units;
}

int SelectionCount()
{
    int n = 1;
    for (qint32 g = 0; g < parameter::UnitGroupCount; ++g)
        n = std::max(n, parameter::GroupUnits(g).size());
    return n;
}

QImage Picture(HeadlessProject& rProject)
{
    return ScreenPicture::Render(*rProject.Page()->Scene(), rProject.Model()->ScreenSize(), 1,
                                 false);
}

QByteArray Saved(HeadlessProject& rProject)
{
    QByteArray bytes;
    QString qsError;
    return rProject.Save(&bytes, &qsError) ? bytes : QByteArray("<failed>");
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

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
        HeadlessProject project;
        QString qsError;
        QVERIFY(project.OpenBytes(QStringLiteral("t.fcp"), EmptyVexa, &qsError));
        if (unitsFirst)
            project.Model()->ApplyUnits(Selection(selection));
        FacetraGraphicsItem* pItem = project.Model()->CreateItem(kind);
        QVERIFY(pItem);
        project.Page()->Scene()->addItem(pItem->GraphicsItem());
        pItem->setPos(60, 40);
        if (!unitsFirst)
            project.Model()->ApplyUnits(Selection(selection));

        const QImage shown = Picture(project);
        const QByteArray saved = Saved(project);
        HeadlessProject reopened;
        QVERIFY(reopened.OpenBytes(QStringLiteral("t.fcp"), saved, &qsError));
        QVERIFY2(Picture(reopened) == shown, saved.constData());
        QCOMPARE(Saved(reopened), saved);
    }
};

FACETRA_TEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
