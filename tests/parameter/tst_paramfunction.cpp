/*
 * Qt Test cases for the function catalogue and its descriptor tables. They cover lookups of a row
 * by canId, key or label, and each function's unit, group, value range and default decimals. They
 * also cover the sorted label lists, the label lists for each element, and the scale types.
 * Lookups that miss return an empty row, label lists are sorted by Unicode code point, and the EGT
 * and CHT rows expand into twelve numbered labels each when per-cylinder labels are requested. One
 * case forks a child process, because an out-of-range descriptor index is expected to abort a
 * process that the test runner would not survive.
 */
#include <QSet>

#include <sys/wait.h>
#include <unistd.h>

#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "support/testenvironment.h"

using namespace parameter;

Q_DECLARE_METATYPE(QVector<qint32>)

namespace
{

// Compares neighbours by their UCS-4 code point sequences in lexicographic order, so capitals sort
// before lower-case letters and "CHT 10" before "CHT 2". Equal neighbours pass, and lists with
// zero or one entry count as sorted.
bool IsSortedByCodePoint(const QStringList& rList)
{
    for (int i = 1; i < rList.size(); ++i)
    {
        if (rList.at(i - 1).toUcs4() > rList.at(i).toUcs4())
            return false;
    }
    return true;
}

} // namespace

