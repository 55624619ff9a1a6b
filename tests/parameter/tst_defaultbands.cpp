/*
 * Tests DefaultBands::Get, which looks up default colour bands by engine type number and function
 * number, by comparing each result with a one-line description. The rows cover engine numbers that
 * answer as other engines and rows taken from the independent table when an engine table lacks
 * one. They also cover lookups that find nothing and yield an empty, invalid container. Further
 * tests walk every default table for consistency, fix the list and order of engine types, and
 * check BandContainer::IsValid on hand-built containers.
 */
#include "parameter/defaultbands.h"
#include "support/testenvironment.h"

using namespace parameter;

// Registers BandContainer so it can serve as a QTest data column.
Q_DECLARE_METATYPE(parameter::BandContainer)

namespace
{

// "20; 135 G, 145 Y, 160 R" — the way the default tables are written down.
QString Describe(const BandContainer& rBands)
{
    QStringList edges;
    for (const BandEdge& edge : rBands.edges)
    {
        // Any colour other than the three named ones prints as a dash.
        const char* colour = edge.colour == bcRed      ? "R"
                             : edge.colour == bcYellow ? "Y"
                             : edge.colour == bcGreen  ? "G"
                                                       : "-";
        // Converting to double lets QString::arg use its default 'g' format with six significant
        // digits, so 0.15f prints as 0.15 and 1.0f as 1.
        edges.append(QStringLiteral("%1 %2").arg(double(edge.value)).arg(QLatin1String(colour)));
    }
    // Low value first, then the edges in stored order, for example 20; 135 G, 145 Y, 160 R.
    return QStringLiteral("%1; %2").arg(double(rBands.low)).arg(edges.join(", "));
}

BandContainer Bands(float fLow, std::initializer_list<float> values)
{
    BandContainer bands;
    bands.low = fLow;
    for (float fValue : values)
        bands.edges.append(BandEdge{fValue, bcGreen, 0.0f});
    return bands;
}

} // namespace

