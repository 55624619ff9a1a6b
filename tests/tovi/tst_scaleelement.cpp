/*
 * Tests the Tovi scale items, ToviStandard and ToviAltimeter: their needle-dependent defaults, the
 * warnings about the order of scale limits, the band and mark structures read by painting, XML
 * round trips, and their placement on a widget page. Each scale is built from a model number and
 * the test's global units. Setting a needle and then calling ResetToDefaults applies that needle's
 * defaults, and with a stack this is one undo step. The page test also depends on the
 * WidgetTools/Scale setting written just before the page is built.
 */
#include <QBuffer>
#include <QDomDocument>
#include <QSettings>
#include <QUndoStack>

#include "file/xmlwriter.h"
#include "model/modeltovi.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"
#include "tovi/tovialtimeter.h"
#include "tovi/tovistandard.h"

// Registers the type so PropertyValues can be used as a QTest data column.
Q_DECLARE_METATYPE(PropertyValues)

using gui::vexa::ScaleBase;
using gui::vexa::ToviAltimeter;
using gui::vexa::ToviStandard;

namespace
{

// The value that marks a scale limit as not set. Validation skips such a limit, and band edges
// pass it on as is.
const double Unset = -999999.0;

std::unique_ptr<ScaleBase> MakeScale(int iModel, const parameter::GlobalUnits* pUnits)
{
    // Only the 80 altimeter model gets the altimeter class; every other number, unknown ones
    // included, gets the standard scale.
    if (iModel == ScaleBase::mnAltimeter80)
        return std::make_unique<ToviAltimeter>(iModel, pUnits);
    return std::make_unique<ToviStandard>(iModel, pUnits);
}

// The needle's own defaults, as a reset applies them without an undo stack.
void SetNeedle(ScaleBase& rScale, const QString& rqsNeedle)
{
    // Setting the needle alone does not change the other properties; the reset does, recorded on a
    // local stack that is discarded afterwards.
    rScale.SetProperty(ptNeedle, rqsNeedle);
    QUndoStack stack;
    rScale.ResetToDefaults(&stack);
}

QByteArray WriteScale(const ScaleBase& rScale)
{
    // The inner block ends the writer's life after Finish and before the bytes are returned.
    // Newline mode is used for every write, so two writes can be compared byte for byte.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        XmlWriter writer(&buffer);
        writer.SetNewlineMode(true);
        rScale.WriteXml(writer);
        writer.Finish();
    }
    return bytes;
}

QDomElement ScaleElement(QDomDocument& rDocument, const QByteArray& rBytes)
{
    // The result of setContent is ignored; a document that fails to parse gives a null element.
    rDocument.setContent(rBytes);
    return rDocument.documentElement();
}

} // namespace

