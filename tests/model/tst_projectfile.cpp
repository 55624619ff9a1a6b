/*
 * Checks saving and loading of project files through AbstractModel::Save and Load, and
 * ProjectDocument. Saved writes a model into a byte array and RootOf parses bytes into a DOM root,
 * so a test can go from a model to bytes, to a DOM, and into a fresh model. The tests pin the
 * exact text of an empty saved Vexa project, that failed writes are reported, and that units and
 * the engine name come back after a save and load. They also pin how InstrumentOf maps a root
 * element to an instrument or to a refusal status, calling its callback only for an unknown type.
 * init clears settings before every slot, so each slot starts from the same state.
 */
#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QSettings>

#include "model/abstractmodel.h"
#include "model/modelvexa.h"
#include "model/projectdocument.h"
#include "parameter/units.h"
#include "support/testenvironment.h"

using namespace gui;
using namespace gui::vexa;

namespace
{

QByteArray Saved(AbstractModel& rModel)
{
    // The buffer writes into bytes, and it must be opened for writing before Save can use it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // On failure the marker text "<failed>" is returned, so a comparison against the expected XML
    // shows the failure instead of matching an empty result.
    if (!rModel.Save(&buffer))
        return QByteArray("<failed>");
    return bytes;
}

QDomElement RootOf(const QByteArray& rBytes, QDomDocument* pDocument)
{
    const ProjectDocument::ParseResult result = ProjectDocument::Parse(rBytes, pDocument);
    // A failed parse gives a null element, which callers either check with isNull or pass on as it
    // is.
    return result.ok ? pDocument->documentElement() : QDomElement();
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot, so settings stored by one test do not carry into the next.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void emptyVexaProjectExactly()
    {
        std::unique_ptr<AbstractModel> pModel = AbstractModel::Create(Instrument(VexaModel::vmI));
        // The engine name is set explicitly because the save writes it into the engine-type
        // element.
        pModel->SetEngineName("Generic Engine");
        // The exact byte layout is pinned: two empty panel elements, an aliens element, one unit
        // entry per group in group order with its default key, then the engine type. Some groups
        // store an empty key.
        const QByteArray expected = "<?xml version=\"1.0\"?>\n"
                                    "<tovi instrument=\"Vexa\" model=\"I\">\n"
                                    "   <panel>\n"
                                    "   </panel>\n"
                                    "   <panel>\n"
                                    "   </panel>\n"
                                    "   <aliens>\n"
                                    "   </aliens>\n"
                                    "   <global-units>\n"
                                    "      <unit group=\"Distance\" key=\"km\"/>\n"
                                    "      <unit group=\"Speed\" key=\"km/h\"/>\n"
                                    "      <unit group=\"Altitude\" key=\"m\"/>\n"
                                    "      <unit group=\"Vario\" key=\"m/s\"/>\n"
                                    "      <unit group=\"QNH\" key=\"hPa\"/>\n"
                                    "      <unit group=\"Mass\" key=\"kg\"/>\n"
                                    "      <unit group=\"Temperature\" key=\"C\"/>\n"
                                    "      <unit group=\"Pressure\" key=\"bar\"/>\n"
                                    "      <unit group=\"Volume\" key=\"l\"/>\n"
                                    "      <unit group=\"Flow\" key=\"l/h\"/>\n"
                                    "      <unit group=\"Wind\" key=\"m/s\"/>\n"
                                    "      <unit group=\"EngineRPM\" key=\"RPM\"/>\n"
                                    "      <unit group=\"RotorRPM\" key=\"RPM\"/>\n"
                                    "      <unit group=\"Lambda\" key=\"\"/>\n"
                                    "      <unit group=\"Manifold\" key=\"bar\"/>\n"
                                    "      <unit group=\"EngineRPMText\" key=\"\"/>\n"
                                    "      <unit group=\"RotorRPMText\" key=\"\"/>\n"
                                    "      <unit group=\"Position\" key=\"/\"/>\n"
                                    "   </global-units>\n"
                                    "   <engine-type>Generic Engine</engine-type>\n"
                                    "</tovi>\n";
        QCOMPARE(QString::fromUtf8(Saved(*pModel)), QString::fromUtf8(expected));
    }

    // A device that takes no bytes must never pass for a saved project.
    void failedWriteIsReported()
    {
        // /dev/full opens but fails every write, so Save must return false there. The slot is
        // skipped where the device is missing.
        QFile full("/dev/full");
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("/dev/full is not available");
        std::unique_ptr<AbstractModel> pModel = AbstractModel::Create(Instrument(VexaModel::vmI));
        QVERIFY(!pModel->Save(&full));
        // A file opened read-only rejects writes as well, which is a second way for the device to
        // refuse.
        QFile readOnly(QStringLiteral(FACETRA_SOURCE_DIR) + "/README.md");
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        QVERIFY(!pModel->Save(&readOnly));
    }

    void rootNamesTheInstrument_data()
    {
        // The int is cast to ToviModel, where 0 is 57, 1 is 80 and 2 is Altimeter 80, as the names
        // show.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("57") << 0 << "57";
        QTest::newRow("80") << 1 << "80";
        QTest::newRow("altimeter") << 2 << "Altimeter 80";
    }

    void rootNamesTheInstrument()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        std::unique_ptr<AbstractModel> pModel =
            AbstractModel::Create(Instrument(static_cast<ToviModel>(model)));
        QDomDocument document;
        const QDomElement root = RootOf(Saved(*pModel), &document);
        // Tovi projects are saved under a tovi root whose instrument and model attributes name the
        // type and model. Reading that root without a callback finds the same instrument.
        QCOMPARE(root.tagName(), QStringLiteral("tovi"));
        QCOMPARE(root.attribute("instrument"), QStringLiteral("Tovi"));
        QCOMPARE(root.attribute("model"), name);
        const ProjectDocument::InstrumentResult found = ProjectDocument::InstrumentOf(root, {});
        QCOMPARE(found.status, ProjectDocument::isFound);
        QVERIFY(found.instrument == Instrument(static_cast<ToviModel>(model)));
    }

