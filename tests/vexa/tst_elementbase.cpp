/*
 * Checks the Base class behind every element kind, through the kinds themselves. It covers
 * property lists and defaults in order, offered choices, property names with units, decimals and
 * steps per function, warnings from the label and limit rules, the band position that places bar
 * markers, item flags, and the page test for sliders. Kinds holds one row per kind with its
 * factory, kind number, type key, optional type attribute and ordered defaults, and the
 * data-driven tests walk that list. Elements are built with the shared vocabulary and a units
 * table reset to the first unit of each group.
 */
#include <QUndoStack>
#include <functional>
#include <memory>

#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "support/testenvironment.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/enginestatus.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/throttlebox.h"
#include "vexa/throttlevalue.h"
#include "vexa/time.h"
#include "vexa/value.h"
#include "vexa/verticalbar.h"

using namespace gui::vexa;

namespace
{

using Factory = std::function<Base*(const ElementVocabulary*, const parameter::GlobalUnits*)>;

// Each factory builds a T from the given vocabulary and units and returns a raw pointer. The
// caller takes ownership, and the tests wrap it in a unique_ptr at once.
template <class T> Factory Make()
{
    return [](const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits)
    { return new T(pVocabulary, pUnits); };
}

// Expected facts for one kind: the row name, its factory, the GetKind number, the GetTypeKey
// string, the XML type attribute (empty when none is written), and its properties with defaults in
// the order GetPropertyList returns them.
struct Kind
{
    const char* name;
    Factory make;
    int kind;
    QString typeKey;
    QString typeAttribute;
    PropertyValues defaults;
};

// Shorthand for one (property, value) pair. The QVariant keeps the value's type, which
// defaultsInOrder checks.
PropertyValue P(PropertyType key, const QVariant& value)
{
    return {key, value};
}

// Choice strings shared by the defaults of several kinds.
const QString None = QStringLiteral("None");
const QString Normal = QStringLiteral("Normal");
const QString Left = QStringLiteral("Left");
const QString Label = QStringLiteral("Label");
const QString Rotax915 = QStringLiteral("Rotax 915 iS");
const QString RedYellowGreen = QStringLiteral("Red-Yellow-Green");
const QString GreenYellowRed = QStringLiteral("Green-Yellow-Red");

// The usual four limits in property order: yellow low 10, green low 25, green high 75, yellow high
// 90.
PropertyValues Limits()
{
    return {P(ptYellowLow, 10.0f), P(ptGreenLow, 25.0f), P(ptGreenHigh, 75.0f),
            P(ptYellowHigh, 90.0f)};
}

// Defaults shared by the box-like kinds. The order matters because defaultsInOrder compares the
// list order, so the label comes after the limits.
PropertyValues BoxLike(const QString& function)
{
    return PropertyValues{P(ptTestValue, 90.0f), P(ptFunction, function), P(ptAlarmLow, None),
                          P(ptAlarmHigh, None)} +
           Limits() + PropertyValues{P(ptLabel, Label)};
}

// Sixteen kinds, one per element class, with kind numbers not in list order. Time shares Value's
// type key and CarburetorBar shares HorizontalBarCompound's; the type attribute tells them apart.
QList<Kind> Kinds()
{
    // Both plain bars and the band kinds default to the full red-yellow-green layout at each end.
    const PropertyValues ends{P(ptLowEnd, RedYellowGreen), P(ptHighEnd, GreenYellowRed)};
    // Properties common to both plain bars. Each bar then adds its length property after them.
    const PropertyValues bar =
        PropertyValues{P(ptTestValue, 30.0f), P(ptFunction, "IAS")} + ends + Limits();
    return {
        {"Text", Make<Text>(), 5, "string", "", {P(ptLabel, Label), P(ptLabelSize, Normal)}},
        {"Value", Make<Value>(), 6, "value", "",
         PropertyValues{P(ptLabelSize, Normal), P(ptAlignment, Left), P(ptTestValue, 90.0f),
                        P(ptFunction, "Voltage"), P(ptAlarmLow, None), P(ptAlarmHigh, None)} +
             Limits()},
        {"Time",
         Make<Time>(),
         13,
         "value",
         "time-value",
         {P(ptLabelSize, Normal), P(ptAlignment, Left), P(ptTestValue, 90.0f),
          P(ptFunction, "Engine total time")}},
        {"ThrottleValue",
         Make<ThrottleValue>(),
         14,
         "throttle-value",
         "",
         {P(ptLabelSize, Normal), P(ptAlignment, Left), P(ptTestValue, 0.5f),
          P(ptFunction, "Throttle pos."), P(ptEngineType, Rotax915)}},
        {"Box", Make<Box>(), 7, "navbox", "", BoxLike("Voltage")},
        {"Arc", Make<Arc>(), 0, "arc", "", BoxLike("IAS") + ends},
        {"HorizontalBarCompound", Make<HorizontalBarCompound>(), 2, "bar-navbox", "",
         BoxLike("IAS") + ends},
        {"CompactBar", Make<CompactBar>(), 9, "bar-compact", "",
         BoxLike("EGT") + ends + PropertyValues{P(ptCount, 4)}},
        {"CarburetorBar",
         Make<CarburetorBar>(),
         3,
         "bar-navbox",
         "gyg-hor-bar",
         {P(ptTestValue, 90.0f), P(ptFunction, "Carburetor temp."), P(ptYellowLow, 25.0f),
          P(ptGreenLow, 0.0f), P(ptGreenHigh, 100.0f), P(ptYellowHigh, 75.0f), P(ptLabel, Label),
          P(ptLowEnd, "Green-Yellow-Green")}},
        {"FuelBar",
         Make<FuelBar>(),
         8,
         "bar-fuel",
         "",
         {P(ptTestValue, 90.0f), P(ptFunction, "Fuel level"), P(ptAlarmLow, None),
          P(ptYellowLow, 10.0f), P(ptGreenLow, 25.0f), P(ptCapacity, 90.0f)}},
        {"ThrottleBox",
         Make<ThrottleBox>(),
         12,
         "throttle-box",
         "",
         {P(ptTestValue, 0.5f), P(ptFunction, "Throttle pos."), P(ptLabel, "Throttle"),
          P(ptEngineType, Rotax915)}},
        {"HorizontalBar", Make<HorizontalBar>(), 1, "horizontal-bar", "",
         bar + PropertyValues{P(ptWidth, 100)}},
        {"VerticalBar", Make<VerticalBar>(), 4, "vb", "", bar + PropertyValues{P(ptHeight, 100)}},
        {"SliderVertical",
         Make<SliderVertical>(),
         10,
         "slider-ver",
         "",
         {P(ptTestValue, 0.3f), P(ptFunction, "Pitch trim pos.")}},
        {"SliderHorizontal",
         Make<SliderHorizontal>(),
         11,
         "slider-hor",
         "",
         {P(ptTestValue, 0.3f), P(ptFunction, "Pitch trim pos.")}},
        {"EngineStatus",
         Make<EngineStatus>(),
         21,
         "engine-status",
         "",
         {P(ptEngineType, Rotax915)}},
    };
}

// One vocabulary instance, shared by every element in these tests.
const ElementVocabulary* Vocabulary()
{
    return &ElementVocabulary::Shared();
}

} // namespace