class TestParamFunction : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsConsistent()
    {
        const QVector<FunctionInfo>& catalogue = FunctionCatalogue();
        // Forty-one rows, and the three sets below must also reach 41 members, which shows that no
        // canId, key or label appears twice.
        QCOMPARE(catalogue.size(), 41);
        QSet<qint32> canIds;
        QSet<QString> keys;
        QSet<QString> labels;
        for (const FunctionInfo& info : catalogue)
        {
            // Each function value must lie in 1..fnLast, the range that the descriptor loops below
            // walk.
            QVERIFY(info.function >= 1 && info.function <= fnLast);
            canIds.insert(info.canId);
            keys.insert(info.key);
            labels.insert(info.label);
            // Every row is found again by each of its three identities.
            QCOMPARE(FindByCanId(info.canId).key, info.key);
            QCOMPARE(FindByKey(info.key).canId, info.canId);
            QCOMPARE(FindByLabel(info.label).canId, info.canId);
        }
        QCOMPARE(canIds.size(), 41);
        QCOMPARE(keys.size(), 41);
        QCOMPARE(labels.size(), 41);
        // The first and last keys pin the order of the catalogue, which is not alphabetical.
        QCOMPARE(catalogue.first().key, QStringLiteral("g-meter"));
        QCOMPARE(catalogue.last().key, QStringLiteral("co-level"));
    }

    void catalogueRows_data()
    {
        QTest::addColumn<int>("canId");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("key");
        // The columns are canId, label, function index and key. "max G" shares function 8 with the
        // G meter, so several rows may use one descriptor.
        QTest::newRow("G meter") << 302 << "G meter" << 8 << "g-meter";
        QTest::newRow("VSI") << 314 << "VSI" << 2 << "vario";
        QTest::newRow("GPS Track") << 1040 << "GPS Track" << 7 << "gps-track";
        QTest::newRow("MAP") << 528 << "MAP" << 14 << "manifold-press";
        QTest::newRow("Coolant") << 548 << "Coolant temp." << 20 << "water-temp";
        QTest::newRow("Carburetor") << 1516 << "Carburetor temp." << 23 << "carb-temp";
        QTest::newRow("Fuel level") << 668 << "Fuel level" << 38 << "fuel-level-1";
        QTest::newRow("ambient") << 564 << "Eng. ambient pressure" << 16 << "engine-ambient-press";
        QTest::newRow("Power total time") << 1527 << "Power total time" << 31 << "power-on-time";
        QTest::newRow("max G") << 1561 << "max G" << 8 << "g-max";
        QTest::newRow("CO level") << 1519 << "CO level" << 10 << "co-level";
    }

    void catalogueRows()
    {
        QFETCH(int, canId);
        QFETCH(QString, label);
        QFETCH(int, function);
        QFETCH(QString, key);
        // The canId lookup finds the row, and its other three columns must match.
        const FunctionInfo info = FindByCanId(canId);
        QCOMPARE(info.label, label);
        QCOMPARE(int(info.function), function);
        QCOMPARE(info.key, key);
    }

    void descriptors_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("group");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        // Each function index maps to a fixed unit, a unit group and a value range; ugNone marks
        // descriptors without a selectable group.
        QTest::newRow("1") << 1 << "m" << int(ugAltitude) << -500.0f << 12000.0f;
        QTest::newRow("3") << 3 << "m/s" << int(ugSpeed) << 0.0f << 200.0f;
        QTest::newRow("4") << 4 << "hPa" << int(ugQnh) << 500.0f << 1100.0f;
        QTest::newRow("5") << 5 << "rad" << int(ugNone) << -3.1415927f << 3.1415927f;
        QTest::newRow("7") << 7 << "rad" << int(ugNone) << 0.0f << 6.2831855f;
        QTest::newRow("8") << 8 << "m/s2" << int(ugNone) << -100.0f << 100.0f;
        QTest::newRow("9") << 9 << "rad" << int(ugNone) << -0.7853982f << 0.7853982f;
        QTest::newRow("10") << 10 << "PPM" << int(ugNone) << 0.0f << 80.0f;
        QTest::newRow("11") << 11 << "m" << int(ugDistance) << 0.0f << 5000000.0f;
        QTest::newRow("13") << 13 << "RPM" << int(ugRotorRpm) << 0.0f << 800.0f;
        QTest::newRow("14") << 14 << "bar" << int(ugManifold) << 0.0f << 3.0f;
        QTest::newRow("18") << 18 << "bar" << int(ugPressure) << 0.0f << 250.0f;
        QTest::newRow("25") << 25 << "C" << int(ugTemperature) << -20.0f << 1100.0f;
        QTest::newRow("31") << 31 << "h" << int(ugNone) << 0.0f << 0.0f;
        QTest::newRow("37") << 37 << "W" << int(ugNone) << 0.0f << 500000.0f;
        QTest::newRow("39") << 39 << "l/h" << int(ugFlow) << 0.0f << 100.0f;
        QTest::newRow("40") << 40 << "/" << int(ugPosition) << -1.0f << 1.0f;
        QTest::newRow("46") << 46 << "/" << int(ugNone) << 0.0f << 1.2f;
        QTest::newRow("47") << 47 << "Hz" << int(ugNone) << 0.0f << 0.0f;
        QTest::newRow("48") << 48 << "Nm" << int(ugNone) << 0.0f << 200.0f;
    }

    void descriptors()
    {
        QFETCH(int, function);
        QFETCH(QString, unit);
        QFETCH(int, group);
        QFETCH(float, min);
        QFETCH(float, max);
        const Function eFunction = Function(function);
        QCOMPARE(UnitName(FunctionUnit(eFunction)), unit);
        QCOMPARE(FunctionGroup(eFunction), group);
        // Plain == instead of QCOMPARE requires the float constants in the table to match bit for
        // bit.
        QVERIFY(FunctionRange(eFunction).min == min);
        QVERIFY(FunctionRange(eFunction).max == max);
    }

    // Values are converted from the fixed unit into any unit the group offers,
    // so they must measure the same quantity.
    void fixedUnitsConvertIntoTheirGroupsUnits()
    {
        // For each descriptor that has a group, every unit the group offers must share the
        // quantity class of the fixed unit; the failure message names the descriptor index.
        for (int i = 1; i <= fnLast; ++i)
        {
            const Function eFunction = Function(i);
            const qint32 nGroup = FunctionGroup(eFunction);
            // A descriptor in ugNone always keeps its fixed unit, so there is nothing to convert.
            if (nGroup == ugNone)
                continue;
            for (qint32 nUnit : GroupUnits(nGroup))
                QVERIFY2(IsSameQuantity(nUnit, FunctionUnit(eFunction)),
                         qPrintable(QString::number(i)));
        }
    }

    // A descriptor index outside 1..48 stops the program with the assertion
    // text, in release builds too; run in a child process to watch it die.
    void descriptorIndexOutsideTheTableStops_data()
    {
        QTest::addColumn<int>("function");
        QTest::newRow("0") << 0;
        // 49 is one past the last descriptor, and 0 and -1 lie below the first.
        QTest::newRow("49") << 49;
        QTest::newRow("-1") << -1;
    }

    void descriptorIndexOutsideTheTableStops()
    {
        QFETCH(int, function);
        // The child writes its stderr into pipeFds[1], and the parent reads from pipeFds[0].
        int pipeFds[2];
        QVERIFY(pipe(pipeFds) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0)
        {
            // Redirects the child's stderr into the pipe so that the assertion text reaches the
            // parent.
            dup2(pipeFds[1], STDERR_FILENO);
            // The toolkit's own handler, not the test logger's.
            qInstallMessageHandler(nullptr);
            // This call is expected to abort the child; its result is discarded.
            FunctionUnit(Function(function));
            // Reached only if the call returns. _exit ends the child at once without exit handlers
            // or test teardown, and a normal exit then fails the WIFSIGNALED check.
            _exit(0);
        }
        // The parent closes its own copy of the write end first; while any writer stays open, read
        // never sees end of file.
        close(pipeFds[1]);
        QByteArray output;
        char chunk[256];
        ssize_t nRead = 0;
        // Reads until end of file, which comes once the child has died and its write end is
        // closed. Reading before waitpid also keeps a child with much output from blocking on a
        // full pipe.
        while ((nRead = read(pipeFds[0], chunk, sizeof(chunk))) > 0)
            output.append(chunk, int(nRead));
        close(pipeFds[0]);
        int status = 0;
        // Reaps the child and collects how it ended; an abort shows up as termination by a signal.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        // The captured output must contain the text of the checked condition, and on failure all
        // of it is printed.
        QVERIFY2(output.contains("int(eF)<COUNTOF(g_aFDI) && int(eF)>0"), output.constData());
    }

    void currentUnit()
    {
        // A selection holds one unit index per group, indexed by the group number.
        GlobalUnits units = DefaultGlobalUnits();
        units[ugSpeed] = UnitIndex("kts");
        QCOMPARE(FunctionCurrentUnit(units, fnAirspeed), UnitIndex("kts"));
        // fnNone has no unit at all, so the answer is -1.
        QCOMPARE(FunctionCurrentUnit(units, fnNone), -1);
        // Descriptor 8 has no group: "m/s2" whatever the selection holds.
        QCOMPARE(UnitName(FunctionCurrentUnit(units, fnAcceleration)), QStringLiteral("m/s2"));
        // Even a selection with every group set to G leaves descriptor 8 on its fixed unit.
        units.fill(UnitIndex("G"));
        QCOMPARE(UnitName(FunctionCurrentUnit(units, fnAcceleration)), QStringLiteral("m/s2"));
        // A default-constructed selection has no entries, and the lookup then yields -1.
        QCOMPARE(FunctionCurrentUnit(GlobalUnits(), fnAirspeed), -1);
    }

    void findByLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("canId");
        // The CHT and EGT rows match by prefix, so any text starting with "CHT" finds 1500, even
        // "CHTxyz".
        QTest::newRow("CHT 7") << "CHT 7" << 1500;
        QTest::newRow("CHT 12") << "CHT 12" << 1500;
        QTest::newRow("any CHT prefix") << "CHTxyz" << 1500;
        QTest::newRow("EGT exact") << "EGT" << 1501;
        QTest::newRow("EGT 3") << "EGT 3" << 1501;
        QTest::newRow("Fuel pressure") << "Fuel pressure" << 684;
        // Fuel pressure matches only its own label and its two named variants; any other suffix
        // finds nothing.
        QTest::newRow("carburetor variant") << "Fuel pressure carburetor" << 684;
        QTest::newRow("injection variant") << "Fuel pressure injection" << 684;
        QTest::newRow("other fuel pressure text") << "Fuel pressure other" << 0;
        // Matching is case-sensitive, and text shorter than the prefix, including the empty
        // string, finds nothing.
        QTest::newRow("lower-case prefix") << "cht 1" << 0;
        QTest::newRow("too short") << "CH" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("min G") << "min G" << 1560;
    }

    void findByLabel()
    {
        QFETCH(QString, label);
        QFETCH(int, canId);
        const FunctionInfo info = FindByLabel(label);
        QCOMPARE(info.canId, canId);
        // IsEmpty must agree with canId being 0.
        QCOMPARE(info.IsEmpty(), canId == 0);
    }

    void failedLookUpsGiveTheEmptyRow()
    {
        // Key matching is case-sensitive, and canIds 0, -1 and one far beyond the table all miss.
        // Each miss must return the same empty row: canId 0, a null label and key, and fnNone.
        for (const FunctionInfo& info : {FindByKey("OIL-TEMP"), FindByKey(""), FindByKey("nothing"),
                                         FindByCanId(0), FindByCanId(-1), FindByCanId(999999)})
        {
            QCOMPARE(info.canId, 0);
            QCOMPARE(info.label, QString());
            QCOMPARE(info.function, fnNone);
            QCOMPARE(info.key, QString());
        }
    }

    void perCylinderLabels()
    {
        const QStringList& labels = PerCylinderLabels();
        // EGT 1..12 come first and CHT 1..12 follow, in numeric rather than sorted order, so index
        // 11 is EGT 12.
        QCOMPARE(labels.size(), 24);
        QCOMPARE(labels.first(), QStringLiteral("EGT 1"));
        QCOMPARE(labels.at(11), QStringLiteral("EGT 12"));
        QCOMPARE(labels.at(12), QStringLiteral("CHT 1"));
        QCOMPARE(labels.last(), QStringLiteral("CHT 12"));
    }

    void functionLabels()
    {
        const QStringList all = FunctionLabels(false);
        // 42 is the 41 rows, minus "Fuel pressure", plus its two variants.
        QCOMPARE(all.size(), 42);
        QVERIFY(IsSortedByCodePoint(all));
        QVERIFY(all.contains("EGT") && all.contains("CHT"));
        QVERIFY(!all.contains("Fuel pressure"));
        QVERIFY(all.contains("Fuel pressure carburetor") &&
                all.contains("Fuel pressure injection"));
        // Code-point order puts the lower-case "max G" and "min G" after every label that starts
        // with a capital.
        QCOMPARE(all.mid(40), (QStringList{"max G", "min G"}));

        const QStringList cylinders = FunctionLabels(true);
        // 64 is the 42 labels, minus EGT and CHT, plus the 24 per-cylinder labels.
        QCOMPARE(cylinders.size(), 64);
        QVERIFY(IsSortedByCodePoint(cylinders));
        QVERIFY(!cylinders.contains("EGT") && !cylinders.contains("CHT"));
        QCOMPARE(cylinders.mid(0, 4),
                 (QStringList{"Airbox temp.", "Altitude", "Ampere meter", "CHT 1"}));
        // Code-point order sorts "CHT 10" to "CHT 12" before "CHT 2", so "CHT 2" sits at index 7.
        QCOMPARE(cylinders.mid(4, 3), (QStringList{"CHT 10", "CHT 11", "CHT 12"}));
        QCOMPARE(cylinders.at(7), QStringLiteral("CHT 2"));
        QCOMPARE(cylinders.mid(62), (QStringList{"max G", "min G"}));
    }

    void functionLabelsFor_data()
    {
        QTest::addColumn<QVector<qint32>>("canIds");
        QTest::addColumn<bool>("perCylinder");
        QTest::addColumn<QStringList>("expected");
        // The result comes back sorted whatever order the ids are given in.
        QTest::newRow("sorted") << QVector<qint32>{1523, 1522} << false
                                << QStringList{"Flight time", "Flight total time"};
        QTest::newRow("fuel pressure as variants")
            << QVector<qint32>{684} << false
            << QStringList{"Fuel pressure carburetor", "Fuel pressure injection"};
        QTest::newRow("cylinders without per-cylinder labels")
            << QVector<qint32>{1500, 1501} << false << QStringList{"CHT", "EGT"};
        // An unknown id contributes an empty label, which sorts first, and repeated ids are not
        // de-duplicated.
        QTest::newRow("unknown id adds an empty label")
            << QVector<qint32>{320, 42} << false << QStringList{"", "Altitude"};
        QTest::newRow("repeated id repeats the label")
            << QVector<qint32>{320, 320} << false << QStringList{"Altitude", "Altitude"};
    }

    void functionLabelsFor()
    {
        QFETCH(QVector<qint32>, canIds);
        QFETCH(bool, perCylinder);
        QFETCH(QStringList, expected);
        QCOMPARE(FunctionLabelsFor(canIds, perCylinder), expected);
    }

    void functionLabelsForPerCylinder()
    {
        // 25 is the 24 per-cylinder labels that replace 1501 and 1500, plus Altitude.
        const QStringList labels = FunctionLabelsFor({1501, 320, 1500}, true);
        QCOMPARE(labels.size(), 25);
        QVERIFY(labels.contains("Altitude") && labels.contains("EGT 12"));
        QVERIFY(!labels.contains("EGT") && !labels.contains("CHT"));
        // An empty id list means no filter, so the full list comes back.
        QCOMPARE(FunctionLabelsFor({}, true), FunctionLabels(true));
        QCOMPARE(FunctionLabelsFor({}, false), FunctionLabels(false));
    }

    void functionLabelsExcept()
    {
        // 62 is the 64 per-cylinder labels minus the two that are excluded.
        const QStringList labels = FunctionLabelsExcept({414, 1522}, true);
        QCOMPARE(labels.size(), 62);
        QVERIFY(!labels.contains("Throttle pos.") && !labels.contains("Flight time"));
        // "Fuel pressure" itself is never listed, so its id removes nothing;
        // unknown ids have no label and remove nothing either.
        QCOMPARE(FunctionLabelsExcept({684, 42}, false), FunctionLabels(false));
        QCOMPARE(FunctionLabelsExcept({}, true), FunctionLabels(true));
    }

    void elementLists_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("carburetor bar")
            << ElementFunctions::CarburetorBar().Labels() << QStringList{"Carburetor temp."};
        QTest::newRow("compact bar")
            << ElementFunctions::CompactBar().Labels() << QStringList{"CHT", "EGT"};
        QTest::newRow("fuel bar") << ElementFunctions::FuelBar().Labels()
                                  << QStringList{"Fuel level", "Fuel level 2"};
        QTest::newRow("throttle") << ElementFunctions::Throttle().Labels()
                                  << QStringList{"Throttle pos."};
        // These element lists also come back sorted by code point.
        QTest::newRow("time") << ElementFunctions::Time().Labels()
                              << QStringList{"Engine run time", "Engine total time", "Flight time",
                                             "Flight total time", "Power total time"};
        QTest::newRow("slider") << ElementFunctions::Slider().Labels()
                                << QStringList{"Flaps position", "Pitch trim pos.",
                                               "Roll trim pos.", "Throttle pos."};
    }

    void elementLists()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, expected);
        QCOMPARE(labels, expected);
    }

    void elementListsWithCylinders()
    {
        const QStringList value = ElementFunctions::Value().Labels();
        // The Value list is the full per-cylinder list less five labels, among them Throttle pos.
        // and Engine total time.
        QCOMPARE(value.size(), 64 - 5);
        QVERIFY(value.contains("Engine run time"));
        QVERIFY(!value.contains("Throttle pos.") && !value.contains("Engine total time"));

        // 19 ids less EGT and CHT, fuel pressure as two variants, 24 cylinders.
        const QStringList bar = ElementFunctions::Bar().Labels();
        QCOMPARE(bar.size(), 17 + 1 + 24);
        QVERIFY(bar.contains("Carburetor temp.") && bar.contains("Eng. compartment temp."));
        QVERIFY(IsSortedByCodePoint(bar));

        const QStringList arc = ElementFunctions::Arc().Labels();
        // Arc has two labels fewer than Bar, and the carburetor and compartment temperatures are
        // the ones it lacks.
        QCOMPARE(arc.size(), 15 + 1 + 24);
        QVERIFY(!arc.contains("Carburetor temp.") && !arc.contains("Eng. compartment temp."));
    }

    void scaleTypes()
    {
        // Four scale types are indexed 0..3, and ScaleTypeLabel answers "Error" for any index
        // outside that range.
        QCOMPARE(ScaleTypes().size(), 4);
        QCOMPARE(ScaleTypes().at(2).key, QStringLiteral("generic-scale"));
        QCOMPARE(ScaleTypeLabel(0), QStringLiteral("Generic"));
        QCOMPARE(ScaleTypeLabel(1), QStringLiteral("IAS"));
        QCOMPARE(ScaleTypeLabel(2), QStringLiteral("Engine RPM"));
        QCOMPARE(ScaleTypeLabel(3), QStringLiteral("Altitude"));
        QCOMPARE(ScaleTypeLabel(4), QStringLiteral("Error"));
        QCOMPARE(ScaleTypeLabel(-1), QStringLiteral("Error"));

        const ScaleType altitude = ScaleTypeByLabel("Altitude");
        QCOMPARE(altitude.type, 3);
        QCOMPARE(altitude.function, fnAltitude);
        QCOMPARE(altitude.key, QStringLiteral("altitude"));
        QCOMPARE(ScaleTypeByLabel("Generic").function, fnNone);
        // ScaleTypeByLabel is case-sensitive, and a miss returns type -1 with a null label.
        QCOMPARE(ScaleTypeByLabel("altitude").type, -1);
        QCOMPARE(ScaleTypeByLabel("").label, QString());

        // The labels come sorted, and an empty id list means all types.
        QCOMPARE(ScaleTypeLabels(), (QStringList{"Altitude", "Engine RPM", "Generic", "IAS"}));
        QCOMPARE(ScaleTypeLabels({}), ScaleTypeLabels());
        // The unknown id 7 adds an empty label that sorts first; the order of the ids does not
        // matter.
        QCOMPARE(ScaleTypeLabels({1, 7, 0}), (QStringList{"", "Generic", "IAS"}));
    }

    void altitudeRoundsToTensInEveryUnit()
    {
        // Starts at -1 so that the no-unit case is covered as well.
        for (qint32 nUnit = -1; nUnit < UnitCount; ++nUnit)
            QCOMPARE(DefaultDecimals(fnAltitude, nUnit), -1);
    }

    void defaultDecimals_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("decimals");
        QTest::newRow("vario ft/min") << 2 << "ft/min" << -1;
        QTest::newRow("vario m/s") << 2 << "m/s" << 1;
        QTest::newRow("qnh inHg") << 4 << "inHg" << 2;
        QTest::newRow("qnh hPa") << 4 << "hPa" << 0;
        QTest::newRow("5 bar") << 5 << "bar" << 2;
        QTest::newRow("5 rad") << 5 << "rad" << 1;
        QTest::newRow("g meter") << 8 << "m/s2" << 1;
        QTest::newRow("manifold bar") << 14 << "bar" << 2;
        QTest::newRow("manifold inHg") << 14 << "inHg" << 1;
        QTest::newRow("fuel pressure bar") << 16 << "bar" << 2;
        QTest::newRow("fuel pressure psi") << 16 << "psi" << 1;
        QTest::newRow("total time") << 31 << "h" << 1;
        QTest::newRow("fuel flow") << 39 << "l/h" << 1;
        QTest::newRow("distance") << 11 << "km" << 1;
        QTest::newRow("voltage") << 35 << "V" << 1;
        QTest::newRow("engine rpm") << 12 << "RPM" << -1;
        // "% " with a trailing blank is the name of the per-cent unit.
        QTest::newRow("engine rpm per cent") << 12 << "% " << -1;
        QTest::newRow("oil pressure bar") << 15 << "bar" << 1;
        QTest::newRow("oil pressure psi") << 15 << "psi" << 0;
        QTest::newRow("trim /") << 40 << "/" << 2;
        QTest::newRow("flaps per cent") << 41 << "% " << 0;
        QTest::newRow("throttle /") << 42 << "/" << 2;
        QTest::newRow("43 /") << 43 << "/" << 2;
        QTest::newRow("46 /") << 46 << "/" << 2;
        QTest::newRow("46 per cent") << 46 << "% " << 1;
        QTest::newRow("oil temp") << 19 << "C" << 0;
        // An empty name makes UnitIndex return -1, and the decimals still come out the same as for
        // C.
        QTest::newRow("no unit") << 19 << "" << 0;
    }

    void defaultDecimals()
    {
        QFETCH(int, function);
        QFETCH(QString, unit);
        QFETCH(int, decimals);
        QCOMPARE(DefaultDecimals(Function(function), UnitIndex(unit)), decimals);
    }

    void stepAndRoundingBase_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("step");
        QTest::addColumn<qint64>("base");
        // The step is 10^-decimals. The rounding base is 0 when decimals are 0 or more and equals
        // the step otherwise, so -3 gives 1000 for both.
        QTest::newRow("2") << 2 << 0.01f << qint64(0);
        QTest::newRow("1") << 1 << 0.1f << qint64(0);
        QTest::newRow("0") << 0 << 1.0f << qint64(0);
        QTest::newRow("-1") << -1 << 10.0f << qint64(10);
        QTest::newRow("-3") << -3 << 1000.0f << qint64(1000);
    }

    void stepAndRoundingBase()
    {
        QFETCH(int, decimals);
        QFETCH(float, step);
        QFETCH(qint64, base);
        QCOMPARE(DecimalsStep(decimals), step);
        QCOMPARE(DecimalsRoundingBase(decimals), base);
    }
};

FACETRA_TEST_MAIN(TestParamFunction)
#include "tst_paramfunction.moc"