    void unitsAndEngineComeBack()
    {
        std::unique_ptr<AbstractModel> pModel = AbstractModel::Create(Instrument(VexaModel::vmI));
        AbstractModel::UnitSelection units = pModel->Units();
        // Two groups are moved off their defaults, so the round trip shows that Load reads the
        // units rather than keeping the defaults.
        units[parameter::ugTemperature] = parameter::UnitIndex("F");
        units[parameter::ugSpeed] = parameter::UnitIndex("kts");
        pModel->ApplyUnits(units);
        // The engine name contains & and <, so both the escaping on save and the unescaping on
        // load are exercised.
        pModel->SetEngineName("Rotax 914 & <friends>");
        QDomDocument document;
        const QDomElement root = RootOf(Saved(*pModel), &document);
        QVERIFY(!root.isNull());

        std::unique_ptr<AbstractModel> pRead = AbstractModel::Create(Instrument(VexaModel::vmI));
        // The reading model starts from a different engine name, so equality after Load shows that
        // the saved name was read.
        pRead->SetEngineName("Generic Engine");
        pRead->Load(root);
        QCOMPARE(pRead->Units(), units);
        QCOMPARE(pRead->EngineName(), QStringLiteral("Rotax 914 & <friends>"));
    }

    void emptyEngineKeepsTheCurrentOne()
    {
        QDomDocument document;
        const QDomElement root = RootOf(
            "<tovi instrument=\"Vexa\" model=\"I\"><engine-type></engine-type></tovi>", &document);
        std::unique_ptr<AbstractModel> pModel = AbstractModel::Create(Instrument(VexaModel::vmI));
        pModel->SetEngineName("Jabiru 2200");
        pModel->Load(root);
        QCOMPARE(pModel->EngineName(), QStringLiteral("Jabiru 2200"));
    }

    void instrumentOfTheRoot_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        // Either tovi or terva is accepted as the root tag, and any other tag is an invalid root.
        QTest::newRow("tovi root") << QByteArray("<tovi instrument=\"Vexa\" model=\"I\"/>")
                                   << int(ProjectDocument::isFound) << int(itVexa);
        QTest::newRow("terva root") << QByteArray("<terva instrument=\"Tovi\" model=\"80\"/>")
                                    << int(ProjectDocument::isFound) << int(itTovi);
        QTest::newRow("other root") << QByteArray("<panel instrument=\"Vexa\" model=\"I\"/>")
                                    << int(ProjectDocument::isInvalidRoot) << int(itInvalid);
        // An unknown or missing model attribute gives isUnknownModel. An unknown type with no
        // callback gives isRejected. Each of these refusals carries the invalid instrument.
        QTest::newRow("unknown model") << QByteArray("<tovi instrument=\"Tovi\" model=\"99\"/>")
                                       << int(ProjectDocument::isUnknownModel) << int(itInvalid);
        QTest::newRow("missing model") << QByteArray("<tovi instrument=\"Vexa\"/>")
                                       << int(ProjectDocument::isUnknownModel) << int(itInvalid);
        QTest::newRow("unknown type, nobody to ask")
            << QByteArray("<tovi instrument=\"Serin\" model=\"I\"/>")
            << int(ProjectDocument::isRejected) << int(itInvalid);
    }

    void instrumentOfTheRoot()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, status);
        QFETCH(int, type);
        QDomDocument dom;
        const QDomElement root = RootOf(document, &dom);
        // Invalid roots and unknown models log these exact warnings, so the expectation has to be
        // set before InstrumentOf runs.
        if (status == ProjectDocument::isInvalidRoot)
            QTest::ignoreMessage(QtWarningMsg,
                                 "MainWindow::OnOpen -> XML Error: Invalid root tag.");
        if (status == ProjectDocument::isUnknownModel)
            QTest::ignoreMessage(QtWarningMsg, "MainWindow::OnOpen -> Invalid instrument model.");
        const ProjectDocument::InstrumentResult found = ProjectDocument::InstrumentOf(root, {});
        QCOMPARE(int(found.status), status);
        QCOMPARE(int(found.instrument.Type()), type);
    }

    void unknownTypeIsPutToTheUser()
    {
        QDomDocument dom;
        const QDomElement root = RootOf("<tovi instrument=\"Serin\" model=\"x\"/>", &dom);
        int iAsked = 0;
        // For an unknown type, InstrumentOf calls the callback once and adopts the instrument it
        // returns. The result is isFound even though "x" names no Tovi model.
        const ProjectDocument::InstrumentResult found =
            ProjectDocument::InstrumentOf(root,
                                          [&iAsked](const QString&)
                                          {
                                              ++iAsked;
                                              return Instrument(ToviModel::tm57);
                                          });
        QCOMPARE(iAsked, 1);
        QCOMPARE(found.status, ProjectDocument::isFound);
        QVERIFY(found.instrument == Instrument(ToviModel::tm57));
    }
};

FACETRA_TEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
