// Turning colour bands into element limits: the end styles and the four
// limits for every band layout, the carburetor layout, the layouts that do not
// fit, and the loading of the engine's default bands into real elements
// (test value, unit of the element, keys the element has).

#include <memory>

#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "properties/bandmapping.h"
#include "properties/defaultsloader.h"
#include "support/testenvironment.h"
#include "vexa/carburetorbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/text.h"
#include "vexa/value.h"

using gui::BandMapping;
using gui::DefaultsLoader;
using parameter::BandContainer;

namespace
{

// Bands from a start value and (colour letter, upper value) pairs: "r", "y", "g", "b".
BandContainer Bands(float fLow, const QList<QPair<char, float>>& rEdges)
{
    BandContainer bands;
    bands.low = fLow;
    for (const auto& rEdge : rEdges)
    {
        // Any letter but r, y or g gets colour code 4, which no band layout accepts, so rows with
        // it test the unmappable case.
        quint8 iColour = 4; // blue: no band layout knows it
        if (rEdge.first == 'r')
            iColour = parameter::bcRed;
        else if (rEdge.first == 'y')
            iColour = parameter::bcYellow;
        else if (rEdge.first == 'g')
            iColour = parameter::bcGreen;
        // Each edge is the upper value of its band; the band starts at the previous edge, or at
        // low for the first one.
        bands.edges.append({rEdge.second, iColour, 0.0f});
    }
    return bands;
}

} // namespace

// Registered so that band sets and property lists can be used as data columns.
Q_DECLARE_METATYPE(BandContainer)
Q_DECLARE_METATYPE(PropertyValues)