class TestElementBase : public QObject
{
    Q_OBJECT

    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();

    // Builds a T with the shared vocabulary and this test's units. The caller owns the result.
    template <class T> std::unique_ptr<T> Create()
    {
        return std::make_unique<T>(Vocabulary(), &m_units);
    }

private slots:
    // Each unit group is set to its first unit, so names such as "Green Low [V]" come out the same
    // whatever the settings store holds.
    void initTestCase()
    {
        // The default units, whatever the settings store holds.
        for (int group = 0; group < parameter::UnitGroupCount; ++group)
            m_units[group] = parameter::GroupUnits(group).first();
    }

    // Rows carry only an index into Kinds. The test body rebuilds the list and picks that row.
    void defaultsInOrder_data()
    {
        QTest::addColumn<int>("index");
        const QList<Kind> kinds = Kinds();
        for (int i = 0; i < kinds.size(); ++i)
            QTest::newRow(kinds[i].name) << i;
    }
    // Each kind's property list and defaults, in the order the panel shows
    // them and the project file writes them.
    void defaultsInOrder()
    {
        QFETCH(int, index);
        // Kinds() is built anew here, so the index relies on the list having the same order each
        // time it is built.
        const Kind kind = Kinds().at(index);
        // The unique_ptr owns the raw pointer the factory returns.
        std::unique_ptr<Base> element(kind.make(Vocabulary(), &m_units));
        PropertyList keys;
        // The expected property list is the defaults' keys, in the same order.
        for (const PropertyValue& value : kind.defaults)
            keys << value.first;
        QCOMPARE(element->GetPropertyList(), keys);
        for (const PropertyValue& value : kind.defaults)
        {
            // QVariant equality can match numbers of different types, so the user type is compared
            // separately. A default of 90 stored as an int would fail here.
            QVERIFY2(element->GetProperty(value.first) == value.second,
                     qPrintable(element->GetPropertyName(value.first)));
            QCOMPARE(element->GetProperty(value.first).userType(), value.second.userType());
        }
        QCOMPARE(element->GetKind(), kind.kind);
        QCOMPARE(element->GetTypeKey(), kind.typeKey);
        const QMap<QString, QString> attributes = element->GetXmlAttributes();
        // Kinds without a type attribute write no XML attributes at all. The others write exactly
        // one "type" attribute.
        if (kind.typeAttribute.isEmpty())
            QVERIFY(attributes.isEmpty());
        else
            QCOMPARE(attributes, (QMap<QString, QString>{{"type", kind.typeAttribute}}));
        QCOMPARE(element->type(), int(ItemTypeElement));
        // A new element has no warning and, with its picture, a size.
        QVERIFY(element->GetWarnings().isEmpty());
        // Redraw paints the picture. A non-null pixmap shows that a new element already has a
        // size.
        element->Redraw();
        QVERIFY(!element->pixmap().isNull());
    }

