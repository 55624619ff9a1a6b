/*
 * Round-trip tests for the Vexa project XML. Each test opens a project through ProjectReader as
 * the editor does, or adds elements to an empty one, then saves with ProjectWriter and checks the
 * bytes written. Most then reopen those bytes and check that each element comes back with its
 * kind, properties and position. The cases cover how elements are split between the two panels and
 * the aliens section, escaping and blanks, number formats, per-function sub-elements, alignment
 * anchors, units, warnings with undo, skipped tags, the golden file, groups, stacking order and
 * out-of-range input. Project holds the read result for its whole life, and its scene is always
 * the first page's.
 */
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUndoStack>

#include "model/abstractmodel.h"
#include "model/modelvexa.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "parameter/units.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "support/testenvironment.h"

using namespace gui;
using namespace gui::vexa;

namespace
{

const QByteArray EmptyVexa = "<tovi instrument=\"Vexa\" model=\"I\"/>";

// Puts the given elements in the first panel of a skeleton with an empty second panel, an empty
// aliens section and optional global units.
QByteArray Document(const QByteArray& rPanel, const QByteArray& rUnits = QByteArray())
{
    return "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\"><panel>" + rPanel +
           "</panel><panel/><aliens/><global-units>" + rUnits + "</global-units></tovi>";
}

// A project opened the way the editor opens one, with helpers to fill and store it.
class Project
{
public:
    // Each Project reads with the same file name and engine and no callback, so only known
    // instruments open.
    explicit Project(const QByteArray& rBytes = EmptyVexa)
        : m_read(ProjectReader::Read(QStringLiteral("t.fcp"), rBytes, {},
                                     QStringLiteral("Generic Engine")))
    {
    }

    // A page is required too, because Scene dereferences the first page unchecked.
    bool IsOpen() const { return m_read.Ok() && !m_read.model->Pages().isEmpty(); }
    const ProjectReader::Result& Read() const { return m_read; }
    AbstractModel& Model() const { return *m_read.model; }
    FacetraScene& Scene() const { return *Model().Pages().first()->Scene(); }

    // The item is created by the model, placed in the first page's scene and then positioned, so
    // the writer finds it there.
    FacetraGraphicsItem* Add(int iId, const QPoint& rPos)
    {
        FacetraGraphicsItem* pItem = Model().CreateItem(iId);
        Scene().addItem(pItem->GraphicsItem());
        pItem->setPos(rPos);
        return pItem;
    }

    ProjectWriter::Result Write() { return ProjectWriter::Write(Model()); }

    // A failed write returns a marker instead of an empty array, so a comparison of two failed
    // saves cannot pass.
    QByteArray Saved()
    {
        const ProjectWriter::Result written = Write();
        return written.ok ? written.bytes : QByteArray("<failed>");
    }

    // The editable elements in the order the file lists them, topmost first.
    QList<FacetraGraphicsItem*> Elements() const
    {
        QList<FacetraGraphicsItem*> elements;
        // DescendingOrder lists the topmost item first; items that are not Facetra items or are
        // not elements (groups, for one) are left out.
        for (QGraphicsItem* pItem : Scene().items(Qt::DescendingOrder))
        {
            FacetraGraphicsItem* pElement = FacetraGraphicsItem::FromGraphicsItem(pItem);
            if (pElement && pElement->type() == ItemTypeElement)
                elements << pElement;
        }
        return elements;
    }

private:
    ProjectReader::Result m_read;
};

// Parses without checking for errors; bytes that do not parse give a null element, and the checks
// that follow then fail.
QDomElement Root(const QByteArray& rBytes, QDomDocument* pDocument)
{
    pDocument->setContent(rBytes);
    return pDocument->documentElement();
}

// Counts direct child elements only, not their sub-elements.
int ChildCount(const QDomElement& rElement)
{
    int n = 0;
    for (QDomElement child = rElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++n;
    return n;
}

} // namespace

class TestProjectXml : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Columns: elements added inside, elements added outside, then the expected children of the
    // first panel, the second panel and aliens, and the number of capacity notices.
    void panelsAndAliens_data()
    {
        QTest::addColumn<int>("inside");
        QTest::addColumn<int>("outside");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("aliens");
        QTest::addColumn<int>("notices");
        QTest::newRow("none") << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("ten") << 10 << 0 << 10 << 0 << 0 << 0;
        QTest::newRow("fifteen") << 15 << 0 << 10 << 5 << 0 << 0;
        QTest::newRow("twenty") << 20 << 0 << 10 << 10 << 0 << 0;
        // One element past twenty: the panels hold 10 and 10, the extra one goes to aliens and a
        // single notice is given.
        QTest::newRow("twenty-one") << 21 << 0 << 10 << 10 << 1 << 1;
        QTest::newRow("twenty-five") << 25 << 0 << 10 << 10 << 5 << 1;
        // Elements outside go to aliens without any notice: 3 + 0 in the panels, 4 in aliens.
        QTest::newRow("outside the screen") << 3 << 4 << 3 << 0 << 4 << 0;
    }