class TestBandMapping : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<BandContainer>("bands");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<QString>("lowEnd");
        QTest::addColumn<QString>("highEnd");
        // yellow low, green low, green high, yellow high
        QTest::addColumn<QList<float>>("limits");

        // Red bands sit outside the yellow ones: yellowLow 11 ends the lower red, greenLow 12,
        // greenHigh 14, and yellowHigh 15 starts the upper red.
        QTest::newRow("red yellow green yellow red")
            << Bands(10, {{'r', 11}, {'y', 12}, {'g', 14}, {'y', 15}, {'r', 17}}) << int(ekValue)
            << true << "Red-Yellow-Green"
            << "Green-Yellow-Red" << QList<float>{11, 12, 14, 15};
        // A single green band has no yellow, so each yellow limit lies on the green one next to
        // it: 5, 5, 9 and 9.
        QTest::newRow("single green") << Bands(5, {{'g', 9}}) << int(ekValue) << true << "Green"
                                      << "Green" << QList<float>{5, 5, 9, 9};
        // The lower yellow starts at the low value, so yellowLow is 0 and the low end has no red.
        QTest::newRow("yellow green yellow")
            << Bands(0, {{'y', 2}, {'g', 6}, {'y', 8}}) << int(ekArc) << true << "Yellow-Green"
            << "Green-Yellow" << QList<float>{0, 2, 6, 8};
        QTest::newRow("red green red") << Bands(-30, {{'r', -20}, {'g', 50}, {'r', 70}})
                                       << int(ekHorizontalBar) << true << "Red-Green"
                                       << "Green-Red" << QList<float>{-20, -20, 50, 50};
        // With no band below green, both low limits take the start value 0.4.
        QTest::newRow("green red")
            << Bands(0.4f, {{'g', 1.73f}, {'r', 1.8f}}) << int(ekValue) << true << "Green"
            << "Green-Red" << QList<float>{0.4f, 0.4f, 1.73f, 1.73f};
        // Green, yellow and green on a carburetor bar map as yellowLow -15, greenLow -20 (the
        // start), greenHigh 50 and yellowHigh 10, and the expected high-end text is "Error".
        QTest::newRow("carburetor layout") << Bands(-20, {{'g', -15}, {'y', 10}, {'g', 50}})
                                           << int(ekCarburetorBar) << true << "Green-Yellow-Green"
                                           << "Error" << QList<float>{-15, -20, 50, 10};
        // Four bands do not fit the carburetor layout, so Map returns false.
        QTest::newRow("carburetor needs three bands")
            << Bands(0, {{'g', 1}, {'y', 2}, {'g', 3}, {'y', 4}}) << int(ekCarburetorBar) << false
            << ""
            << "" << QList<float>{};
        // On a horizontal bar the same three bands map to one green band over the whole range,
        // from -20 to 50.
        QTest::newRow("green yellow green is no bar layout")
            << Bands(-20, {{'g', -15}, {'y', 10}, {'g', 50}}) << int(ekHorizontalBar) << true
            << "Green"
            << "Green" << QList<float>{-20, -20, 50, 50};
        // Red next to yellow with no green band is rejected.
        QTest::newRow("red at the low end alone")
            << Bands(0, {{'r', 1}, {'y', 2}}) << int(ekValue) << false << ""
            << "" << QList<float>{};
        QTest::newRow("unknown colour")
            << Bands(0, {{'b', 1}, {'g', 2}}) << int(ekValue) << false << ""
            << "" << QList<float>{};
        QTest::newRow("no bands") << Bands(0, {}) << int(ekValue) << false << ""
                                  << "" << QList<float>{};
    }

    // Rows that Map rejects stop after the return value, so their empty end and limit columns are
    // never read.
    void mapping()
    {
        QFETCH(BandContainer, bands);
        QFETCH(int, kind);
        QFETCH(bool, mapped);
        BandMapping::EndLimits mappedLimits;
        QCOMPARE(BandMapping::Map(bands, kind, &mappedLimits), mapped);
        if (!mapped)
            return;
        QFETCH(QString, lowEnd);
        QFETCH(QString, highEnd);
        QFETCH(QList<float>, limits);
        QCOMPARE(BandMapping::LowEndText(mappedLimits.lowEnd), lowEnd);
        QCOMPARE(BandMapping::HighEndText(mappedLimits.highEnd), highEnd);
        // The limits are compared in the order of the data column: yellow low, green low, green
        // high, yellow high.
        QCOMPARE(mappedLimits.yellowLow, limits.at(0));
        QCOMPARE(mappedLimits.greenLow, limits.at(1));
        QCOMPARE(mappedLimits.greenHigh, limits.at(2));
        QCOMPARE(mappedLimits.yellowHigh, limits.at(3));
    }

    void defaultValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("engine");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("status");
        QTest::addColumn<PropertyValues>("expected");

        // Voltage has engine-independent bands 10 | 11 r 11.8 y 14.8 g 15.5 y 17 r.
        QTest::newRow("value: limits and test value, no end styles")
            << int(ekValue) << "Voltage" << 0 << false << int(DefaultsLoader::lsLoaded)
            << PropertyValues{{ptTestValue, 13.5f},
                              {ptYellowLow, 11.0f},
                              {ptYellowHigh, 15.5f},
                              {ptGreenLow, 11.8f},
                              {ptGreenHigh, 14.8f}};
        // Oil temperature of the 100 HP Rotax: 20 | 50 r 90 y 110 g 130 y 140 r.
        QTest::newRow("bar: end styles too")
            << int(ekHorizontalBar) << "Oil temp." << 100 << false << int(DefaultsLoader::lsLoaded)
            << PropertyValues{{ptTestValue, 80.0f},           {ptYellowLow, 50.0f},
                              {ptYellowHigh, 130.0f},         {ptGreenLow, 90.0f},
                              {ptGreenHigh, 110.0f},          {ptLowEnd, "Red-Yellow-Green"},
                              {ptHighEnd, "Green-Yellow-Red"}};
        // Carburetor temperature: -20 | -15 g 10 y 50 g, shown in Fahrenheit,
        // the test value too (15 C).
        QTest::newRow("carburetor bar in Fahrenheit")
            << int(ekCarburetorBar) << "Carburetor temp." << 0 << true
            << int(DefaultsLoader::lsLoaded)
            << PropertyValues{{ptTestValue, 59.0f},  {ptYellowLow, 5.0f},
                              {ptYellowHigh, 50.0f}, {ptGreenLow, -4.0f},
                              {ptGreenHigh, 122.0f}, {ptLowEnd, "Green-Yellow-Green"}};
        // Engine 0 has no Oil temp. bands, and five bands do not fit a carburetor bar, so these
        // rows yield no values and report why.
        QTest::newRow("function without bands")
            << int(ekHorizontalBar) << "IAS" << 0 << false << int(DefaultsLoader::lsNoBands)
            << PropertyValues{};
        QTest::newRow("engine bands only for that engine")
            << int(ekValue) << "Oil temp." << 0 << false << int(DefaultsLoader::lsNoBands)
            << PropertyValues{};
        QTest::newRow("carburetor bar with a bar's bands")
            << int(ekCarburetorBar) << "Oil temp." << 100 << false
            << int(DefaultsLoader::lsUnmappable) << PropertyValues{};
        QTest::newRow("label has no function")
            << int(ekText) << "" << 100 << false << int(DefaultsLoader::lsNoBands)
            << PropertyValues{};
    }

    void defaultValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, function);
        QFETCH(int, engine);
        QFETCH(bool, fahrenheit);
        QFETCH(int, status);
        QFETCH(PropertyValues, expected);

        // A copy of the default units in which only the temperature switches to Fahrenheit when
        // the row asks for it.
        parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
        if (fahrenheit)
            units[parameter::ugTemperature] = parameter::UnitIndex("F");
        const auto* pVocabulary = &gui::vexa::ElementVocabulary::Shared();
        std::unique_ptr<gui::FacetraGraphicsItem> pItem;
        if (kind == ekValue)
            pItem = std::make_unique<gui::vexa::Value>(pVocabulary, &units);
        else if (kind == ekHorizontalBar)
            pItem = std::make_unique<gui::vexa::HorizontalBar>(pVocabulary, &units);
        else if (kind == ekCarburetorBar)
            pItem = std::make_unique<gui::vexa::CarburetorBar>(pVocabulary, &units);
        else
            pItem = std::make_unique<gui::vexa::Text>(pVocabulary, &units);
        // An empty function leaves the element's own Function unchanged, which the Text row relies
        // on.
        if (!function.isEmpty())
            pItem->SetProperty(ptFunction, function);

        // Starts from lsSkipped, so a row passes only if DefaultValues sets the status the row
        // expects.
        DefaultsLoader::Status eStatus = DefaultsLoader::lsSkipped;
        const PropertyValues values = DefaultsLoader::DefaultValues(*pItem, engine, &eStatus);
        QCOMPARE(int(eStatus), status);
        // The values are compared index by index, so both the keys and their order must match the
        // expected list.
        QCOMPARE(values.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
        {
            QCOMPARE(values.at(i).first, expected.at(i).first);
            // Strings are compared as text and all other values as floats, so the number type does
            // not matter.
            if (expected.at(i).second.type() == QVariant::String)
                QCOMPARE(values.at(i).second.toString(), expected.at(i).second.toString());
            else
                QCOMPARE(values.at(i).second.toFloat(), expected.at(i).second.toFloat());
        }
    }
};

FACETRA_TEST_MAIN(TestBandMapping)
#include "tst_bandmapping.moc"