    // A Value has no label or end properties, yet its end ids still report eiGreen.
    void newValueHasNoBarProperties()
    {
        const auto value = Create<Value>();
        QVERIFY(!value->HasProperty(ptLabel));
        QVERIFY(!value->HasProperty(ptLowEnd));
        QVERIFY(!value->HasProperty(ptHighEnd));
        QCOMPARE(value->LowEndId(), int(Base::eiGreen));
        QCOMPARE(value->HighEndId(), int(Base::eiGreen));
    }

    void choices()
    {
        const auto value = Create<Value>();
        // A Value offers five label sizes, while Text offers only the first three.
        QCOMPARE(value->GetChoices(ptLabelSize),
                 QStringList({"Tiny", "Small", "Normal", "Large", "Huge"}));
        QCOMPARE(Create<Text>()->GetChoices(ptLabelSize), QStringList({"Tiny", "Small", "Normal"}));
        QCOMPARE(value->GetChoices(ptAlignment), QStringList({"Left", "Center", "Right"}));
        QCOMPARE(value->GetChoices(ptAlarmLow),
                 QStringList({"None", "Warning", "Active Engine Warning"}));
        QCOMPARE(value->GetChoices(ptAlarmHigh), value->GetChoices(ptAlarmLow));
        // The high-end choices mirror the low-end ones. The carburetor bar offers only its own
        // layout.
        QCOMPARE(Create<Arc>()->GetChoices(ptLowEnd),
                 QStringList({"Green", "Red-Green", "Yellow-Green", "Red-Yellow-Green"}));
        QCOMPARE(Create<CarburetorBar>()->GetChoices(ptLowEnd),
                 QStringList({"Green-Yellow-Green"}));
        QCOMPARE(Create<Arc>()->GetChoices(ptHighEnd),
                 QStringList({"Green", "Green-Red", "Green-Yellow", "Green-Yellow-Red"}));
        QCOMPARE(Create<ThrottleBox>()->GetChoices(ptEngineType),
                 QStringList({"Rotax 912 iS", "Rotax 915 iS"}));
        QCOMPARE(Create<EngineStatus>()->GetChoices(ptEngineType),
                 QStringList({"Rotax 912 iS", "Rotax 915 iS", "UL Power"}));
        // The compact bar offers counts "2" to "12" as strings, and its default of 4 is among
        // them.
        QStringList counts;
        for (int i = 2; i <= 12; ++i)
            counts << QString::number(i);
        QCOMPARE(Create<CompactBar>()->GetChoices(ptCount), counts);
        // The label and the test value return no choices, and the default check below skips such
        // empty lists.
        QVERIFY(value->GetChoices(ptLabel).isEmpty());
        QVERIFY(value->GetChoices(ptTestValue).isEmpty());
    }