    void panelsAndAliens()
    {
        QFETCH(int, inside);
        QFETCH(int, outside);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, aliens);
        QFETCH(int, notices);
        Project project;
        QVERIFY(project.IsOpen());
        for (int i = 0; i < inside; ++i)
            project.Add(ekText, QPoint(10 + (i % 5) * 80, 10 + (i / 5) * 40));
        for (int i = 0; i < outside; ++i)
            project.Add(ekValue, QPoint(500 + i * 10, 300));
        QDomDocument document;
        const QDomElement root = Root(project.Saved(), &document);
        const QDomNodeList panels = root.elementsByTagName("panel");
        QCOMPARE(panels.count(), 2);
        QCOMPARE(ChildCount(panels.at(0).toElement()), first);
        QCOMPARE(ChildCount(panels.at(1).toElement()), second);
        QCOMPARE(ChildCount(root.firstChildElement("aliens")), aliens);
        // Saving reports the crowded screen instead of telling anybody itself.
        const ProjectWriter::Result written = project.Write();
        // The writer counts the elements inside and reports the crowded screen in its result.
        QCOMPARE(written.inside, inside);
        QCOMPARE(int(written.overCapacity), notices);
        // The model's own check names the crowded screen the same way.
        const QStringList capacity =
            project.Model().Findings().filter(QStringLiteral("Vexa capacity exceeded"));
        QCOMPARE(capacity.size(), notices);
        if (notices > 0)
            QCOMPARE(capacity.first(), QStringLiteral("Vexa capacity exceeded: %1 elements inside "
                                                      "the screen; Vexa can only display up to 20 "
                                                      "elements.")
                                           .arg(inside));

