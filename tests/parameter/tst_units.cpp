/*
 * Qt Test cases for the unit table and for the per-group unit selection. They check that each unit
 * name leads back to its row, and check the quantity class, offset and factor of the rows. They
 * also cover conversion between units, the unit groups and the units each offers, and round trips
 * of a GlobalUnits selection through QSettings and through XML written by XmlWriter and read from
 * a QDomDocument. Settings are cleared before every test function, so stored selections from one
 * case cannot change the defaults of another. A unit from another group is dropped with a warning
 * that says whether the settings or the project held it, while empty or unknown names are dropped
 * silently.
 */
#include <QBuffer>
#include <QDomDocument>
#include <QSettings>

#include "file/xmlwriter.h"
#include "parameter/units.h"
#include "support/testenvironment.h"

using namespace parameter;

namespace
{

// Turns unit indices into names for readable comparisons; -1, the single entry of a group without
// units, becomes the text "-1".
QStringList Names(const QVector<qint32>& rUnits)
{
    QStringList names;
    for (qint32 nUnit : rUnits)
        names.append(nUnit < 0 ? QStringLiteral("-1") : UnitName(nUnit));
    return names;
}

// Built from escaped UTF-8 bytes, so the name does not depend on how the compiler reads the
// encoding of the source file.
const QString kPerMille = QString::fromUtf8("\xE2\x80\xB0 ");

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each case starts from the built-in defaults
    // rather than units stored by an earlier case.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    // Every name leads back to its own row, so no two rows share a name and the
    // names in files map to the right numbers.
    void everyNameFindsItsOwnRow()
    {
        for (qint32 nUnit = 0; nUnit < UnitCount; ++nUnit)
            QCOMPARE(UnitIndex(UnitName(nUnit)), nUnit);
        // Indices just past either end of the table have no name.
        QCOMPARE(UnitName(UnitCount), QString());
        QCOMPARE(UnitName(-1), QString());
    }

