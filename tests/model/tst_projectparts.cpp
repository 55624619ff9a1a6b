/*
 * Checks that ProjectParts, which splits a project into an outline plus a stream of panel
 * elements, leads ProjectReader to the same model as parsing the whole DOM tree and calling
 * AbstractModel::Load. Each data row is opened both ways, and the results are compared through
 * ProjectWriter's output, the skipped-tag list, the engine name and the modified flag. A second
 * test inspects the outline and the order of the element callbacks directly. A third lists inputs
 * that ProjectParts::Read turns down, which ProjectReader must still open or refuse exactly as the
 * whole-tree path does.
 */
#include <QFile>

#include "model/abstractmodel.h"
#include "model/projectdocument.h"
#include "model/projectparts.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "support/testenvironment.h"

using namespace gui;

namespace
{

// Engine name given to both readers, so the two paths start from the same default and their
// EngineName results can be compared.
const QString Engine = QStringLiteral("Rotax 914");

// Reads the shared golden project from the test data folder; an unreadable file yields an empty
// array instead of stopping the data function.
QByteArray EveryKind()
{
    QFile file(testsupport::TestEnvironment::DataPath(QStringLiteral("vexa-every-kind.fcp")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Project(const QByteArray& rBody)
{
    return "<tovi instrument=\"Vexa\" model=\"I\">" + rBody + "</tovi>";
}

// The project as the whole-tree reader loads it.
std::unique_ptr<vexa::AbstractModel> LoadWhole(const QByteArray& rBytes)
{
    // Parse failure returns null, and the test's QVERIFY(whole) then stops the row.
    QDomDocument document;
    if (!ProjectDocument::Parse(rBytes, &document).ok)
        return nullptr;
    const QDomElement root = document.documentElement();
    // An empty callback means nobody is asked about an unknown instrument, matching the empty
    // callback passed to ProjectReader::Read in the tests.
    const ProjectDocument::InstrumentResult found = ProjectDocument::InstrumentOf(root, {});
    std::unique_ptr<vexa::AbstractModel> model = vexa::AbstractModel::Create(found.instrument);
    if (!model)
        return nullptr;
    // Set before Load, as the same default that ProjectReader::Read receives as its last argument.
    model->SetEngineName(Engine);
    model->Load(root);
    return model;
}

} // namespace

class TestProjectParts : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared before every test function, so what one test stores cannot change how
    // the next one reads or writes.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Opening reads a project in parts; what it loads is what reading the whole tree loads:
    // the same elements in the same stacking order, the same texts to the blank, the units
    // (stored after the panels) applied to every element, the same elements left out.
    void partsLoadAsTheWholeTree_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every kind") << EveryKind();
        // The units section comes after the panel, so the reader must apply a unit it meets late
        // to an element it has already loaded.
        QTest::newRow("units stored after the elements")
            << Project("<panel><value><x>5</x><y>6</y><can-id>oil-temp</can-id>"
                       "<yellow-min>10</yellow-min><green-min>25</green-min>"
                       "<green-max>75</green-max><yellow-max>110</yellow-max></value></panel>"
                       "<global-units><unit group=\"Temperature\" key=\"F\"/></global-units>");
        // Blank texts, an entity, CDATA and a comment splitting a text in two; the streamed texts
        // must equal what the DOM gives, blanks included.
        QTest::newRow("blank, escaped and split labels")
            << Project("<panel><string><x>1</x><y>1</y><text> </text></string>"
                       "<string><x>1</x><y>20</y><text>  </text></string>"
                       "<string><x>1</x><y>40</y><text>\xc2\xa0</text></string>"
                       "<string><x>1</x><y>60</y><text> a &amp; b </text></string>"
                       "<string><x>1</x><y>80</y><text><![CDATA[<x>]]></text></string>"
                       "<string><x>1</x><y>100</y><text>a<!-- note -->b</text></string>"
                       "</panel>");
        // Nodes the model does not use: comments, a processing instruction, stray text, an unknown
        // element and an aliens section holding an unknown element.
        QTest::newRow("comments, stray text and unknown elements")
            << Project("<!-- head --><panel>\n  <!-- first -->stray<string><x>2</x><y>3</y>"
                       "<text>A</text></string><?pi x?><gizmo/><string><x>2</x><y>30</y>"
                       "<text>B</text></string></panel><aliens><gadget/></aliens>");
        // The stacking order must carry across two panels and the aliens section.
        QTest::newRow("overlapping elements in two panels and apart")
            << Project("<panel><string><x>0</x><y>0</y><text>top</text></string>"
                       "<string><x>1</x><y>1</y><text>middle</text></string></panel>"
                       "<panel><string><x>2</x><y>2</y><text>bottom</text></string></panel>"
                       "<aliens><string><x>900</x><y>2</y><text>apart</text></string></aliens>");
        // Both paths read only the first aliens section; the output shows the second one is not
        // read.
        QTest::newRow("a second aliens section is not read")
            << Project("<aliens><string><x>900</x><y>0</y><text>read</text></string></aliens>"
                       "<aliens><string><x>900</x><y>9</y><text>not read</text></string>"
                       "</aliens>");
        // A default namespace on the root; both paths must still find the elements and the stored
        // engine name.
        QTest::newRow("default namespace")
            << QByteArray("<tovi xmlns=\"urn:example\" instrument=\"Vexa\" model=\"I\"><panel>"
                          "<string><x>4</x><y>4</y><text>N</text></string></panel>"
                          "<engine-type>Jabiru 2200</engine-type></tovi>");
    }

    void partsLoadAsTheWholeTree()
    {
        QFETCH(QByteArray, bytes);
        ProjectParts parts;
        // Read must accept every row here, otherwise ProjectReader would fall back to the whole
        // tree and the comparison below would prove nothing.
        QVERIFY(parts.Read(bytes));
        const ProjectReader::Result opened =
            ProjectReader::Read(QStringLiteral("p.fcp"), bytes, {}, Engine);
        QVERIFY(opened.Ok());
        const std::unique_ptr<vexa::AbstractModel> whole = LoadWhole(bytes);
        QVERIFY(whole);
        const ProjectWriter::Result fromParts = ProjectWriter::Write(*opened.model);
        const ProjectWriter::Result fromWhole = ProjectWriter::Write(*whole);
        QVERIFY(fromParts.ok);
        // Compared as QString so that a mismatch prints as readable text.
        QCOMPARE(QString::fromUtf8(fromParts.bytes), QString::fromUtf8(fromWhole.bytes));
        QCOMPARE(opened.skipped, whole->SkippedOnLoad());
        QCOMPARE(opened.model->EngineName(), whole->EngineName());
        // Loading alone must not leave the model marked as modified.
        QVERIFY(!opened.model->IsModified());
    }

    // The outline holds every section but the panels' elements; those come one at a time, in
    // the order the model reads them.
    void outlineAndElements()
    {
        ProjectParts parts;
        // The attribute on the first panel and the child of scale check that the outline keeps
        // attributes and other sections whole while emptying the panels.
        QVERIFY(parts.Read(Project("<panel a=\"1\"><string/><value/></panel><scale><b/></scale>"
                                   "<panel><box/></panel><aliens><arc/></aliens>")));
        const QDomElement root = parts.Root();
        QCOMPARE(root.attribute(QStringLiteral("instrument")), QStringLiteral("Vexa"));
        QCOMPARE(root.firstChildElement(QStringLiteral("panel")).attribute(QStringLiteral("a")),
                 QStringLiteral("1"));
        QVERIFY(!root.firstChildElement(QStringLiteral("panel")).hasChildNodes());
        QVERIFY(!root.firstChildElement(QStringLiteral("scale")).firstChildElement("b").isNull());
        QStringList tags;
        QVERIFY(parts.ForEachElement(
            [&](const QDomElement& rElement)
            {
                tags << rElement.tagName();
                // Each element is handed over on its own, with no following siblings attached.
                QVERIFY(rElement.nextSiblingElement().isNull());
            }));
        // Panel elements come in file order across both panels, then the aliens; the b inside
        // scale is outline, not an element.
        QCOMPARE(tags, QStringList({"string", "value", "box", "arc"}));
    }

    // Shapes the parts cannot keep in the model's order, and documents the stream reader
    // refuses, are left to the whole-tree reader, which opens or refuses them as before.
    void leftToTheWholeTree_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        // Elements stored apart come before a panel here, an order the parts cannot keep, so Read
        // declines and the reader opens the file through the whole tree.
        QTest::newRow("elements stored apart before a panel")
            << Project("<aliens><string><x>900</x><y>0</y><text>apart</text></string></aliens>"
                       "<panel><string><x>1</x><y>1</y><text>in</text></string></panel>")
            << true;
        // The stream reader refuses an undeclared prefix; the whole-tree parser takes it.
        QTest::newRow("undeclared prefix")
            << Project("<p:panel/><panel><string><x>1</x><y>1</y><text>in</text></string>"
                       "</panel>")
            << true;
        // No root element: both paths must refuse.
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\"?>") << false;
    }

    void leftToTheWholeTree()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        // Read returns false for every row; the reader's result then comes from the whole-tree
        // path alone.
        QVERIFY(!ProjectParts().Read(bytes));
        const ProjectReader::Result opened =
            ProjectReader::Read(QStringLiteral("p.fcp"), bytes, {}, Engine);
        QCOMPARE(opened.Ok(), opens);
        if (!opens)
            return;
        const std::unique_ptr<vexa::AbstractModel> whole = LoadWhole(bytes);
        // When the file opens, the saved bytes must equal those of a model loaded through
        // LoadWhole.
        QCOMPARE(ProjectWriter::Write(*opened.model).bytes, ProjectWriter::Write(*whole).bytes);
    }
};

FACETRA_TEST_MAIN(TestProjectParts)
#include "tst_projectparts.moc"