        // Everything comes back, the page is clean and a second save writes the same.
        Project reopened(project.Saved());
        // Every element comes back, including the ones stored in aliens.
        QCOMPARE(reopened.Elements().size(), inside + outside);
        QVERIFY(!reopened.Model().IsModified());
        QCOMPARE(reopened.Saved(), project.Saved());
    }

    void elementSubTree()
    {
        Project project;
        FacetraGraphicsItem* pLabel = project.Add(ekText, QPoint(12, 34));
        pLabel->SetProperty(ptLabel, QStringLiteral("Oil & <fuel>"));
        pLabel->RefreshItem();
        const QByteArray saved = project.Saved();
        // The exact indentation and order of the sub-elements is checked, and the special
        // characters of the label are escaped.
        QVERIFY2(saved.contains("      <string>\n"
                                "         <x>12</x>\n"
                                "         <y>34</y>\n"
                                "         <text>Oil &amp; &lt;fuel&gt;</text>\n"
                                "         <font>f-normal</font>\n"),
                 saved.constData());
        Project reopened(saved);
        QCOMPARE(reopened.Elements().size(), 1);
        FacetraGraphicsItem* pRead = reopened.Elements().first();
        QCOMPARE(pRead->GetKind(), int(ekText));
        // Reopening restores the unescaped label.
        QCOMPARE(pRead->GetProperty(ptLabel).toString(), QStringLiteral("Oil & <fuel>"));
        QCOMPARE(pRead->pos(), QPointF(12, 34));
    }

    // Test values are single-precision numbers; the file shows them as the user typed them.
    void testValueAsEntered_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("written");
        // 0.3f is no exact binary number, yet the file shows 0.3, the shortest text that reads
        // back as the same float.
        QTest::newRow("three tenths") << 0.3f << "0.3";
        QTest::newRow("one point one") << 1.1f << "1.1";
        QTest::newRow("whole") << 90.0f << "90";
        QTest::newRow("negative") << -12.75f << "-12.75";
        QTest::newRow("seven digits") << 1234.567f << "1234.567";
    }

    void testValueAsEntered()
    {
        QFETCH(float, value);
        QFETCH(QString, written);
        Project project;
        FacetraGraphicsItem* pSlider = project.Add(ekSliderVertical, QPoint(5, 5));
        pSlider->SetProperty(ptTestValue, value);
        const QByteArray saved = project.Saved();
        QVERIFY2(saved.contains("<test-value>" + written.toUtf8() + "</test-value>"),
                 saved.constData());
        // Reading the written text back gives exactly the same float.
        QCOMPARE(Project(saved).Elements().first()->GetProperty(ptTestValue).toFloat(), value);
    }

    // Every label the editor writes comes back exactly, blanks included: one
    // blank is what the instrument shows as "x".
    void labelsKeepTheirBlanks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("one blank") << QStringLiteral(" ");
        QTest::newRow("two blanks") << QStringLiteral("  ");
        QTest::newRow("no-break space") << QStringLiteral("\u00a0");
        QTest::newRow("leading blank") << QStringLiteral(" Oil");
        QTest::newRow("trailing blanks") << QStringLiteral("Oil  ");
    }

    void labelsKeepTheirBlanks()
    {
        QFETCH(QString, label);
        Project project;
        project.Add(ekText, QPoint(5, 5))->SetProperty(ptLabel, label);
        const QByteArray saved = project.Saved();
        // Only the label is compared after a save and a reopen, so every blank it holds must
        // survive both.
        QCOMPARE(Project(saved).Elements().first()->GetProperty(ptLabel).toString(), label);
    }

    // A test value read from a file is written back as it was stored until it is edited.
    void testValueAsStored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<float>("value");
        // Columns: the text as stored and the float it reads as; the stored text must be written
        // back unchanged.
        QTest::newRow("seven digits") << QByteArray("2500000") << 2500000.0f;
        QTest::newRow("more digits than a float holds") << QByteArray("38765.812") << 38765.812f;
        // Blanks around the number are accepted on reading and kept on writing.
        QTest::newRow("blanks around") << QByteArray(" 5 ") << 5.0f;
    }

    void testValueAsStored()
    {
        QFETCH(QByteArray, stored);
        QFETCH(float, value);
        Project project(
            Document("<slider-ver><x>1</x><y>2</y><can-id>flaps-pos</can-id><test-value>" + stored +
                     "</test-value></slider-ver>"));
        FacetraGraphicsItem* pSlider = project.Elements().first();
        QCOMPARE(pSlider->GetProperty(ptTestValue).toFloat(), value);
        const QByteArray saved = project.Saved();
        QVERIFY2(saved.contains("<test-value>" + stored + "</test-value>"), saved.constData());
        // After an edit the stored text is dropped and the new value is written in the short form.
        pSlider->SetProperty(ptTestValue, 0.5f);
        QVERIFY(project.Saved().contains("<test-value>0.5</test-value>"));
    }

    void functionSubElements()
    {
        Project project;
        FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(0, 0));
        pValue->SetProperty(ptFunction, QStringLiteral("Engine RPM"));
        pValue->RefreshItem();
        const QByteArray saved = project.Saved();
        // Engine speed is shown to the nearest ten.
        QVERIFY2(saved.contains("<can-id>engine-rpm</can-id>\n"
                                "         <type>float</type>\n"
                                "         <round>10</round>\n"
                                "         <unit>RPM</unit>\n"),
                 saved.constData());
        // Choosing another function replaces the sub-elements: Oil temp. writes decimals 0 and the
        // unit C instead of round and RPM.
        pValue->SetProperty(ptFunction, QStringLiteral("Oil temp."));
        pValue->RefreshItem();
        QVERIFY(project.Saved().contains("<type>float</type>\n         <decimals>0</decimals>\n"
                                         "         <unit>C</unit>\n"));
        // The first save also writes the alarm state, inactive by default.
        QVERIFY(saved.contains("<alarm-low>inactive</alarm-low>"));
    }

    void timeValues()
    {
        Project project;
        FacetraGraphicsItem* pTime = project.Add(ekTime, QPoint(5, 5));
        pTime->SetProperty(ptFunction, QStringLiteral("Flight time"));
        pTime->RefreshItem();
        const QByteArray saved = project.Saved();
        // A time element is written as a value tag carrying a type attribute, with type time and
        // unit h.
        QVERIFY2(saved.contains("<value type=\"time-value\">"), saved.constData());
        QVERIFY(saved.contains("<can-id>flight-time</can-id>\n         <type>time</type>"));
        QVERIFY(saved.contains("<unit>h</unit>"));

        // A plain value bound to a time function is read as a time.
        Project plain(Document("<value><x>1</x><y>2</y><can-id>flight-time</can-id></value>"));
        QCOMPARE(plain.Elements().size(), 1);
        QCOMPARE(plain.Elements().first()->GetKind(), int(ekTime));
        QCOMPARE(plain.Elements().first()->GetProperty(ptFunction).toString(),
                 QStringLiteral("Flight time"));
    }

    void carburetorBars()
    {
        Project project;
        project.Add(ekCarburetorBar, QPoint(5, 5));
        const QByteArray saved = project.Saved();
        // A carburetor bar is written as a bar-navbox with a type attribute, and read back as the
        // same kind.
        QVERIFY2(saved.contains("<bar-navbox type=\"gyg-hor-bar\">"), saved.constData());
        QCOMPARE(Project(saved).Elements().first()->GetKind(), int(ekCarburetorBar));
        // A bar-navbox bound to carb-temp, with no type attribute, is read as a carburetor bar
        // too.
        Project plain(Document("<bar-navbox><can-id>carb-temp</can-id></bar-navbox>"));
        QCOMPARE(plain.Elements().first()->GetKind(), int(ekCarburetorBar));
    }

    void fuelBarCapacity()
    {
        Project project;
        FacetraGraphicsItem* pBar = project.Add(ekFuelBar, QPoint(5, 5));
        pBar->SetProperty(ptCapacity, 40.0f);
        const QByteArray saved = project.Saved();
        // The capacity is written both as green-max and as max.
        QVERIFY2(saved.contains("<green-max>40</green-max>\n         <max>40</max>"),
                 saved.constData());
        Project read(Document("<bar-fuel><can-id>fuel-level</can-id><green-max>5</green-max>"
                              "<max>60</max></bar-fuel>"));
        QCOMPARE(read.Elements().size(), 1);
        // On reading, the capacity comes from max (60), not from green-max (5).
        QCOMPARE(read.Elements().first()->GetProperty(ptCapacity).toFloat(), 60.0f);
    }

    void anchorOfAlignedElements_data()
    {
        QTest::addColumn<QString>("alignment");
        // How many half widths the stored x lies right of the left edge: 0 for Left, 1 for Center,
        // 2 for Right.
        QTest::addColumn<int>("halves");
        QTest::newRow("left") << "Left" << 0;
        QTest::newRow("center") << "Center" << 1;
        QTest::newRow("right") << "Right" << 2;
    }

    void anchorOfAlignedElements()
    {
        QFETCH(QString, alignment);
        QFETCH(int, halves);
        Project project;
        FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(100, 50));
        pValue->SetProperty(ptAlignment, alignment);
        pValue->RefreshItem();
        // The position is set again after the refresh, so the left edge is known to be 100
        // whatever the refresh did.
        pValue->setPos(100, 50);
        const int iWidth = pValue->pixmap().width();
        QVERIFY(iWidth > 1);
        // The stored x is the anchor the alignment names; for Right with a width of 60 it is 100 +
        // 60 = 160.
        const int iAnchor = 100 + (halves == 1 ? iWidth / 2 : halves == 2 ? iWidth : 0);
        QDomDocument document;
        const QDomElement value =
            Root(project.Saved(), &document).firstChildElement("panel").firstChildElement("value");
        QCOMPARE(value.firstChildElement("x").text().toInt(), iAnchor);
        Project reopened(project.Saved());
        // Reopening turns the anchor back into the same left edge at (100, 50).
        QCOMPARE(reopened.Elements().first()->pos(), QPointF(100, 50));
    }

    // Half of an odd width is rounded down: a 41-pixel picture has its centre 20 pixels in.
    void centredElementOfWidth41()
    {
        Project project;
        FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(100, 50));
        pValue->SetProperty(ptAlignment, QStringLiteral("Center"));
        pValue->RefreshItem();
        QPixmap picture(41, 20);
        picture.fill(Qt::transparent);
        pValue->setPixmap(picture);
        pValue->setPos(100, 50);
        QVERIFY2(project.Saved().contains("<x>120</x>"), project.Saved().constData());
    }

    // The text read from the file changes the width; the element still comes back in place.
    void anchorWithLoadedWidth()
    {
        Project project(Document("<value><x>120</x><y>7</y><alignment>center</alignment>"
                                 "<can-id>engine-rpm</can-id><test-value>123456</test-value>"
                                 "</value>"));
        FacetraGraphicsItem* pValue = project.Elements().first();
        const int iWidth = pValue->pixmap().width();
        // Centred at 120, the left edge is 120 minus half the loaded width, a width set by the
        // test value read from the file.
        QCOMPARE(pValue->pos(), QPointF(120 - iWidth / 2, 7));
        pValue->RefreshItem();
        // A refresh keeps the element in place.
        QCOMPARE(pValue->pos(), QPointF(120 - iWidth / 2, 7));
    }

    void limitsInTheFixedUnit()
    {
        Project project;
        AbstractModel::UnitSelection units = project.Model().Units();
        // The user shows temperatures in Fahrenheit.
        units[parameter::ugTemperature] = parameter::UnitIndex("F");
        project.Model().ApplyUnits(units);
        FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(0, 0));
        pValue->SetProperty(ptFunction, QStringLiteral("Oil temp."));
        pValue->SetProperty(ptYellowHigh, 212.0f);
        pValue->RefreshItem();
        const QByteArray saved = project.Saved();
        // The limit is stored as 100, the Celsius value of 212 °F, while the chosen unit is
        // written as F.
        QVERIFY2(saved.contains("<yellow-max>100</yellow-max>"), saved.constData());
        QVERIFY(saved.contains("<unit>F</unit>"));
        Project reopened(saved);
        QCOMPARE(reopened.Model().Units()[parameter::ugTemperature], parameter::UnitIndex("F"));
        // Read back, the limit is shown in Fahrenheit again; the tolerance allows for rounding in
        // the conversion.
        QVERIFY(qAbs(reopened.Elements().first()->GetProperty(ptYellowHigh).toFloat() - 212.0f) <
                0.01f);
    }

    void functionLabelsOfVariants_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("per cylinder")
            << "EGT 3" << QByteArray("<can-service>2</can-service>\n         <can-id>egt</can-id>");
        QTest::newRow("cht 12") << "CHT 12"
                                << QByteArray("<can-service>11</can-service>\n         "
                                              "<can-id>cht</can-id>");
        // The two fuel pressure variants share one can-id and differ only in their decimals.
        QTest::newRow("injection") << "Fuel pressure injection"
                                   << QByteArray("<can-id>fuel-press</can-id>\n         <type>"
                                                 "float</type>\n         <decimals>1</decimals>");
        QTest::newRow("carburetor") << "Fuel pressure carburetor"
                                    << QByteArray("<can-id>fuel-press</can-id>\n         <type>"
                                                  "float</type>\n         <decimals>2</decimals>");
    }

    void functionLabelsOfVariants()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, stored);
        Project project;
        FacetraGraphicsItem* pValue = project.Add(ekValue, QPoint(0, 0));
        pValue->SetProperty(ptFunction, label);
        pValue->RefreshItem();
        const QByteArray saved = project.Saved();
        QVERIFY2(saved.contains(stored), saved.constData());
        // Reopening finds the same function label from the stored id, service and decimals.
        QCOMPARE(Project(saved).Elements().first()->GetProperty(ptFunction).toString(), label);
    }

    // Every tag the editor writes is one it reads: the single bars come back as their kinds.
    void singleBarsComeBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("horizontal") << int(ekHorizontalBar) << QByteArray("<horizontal-bar>");
        // The vertical bar is written with the tag vb and read back as the same kind.
        QTest::newRow("vertical") << int(ekVerticalBar) << QByteArray("<vb>");
    }

    void singleBarsComeBack()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, tag);
        Project project;
        project.Add(kind, QPoint(30, 40));
        const QByteArray saved = project.Saved();
        QVERIFY2(saved.contains(tag), saved.constData());
        const Project reopened(saved);
        QCOMPARE(reopened.Elements().size(), 1);
        QCOMPARE(reopened.Elements().first()->GetKind(), kind);
        QCOMPARE(reopened.Elements().first()->pos(), QPointF(30, 40));
    }

    // The warning mark and tooltip of every element match its warnings from the moment the
    // file is opened, and follow each edit, undo and redo.
    void warningsShowFromOpeningOn()
    {
        // Each element in this file is built to carry at least one warning as soon as it is
        // opened.
        Project project(Document("<string><x>10</x><y>20</y><text>Eighteen characters</text>"
                                 "</string><value><x>30</x><y>100</y><can-id>oil-temp</can-id>"
                                 "<alarm-low>active-always-warn</alarm-low>"
                                 "<yellow-min>50</yellow-min><green-min>25</green-min></value>"));
        const QList<FacetraGraphicsItem*> elements = project.Elements();
        QCOMPARE(elements.size(), 2);
        for (FacetraGraphicsItem* pElement : elements)
        {
            QVERIFY(!pElement->GetWarnings().isEmpty());
            QVERIFY(!pElement->IsValid());
            // The tooltip is the warnings joined by newlines.
            QCOMPARE(pElement->GraphicsItem()->toolTip(),
                     pElement->GetWarnings().join(QLatin1Char('\n')));
        }
        // The label is picked by its kind, so the test does not rest on the order of the list.
        FacetraGraphicsItem* pLabel =
            elements.first()->GetKind() == ekText ? elements.first() : elements.last();
        QUndoStack& rStack = *project.Model().Pages().first()->UndoStack();
        // The edit goes through the page's undo stack, so undo and redo replay it and the warnings
        // follow each step.
        rStack.push(new EditCommand(pLabel, ptLabel, QStringLiteral("Oil"), EditCommand::NewId()));
        QVERIFY(pLabel->IsValid());
        // A valid element has an empty tooltip.
        QCOMPARE(pLabel->GraphicsItem()->toolTip(), QString());
        rStack.undo();
        QVERIFY(!pLabel->IsValid());
        QVERIFY(!pLabel->GraphicsItem()->toolTip().isEmpty());
        rStack.redo();
        QVERIFY(pLabel->IsValid());
    }

    void unknownElementIsSkipped()
    {
        // Declares the expected warning for the unknown tag; an unexpected message would make the
        // test fail.
        QTest::ignoreMessage(QtWarningMsg, "Unknown element 'gauge' skipped.");
        // The unknown element and the comment are passed over; the label after them still loads.
        Project project(Document("<gauge><x>1</x></gauge><!-- a note -->"
                                 "<string><x>3</x><y>4</y><text>After</text></string>"));
        QCOMPARE(project.Elements().size(), 1);
        QCOMPARE(project.Elements().first()->GetProperty(ptLabel).toString(),
                 QStringLiteral("After"));
        // Opening and saving both say what was left out, so the user can be told.
        QCOMPARE(project.Read().skipped, QStringList{QStringLiteral("gauge")});
        // Saving reports the same skipped tag as opening did.
        QCOMPARE(project.Write().skipped, QStringList{QStringLiteral("gauge")});
    }

    // A project with an element of every kind (and one stored apart) is written back byte for
    // byte as the golden file holds it.
    void goldenFileRoundTrip()
    {
        QFile golden(testsupport::TestEnvironment::DataPath(QStringLiteral("vexa-every-kind.fcp")));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray bytes = golden.readAll();
        Project project(bytes);
        QVERIFY(project.IsOpen());
        QSet<int> kinds;
        for (const FacetraGraphicsItem* pElement : project.Elements())
            kinds.insert(pElement->GetKind());
        // The golden file holds 15 elements.
        QCOMPARE(project.Elements().size(), 15);
        for (const PaletteEntry& rEntry : project.Model().ElementPalette())
            QVERIFY2(kinds.contains(rEntry.iKind), qPrintable(rEntry.qsLabel));
        // The save must equal the golden bytes exactly.
        QCOMPARE(project.Saved(), bytes);
    }

    void groupMembersAtScenePositions()
    {
        Project project;
        FacetraGraphicsItem* pA = project.Add(ekText, QPoint(40, 50));
        FacetraGraphicsItem* pB = project.Add(ekText, QPoint(90, 120));
        project.Scene().CreateGroup({pA, pB});
        const QByteArray saved = project.Saved();
        // A group is not written; its members are saved as single elements.
        QVERIFY(!saved.contains("<group"));
        Project reopened(saved);
        QList<QPointF> positions;
        for (FacetraGraphicsItem* pItem : reopened.Elements())
            positions << pItem->pos();
        // Members come back at their scene positions, not at positions relative to the group.
        QVERIFY2(positions.contains(QPointF(40, 50)), saved.constData());
        QVERIFY(positions.contains(QPointF(90, 120)));
    }

    void overlapsKeepTheirOrder()
    {
        Project project;
        // The element added later is on top.
        FacetraGraphicsItem* pBottom = project.Add(ekText, QPoint(10, 10));
        pBottom->SetProperty(ptLabel, QStringLiteral("Bottom"));
        FacetraGraphicsItem* pTop = project.Add(ekText, QPoint(12, 12));
        pTop->SetProperty(ptLabel, QStringLiteral("Top"));
        Project reopened(project.Saved());
        // The topmost element comes first after reopening, so the stacking order survived the
        // save.
        QCOMPARE(reopened.Elements().first()->GetProperty(ptLabel).toString(),
                 QStringLiteral("Top"));
        // A further open and save changes nothing.
        QCOMPARE(Project(reopened.Saved()).Saved(), project.Saved());
    }

    // Numbers at and beyond the integer limits neither overflow (the sanitizers would stop the
    // test) nor place the element far away or wrap a cylinder number into another one.
    void extremeNumbers_data()
    {
        QTest::addColumn<QByteArray>("element");
        // Where the stored anchor ends up: coordinates beyond the range these rows test come back
        // as plus or minus 10000.
        QTest::addColumn<QPoint>("anchor"); // where the stored anchor ends up
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("warning");
        QTest::newRow("right-aligned at the lowest x")
            << QByteArray("<value><x>-2147483648</x><y>-2147483648</y><alignment>right</alignment>"
                          "<can-id>engine-rpm</can-id></value>")
            << QPoint(-10000, -10000) << "Engine RPM"
            << "";
        QTest::newRow("centred at the highest x")
            << QByteArray("<value><x>2147483647</x><y>2147483647</y><alignment>center</alignment>"
                          "<can-id>engine-rpm</can-id></value>")
            << QPoint(10000, 10000) << "Engine RPM"
            << "";
        QTest::newRow("beyond 64 bits")
            << QByteArray("<string><x>99999999999999999999999</x><y>-99999999999999</y>"
                          "<text>A</text></string>")
            << QPoint(10000, -10000) << ""
            << "";
        QTest::newRow("highest cylinder number")
            << QByteArray("<value><x>1</x><y>2</y><can-service>2147483647</can-service>"
                          "<can-id>cht</can-id></value>")
            << QPoint(1, 2) << ""
            << "Unknown cylinder '2147483647' of 'cht' skipped.";
        QTest::newRow("cylinder 13")
            << QByteArray("<value><x>1</x><y>2</y><can-service>12</can-service>"
                          "<can-id>egt</can-id></value>")
            << QPoint(1, 2) << ""
            << "Unknown cylinder '12' of 'egt' skipped.";
        QTest::newRow("negative cylinder")
            << QByteArray("<value><x>1</x><y>2</y><can-service>-1</can-service>"
                          "<can-id>egt</can-id></value>")
            << QPoint(1, 2) << ""
            << "Unknown cylinder '-1' of 'egt' skipped.";
    }

    void extremeNumbers()
    {
        QFETCH(QByteArray, element);
        QFETCH(QPoint, anchor);
        QFETCH(QString, function);
        QFETCH(QString, warning);
        // Only the rows with a dropped cylinder expect warnings: one on reading and one on saving.
        if (!warning.isEmpty())
        {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
            // Saving names the function it cannot store.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Key for function"));
        }
        Project project(Document(element));
        QVERIFY(project.IsOpen());
        QCOMPARE(project.Elements().size(), 1);
        FacetraGraphicsItem* pElement = project.Elements().first();
        // The function is checked when one is expected or when a cylinder was given; a dropped
        // cylinder leaves the function empty.
        if (!function.isEmpty() || element.contains("can-service"))
            QCOMPARE(pElement->GetProperty(ptFunction).toString(), function);

        // Outside the screen the element is stored among the aliens; its tag finds it there.
        QDomDocument source;
        // The element's tag is taken from the input itself, so any kind of element can be searched
        // for.
        const QString qsTag = Root(element, &source).tagName();
        QDomDocument document;
        Root(project.Saved(), &document);
        // The whole document is searched, because an element outside the screen is stored among
        // the aliens rather than in a panel.
        const QDomElement saved = document.elementsByTagName(qsTag).at(0).toElement();
        QVERIFY(!saved.isNull());
        QCOMPARE(QPoint(saved.firstChildElement("x").text().toInt(),
                        saved.firstChildElement("y").text().toInt()),
                 anchor);
        // The dropped cylinder number is not written back.
        QVERIFY(saved.firstChildElement("can-service").isNull());
    }

    // Limits that are no finite single-precision number keep their defaults.
    void nonFiniteLimitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::newRow("nan") << QByteArray("nan");
        QTest::newRow("inf") << QByteArray("inf");
        QTest::newRow("-inf") << QByteArray("-inf");
        QTest::newRow("beyond single precision") << QByteArray("1e308");
        QTest::newRow("no number") << QByteArray("12abc");
    }

    void nonFiniteLimitsAreRefused()
    {
        QFETCH(QByteArray, number);
        const QByteArray plain = "<value><x>1</x><y>1</y><can-id>oil-temp</can-id>";
        // A project without the limit gives the default that the refused value must leave in
        // place.
        Project defaults(Document(plain + "</value>"));
        QTest::ignoreMessage(QtWarningMsg,
                             "Limit 'yellow-max' of 'value' is not a usable number; the default "
                             "is kept.");
        Project project(Document(plain + "<yellow-max>" + number + "</yellow-max></value>"));
        QCOMPARE(project.Elements().size(), 1);
        const float fDefault = defaults.Elements().first()->GetProperty(ptYellowHigh).toFloat();
        QCOMPARE(project.Elements().first()->GetProperty(ptYellowHigh).toFloat(), fDefault);
        const QByteArray saved = project.Saved();
        // Neither the refused text nor any non-finite number reaches the saved file.
        QVERIFY2(!saved.contains("nan") && !saved.contains("inf"), saved.constData());
    }

    void limitsOutsideTheFunctionRangeAreReported()
    {
        Project project(
            Document("<value><x>1</x><y>1</y><can-id>oil-temp</can-id>"
                     "<alarm-high>active-always-warn</alarm-high><green-max>100</green-max>"
                     "<yellow-max>1e30</yellow-max></value>"));
        const QStringList warnings = project.Elements().first()->GetWarnings();
        // A yellow limit of 1e30 is finite and so is kept, but it gives exactly one warning about
        // the function's range.
        QVERIFY2(warnings.size() == 1 &&
                     warnings.first().startsWith(
                         "'Yellow High' should not be outside the function's range"),
                 qPrintable(warnings.join('\n')));
    }

    void foreignUnitKeepsTheGroupDefault()
    {
        // A unit from another group is ignored with a warning.
        QTest::ignoreMessage(QtWarningMsg, "Unit 'km' in the project does not belong to the group "
                                           "'Temperature'; it is ignored.");
        Project project(Document("<value><x>1</x><y>1</y><can-id>oil-temp</can-id></value>",
                                 "<unit group=\"Temperature\" key=\"km\"/>"));
        // Temperature keeps its default unit C, and the element is saved with it.
        QCOMPARE(project.Model().Units()[parameter::ugTemperature], parameter::UnitIndex("C"));
        QVERIFY(project.Saved().contains("<unit>C</unit>"));
    }

    // A label far longer than any the instrument shows is cut on reading, so a hostile file
    // cannot make a picture of megabytes; labels of real length are kept whole.
    void overlongTextIsCut()
    {
        // A label of 60000 characters is read as only its first 64.
        const QByteArray longLabel(60000, 'W');
        Project project(Document("<string><x>1</x><y>2</y><text>" + longLabel +
                                 "</text></string>"
                                 "<string><x>1</x><y>40</y><text>OIL TEMP</text></string>"));
        QVERIFY(project.IsOpen());
        const QList<FacetraGraphicsItem*> elements = project.Elements();
        QCOMPARE(elements.size(), 2);
        QCOMPARE(elements.at(0)->GetProperty(ptLabel).toString(), QString(64, 'W'));
        // The drawn picture stays narrower than 64 characters of 40 pixels each.
        QVERIFY(elements.at(0)->GraphicsItem()->boundingRect().width() < 64 * 40);
        // A label of normal length after it is kept whole.
        QCOMPARE(elements.at(1)->GetProperty(ptLabel).toString(), QStringLiteral("OIL TEMP"));
    }
};

FACETRA_TEST_MAIN(TestProjectXml)
#include "tst_projectxml.moc"
