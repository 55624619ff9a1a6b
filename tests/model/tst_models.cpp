/*
 * Checks what AbstractModel::Create builds for each instrument and what that model offers: titles,
 * the element palette as shown in a WidgetItemsList, unit groups, file naming and the refusal of
 * unknown items. It also checks the shared ElementVocabulary tables: their sizes, their labels,
 * and the lookups between keys, labels and ids. Make wraps Create and ends the run when it gets no
 * model, so the other slots can dereference the result. The refusal test calls Create directly
 * instead. Each warning the code is expected to log is declared with ignoreMessage before the
 * call; a declared warning that never comes fails the slot.
 */
#include <QIcon>
#include <QListWidget>

#include "vexa/elementvocabulary.h"
#include "model/modeltovi.h"
#include "model/modelvexa.h"
#include "scene/widgetitemslist.h"
#include "support/testenvironment.h"

using namespace gui::vexa;

class TestModels : public QObject
{
    Q_OBJECT

    static std::unique_ptr<AbstractModel> Make(const Instrument& rInstrument)
    {
        std::unique_ptr<AbstractModel> pModel = AbstractModel::Create(rInstrument);
        // qFatal aborts the whole process instead of failing one slot, and the message names the
        // instrument that had no model.
        if (!pModel)
            qFatal("no model for %s", qPrintable(DisplayName(rInstrument)));
        return pModel;
    }

private slots:
    void createsTheModelOfTheType()
    {
        const auto pVexa = Make(Instrument(VexaModel::vmI));
        // The concrete class follows the instrument type: a Vexa instrument gives a ModelVexa and
        // not a ModelTovi.
        QVERIFY(dynamic_cast<ModelVexa*>(pVexa.get()) != nullptr);
        QVERIFY(dynamic_cast<ModelTovi*>(pVexa.get()) == nullptr);
        const auto pTovi = Make(Instrument(ToviModel::tm57));
        QVERIFY(dynamic_cast<ModelTovi*>(pTovi.get()) != nullptr);
        QCOMPARE(pTovi->GetInstrument(), Instrument(ToviModel::tm57));
        // A freshly created model has no file name, is not flagged as new, and holds 18 unit
        // selections, one for each group written under global-units.
        QVERIFY(pTovi->FileName().isEmpty());
        QVERIFY(!pTovi->IsNew());
        QCOMPARE(pTovi->Units().size(), std::size_t(18));
    }

    void refusesInstrumentsWithoutModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("warning");
        // Invalid instruments and types 1 and 2 get no model. The expected warning quotes "Invalid
        // Instrument" for type -1 and an empty name for types 1 and 2.
        QTest::newRow("invalid") << -1 << "Could not create model for 'Invalid Instrument'";
        QTest::newRow("type 1") << 1 << "Could not create model for ''";
        QTest::newRow("type 2") << 2 << "Could not create model for ''";
    }

    void refusesInstrumentsWithoutModel()
    {
        QFETCH(int, type);
        QFETCH(QString, warning);
        // The expectation must be registered before Create runs, and the logged text must match it
        // exactly.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!AbstractModel::Create(Instrument::FromValues(type, 0)));
    }

    void titles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        // The type is given as an int, 0 for Vexa and 3 for Tovi as the row names show, and the
        // model is resolved through ModelByName.
        QTest::newRow("Vexa I") << 0 << "I"
                                << ""
                                << "Vexa I (480x272)";
        QTest::newRow("Vexa I with file") << 0 << "I"
                                          << "C:/work/panel.fcp"
                                          << "Vexa I (480x272) - C:/work/panel.fcp";
        QTest::newRow("Tovi 57") << 3 << "57"
                                 << ""
                                 << "Tovi 57 (220x176)";
        QTest::newRow("Tovi Altimeter 80") << 3 << "Altimeter 80"
                                           << ""
                                           << "Tovi Altimeter 80 (220x126)";
        // Any file name that is not empty is appended as it is, so a placeholder such as
        // "Untitled" appears the same way a path does.
        QTest::newRow("new project name") << 3 << "80"
                                          << "Untitled"
                                          << "Tovi 80 (220x176) - Untitled";
    }

    void titles()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(QString, fileName);
        const auto pModel = Make(ModelByName(type, model));
        pModel->SetFileName(fileName);
        QTEST(pModel->Title(), "title");
    }

    void palettes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("icons");
        // The palette rows are listed in display order with the element id and icon resource of
        // each. The ids are not sorted, so the order checked here is the order the model gives.
        QTest::newRow("Vexa")
            << 0
            << QStringList({"Label", "Value", "Time", "Box", "Arc", "Horizontal Bar Group",
                            "Carburetor Bar", "Compact Bar Group", "Fuel Bar", "Horizontal Slider",
                            "Vertical Slider", "Throttle Box", "Throttle Value", "Engine Status"})
            << QList<int>({5, 6, 13, 7, 0, 2, 3, 9, 8, 11, 10, 12, 14, 21})
            << QStringList({":Element/Label", ":Element/Value", ":Element/Time", ":Element/Box",
                            ":Element/Arc", ":Element/HorBarComp", ":Element/GYGBar",
                            ":Element/CompBar", ":Element/FuelBar", ":Element/SliderHor",
                            ":Element/SliderVer", ":Element/ThrottleBox", ":Element/ThrottleValue",
                            ":Element/Status"});
        // The Tovi palette is a four-item subset of the Vexa one, with the same ids and icons.
        QTest::newRow("Tovi") << 3 << QStringList({"Label", "Value", "Time", "Throttle Value"})
                              << QList<int>({5, 6, 13, 14})
                              << QStringList({":Element/Label", ":Element/Value", ":Element/Time",
                                              ":Element/ThrottleValue"});
    }

    void palettes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, icons);
        // The first listed model of each type stands for the whole type here.
        const auto pModel = Make(ModelByName(type, ModelNames(type).constFirst()));
        gui::WidgetItemsList list;
        list.Fill(pModel->ElementPalette());
        QCOMPARE(list.count(), labels.size());
        for (int i = 0; i < list.count(); ++i)
        {
            const QListWidgetItem* pItem = list.item(i);
            QCOMPARE(pItem->text(), labels.at(i));
            QCOMPARE(pItem->toolTip(), labels.at(i));
            // Roles 256 and 257 must hold each element's id and icon resource path, and role 7
            // must hold 130 on every item.
            QCOMPARE(pItem->data(256).toInt(), ids.at(i));
            QCOMPARE(pItem->data(257).toString(), icons.at(i));
            QCOMPARE(pItem->data(7).toInt(), 130);
            // A null 32x32 pixmap means the icon resource did not load; the path is printed to
            // show which icon failed.
            QVERIFY2(!pItem->icon().pixmap(32, 32).isNull(), qPrintable(icons.at(i)));
        }
        // Neither model offers any background items.
        QVERIFY(pModel->BackgroundPalette().isEmpty());
    }

    void unitGroupsOffered()
    {
        // A Vexa model and a Tovi model offer the same group ids; 5, 10 and 13 are not in the
        // list.
        const std::vector<std::int32_t> expected = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 14};
        QCOMPARE(Make(Instrument(VexaModel::vmI))->UnitGroupIds(), expected);
        QCOMPARE(Make(Instrument(ToviModel::tmAltimeter80))->UnitGroupIds(), expected);
    }

    void fileNaming()
    {
        const auto pModel = Make(Instrument(ToviModel::tm80));
        QCOMPARE(pModel->FileExtension(), QStringLiteral("fcp"));
        QCOMPARE(pModel->FileFilter(), QStringLiteral("Facetra (*.fcp)"));
        QCOMPARE(pModel->ScreenSize(), QSize(220, 176));
    }

    void itemFactoryRejectsWhatItCannotMake()
    {
        const auto pModel = Make(Instrument(VexaModel::vmI));
        // Ids the factory cannot make, such as -1, the gaps 15, 20 and 22, and large values, give
        // null and log the same warning. The ignoreMessage call sits inside the loop because each
        // expected message covers one call only.
        for (std::int32_t iId : {-1, 15, 20, 22, 1000})
        {
            QTest::ignoreMessage(QtWarningMsg, "The Item Does Not Exist!");
            QVERIFY(pModel->CreateItem(iId) == nullptr);
        }
        QTest::ignoreMessage(QtWarningMsg, "The Item Does Not Exist!");
        // Creating an item by a label that is not in the palette fails the same way.
        QVERIFY(pModel->CreateItemByLabel(QStringLiteral("Gauge")) == nullptr);
    }

    void vocabularyTables()
    {
        const ElementVocabulary& rV = ElementVocabulary::Shared();
        // Size counts every row of a table, while Labels returns fewer entries: fonts have 10 rows
        // but five labels, and alarm styles 6 rows but three labels. As the lookup rows show, more
        // than one key can map to one label.
        QCOMPARE(rV.Fonts().Size(), std::size_t(10));
        QCOMPARE(rV.AlarmStyles().Size(), std::size_t(6));
        QCOMPARE(rV.LowEnds().Size(), std::size_t(5));
        QCOMPARE(rV.ElementTypes().Size(), std::size_t(14));
        QCOMPARE(rV.HighEnds().Size(), std::size_t(4));
        QCOMPARE(rV.EngineTypes().Size(), std::size_t(4));
        QCOMPARE(rV.Alignments().Size(), std::size_t(3));
        // The model hands every element the same tables.
        const auto pModel = Make(Instrument(VexaModel::vmI));
        // Comparing addresses shows that the model hands out the shared instance itself, not a
        // copy of it.
        QCOMPARE(&static_cast<ModelVexa*>(pModel.get())->Vocabulary(), &rV);

        QCOMPARE(rV.Fonts().Labels(), QStringList({"Tiny", "Small", "Normal", "Large", "Huge"}));
        QCOMPARE(rV.AlarmStyles().Labels(),
                 QStringList({"None", "Warning", "Active Engine Warning"}));
        QCOMPARE(rV.Alignments().Labels(), QStringList({"Left", "Center", "Right"}));
    }

    void vocabularyLookups_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("keyWritten");
        QTest::addColumn<int>("id");
        // Each row names a table, a key to read, and the label and id that key maps to, plus the
        // key written back for that label, which may differ from the key read.
        QTest::newRow("old font spelling") << "fonts"
                                           << "fs20"
                                           << "Normal"
                                           << "f-normal" << 20;
        QTest::newRow("font") << "fonts"
                              << "f-huge"
                              << "Huge"
                              << "f-huge" << 35;
        // The key "active-always" reads as None with id 0, but None is written back as "inactive".
        QTest::newRow("alarm always") << "alarms"
                                      << "active-always"
                                      << "None"
                                      << "inactive" << 0;
        QTest::newRow("alarm warn") << "alarms"
                                    << "active-engine-rpm-warn"
                                    << "Active Engine Warning"
                                    << "active-engine-rpm-warn" << 5;
        QTest::newRow("low end") << "low"
                                 << "gyg"
                                 << "Green-Yellow-Green"
                                 << "gyg" << 3;
        // The key "none" maps to the label Green with id 4, not to a label named None.
        QTest::newRow("low none") << "low"
                                  << "none"
                                  << "Green"
                                  << "none" << 4;
        QTest::newRow("high end") << "high"
                                  << "yr"
                                  << "Green-Yellow-Red"
                                  << "yr" << 0;
        QTest::newRow("element") << "elements"
                                 << "bar-navbox"
                                 << "Horizontal Bar Group"
                                 << "bar-navbox" << 2;
        QTest::newRow("time") << "elements"
                              << "time-value"
                              << "Time"
                              << "time-value" << 13;
        QTest::newRow("engine") << "engines"
                                << "ulpower"
                                << "UL Power"
                                << "ulpower" << 3;
        QTest::newRow("alignment") << "alignments"
                                   << "right"
                                   << "Right"
                                   << "right" << 1;
        // An unknown key gives an empty label and id 0. Since 0 is also a real id, for "yr" and
        // "active-always", a miss shows in the empty label and not in the id.
        QTest::newRow("unknown key") << "elements"
                                     << "gauge"
                                     << ""
                                     << "" << 0;
        // Keys are matched case-sensitively, and "Left" is a label, not a key.
        QTest::newRow("key case matters") << "alignments"
                                          << "Left"
                                          << ""
                                          << "" << 0;
    }

    void vocabularyLookups()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, label);
        const ElementVocabulary& rV = ElementVocabulary::Shared();
        // Maps the table name in each row to the table it tests. Every row must use one of these
        // names, because value() returns null for any other name and the next line dereferences
        // that null.
        const QMap<QString, const VocabularyTable*> tables = {
            {"fonts", &rV.Fonts()},           {"alarms", &rV.AlarmStyles()},
            {"low", &rV.LowEnds()},           {"high", &rV.HighEnds()},
            {"elements", &rV.ElementTypes()}, {"engines", &rV.EngineTypes()},
            {"alignments", &rV.Alignments()}};
        const VocabularyTable& rTable = *tables.value(table);
        QCOMPARE(rTable.LabelOfKey(key), label);
        QTEST(rTable.IdOfKey(key), "id");
        // The reverse lookups run only for rows that have a label, since an empty label has no key
        // or id to look up.
        if (!label.isEmpty())
        {
            QTEST(rTable.KeyOfLabel(label), "keyWritten");
            QTEST(rTable.IdOfLabel(label), "id");
        }
    }
};

FACETRA_TEST_MAIN(TestModels)
#include "tst_models.moc"