class TestDefaultBands : public QObject
{
    Q_OBJECT

private slots:
    void get_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("912 80 HP cht") << 102 << 26 << "20; 135 G, 145 Y, 160 R";
        QTest::newRow("912 100 HP cht") << 100 << 26 << "20; 110 G, 120 Y, 130 R";
        // Engine 102 has its own cht row but gives the same function 16 row as engine 100.
        QTest::newRow("912 80 HP answers like 100 HP elsewhere")
            << 102 << 16 << "0; 0.15 R, 0.4 G, 0.5 Y, 0.6 R";
        // 104 and 105 give the same results as 100 and 102, and 600 and 601 give ULPower rows.
        QTest::newRow("104 answers as 100") << 104 << 26 << "20; 110 G, 120 Y, 130 R";
        QTest::newRow("105 answers as 102") << 105 << 26 << "20; 135 G, 145 Y, 160 R";
        QTest::newRow("914 manifold") << 101 << 14 << "0.4; 1.18 G, 1.32 Y, 1.4 R";
        QTest::newRow("914 airbox") << 101 << 21 << "20; 72 G, 88 Y, 100 R";
        QTest::newRow("582 rpm") << 103 << 12 << "1500; 2000 Y, 6500 G, 6800 Y, 7500 R";
        QTest::newRow("Jabiru oil pressure")
            << 200 << 15 << "0; 0.758 R, 1.172 Y, 4.826 G, 5.24 Y, 6 R";
        QTest::newRow("912 iS airbox") << 300 << 21 << "-30; -20 R, 50 G, 60 Y, 70 R";
        QTest::newRow("915 iS fuel pressure")
            << 301 << 16 << "2.2; 2.5 R, 2.9 Y, 3.1 G, 3.5 Y, 3.8 R";
        QTest::newRow("915 iS manifold") << 301 << 14 << "0.4; 1.73 G, 1.8 R";
        QTest::newRow("ULPower egt") << 602 << 25 << "200; 300 R, 400 Y, 850 G, 880 Y, 950 R";
        QTest::newRow("600 answers as ULPower") << 600 << 26 << "20; 50 Y, 160 G, 180 Y, 200 R";
        QTest::newRow("601 answers as ULPower")
            << 601 << 12 << "500; 850 R, 1000 Y, 2800 G, 3300 Y, 3500 R";
        QTest::newRow("Lycoming cht") << 700 << 26 << "20; 66 Y, 224 G, 260 Y, 280 R";
        // Engines 300 and 201 with function 35 give the same row, the one from the independent
        // table.
        QTest::newRow("912 iS voltage from the independent rows")
            << 300 << 35 << "10; 11 R, 11.8 Y, 14.8 G, 15.5 Y, 17 R";
        QTest::newRow("912 100 HP manifold from the independent rows")
            << 100 << 14 << "0.3; 0.91 G, 1 Y";
        QTest::newRow("engine 0 current") << 0 << 36 << "0; 20 G, 30 Y";
        QTest::newRow("engine 0 carburetor") << 0 << 23 << "-20; -15 G, 10 Y, 50 G";
        QTest::newRow("engine 0 CO") << 0 << 10 << "0; 30 G, 50 Y, 60 R";
        QTest::newRow("Jabiru 3300 has no table")
            << 201 << 35 << "10; 11 R, 11.8 Y, 14.8 G, 15.5 Y, 17 R";
    }

    void get()
    {
        QFETCH(int, engine);
        QFETCH(int, function);
        QFETCH(QString, expected);
        // The int from the data column is cast to Function.
        const BandContainer bands = DefaultBands::Get(engine, Function(function));
        QCOMPARE(Describe(bands), expected);
        QVERIFY(bands.IsValid());
        for (const BandEdge& edge : bands.edges)
            QCOMPARE(edge.scale, 0.0f);
    }

    void getWithoutAnyRowIsEmpty_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("function");
        // An engine with a table but no row for this function, engine 0 without the function, an
        // unknown engine and function 0 all give the empty container.
        QTest::newRow("582 oil pressure") << 103 << 15;
        QTest::newRow("engine 0 rpm") << 0 << 12;
        QTest::newRow("unknown engine oil temp") << 999 << 19;
        QTest::newRow("no function") << 100 << 0;
    }

    void getWithoutAnyRowIsEmpty()
    {
        QFETCH(int, engine);
        QFETCH(int, function);
        const BandContainer bands = DefaultBands::Get(engine, Function(function));
        QCOMPARE(bands.low, 0.0f);
        QVERIFY(bands.edges.isEmpty());
        QVERIFY(!bands.IsValid());
    }

    // Catches transcription slips: every default row must be a usable layout
    // whose low edge has no colour and whose key belongs to its descriptor.
    void everyDefaultRowIsValid()
    {
        // The independent table comes first, then one table per engine listed by
        // DefaultBandEngineTypes.
        QVector<DefaultBands::Table> tables{DefaultBands::IndependentTable()};
        for (const powerplant::EngineTypeName& engine : powerplant::DefaultBandEngineTypes())
            tables.append(DefaultBands::EngineTable(engine.type));
        int nRows = 0;
        for (const DefaultBands::Table& table : qAsConst(tables))
        {
            QVERIFY(table.count > 0);
            for (int i = 0; i < table.count; ++i)
            {
                const FuncBand& row = table.rows[i];
                // The row's key names the failing row in the message.
                QVERIFY2(row.ToContainer().IsValid(), row.key);
                QCOMPARE(row.edges[0].colour, quint8(bcNone));
                const FunctionInfo info = FindByKey(QString::fromLatin1(row.key));
                // Keys that FindByKey does not know are not checked against a function.
                if (!info.IsEmpty())
                    QCOMPARE(info.function, row.function);
                ++nRows;
            }
        }
        // One term per table, ten in all, matching the independent table plus the nine engine
        // types, for 66 rows together; adding or removing a default row means changing this sum.
        QCOMPARE(nRows, 5 + 7 + 7 + 7 + 9 + 8 + 5 + 6 + 7 + 5);
    }

    void engineTypes()
    {
        QStringList names;
        for (const powerplant::EngineTypeName& engine : powerplant::DefaultBandEngineTypes())
            names.append(QStringLiteral("%1 %2").arg(engine.type).arg(engine.name));
        // The comparison is order-sensitive, so the order of the listing is part of what is
        // tested.
        QCOMPARE(names,
                 (QStringList{"102 Rotax 912 80 HP", "100 Rotax 912 100 HP", "300 Rotax 912 iS",
                              "101 Rotax 914", "301 Rotax 915 iS", "103 Rotax 582", "602 ULPower",
                              "700 Lycoming carb.", "200 Jabiru"}));
    }

    void isValid_data()
    {
        QTest::addColumn<BandContainer>("bands");
        QTest::addColumn<bool>("valid");
        // Validity needs at least one edge, a first edge strictly above low, strictly increasing
        // edges and no NaN in low or in any edge.
        QTest::newRow("increasing") << Bands(0, {1, 2, 3}) << true;
        // A single edge is valid when it lies above low, as -4 does above -5.
        QTest::newRow("single edge") << Bands(-5, {-4}) << true;
        QTest::newRow("empty") << Bands(0, {}) << false;
        QTest::newRow("second edge equals first") << Bands(0, {1, 1, 2}) << false;
        QTest::newRow("first edge equals low") << Bands(1, {1, 2}) << false;
        QTest::newRow("first edge below low") << Bands(5, {1, 2}) << false;
        QTest::newRow("decreasing") << Bands(0, {3, 2}) << false;
        QTest::newRow("nan edge") << Bands(0, {1, std::numeric_limits<float>::quiet_NaN()})
                                  << false;
        QTest::newRow("nan low") << Bands(std::numeric_limits<float>::quiet_NaN(), {1}) << false;
    }

    void isValid()
    {
        QFETCH(BandContainer, bands);
        QFETCH(bool, valid);
        QCOMPARE(bands.IsValid(), valid);
    }
};

FACETRA_TEST_MAIN(TestDefaultBands)
#include "tst_defaultbands.moc"