    void functionChoices()
    {
        // Values offer everything but the time counters and the throttle, per cylinder.
        const QStringList values = Create<Value>()->GetChoices(ptFunction);
        // Per-cylinder functions carry a number, such as "EGT 3". The bare "EGT" is not offered to
        // a Value.
        QVERIFY(values.contains("Voltage"));
        QVERIFY(values.contains("EGT 3"));
        QVERIFY(!values.contains("EGT"));
        QVERIFY(!values.contains("Throttle pos."));
        // Of the time functions shown here, only Engine run time is offered to a Value.
        QVERIFY(!values.contains("Flight time"));
        QVERIFY(!values.contains("Engine total time"));
        QVERIFY(values.contains("Engine run time"));
        QCOMPARE(Create<Time>()->GetChoices(ptFunction),
                 QStringList({"Engine run time", "Engine total time", "Flight time",
                              "Flight total time", "Power total time"}));
        // Kind-specific lists: the compact bar offers the bare per-cylinder names, and the
        // carburetor and throttle kinds offer a single function.
        QCOMPARE(Create<CompactBar>()->GetChoices(ptFunction), QStringList({"CHT", "EGT"}));
        QCOMPARE(Create<CarburetorBar>()->GetChoices(ptFunction),
                 QStringList({"Carburetor temp."}));
        QCOMPARE(Create<FuelBar>()->GetChoices(ptFunction),
                 QStringList({"Fuel level", "Fuel level 2"}));
        QCOMPARE(Create<ThrottleValue>()->GetChoices(ptFunction), QStringList({"Throttle pos."}));
        QCOMPARE(Create<ThrottleBox>()->GetChoices(ptFunction), QStringList({"Throttle pos."}));
        QCOMPARE(
            Create<SliderHorizontal>()->GetChoices(ptFunction),
            QStringList({"Flaps position", "Pitch trim pos.", "Roll trim pos.", "Throttle pos."}));
        // Carburetor temperature is offered to the horizontal bar but not to the arc. The arc's
        // list reaches CHT 12.
        QVERIFY(Create<HorizontalBar>()->GetChoices(ptFunction).contains("Carburetor temp."));
        QVERIFY(!Create<Arc>()->GetChoices(ptFunction).contains("Carburetor temp."));
        QVERIFY(Create<Arc>()->GetChoices(ptFunction).contains("CHT 12"));
        // Every default is one of its kind's choices, so pasting it back works.
        const QList<Kind> kinds = Kinds();
        // Every non-empty choice list must contain its property's default as text, for every kind.
        for (const Kind& kind : kinds)
        {
            std::unique_ptr<Base> element(kind.make(Vocabulary(), &m_units));
            for (const PropertyType key : element->GetPropertyList())
            {
                const QStringList offered = element->GetChoices(key);
                if (!offered.isEmpty())
                {
                    QVERIFY2(offered.contains(element->GetProperty(key).toString()), kind.name);
                }
            }
        }
    }

    // Units follow the function: the default Voltage gives [V], and switching to Oil temp. turns
    // the limit names to [C]. The alarm and function names carry no unit.
    void propertyNamesCarryUnits()
    {
        auto value = Create<Value>();
        QCOMPARE(value->GetPropertyName(ptGreenLow), QStringLiteral("Green Low [V]"));
        QCOMPARE(value->GetPropertyName(ptTestValue), QStringLiteral("Test Value [V]"));
        QCOMPARE(value->GetPropertyName(ptAlarmLow), QStringLiteral("Alarm Low"));
        QCOMPARE(value->GetPropertyName(ptFunction), QStringLiteral("Function"));
        value->SetProperty(ptFunction, "Oil temp.");
        QCOMPARE(value->GetPropertyName(ptYellowHigh), QStringLiteral("Yellow High [C]"));
        QCOMPARE(Create<FuelBar>()->GetPropertyName(ptCapacity), QStringLiteral("Capacity [l]"));
    }