class TestScaleElement : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts from one needle's defaults on a 57 scale, applies the changes, and expects
    // exactly these warnings in this order. Equal values count as a fault: Green at 195 meets the
    // IAS VNE Dash. The white arc may have zero length but must not run backwards; from the two
    // rows, White Start 100 is accepted and 120 is not.
    void validation_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<PropertyValues>("changes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("new IAS") << "IAS" << PropertyValues{} << QStringList{};
        QTest::newRow("IAS green below start")
            << "IAS" << PropertyValues{{ptScaleGreen, 60}}
            << QStringList{"'Green' should not be less than or equal to 'Start'."};
        QTest::newRow("IAS green equal to VNE")
            << "IAS" << PropertyValues{{ptScaleGreen, 195}}
            << QStringList{"'VNE Dash' should not be less than or equal to 'Green'."};
        QTest::newRow("IAS unset green leaves the rest of the chain")
            << "IAS" << PropertyValues{{ptScaleGreen, Unset}} << QStringList{};
        QTest::newRow("IAS white arc reversed")
            << "IAS" << PropertyValues{{ptWhiteStart, 120}}
            << QStringList{"'White End' should not be less than 'White Start'."};
        QTest::newRow("IAS white arc of no length")
            << "IAS" << PropertyValues{{ptWhiteStart, 100}} << QStringList{};
        // For Generic, the red low is unset by default and is skipped; set to -5 it falls below
        // Start. The scale end is not part of the chain, so even a value of 1 passes.
        QTest::newRow("generic, red low unset") << "Generic" << PropertyValues{} << QStringList{};
        QTest::newRow("generic yellow above green")
            << "Generic" << PropertyValues{{ptScaleYellowLow, 600}}
            << QStringList{"'Green' should not be less than or equal to 'Yellow'."};
        QTest::newRow("generic red low set below start")
            << "Generic" << PropertyValues{{ptScaleRedLow, -5}}
            << QStringList{"'Red' should not be less than or equal to 'Start'."};
        QTest::newRow("generic end is not in the chain")
            << "Generic" << PropertyValues{{ptScaleEnd, 1}} << QStringList{};
        // Two faults in one chain give two messages, both against Yellow.
        QTest::newRow("RPM two faults")
            << "Engine RPM" << PropertyValues{{ptScaleGreen, 1000}, {ptScaleRedHigh, 5800}}
            << QStringList{"'Green' should not be less than or equal to 'Yellow'.",
                           "'Red' should not be less than or equal to 'Yellow'."};
    }

    // SetProperties applies all of a row's changes before the warnings are read.
    void validation()
    {
        QFETCH(QString, needle);
        QFETCH(PropertyValues, changes);
        QFETCH(QStringList, messages);
        ToviStandard scale(ScaleBase::mn57, &m_units);
        SetNeedle(scale, needle);
        scale.SetProperties(changes);
        QCOMPARE(scale.GetWarnings(), messages);
    }

    // The altimeter returns no warnings even with an end of -5, and it offers only one needle.
    void altimeterNeverWarns()
    {
        ToviAltimeter scale(ScaleBase::mnAltimeter80, &m_units);
        scale.SetProperty(ptScaleEnd, -5);
        QVERIFY(scale.GetWarnings().isEmpty());
        QCOMPARE(scale.GetChoices(ptNeedle), QStringList{"Altitude"});
    }

    // Each row checks a few of the defaults that a model and needle give, compared as text. An
    // unknown model number, 9 here, gets the 80-style values of major length -36 and label font
    // size 30.
    void defaults_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<PropertyValues>("expected");
        QTest::newRow("57 IAS") << int(ScaleBase::mn57) << "IAS"
                                << PropertyValues{{ptMajorStep, 40},         {ptScaleRedLow, 70},
                                                  {ptScaleYellowLow, Unset}, {ptVfe, true},
                                                  {ptLabelFontSize, 16},     {ptVRectLength, -12}};
        QTest::newRow("80 RPM") << int(ScaleBase::mn80) << "Engine RPM"
                                << PropertyValues{{ptLabelStep, 10},    {ptMultiples, "100"},
                                                  {ptScaleEnd, 6000},   {ptVneDash, 7000},
                                                  {ptMajorLength, -36}, {ptLabelFontSize, 30}};
        QTest::newRow("57 RPM") << int(ScaleBase::mn57) << "Engine RPM"
                                << PropertyValues{{ptMultiples, "1000"},
                                                  {ptScaleEnd, 7000},
                                                  {ptLabelFontSize, 24},
                                                  {ptLabelOffset, -38}};
        QTest::newRow("57 generic")
            << int(ScaleBase::mn57) << "Generic"
            << PropertyValues{{ptMinorCount, 3}, {ptMajorWidth, 5}, {ptLabelFontSize, 20}};
        QTest::newRow("unknown model takes the 80 style")
            << 9 << "IAS" << PropertyValues{{ptMajorLength, -36}, {ptLabelFontSize, 30}};
        QTest::newRow("altimeter") << int(ScaleBase::mnAltimeter80) << "Altitude"
                                   << PropertyValues{{ptScaleEnd, 10000},
                                                     {ptMultiples, "1000"},
                                                     {ptMinorWidth, 2.5},
                                                     {ptArcStart, 0},
                                                     {ptArcSpan, 0}};
    }

    void defaults()
    {
        QFETCH(int, model);
        QFETCH(QString, needle);
        QFETCH(PropertyValues, expected);
        // Model numbers above the altimeter are unknown and log a warning when the scale is built,
        // and again when the needle is set and reset, so each warning is expected separately.
        if (model > ScaleBase::mnAltimeter80)
            QTest::ignoreMessage(QtWarningMsg,
                                 "Unknown instrument subtype. Cannot create ScalePainter.");
        std::unique_ptr<ScaleBase> pScale = MakeScale(model, &m_units);
        // The reset runs only when the needle differs from the one the constructor chose, so a
        // model's own default needle is checked exactly as built.
        if (needle != pScale->GetProperty(ptNeedle).toString())
        {
            if (model > ScaleBase::mnAltimeter80)
                QTest::ignoreMessage(QtWarningMsg,
                                     "Unknown instrument subtype. Cannot create ScalePainter.");
            SetNeedle(*pScale, needle);
        }
        for (const PropertyValue& rPair : expected)
            QCOMPARE(pScale->GetProperty(rPair.first).toString(), rPair.second.toString());
    }

    // Changing the needle and resetting is one undo step that an undo takes back whole.
    void resetIsOneUndoStep()
    {
        // The needle and the font size are set without the stack, so the reset is the only
        // command. Undo brings back 12 rather than the reset's 30, which shows the reset kept the
        // values it replaced.
        ToviStandard scale(ScaleBase::mn80, &m_units);
        QUndoStack stack;
        scale.SetProperty(ptNeedle, QStringLiteral("Engine RPM"));
        scale.SetProperty(ptLabelFontSize, 12);
        scale.ResetToDefaults(&stack);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(scale.GetProperty(ptLabelStep).toDouble(), 10.0);
        QCOMPARE(scale.GetProperty(ptMultiples).toString(), QStringLiteral("100"));
        QCOMPARE(scale.GetProperty(ptScaleEnd).toDouble(), 6000.0);
        QCOMPARE(scale.GetProperty(ptLabelFontSize).toInt(), 30);
        stack.undo();
        QCOMPARE(scale.GetProperty(ptLabelStep).toDouble(), 40.0);
        QCOMPARE(scale.GetProperty(ptLabelFontSize).toInt(), 12);
    }

    void painterStructures()
    {
        ToviStandard scale(ScaleBase::mn57, &m_units);
        // Label Start below Start: the first edge closes an uncoloured band from the labels.
        gui::tovi::ScaleBands bands = scale.Bands();
        // On a new 57 IAS scale the bands start at 40, and each edge closes the band below it with
        // the colour given; colour 0 marks the uncoloured stretch from 40 to 65.
        QCOMPARE(bands.start, 40.0f);
        QVector<QPair<float, int>> edges;
        for (const gui::tovi::ScaleBandEdge& rEdge : bands.edges)
            edges << qMakePair(rEdge.value, int(rEdge.color));
        QCOMPARE(edges, (QVector<QPair<float, int>>{{65, 0}, {120, 3}, {195, 2}, {240, 1}}));

        // With Va at 90 and Vy at 110, the marks come out as Va, Vfe and Vy, and Vfe keeps its
        // value of 100.
        scale.SetProperty(ptVa, 90);
        scale.SetProperty(ptVy, 110);
        const gui::tovi::VMarks marks = scale.Marks();
        QStringList labels;
        for (const gui::tovi::VMark& rMark : marks.marks)
            labels << rMark.label;
        QCOMPARE(labels, (QStringList{"Va", "Vfe", "Vy"}));
        QCOMPARE(marks.marks.at(1).value, 100.0f);

        // After switching to Generic the bands start at 0, and with the end unset the last edge
        // keeps the unset value instead of being dropped.
        SetNeedle(scale, QStringLiteral("Generic"));
        scale.SetProperty(ptScaleEnd, Unset);
        edges.clear();
        bands = scale.Bands();
        for (const gui::tovi::ScaleBandEdge& rEdge : bands.edges)
            edges << qMakePair(rEdge.value, int(rEdge.color));
        QCOMPARE(bands.start, 0.0f);
        QCOMPARE(edges, (QVector<QPair<float, int>>{
                            {200, 2}, {550, 3}, {610, 2}, {700, 1}, {float(Unset), 0}}));
        QVERIFY(scale.Marks().marks.isEmpty() || !scale.IsAirspeed());
    }

    void limitsView_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<PropertyValues>("expected");
        // GetScaleProperties reports the band limits of each needle's defaults as floats. The
        // function is given only for IAS and Engine RPM, and Generic leaves it out entirely; an
        // unset yellow low comes through as the unset value.
        QTest::newRow("IAS") << "IAS"
                             << PropertyValues{{ptFunction, "IAS"},
                                               {ptYellowLow, 65.0f},
                                               {ptGreenLow, 65.0f},
                                               {ptGreenHigh, 120.0f},
                                               {ptYellowHigh, 195.0f}};
        QTest::newRow("RPM") << "Engine RPM"
                             << PropertyValues{{ptFunction, "Engine RPM"},
                                               {ptYellowLow, float(Unset)},
                                               {ptGreenLow, 1400.0f},
                                               {ptGreenHigh, 5500.0f},
                                               {ptYellowHigh, 5800.0f}};
        QTest::newRow("generic has no function") << "Generic"
                                                 << PropertyValues{{ptYellowLow, float(Unset)},
                                                                   {ptGreenLow, 200.0f},
                                                                   {ptGreenHigh, 550.0f},
                                                                   {ptYellowHigh, 610.0f}};
    }

    void limitsView()
    {
        QFETCH(QString, needle);
        QFETCH(PropertyValues, expected);
        // Uses the 80 model; the expected limits are those each needle's reset gives.
        ToviStandard scale(ScaleBase::mn80, &m_units);
        SetNeedle(scale, needle);
        QCOMPARE(scale.GetScaleProperties(), expected);
    }

    void choicesAndPrecision()
    {
        ToviStandard scale(ScaleBase::mn57, &m_units);
        // The needle choices come sorted by name. After decimals is set to 1, label step reports
        // one decimal, while arc span reports 2 and green 0.
        QCOMPARE(scale.GetChoices(ptNeedle), (QStringList{"Engine RPM", "Generic", "IAS"}));
        QCOMPARE(scale.GetChoices(ptMultiples), (QStringList{"1", "10", "100", "1000"}));
        scale.SetProperty(ptDecimals, QStringLiteral("1"));
        QCOMPARE(scale.GetPropertyDecimals(ptLabelStep), 1);
        QCOMPARE(scale.GetPropertyDecimals(ptArcSpan), 2);
        QCOMPARE(scale.GetPropertyDecimals(ptScaleGreen), 0);
        QCOMPARE(scale.ScaleDescriptor(), 3);
        QVERIFY(scale.IsAirspeed());
        // Fuel is not among the needle choices, yet it is accepted; ScaleType then gives -1 and
        // the scale no longer counts as airspeed.
        scale.SetProperty(ptNeedle, QStringLiteral("Fuel"));
        QCOMPARE(scale.ScaleType(), -1);
        QVERIFY(!scale.IsAirspeed());
    }

    // Every property of the table comes back from the file, for every model, and a second
    // write gives the same bytes.
    void fileRoundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("57") << int(ScaleBase::mn57);
        QTest::newRow("80") << int(ScaleBase::mn80);
        QTest::newRow("altimeter") << int(ScaleBase::mnAltimeter80);
    }

    void fileRoundTrip()
    {
        QFETCH(int, model);
        std::unique_ptr<ScaleBase> pSource = MakeScale(model, &m_units);
        // The standard scales switch to Generic first, so that needle's property list is written;
        // the altimeter keeps its own needle.
        if (model != ScaleBase::mnAltimeter80)
            pSource->SetProperty(ptNeedle, QStringLiteral("Generic"));
        // Each property gets a distinct value, 1.25, 2.75, 4.25 and so on, so a value read into
        // the wrong property shows up. For decimals, left(1) of "10" gives "1", and for multiples
        // left(2) gives "10"; the arc angles get negative values.
        double dValue = 1.25;
        for (PropertyType eKey : pSource->GetPropertyList())
        {
            if (eKey == ptNeedle || eKey == ptVfe)
                continue;
            if (eKey == ptMultiples || eKey == ptDecimals)
                pSource->SetProperty(eKey, QStringLiteral("10").left(eKey == ptDecimals ? 1 : 2));
            else if (eKey == ptArcStart || eKey == ptArcSpan)
                pSource->SetProperty(eKey, float(-dValue));
            else
                pSource->SetProperty(eKey, dValue);
            dValue += 1.5;
        }
        // Vfe is a flag and is set only on models that have it.
        if (pSource->HasProperty(ptVfe))
            pSource->SetProperty(ptVfe, false);
        const QByteArray bytes = WriteScale(*pSource);

        std::unique_ptr<ScaleBase> pRead = MakeScale(model, &m_units);
        QDomDocument document;
        pRead->ReadXml(ScaleElement(document, bytes));
        // The read scale must end up with the same property list and the same values as text.
        // Writing it again must give the same bytes.
        QCOMPARE(pRead->GetPropertyList(), pSource->GetPropertyList());
        for (PropertyType eKey : pSource->GetPropertyList())
            QCOMPARE(pRead->GetProperty(eKey).toString(), pSource->GetProperty(eKey).toString());
        QCOMPARE(WriteScale(*pRead), bytes);
    }

    void styleReading()
    {
        ToviStandard scale(ScaleBase::mn80, &m_units);
        QDomDocument document;
        // No "arc": the default arc stays. "band" length and "v-triangle" width have no effect.
        scale.ReadXml(ScaleElement(document, "<scale><style>"
                                             "<band length=\"3\" width=\"12\"/>"
                                             "<v-triangle length=\"9\" width=\"77\"/>"
                                             "<label size=\"\" offset=\"-50\"/>"
                                             "</style></scale>"));
        QCOMPARE(scale.GetProperty(ptArcStart).toFloat(), -1.0471976f);
        QCOMPARE(scale.GetProperty(ptArcSpan).toFloat(), -4.1887903f);
        QCOMPARE(scale.GetProperty(ptBandWidth).toString(), QStringLiteral("12"));
        QCOMPARE(scale.GetProperty(ptVTriangleLength).toString(), QStringLiteral("9"));
        QCOMPARE(scale.GetProperty(ptLabelFontSize).toInt(), 26);
        QCOMPARE(scale.GetProperty(ptLabelOffset).toString(), QStringLiteral("-50"));
        // ptInvalid is never reported as a property of the scale.
        QVERIFY(!scale.HasProperty(ptInvalid));
        const QByteArray bytes = WriteScale(scale);
        QVERIFY(bytes.contains("<band offset=\"-18\" width=\"12\"/>"));
        QVERIFY(bytes.contains("<v-triangle length=\"9\" offset=\"-23\"/>"));
    }

    void unknownModelStaysBlank()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             "Unknown instrument subtype. Cannot create ScalePainter.");
        // Model 7 gets no painter, so the pixmap exists but stays fully transparent. Checking
        // every third pixel in each direction keeps the test quick.
        ToviStandard scale(7, &m_units);
        const QImage image = scale.pixmap().toImage();
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); y += 3)
        {
            for (int x = 0; x < image.width(); x += 3)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }

    // A Tovi page carries the scale of its model at z 3, editable only when scale editing is
    // switched on; the 57 and 80 get the standard scale, the altimeter its own.
    void pageCarriesTheScale_data()
    {
        // model is the ToviModel number, and editing is the value stored under WidgetTools/Scale:
        // 2 makes the standard scales editable and 0 does not.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("editing");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QPointF>("position");
        QTest::newRow("57, editing off") << 0 << 0 << "IAS" << QPointF(-52, -63);
        QTest::newRow("80, editing on") << 1 << 2 << "IAS" << QPointF(-90, -103);
        QTest::newRow("altimeter") << 2 << 0 << "Altitude" << QPointF(-101, -225);
    }

    void pageCarriesTheScale()
    {
        QFETCH(int, model);
        QFETCH(int, editing);
        QFETCH(QString, needle);
        QFETCH(QPointF, position);
        // The setting is written before the page is built, and the scale's enabled state follows
        // it.
        QSettings().setValue("WidgetTools/Scale", editing);
        gui::vexa::ModelTovi tovi(gui::vexa::Instrument(static_cast<gui::vexa::ToviModel>(model)));
        // The widget page is built from the model's first page, and its scene holds the scale
        // item.
        gui::WidgetPage page(tovi.Pages().first(), &tovi);
        gui::ScaleGraphicsItem* pScale = page.Scene()->GetScaleItem();
        QVERIFY(pScale);
        QCOMPARE(pScale->zValue(), 3.0);
        QCOMPARE(pScale->GetProperty(ptNeedle).toString(), needle);
        // Each model places its scale at its own offset.
        QCOMPARE(pScale->pos(), position);
        // The altimeter page has no switch; its scale is always editable.
        QCOMPARE(pScale->isEnabled(), editing == 2 || model == 2);
        QVERIFY(!pScale->IsDeletable());
    }

private:
    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();
};

FACETRA_TEST_MAIN(TestScaleElement)
#include "tst_scaleelement.moc"