    void rows_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("quantityClass");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("factor");
        QTest::newRow("m") << 0 << "m" << 0 << 0.0f << 1.0f;
        QTest::newRow("ft") << 4 << "ft" << 0 << 0.0f << 0.3048f;
        QTest::newRow("feet") << 5 << "feet" << 0 << 0.0f << 0.3048f;
        QTest::newRow("NM") << 8 << "NM" << 0 << 0.0f << 1852.0f;
        QTest::newRow("gal") << 20 << "gal" << 2 << 0.0f << 0.0037854118f;
        QTest::newRow("Nm") << 33 << "Nm" << 5 << 0.0f << 0.001f;
        QTest::newRow("inHg") << 47 << "inHg" << 6 << 0.0f << 3.386388f;
        QTest::newRow("bar") << 48 << "bar" << 6 << 0.0f << 100.0f;
        QTest::newRow("psi") << 49 << "psi" << 6 << 0.0f << 6.894757f;
        // The numbers fit value × factor + offset: 212 F gives 212 × 0.5555556 − 17.77778 ≈ 100,
        // the C value expected in convert_data.
        QTest::newRow("F") << 51 << "F" << 7 << -17.77778f << 0.5555556f;
        QTest::newRow("K") << 52 << "K" << 7 << -273.16f << 1.0f;
        QTest::newRow("R") << 53 << "R" << 7 << -273.16f << 0.5555556f;
        QTest::newRow("rad") << 70 << "rad" << 12 << 0.0f << 1.0f;
        QTest::newRow("knots") << 83 << "knots" << 15 << 0.0f << 0.5144445f;
        QTest::newRow("kts") << 84 << "kts" << 15 << 0.0f << 0.5144445f;
        QTest::newRow("ft/min") << 87 << "ft/min" << 15 << 0.0f << 0.00508f;
        QTest::newRow("l/h") << 91 << "l/h" << 16 << 0.0f << 0.00027777778f;
        QTest::newRow("RPM") << 96 << "RPM" << 17 << 0.0f << 60.0f;
        QTest::newRow("Prop243") << 97 << "Prop243" << 17 << 0.0f << 145.8f;
        QTest::newRow("h") << 107 << "h" << 21 << 0.0f << 3600.0f;
        QTest::newRow("m/s2") << 109 << "m/s2" << 22 << 0.0f << 1.0f;
        QTest::newRow("per mille") << 112 << kPerMille << 23 << 0.0f << 0.001f;
        QTest::newRow("per cent") << 113 << "% " << 23 << 0.0f << 0.01f;
        QTest::newRow("ratio") << 114 << "/" << 23 << 0.0f << 1.0f;
        QTest::newRow("HP") << 120 << "HP" << 25 << 0.0f << 745.7f;
        // Outside the table, including at -1, the row is neutral: an empty name, class -1, offset
        // 0 and factor 1.
        QTest::newRow("outside the table") << 121 << "" << -1 << 0.0f << 1.0f;
        QTest::newRow("none") << -1 << "" << -1 << 0.0f << 1.0f;
    }

    void rows()
    {
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(int, quantityClass);
        QFETCH(float, offset);
        QFETCH(float, factor);
        // Each column of the returned row is checked against the data row.
        const UnitInfo row = UnitRow(unit);
        QCOMPARE(row.name, name);
        QCOMPARE(row.quantityClass, quantityClass);
        // Exact: the constants are single-precision values of the table.
        QVERIFY(row.offset == offset);
        QVERIFY(row.factor == factor);
    }

    void unitIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unit");
        // Names match exactly: case matters, and the per-cent name needs its trailing blank.
        QTest::newRow("SM is statute miles") << "SM" << 7;
        QTest::newRow("sm is unknown") << "sm" << -1;
        QTest::newRow("feet") << "feet" << 5;
        QTest::newRow("ft") << "ft" << 4;
        QTest::newRow("knots") << "knots" << 83;
        QTest::newRow("kts") << "kts" << 84;
        QTest::newRow("per cent with blank") << "% " << 113;
        QTest::newRow("per cent without blank") << "%" << -1;
        QTest::newRow("per mille") << kPerMille << 112;
        QTest::newRow("case-sensitive") << "BAR" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("null") << QString() << -1;
    }

    void unitIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, unit);
        QCOMPARE(UnitIndex(name), unit);
    }

    void convert_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<float>("expected");
        QTest::newRow("212 F is 100 C") << 212.0f << "F"
                                        << "C" << 100.0f;
        QTest::newRow("32 F is 0 C") << 32.0f << "F"
                                     << "C" << 0.0f;
        QTest::newRow("100 C is 212 F") << 100.0f << "C"
                                        << "F" << 212.0f;
        QTest::newRow("0 C in K") << 0.0f << "C"
                                  << "K" << 273.16f;
        QTest::newRow("100 kts in km/h") << 100.0f << "kts"
                                         << "km/h" << 185.2f;
        QTest::newRow("1000 ft in m") << 1000.0f << "ft"
                                      << "m" << 304.8f;
        QTest::newRow("1 bar in psi") << 1.0f << "bar"
                                      << "psi" << 14.503775f;
        QTest::newRow("1013.25 hPa in inHg") << 1013.25f << "hPa"
                                             << "inHg" << 29.921f;
        // 243 × 60 / 145.8 = 100, using the factors of the RPM and Prop243 rows.
        QTest::newRow("100 RPM in Prop243") << 243.0f << "RPM"
                                            << "Prop243" << 100.0f;
        QTest::newRow("1 m/s in ft/min") << 1.0f << "m/s"
                                         << "ft/min" << 196.85039f;
    }

    void convert()
    {
        QFETCH(float, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(float, expected);
        const float fResult = ConvertUnit(value, UnitIndex(from), UnitIndex(to));
        // A relative tolerance of 1e-4, with a floor of 1 so that results near zero get an
        // absolute margin of 1e-4.
        QVERIFY2(qAbs(fResult - expected) <= 1e-4f * qMax(1.0f, qAbs(expected)),
                 qPrintable(QString::number(double(fResult), 'g', 9)));
    }

    void convertIntoTheSameUnit()
    {
        const float values[] = {0.0f, 1.0f, -7.25f, 123.456f, 1e6f};
        for (qint32 nUnit = 0; nUnit < UnitCount; ++nUnit)
        {
            for (float fValue : values)
            {
                const float fResult = ConvertUnit(fValue, nUnit, nUnit);
                // Without an offset, converting into the same unit must return the value exactly.
                // With an offset, float rounding from adding and removing it is allowed within the
                // tolerance.
                if (UnitRow(nUnit).offset == 0.0f)
                    QCOMPARE(fResult, fValue);
                else
                    QVERIFY(qAbs(fResult - fValue) <= 1e-4f * qMax(1.0f, qAbs(fValue)));
            }
        }
    }

    void convertWithAMissingUnitKeepsTheValue()
    {
        // A source or target outside the table leaves the value untouched.
        QCOMPARE(ConvertUnit(12.5f, -1, 4), 12.5f);
        QCOMPARE(ConvertUnit(12.5f, 4, UnitCount), 12.5f);
        // -1 never counts as the same quantity, not even as itself. ft (4) and NM (8) share class
        // 0, while bar (48) is class 6.
        QVERIFY(!IsSameQuantity(-1, -1));
        QVERIFY(IsSameQuantity(4, 8));
        QVERIFY(!IsSameQuantity(4, 48));
    }

    void groups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("0") << 0 << "Distance" << QStringList{"km", "mi", "NM"};
        QTest::newRow("1") << 1 << "Speed" << QStringList{"km/h", "kts", "mph"};
        QTest::newRow("2") << 2 << "Altitude" << QStringList{"m", "ft"};
        QTest::newRow("3") << 3 << "Vario" << QStringList{"m/s", "ft/min"};
        QTest::newRow("4") << 4 << "QNH" << QStringList{"hPa", "inHg"};
        QTest::newRow("5") << 5 << "Mass" << QStringList{"kg", "lbs"};
        QTest::newRow("6") << 6 << "Temperature" << QStringList{"C", "F"};
        QTest::newRow("7") << 7 << "Pressure" << QStringList{"bar", "psi"};
        QTest::newRow("8") << 8 << "Volume" << QStringList{"l", "gal"};
        QTest::newRow("9") << 9 << "Flow" << QStringList{"l/h", "gal/h"};
        QTest::newRow("10") << 10 << "Wind" << QStringList{"m/s", "km/h", "kts", "mph"};
        QTest::newRow("11") << 11 << "EngineRPM" << QStringList{"RPM"};
        QTest::newRow("12") << 12 << "RotorRPM" << QStringList{"RPM"};
        QTest::newRow("13") << 13 << "Lambda" << QStringList{"-1"};
        QTest::newRow("14") << 14 << "Manifold" << QStringList{"bar", "inHg"};
        QTest::newRow("15") << 15 << "EngineRPMText" << QStringList{"-1"};
        QTest::newRow("16") << 16 << "RotorRPMText" << QStringList{"-1"};
        QTest::newRow("17") << 17 << "Position" << QStringList{"/", "% "};
        // Groups outside 0..UnitGroupCount-1 report "Not Found" and a single -1 unit.
        QTest::newRow("18 does not exist") << 18 << "Not Found" << QStringList{"-1"};
        QTest::newRow("-1 does not exist") << -1 << "Not Found" << QStringList{"-1"};
    }

    void groups()
    {
        QFETCH(int, group);
        QFETCH(QString, name);
        QFETCH(QStringList, units);
        QCOMPARE(GroupName(group), name);
        QCOMPARE(Names(GroupUnits(group)), units);
        // GroupByName inverts GroupName, and "Not Found" must not map back to any group.
        QCOMPARE(GroupByName(name), group >= 0 && group < UnitGroupCount ? group : -1);
    }

    void defaultsAreTheFirstOfferedUnits()
    {
        // Every group's default is the first unit it offers, which is -1 for a group that offers
        // none.
        const GlobalUnits units = DefaultGlobalUnits();
        QCOMPARE(units.size(), UnitGroupCount);
        for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
            QCOMPARE(units.at(nGroup), GroupUnits(nGroup).first());
    }

    void storedDefaultsApply()
    {
        QSettings settings;
        settings.setValue("Speed", "kts");
        settings.setValue("Temperature", "F");
        // An unknown unit name and an empty name keep the default silently; only a unit of another
        // group warns.
        settings.setValue("Pressure", "no such unit");
        settings.setValue("Mass", "km/h"); // another group's unit: the default stays
        settings.setValue("Altitude", "");
        settings.sync();
        // ignoreMessage covers only messages emitted after it, so it must be registered before the
        // call.
        QTest::ignoreMessage(QtWarningMsg, "Unit 'km/h' in the settings does not belong to the "
                                           "group 'Mass'; it is ignored.");
        const GlobalUnits units = DefaultGlobalUnits();
        QCOMPARE(units.at(ugMass), UnitIndex("kg"));
        QCOMPARE(units.at(ugSpeed), UnitIndex("kts"));
        QCOMPARE(units.at(ugTemperature), UnitIndex("F"));
        QCOMPARE(units.at(ugPressure), UnitIndex("bar"));
        QCOMPARE(units.at(ugAltitude), UnitIndex("m"));
    }

    void saveAndLoadRoundTrip()
    {
        GlobalUnits units = DefaultGlobalUnits();
        units[ugDistance] = UnitIndex("NM");
        units[ugPosition] = UnitIndex("% ");
        // Each group is stored under its group name, with the unit name as the value.
        SaveGlobalUnits(units);

        QSettings settings;
        QCOMPARE(settings.value("Distance").toString(), QStringLiteral("NM"));
        QCOMPARE(settings.value("Position").toString(), QStringLiteral("% "));
        // Groups without units store an empty name and stay without a unit.
        QCOMPARE(settings.value("Lambda").toString(), QString());
        QCOMPARE(settings.value("EngineRPMText").toString(), QString());
        QCOMPARE(settings.value("RotorRPMText").toString(), QString());

        // Starting from all -1 shows that every group is read back from the settings.
        GlobalUnits loaded(UnitGroupCount, -1);
        LoadGlobalUnits(loaded);
        QCOMPARE(loaded, units);
        QCOMPARE(loaded.at(ugLambda), -1);
    }

    void loadIntoAShortSelectionFillsEveryGroup()
    {
        GlobalUnits units;
        LoadGlobalUnits(units);
        // A selection with no entries is filled to one entry per group; with cleared settings,
        // each entry stays -1.
        QCOMPARE(units, GlobalUnits(UnitGroupCount, -1));
    }

    void writeGlobalUnits()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The writer lives in its own block, so it is destroyed before buffer.data() is read
            // and anything it writes at that point is included.
            XmlWriter writer(&buffer);
            writer.SetNewlineMode(true);
            GlobalUnits units = DefaultGlobalUnits();
            units[ugSpeed] = UnitIndex("kts");
            WriteGlobalUnits(writer, units);
        }
        const QStringList lines = QString::fromUtf8(buffer.data()).split('\n');
        // Twenty-two parts: a first line, the opening tag, one line per group, the closing tag,
        // and the empty text left after the final newline.
        QCOMPARE(lines.size(), 1 + 20 + 1);
        QCOMPARE(lines.at(1), QStringLiteral("<global-units>"));
        QCOMPARE(lines.at(2), QStringLiteral("   <unit group=\"Distance\" key=\"km\"/>"));
        QCOMPARE(lines.at(3), QStringLiteral("   <unit group=\"Speed\" key=\"kts\"/>"));
        QCOMPARE(lines.at(2 + ugLambda), QStringLiteral("   <unit group=\"Lambda\" key=\"\"/>"));
        QCOMPARE(lines.at(2 + ugPosition),
                 QStringLiteral("   <unit group=\"Position\" key=\"/\"/>"));
        QCOMPARE(lines.at(20), QStringLiteral("</global-units>"));
        QCOMPARE(lines.at(21), QString());
    }

    void readGlobalUnits()
    {
        QDomDocument document;
        // Only the group and key attributes are read, and the element's tag is not checked.
        QVERIFY(document.setContent(
            QByteArray("<global-units>"
                       "<unit group=\"Speed\" key=\"bar\"/>"       // another group's unit: ignored
                       "<unit group=\"Temperature\" key=\"km\"/>"  // another group's unit: ignored
                       "<anything group=\"Distance\" key=\"NM\"/>" // the tag does not matter
                       "<unit group=\"Altitude\" key=\"\"/>"       // empty key: no change
                       "<unit group=\"Mass\" key=\"stone\"/>"      // unknown unit: no change
                       "<unit group=\"Nowhere\" key=\"m\"/>"       // unknown group: ignored
                       "<unit key=\"m\"/>"                         // no group: ignored
                       "<unit group=\"Temperature\" key=\"F\"/>"
                       "</global-units>")));
        GlobalUnits units = DefaultGlobalUnits();
        GlobalUnits expected = units;
        QTest::ignoreMessage(QtWarningMsg, "Unit 'bar' in the project does not belong to the "
                                           "group 'Speed'; it is ignored.");
        QTest::ignoreMessage(QtWarningMsg, "Unit 'km' in the project does not belong to the "
                                           "group 'Temperature'; it is ignored.");
        // The later Temperature element wins after the ignored one, and every other group keeps
        // its default.
        ReadGlobalUnits(document.documentElement(), units);
        expected[ugDistance] = UnitIndex("NM");
        expected[ugTemperature] = UnitIndex("F");
        QCOMPARE(units, expected);
    }

    void writtenUnitsReadBack()
    {
        // Without newline mode the output is still XML that reads back to the same selection.
        GlobalUnits units = DefaultGlobalUnits();
        units[ugWind] = UnitIndex("mph");
        units[ugPosition] = UnitIndex("% ");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            XmlWriter writer(&buffer);
            WriteGlobalUnits(writer, units);
        }
        QDomDocument document;
        // The whole written buffer must parse as one document.
        QVERIFY(document.setContent(buffer.data()));
        GlobalUnits read = DefaultGlobalUnits();
        ReadGlobalUnits(document.documentElement(), read);
        QCOMPARE(read, units);
    }
};

FACETRA_TEST_MAIN(TestUnits)
#include "tst_units.moc"