    // descriptor and canId are what GetFunction and GetFunctionIndex report. Altitude has decimals
    // −1 and a step of 10. The two fuel pressure rows share descriptor and id but differ in
    // decimals.
    void functionDecimalsAndSteps_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("descriptor");
        QTest::addColumn<int>("canId");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("step");
        QTest::newRow("voltage") << "Voltage" << 35 << 920 << 1 << 0.1f;
        QTest::newRow("altitude rounds to tens") << "Altitude" << 1 << 320 << -1 << 10.0f;
        QTest::newRow("fuel pressure carburetor")
            << "Fuel pressure carburetor" << 16 << 684 << 2 << 0.01f;
        QTest::newRow("fuel pressure injection")
            << "Fuel pressure injection" << 16 << 684 << 1 << 0.01f;
        QTest::newRow("throttle") << "Throttle pos." << 42 << 414 << 0 << 1.0f;
        QTest::newRow("per-cylinder EGT") << "EGT 3" << 25 << 1501 << 0 << 1.0f;
        // An unknown function yields descriptor 0, id −1, 0 decimals and step 0 rather than
        // failing.
        QTest::newRow("unknown function") << "No such thing" << 0 << -1 << 0 << 0.0f;
    }
    void functionDecimalsAndSteps()
    {
        QFETCH(QString, function);
        QFETCH(int, descriptor);
        QFETCH(int, canId);
        QFETCH(int, decimals);
        QFETCH(float, step);
        auto value = Create<Value>();
        value->SetProperty(ptFunction, function);
        QCOMPARE(value->GetFunction(), descriptor);
        QCOMPARE(value->GetFunctionIndex(), canId);
        QCOMPARE(value->GetDecimals(), decimals);
        QCOMPARE(value->GetStep(), step);
    }

    // A label of 15 characters passes, and 16 gives exactly one warning.
    void labelLength()
    {
        auto text = Create<Text>();
        text->SetProperty(ptLabel, QString(15, 'a'));
        QVERIFY(text->GetWarnings().isEmpty());
        text->SetProperty(ptLabel, QString(16, 'a'));
        QCOMPARE(text->GetWarnings(),
                 QStringList{"'Label' should not be greater than 15 characters."});
        // Validate turns the warning into the invalid state and puts its text into the tool tip.
        text->Validate();
        QVERIFY(!text->IsValid());
        QCOMPARE(text->toolTip(),
                 QStringLiteral("'Label' should not be greater than 15 characters."));
    }

    // Each alarm switches on the checks for its side. With both at None nothing is compared. The
    // low alarm compares green low with green high and yellow low with green low, in that order;
    // the high alarm compares green high with yellow high.
    void limitWarnings_data()
    {
        QTest::addColumn<QString>("alarmLow");
        QTest::addColumn<QString>("alarmHigh");
        QTest::addColumn<QList<float>>("limits"); // yellow low, green low, green high, yellow high
        QTest::addColumn<QStringList>("warnings");
        // Green low 80 lies above green high 75, yet nothing is reported while both alarms are
        // off.
        const QList<float> greenReversed{10, 80, 75, 90};
        QTest::newRow("both alarms off: no warning") << "None"
                                                     << "None" << greenReversed << QStringList();
        QTest::newRow("low alarm on: green order first")
            << "Warning"
            << "None" << QList<float>{90, 80, 75, 95}
            << QStringList{"'Green Low' should not be greater than or equal to 'Green High'.",
                           "'Yellow Low' should not be greater than 'Green Low'."};
        QTest::newRow("high alarm on, yellow above green is fine")
            << "None"
            << "Active Engine Warning" << QList<float>{10, 25, 75, 90} << QStringList();
        QTest::newRow("high alarm on, yellow high below green high")
            << "None"
            << "Warning" << QList<float>{10, 25, 75, 70}
            << QStringList{"'Green High' should not be greater than 'Yellow High'."};
        // Without end properties, equal yellow and green limits pass on both sides.
        QTest::newRow("equal limits pass without ends (code 2)")
            << "Warning"
            << "Warning" << QList<float>{25, 25, 75, 75} << QStringList();
        // 1e30 lies outside the range Oil temp. covers, so the only warning names that range.
        QTest::newRow("alarm limit beyond what the function measures")
            << "None"
            << "Warning" << QList<float>{10, 25, 75, 1e30f}
            << QStringList{"'Yellow High' should not be outside the function's range -20 to 200."};
    }
    void limitWarnings()
    {
        QFETCH(QString, alarmLow);
        QFETCH(QString, alarmHigh);
        QFETCH(QList<float>, limits);
        QFETCH(QStringList, warnings);
        auto value = Create<Value>();
        // A function whose range holds the limits of every row but the one about the range.
        value->SetProperty(ptFunction, QStringLiteral("Oil temp."));
        value->SetProperty(ptAlarmLow, alarmLow);
        value->SetProperty(ptAlarmHigh, alarmHigh);
        value->SetProperty(ptYellowLow, limits[0]);
        value->SetProperty(ptGreenLow, limits[1]);
        value->SetProperty(ptGreenHigh, limits[2]);
        value->SetProperty(ptYellowHigh, limits[3]);
        // Warnings come back in a fixed order, and the expected lists follow it.
        QCOMPARE(value->GetWarnings(), warnings);
    }

    void endsSetTheComparison_data()
    {
        QTest::addColumn<QString>("lowEnd");
        QTest::addColumn<QString>("highEnd");
        QTest::addColumn<QStringList>("warnings");
        // With green ends, the equal limits are not compared; only the 17-character label warns.
        QTest::newRow("green ends allow equal limits")
            << "Green"
            << "Green" << QStringList{"'Label' should not be greater than 15 characters."};
        // The full layout needs a non-empty yellow band at each end, so both equalities warn, low
        // side first, followed by the label warning.
        QTest::newRow("full layout needs a yellow band")
            << "Red-Yellow-Green"
            << "Green-Yellow-Red"
            << QStringList{"'Yellow Low' should not be greater than or equal to 'Green Low'.",
                           "'Green High' should not be greater than or equal to 'Yellow High'.",
                           "'Label' should not be greater than 15 characters."};
        // Only the low end has a yellow band, so only its limits are compared.
        QTest::newRow("yellow only needs a yellow band")
            << "Yellow-Green"
            << "Green"
            << QStringList{"'Yellow Low' should not be greater than or equal to 'Green Low'.",
                           "'Label' should not be greater than 15 characters."};
    }
    // An arc with equal yellow and green limits on both sides and a long label.
    void endsSetTheComparison()
    {
        QFETCH(QString, lowEnd);
        QFETCH(QString, highEnd);
        QFETCH(QStringList, warnings);
        // Starting from the defaults 10, 25, 75 and 90, yellow low is raised to green low and
        // green high to yellow high, so both yellow bands become empty.
        auto arc = Create<Arc>();
        arc->SetProperty(ptAlarmLow, "Warning");
        arc->SetProperty(ptAlarmHigh, "Warning");
        arc->SetProperty(ptYellowLow, 25.0f);
        arc->SetProperty(ptGreenHigh, 90.0f);
        arc->SetProperty(ptLowEnd, lowEnd);
        arc->SetProperty(ptHighEnd, highEnd);
        // 17 characters, two more than allowed.
        arc->SetProperty(ptLabel, "A label too long!");
        QCOMPARE(arc->GetWarnings(), warnings);
    }

    // A red-only low end has no yellow band, so yellow low must equal green low. The defaults 10
    // and 25 differ until yellow low is set to 25.
    void redOnlyEndNeedsEqualLimits()
    {
        auto arc = Create<Arc>();
        arc->SetProperty(ptAlarmLow, "Warning");
        arc->SetProperty(ptLowEnd, "Red-Green");
        QCOMPARE(arc->GetWarnings(),
                 QStringList{"'Yellow Low' should not be different from 'Green Low'."});
        arc->SetProperty(ptYellowLow, 25.0f);
        QVERIFY(arc->GetWarnings().isEmpty());
    }

    // Codes 0 to 4 name comparisons, and 0 and 1, like 2 and 3, are opposites. Code 9 lies outside
    // that range and gives the invalid text.
    void comparisonNames()
    {
        QCOMPARE(Base::ComparisonName(0), QStringLiteral("less than"));
        QCOMPARE(Base::ComparisonName(1), QStringLiteral("greater than or equal to"));
        QCOMPARE(Base::ComparisonName(2), QStringLiteral("less than or equal to"));
        QCOMPARE(Base::ComparisonName(3), QStringLiteral("greater than"));
        QCOMPARE(Base::ComparisonName(4), QStringLiteral("equal to"));
        QCOMPARE(Base::ComparisonName(9), QStringLiteral("INVALID COMPARISON VALUE"));
    }

    void carburetorWarnings()
    {
        // The defaults (green low 0, yellow low 25, yellow high 75, green high 100) give no
        // warning.
        auto bar = Create<CarburetorBar>();
        QVERIFY(bar->GetWarnings().isEmpty());
        // "Carburetor temp." is 16 characters long, one more than allowed.
        bar->SetProperty(ptLabel, "Carburetor temp.");
        bar->SetProperty(ptGreenLow, 30.0f);   // above yellow low 25
        bar->SetProperty(ptYellowHigh, 25.0f); // equal to yellow low
        // For this kind the label warning comes first, then the limit checks.
        QCOMPARE(
            bar->GetWarnings(),
            QStringList({"'Label' should not be greater than 15 characters.",
                         "'Green Low' should not be greater than or equal to 'Yellow Low'.",
                         "'Yellow Low' should not be greater than or equal to 'Yellow High'."}));
    }

    void fuelBarWarnings()
    {
        // Defaults: yellow low 10, green low 25, capacity 90, low alarm None.
        auto bar = Create<FuelBar>();
        bar->SetProperty(ptYellowLow, 30.0f);
        bar->SetProperty(ptCapacity, 20.0f);
        // Yellow low is now above green low, and green low lies above the capacity, yet nothing is
        // reported while the alarm is None.
        QVERIFY(bar->GetWarnings().isEmpty()); // alarm style "None"
        // Switching the low alarm on reports both problems.
        bar->SetProperty(ptAlarmLow, "Warning");
        QCOMPARE(bar->GetWarnings(),
                 QStringList({"'Yellow Low' should not be greater than 'Green Low'.",
                              "'Green Low' should not be greater than or equal to 'Capacity'."}));
    }

    void kindsWithoutWarnings()
    {
        // Time and HorizontalBar report no warnings even for inputs other kinds warn about, such
        // as green low 99 above green high 75.
        auto time = Create<Time>();
        time->SetProperty(ptTestValue, -5.0f);
        QVERIFY(time->GetWarnings().isEmpty());
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptGreenLow, 99.0f);
        QVERIFY(bar->GetWarnings().isEmpty());
    }

    // With the default limits 10, 25, 75, 90 and full ends, BandPosition maps each limit onto a
    // band boundary: the two fractions 0.1 and 0.25, and their mirrors 0.75 and 0.9. Between
    // boundaries it interpolates linearly, so 50, halfway from 25 to 75, gives 0.5.
    void bandPosition_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("position");
        QTest::newRow("yellow low") << 10.0f << 0.1f;
        QTest::newRow("green low") << 25.0f << 0.25f;
        QTest::newRow("middle") << 50.0f << 0.5f;
        QTest::newRow("green high") << 75.0f << 0.75f;
        QTest::newRow("yellow high") << 90.0f << 0.9f;
        // Red values are not interpolated: anything below yellow low sits mid-band at 0.05, even
        // −1000, and anything above yellow high sits at 0.95.
        QTest::newRow("low red sits mid-band") << 5.0f << 0.05f;
        QTest::newRow("high red sits mid-band") << 95.0f << 0.95f;
        QTest::newRow("far below") << -1000.0f << 0.05f;
    }
    void bandPosition()
    {
        QFETCH(float, value);
        QFETCH(float, position);
        const auto bar = Create<HorizontalBar>();
        QCOMPARE(bar->BandPosition(value, 0.1f, 0.25f), position);
    }

    // Green only: 25..75 spans 0..1, so 50 gives (50 − 25) / 50 = 0.5, and values outside are
    // clamped. Yellow only: 10..25 maps to 0..0.25, so 17.5 gives 0.125. Red only: 25..75 maps to
    // 0.1..0.9, and red values sit at 0.05 or 0.95.
    void bandPositionLayouts_data()
    {
        QTest::addColumn<QString>("lowEnd");
        QTest::addColumn<QString>("highEnd");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("position");
        QTest::newRow("green low end clamps to 0") << "Green"
                                                   << "Green" << 5.0f << 0.0f;
        QTest::newRow("green band spans all") << "Green"
                                              << "Green" << 50.0f << 0.5f;
        QTest::newRow("green ends, green low") << "Green"
                                               << "Green" << 25.0f << 0.0f;
        QTest::newRow("green high end clamps to 1") << "Green"
                                                    << "Green" << 95.0f << 1.0f;
        QTest::newRow("yellow only clamps at the outer edge") << "Yellow-Green"
                                                              << "Green-Yellow" << 5.0f << 0.0f;
        QTest::newRow("yellow only, inside yellow") << "Yellow-Green"
                                                    << "Green-Yellow" << 17.5f << 0.125f;
        QTest::newRow("yellow only high clamps") << "Yellow-Green"
                                                 << "Green-Yellow" << 99.0f << 1.0f;
        QTest::newRow("red only low") << "Red-Green"
                                      << "Green-Red" << 20.0f << 0.05f;
        QTest::newRow("red only green low") << "Red-Green"
                                            << "Green-Red" << 25.0f << 0.1f;
        QTest::newRow("red only high") << "Red-Green"
                                       << "Green-Red" << 80.0f << 0.95f;
        // An end name that is not among the choices acts like Green.
        QTest::newRow("unknown end acts as green") << "Bogus"
                                                   << "Green-Yellow-Red" << 5.0f << 0.0f;
    }
    void bandPositionLayouts()
    {
        QFETCH(QString, lowEnd);
        QFETCH(QString, highEnd);
        QFETCH(float, value);
        QFETCH(float, position);
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptLowEnd, lowEnd);
        bar->SetProperty(ptHighEnd, highEnd);
        QCOMPARE(bar->BandPosition(value, 0.1f, 0.25f), position);
    }

    // Carburetor layout with limits 0 (green low), 25 (yellow low),
    // 75 (yellow high), 100 (green high).
    void bandPositionCarburetor_data()
    {
        // The carburetor layout maps 0, 25, 75 and 100 onto 0, 0.25, 0.75 and 1, linear in
        // between, so 12.5 gives 0.125. Values below green low are clamped to 0.
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("position");
        QTest::newRow("green low") << 0.0f << 0.0f;
        QTest::newRow("below green low") << -10.0f << 0.0f;
        QTest::newRow("yellow low") << 25.0f << 0.25f;
        QTest::newRow("middle of yellow") << 50.0f << 0.5f;
        QTest::newRow("yellow high") << 75.0f << 0.75f;
        QTest::newRow("green high") << 100.0f << 1.0f;
        QTest::newRow("between") << 12.5f << 0.125f;
    }
    void bandPositionCarburetor()
    {
        QFETCH(float, value);
        QFETCH(float, position);
        const auto bar = Create<CarburetorBar>();
        QCOMPARE(bar->BandPosition(value, 0.1f, 0.25f), position);
    }

    // Equal limits make an empty interval; the value sits at the start of its
    // band instead of becoming NaN.
    void bandPositionEqualLimits()
    {
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptGreenLow, 50.0f);
        bar->SetProperty(ptGreenHigh, 50.0f);
        // Green low equals green high, so 50 is placed at the start of the green band, 0.25.
        QCOMPARE(bar->BandPosition(50.0f, 0.1f, 0.25f), 0.25f);
        bar->SetProperty(ptLowEnd, "Yellow-Green");
        bar->SetProperty(ptYellowLow, 50.0f);
        // Yellow low is now 50 as well. The value 20 is below it and is clamped to the outer edge,
        // 0.
        QCOMPARE(bar->BandPosition(20.0f, 0.1f, 0.25f), 0.0f);
        bar->SetProperty(ptHighEnd, "Green-Yellow");
        bar->SetProperty(ptYellowHigh, 50.0f);
        // The high yellow band is empty as well, and 80 lands at its start, 0.75.
        QCOMPARE(bar->BandPosition(80.0f, 0.1f, 0.25f), 0.75f);
        auto carburetor = Create<CarburetorBar>();
        carburetor->SetProperty(ptYellowHigh, 25.0f);
        // Carburetor yellow high is lowered to yellow low 25, and the value 25 is placed at 0.25.
        QCOMPARE(carburetor->BandPosition(25.0f, 0.1f, 0.25f), 0.25f);
    }

    // lo + (hi - lo) * (v - G1) / (G2 - G1) is evaluated left to right in
    // single precision; grouping the quotient first moves the marker by one
    // percent here.
    void bandPositionEvaluatesLeftToRight()
    {
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptYellowLow, -10.0f);
        bar->SetProperty(ptGreenLow, 0.0f);
        bar->SetProperty(ptGreenHigh, 106.0f);
        bar->SetProperty(ptYellowHigh, 116.0f);
        bar->SetProperty(ptLowEnd, "Red-Yellow-Green");
        bar->SetProperty(ptHighEnd, "Green-Red");
        // The green band runs from 0.25 to 0.9 here because the high end is red-only. In exact
        // arithmetic 106 gives 0.25 + 0.65 × 106 / 106 = 0.9, but the test pins the
        // single-precision result, which truncates to 89.
        const float position = bar->BandPosition(106.0f, 0.1f, 0.25f);
        QCOMPARE(int(100.0f * position), 89);
    }

    // The arc passes fractions of its own, and they are used as given: yellow low 10 lands exactly
    // on 0.082, and the midpoint 50 on 0.5.
    void arcBandPosition()
    {
        const auto arc = Create<Arc>();
        QCOMPARE(arc->BandPosition(10.0f, 0.082f, 0.182f), 0.082f);
        QCOMPARE(arc->BandPosition(50.0f, 0.082f, 0.182f), 0.5f);
    }

    void flags()
    {
        // Elements sit at z 1, are movable and selectable, and their shape is the whole bounding
        // rectangle rather than the pixmap's opaque pixels.
        const auto value = Create<Value>();
        QCOMPARE(value->zValue(), 1.0);
        QVERIFY(value->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(value->flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(value->shapeMode(), QGraphicsPixmapItem::BoundingRectShape);
        auto bar = Create<VerticalBar>();
        bar->setAcceptHoverEvents(false);
        // InitFlags turns hover events back on after they were switched off.
        bar->InitFlags();
        QVERIFY(bar->acceptHoverEvents());
    }

    // The sliders' knobs overhang their pictures, so the page test allows 5
    // pixels above (vertical) or left of (horizontal) the item.
    void slidersInsidePage_data()
    {
        // The page is 480×272 from (0, 0). A vertical slider is inside at y 5 but not at y 4, and
        // a horizontal one likewise along x. On the other axis, the page edge itself is allowed.
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("inside");
        QTest::newRow("vertical, 5 below the top") << false << QPoint(0, 5) << true;
        QTest::newRow("vertical, 4 below the top") << false << QPoint(0, 4) << false;
        QTest::newRow("vertical at the left edge") << false << QPoint(0, 100) << true;
        QTest::newRow("horizontal, 5 right of the left") << true << QPoint(5, 0) << true;
        QTest::newRow("horizontal, 4 right of the left") << true << QPoint(4, 0) << false;
        QTest::newRow("horizontal at the top edge") << true << QPoint(100, 0) << true;
    }
    void slidersInsidePage()
    {
        QFETCH(bool, horizontal);
        QFETCH(QPoint, position);
        QFETCH(bool, inside);
        QUndoStack stack;
        // The page rect is taken from the size given to the scene.
        gui::FacetraScene scene(QSize(480, 272), &stack);
        QCOMPARE(scene.GetPageRect(), QRect(0, 0, 480, 272));
        // A SliderHorizontal can be held through a SliderVertical pointer because it derives from
        // SliderVertical.
        SliderVertical* slider = horizontal ? new SliderHorizontal(Vocabulary(), &m_units)
                                            : new SliderVertical(Vocabulary(), &m_units);
        // Painted before it joins the scene, so the element has its size when the page test runs.
        slider->Redraw();
        scene.addItem(slider);
        slider->setPos(position);
        QCOMPARE(slider->IsInsidePage(), inside);
        // Without a scene no element is inside.
        scene.removeItem(slider);
        // After removal the item has no scene and no owner, so the test deletes it by hand.
        QVERIFY(!slider->IsInsidePage());
        delete slider;
    }
};

FACETRA_TEST_MAIN(TestElementBase)
#include "tst_elementbase.moc"
