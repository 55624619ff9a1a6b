// The properties panel on a real page: which sections a selection shows, the
// multi-selection edit as one undo step, the refresh after a change of
// function, the alarm and colour sections, and "Load defaults for selection".

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>

#include "support/testmodel.h"
#include "app/mainwindow.h"
#include "app/messagebanner.h"
#include "panelfixture.h"
#include "properties/alarmcontainer.h"
#include "properties/colorcontainer.h"
#include "properties/gridcontainer.h"
#include "properties/selectionedit.h"
#include "properties/togglebutton.h"
#include "scene/scalegraphicsitem.h"
#include "support/testenvironment.h"

using gui::FacetraGraphicsItem;
using gui::GridContainer;
using testsupport::PanelFixture;

namespace
{

// An element whose alignment allows a single choice.
class OneAlignment : public testsupport::TestElement
{
public:
    // The element starts on "Left", its only alignment choice, so the stored value is in the list.
    OneAlignment() : TestElement(ekValue, QSize(40, 20)) { SetProperty(ptAlignment, "Left"); }
    // There is one choice for the alignment and none for any other key.
    QStringList GetChoices(PropertyType eKey) const override
    {
        return eKey == ptAlignment ? QStringList{"Left"} : QStringList{};
    }
};

// A scale with a scale section and a scale-style section.
class StyledScale : public testsupport::TestScale
{
public:
    StyledScale()
    {
        SetProperty(ptMajorStep, 10.0f);
        SetProperty(ptMajorLength, 12.0f);
    }
};

// A scale that records the stack it was reset with.
class ResettableScale : public testsupport::TestScale
{
public:
    // Records the stack and resets nothing, so a test can see which stack the panel passes on.
    void ResetToDefaults(QUndoStack* pStack) override { resetStack = pStack; }
    QUndoStack* resetStack = nullptr;
};

// Walks every group from pgFunction up to, but not including, pgInvalid, so the list comes in enum
// order. Each group must have a container, because the result is used without a check.
QList<PropertyGroup> ShownSections(const gui::WidgetProperties& rPanel)
{
    QList<PropertyGroup> shown;
    for (int i = pgFunction; i < pgInvalid; ++i)
    {
        if (!rPanel.Container(PropertyGroup(i))->isHidden())
            shown << PropertyGroup(i);
    }
    return shown;
}

GridContainer* Grid(gui::WidgetProperties* pPanel, PropertyGroup eSection)
{
    // Null when the section is not a GridContainer.
    return qobject_cast<GridContainer*>(pPanel->Container(eSection));
}

} // namespace

class TestWidgetProperties : public QObject
{
    Q_OBJECT

private slots:
    void mixedKindsShowNoSectionButAllowDefaults()
    {
        PanelFixture f;
        // Add leaves the new item selected, as the function section shown right after it proves.
        FacetraGraphicsItem* pValue = f.Add(ekValue);
        QVERIFY(ShownSections(*f.Panel()).contains(pgFunction));
        FacetraGraphicsItem* pText = f.Add(ekText);
        // A value and a text share no section to show, yet defaults can still be loaded for the
        // pair.
        f.Select({pValue, pText});
        QCOMPARE(f.Panel()->Selection().size(), 2);
        QVERIFY(ShownSections(*f.Panel()).isEmpty());
        QVERIFY(f.Panel()->DefaultsButton()->isEnabled());

        f.Scene()->clearSelection();
        // With nothing selected, the defaults button turns off.
        QVERIFY(!f.Panel()->DefaultsButton()->isEnabled());
        QVERIFY(f.Panel()->Selection().isEmpty());
    }

    void valueShowsItsSectionsInOrder()
    {
        PanelFixture f;
        f.Add(ekValue);
        // The order is the enum order that ShownSections walks, not the order in which the panel
        // was filled.
        QCOMPARE(ShownSections(*f.Panel()),
                 (QList<PropertyGroup>{pgFunction, pgText, pgAlarms, pgProperties}));
        GridContainer* pText = Grid(f.Panel(), pgText);
        QCOMPARE(pText->RowCount(), 2); // a value has no label text
        QVERIFY(pText->Editor(ptLabelSize));
        QVERIFY(pText->Editor(ptAlignment));
        // The function section lists the test value before the function.
        GridContainer* pFunction = Grid(f.Panel(), pgFunction);
        QVERIFY(qobject_cast<QDoubleSpinBox*>(pFunction->Editor(ptTestValue)));
        QVERIFY(qobject_cast<QComboBox*>(pFunction->Editor(ptFunction)));
        // A stored value beyond the function's range shows as stored, not clamped.
        auto* pYellowHigh =
            qobject_cast<QDoubleSpinBox*>(Grid(f.Panel(), pgProperties)->Editor(ptYellowHigh));
        QCOMPARE(pYellowHigh->value(), 90.0);
    }

    void differingValuesVaryAndOneEditChangesAll()
    {
        PanelFixture f;
        FacetraGraphicsItem* pFirst = f.Add(ekValue);
        FacetraGraphicsItem* pSecond = f.Add(ekValue);
        pSecond->SetProperty(ptLabelSize, "Large");
        f.Select({pFirst, pSecond});

        auto* pCombo = qobject_cast<QComboBox*>(Grid(f.Panel(), pgText)->Editor(ptLabelSize));
        QVERIFY(pCombo);
        // A varying list starts with the varies text, then a separator, then the choices. The
        // separator is recognised by the "separator" string that QComboBox::insertSeparator stores
        // under AccessibleDescriptionRole.
        QCOMPARE(pCombo->itemText(0), gui::SelectionEdit::VariesText());
        QCOMPARE(pCombo->itemData(1, Qt::AccessibleDescriptionRole).toString(),
                 QString("separator"));
        QCOMPARE(pCombo->itemText(2), pFirst->GetChoices(ptLabelSize).first());
        QCOMPARE(pCombo->currentText(), gui::SelectionEdit::VariesText());
        // A shared value shows as it is.
        auto* pAlign = qobject_cast<QComboBox*>(Grid(f.Panel(), pgText)->Editor(ptAlignment));
        QCOMPARE(pAlign->currentText(), QString("Left"));

        const int iSteps = f.Stack()->count();
        // The page is marked clean so that IsModified below can only come from the edit.
        f.Scene()->SetClean();
        // One pick writes both items in a single command.
        pCombo->setCurrentText("Huge");
        QCOMPARE(pFirst->GetProperty(ptLabelSize).toString(), QString("Huge"));
        QCOMPARE(pSecond->GetProperty(ptLabelSize).toString(), QString("Huge"));
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        QVERIFY(f.Scene()->IsModified());

        f.Stack()->undo();
        // Undo gives each item back its own former value, Normal and Large, not one shared value.
        QCOMPARE(pFirst->GetProperty(ptLabelSize).toString(), QString("Normal"));
        QCOMPARE(pSecond->GetProperty(ptLabelSize).toString(), QString("Large"));
    }

    void leavingAnUnchangedFieldAddsNoStep()
    {
        PanelFixture f;
        FacetraGraphicsItem* pFirst = f.Add(ekValue);
        FacetraGraphicsItem* pSecond = f.Add(ekValue);
        pSecond->SetProperty(ptTestValue, 12.0f);
        f.Select({pFirst, pSecond});
        auto* pSpin =
            qobject_cast<QDoubleSpinBox*>(Grid(f.Panel(), pgFunction)->Editor(ptTestValue));
        QCOMPARE(pSpin->text(), gui::SelectionEdit::VariesText());
        const int iSteps = f.Stack()->count();
        // Leaving the field while it still shows the varies text changes nothing: no command is
        // added, and the second item keeps 12.
        emit pSpin->editingFinished();
        QCOMPARE(f.Stack()->count(), iSteps);
        QCOMPARE(pSecond->GetProperty(ptTestValue).toFloat(), 12.0f);

        pSpin->setValue(14.0);
        emit pSpin->editingFinished();
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        QCOMPARE(pFirst->GetProperty(ptTestValue).toFloat(), 14.0f);
        // The spin box gives a double, but the property must stay a float.
        QCOMPARE(pFirst->GetProperty(ptTestValue).type(), QVariant::Type(QMetaType::Float));
    }

    void changingTheFunctionRefreshesUnitsAndRanges()
    {
        PanelFixture f;
        FacetraGraphicsItem* pValue = f.Add(ekValue);
        GridContainer* pFunction = Grid(f.Panel(), pgFunction);
        auto* pTest = qobject_cast<QDoubleSpinBox*>(pFunction->Editor(ptTestValue));
        // Suffix and maximum under the first function, compared after the function changes.
        const QString qsVoltSuffix = pTest->suffix();
        const double dVoltMax = pTest->maximum();
        QCOMPARE(qsVoltSuffix, " " + pValue->GetUnitName());

        qobject_cast<QComboBox*>(pFunction->Editor(ptFunction))->setCurrentText("Oil temp.");
        QCOMPARE(pValue->GetProperty(ptFunction).toString(), QString("Oil temp."));
        auto* pNewTest = qobject_cast<QDoubleSpinBox*>(pFunction->Editor(ptTestValue));
        // A change of function rebuilds the editor, so pointers taken before it must be fetched
        // again.
        QVERIFY(pNewTest != pTest);
        QCOMPARE(pNewTest->suffix(), " " + pValue->GetUnitName());
        QVERIFY(pNewTest->suffix() != qsVoltSuffix);
        QVERIFY(pNewTest->maximum() != dVoltMax);
        // The limits in the properties section follow as well.
        auto* pLimit =
            qobject_cast<QDoubleSpinBox*>(Grid(f.Panel(), pgProperties)->Editor(ptGreenLow));
        // Limits in the properties section take the same unit suffix as the test value.
        QCOMPARE(pLimit->suffix(), pNewTest->suffix());
    }

    void singleChoiceGivesDisabledList()
    {
        PanelFixture f;
        f.Add(new OneAlignment);
        auto* pCombo = qobject_cast<QComboBox*>(Grid(f.Panel(), pgText)->Editor(ptAlignment));
        QVERIFY(pCombo);
        // A list with only one choice is shown but disabled.
        QVERIFY(!pCombo->isEnabled());
        // Adding a value selects it, and its alignment offers more than one choice, so the list
        // fetched anew is enabled.
        f.Add(ekValue);
        pCombo = qobject_cast<QComboBox*>(Grid(f.Panel(), pgText)->Editor(ptAlignment));
        QVERIFY(pCombo->isEnabled());
    }

    void scaleStyleOnlyForAdministrators_data()
    {
        QTest::addColumn<QVariant>("admin");
        QTest::addColumn<bool>("styleShown");
        // A missing setting counts as no permission.
        QTest::newRow("not set") << QVariant() << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
    }

    void scaleStyleOnlyForAdministrators()
    {
        QFETCH(QVariant, admin);
        QFETCH(bool, styleShown);
        QSettings settings;
        // Cleared first so that a value left by an earlier row or run cannot decide the result.
        settings.remove("Permissions/admin");
        if (admin.isValid())
            settings.setValue("Permissions/admin", admin);

        PanelFixture f;
        StyledScale scale;
        // The scale is not on the page; it is handed to the panel directly, with the fixture's
        // stack.
        f.Panel()->OnItemsSelected({&scale}, f.Stack());
        QVERIFY(!f.Panel()->Container(pgScale)->isHidden());
        QCOMPARE(!f.Panel()->Container(pgScaleStyle)->isHidden(), styleShown);
        // The permission is read again on every refresh.
        settings.setValue("Permissions/admin", !styleShown);
        f.Panel()->Refresh();
        QCOMPARE(!f.Panel()->Container(pgScaleStyle)->isHidden(), !styleShown);
        // The panel is emptied before the local scale goes out of scope. The setting is then
        // removed so that other tests start without it.
        f.Panel()->OnItemsSelected({}, nullptr);
        settings.remove("Permissions/admin");
    }

    void groupEmptiesThePanel()
    {
        PanelFixture f;
        FacetraGraphicsItem* pA = f.Add(ekValue);
        FacetraGraphicsItem* pB = f.Add(ekValue);
        f.Select({pA, pB});
        // Grouping leaves the panel empty: no selection, no section, and the defaults button off.
        f.Page()->OnGroup();
        QVERIFY(f.Panel()->Selection().isEmpty());
        QVERIFY(ShownSections(*f.Panel()).isEmpty());
        QVERIFY(!f.Panel()->DefaultsButton()->isEnabled());
    }

    void alarmSwitchIsOneUndoStepAndMarksUnsaved()
    {
        PanelFixture f;
        auto* pFirst = new testsupport::AlarmValue(f.Units());
        auto* pSecond = new testsupport::AlarmValue(f.Units());
        f.Add(pFirst);
        f.Add(pSecond);
        f.Select({pFirst, pSecond});
        auto* pAlarms = qobject_cast<gui::AlarmContainer*>(f.Panel()->Container(pgAlarmLimits));
        QVERIFY(!pAlarms->isHidden());
        // Both test values start with the low alarm off and its field disabled, and the high alarm
        // on at 15.
        QVERIFY(!pAlarms->Low().pToggle->isChecked());
        QVERIFY(!pAlarms->Low().pSpin->isEnabled());
        QVERIFY(pAlarms->High().pToggle->isChecked());
        QCOMPARE(pAlarms->High().pSpin->value(), 15.0);

        f.Scene()->SetClean();
        const int iSteps = f.Stack()->count();
        // The switch label names the current state, and the tool tip names what the next press
        // does.
        QCOMPARE(pAlarms->Low().pToggle->text(), QString("OFF"));
        QCOMPARE(pAlarms->Low().pToggle->toolTip(), QString("Press to turn ON"));
        // One press switches the low alarm on for both items in one command and enables the field.
        pAlarms->Low().pToggle->click();
        QCOMPARE(pAlarms->Low().pToggle->text(), QString("ON"));
        QCOMPARE(pAlarms->Low().pToggle->toolTip(), QString("Press to turn OFF"));
        QVERIFY(pAlarms->Low().pSpin->isEnabled());
        QCOMPARE(pFirst->GetProperty(ptAlarmLowMode).toString(), QString("ON"));
        QCOMPARE(pSecond->GetProperty(ptAlarmLowMode).toString(), QString("ON"));
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        QVERIFY(f.Scene()->IsModified());

        // The check box sets the mode to "ACTIVE ENGINE". With the value edit after it, the stack
        // grows by three commands in all.
        pAlarms->Low().pCheck->click();
        QCOMPARE(pSecond->GetProperty(ptAlarmLowMode).toString(), QString("ACTIVE ENGINE"));
        pAlarms->Low().pSpin->setValue(11.5);
        emit pAlarms->Low().pSpin->editingFinished();
        QCOMPARE(pSecond->GetProperty(ptAlarmLowValue).toFloat(), 11.5f);
        QCOMPARE(f.Stack()->count(), iSteps + 3);

        // Three undos take back the value, the mode and the switch, newest first, which restores
        // the low value 11.0 and the mode OFF.
        f.Stack()->undo();
        f.Stack()->undo();
        f.Stack()->undo();
        QCOMPARE(pFirst->GetProperty(ptAlarmLowMode).toString(), QString("OFF"));
        QCOMPARE(pSecond->GetProperty(ptAlarmLowValue).toFloat(), 11.0f);
        // The panel rereads after the undo.
        QVERIFY(!pAlarms->Low().pToggle->isChecked());
    }

    void colorOfAMixedSelectionIsTheAverage()
    {
        PanelFixture f;
        auto* pRed = new testsupport::TestElement(ekLine, QSize(30, 4));
        auto* pBlue = new testsupport::TestElement(ekLine, QSize(30, 4));
        pRed->SetProperty(ptColor, QColor(200, 0, 10));
        pBlue->SetProperty(ptColor, QColor(0, 0, 255));
        f.Add(pRed);
        f.Add(pBlue);
        f.Select({pRed, pBlue});
        auto* pColor = qobject_cast<gui::ColorContainer*>(f.Panel()->Container(pgColor));
        QVERIFY(!pColor->isHidden());
        // Each channel is the mean of the two colours: red (200 + 0) / 2 = 100, green 0, and blue
        // (10 + 255) / 2 = 132.5, which is shown as 132.
        QCOMPARE(pColor->ShownColor(), QColor(100, 0, 132));

        const int iSteps = f.Stack()->count();
        // A chosen colour goes to both lines in one command.
        pColor->OnColorChosen(QColor(0, 128, 0));
        QCOMPARE(pRed->GetProperty(ptColor).value<QColor>(), QColor(0, 128, 0));
        QCOMPARE(pBlue->GetProperty(ptColor).value<QColor>(), QColor(0, 128, 0));
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        // An invalid QColor adds no command.
        pColor->OnColorChosen(QColor());
        QCOMPARE(f.Stack()->count(), iSteps + 1);
    }

    void loadDefaults_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("barFunction");
        QTest::addColumn<bool>("allLoaded");

        // Rows vary the engine and the bar's function. Defaults count as all loaded only when both
        // items have bands for that engine.
        QTest::newRow("both have bands") << 100 << "Oil temp." << true;
        QTest::newRow("bar function without bands") << 100 << "IAS" << false;
        QTest::newRow("bar bands only for another engine") << 0 << "Oil temp." << false;
    }

    void loadDefaults()
    {
        QFETCH(int, engine);
        QFETCH(QString, barFunction);
        QFETCH(bool, allLoaded);

        PanelFixture f;
        f.Central().SetEngine(engine);
        FacetraGraphicsItem* pValue = f.Add(ekValue); // Voltage: bands for every engine
        FacetraGraphicsItem* pBar = f.Add(ekHorizontalBar);
        pBar->SetProperty(ptFunction, barFunction);
        // Kept to check that the bar is left unchanged when it has no bands.
        const float fBarGreenLow = pBar->GetProperty(ptGreenLow).toFloat();
        f.Select({pValue, pBar});
        const int iSteps = f.Stack()->count();

        // One press is one command, even when only the value gets defaults.
        f.Panel()->DefaultsButton()->click();
        QCOMPARE(pValue->GetProperty(ptGreenLow).toFloat(), 11.8f);
        QCOMPARE(pValue->GetProperty(ptTestValue).toFloat(), 13.5f);
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        // The "Default values loaded." banner shows only when every selected item got its
        // defaults.
        QCOMPARE(f.Panel()->InfoBanner()->Text() == "Default values loaded.", allLoaded);
        QCOMPARE(!f.Panel()->InfoBanner()->isHidden(), allLoaded);
        if (allLoaded)
        {
            QCOMPARE(pBar->GetProperty(ptLowEnd).toString(), QString("Red-Yellow-Green"));
            QCOMPARE(pBar->GetProperty(ptGreenLow).toFloat(), 90.0f);
        }
        else
        {
            QCOMPARE(pBar->GetProperty(ptGreenLow).toFloat(), fBarGreenLow);
        }
        f.Stack()->undo();
        // One undo restores the value's earlier green low of 25 and the bar's own value.
        QCOMPARE(pValue->GetProperty(ptGreenLow).toFloat(), 25.0f);
        QCOMPARE(pBar->GetProperty(ptGreenLow).toFloat(), fBarGreenLow);
    }

    void newUnitsShowAtOnce()
    {
        PanelFixture f;
        FacetraGraphicsItem* pValue = f.Add(ekValue);
        pValue->SetProperty(ptFunction, "Oil temp.");
        f.Panel()->Refresh();
        auto* pTest =
            qobject_cast<QDoubleSpinBox*>(Grid(f.Panel(), pgFunction)->Editor(ptTestValue));
        // Oil temp. shows in C until the temperature unit changes.
        QCOMPARE(pTest->suffix(), QString(" C"));

        // Copies the global units, switches temperature to F and applies them. RefreshProperties
        // then rebuilds the editors, so the field is fetched again.
        parameter::GlobalUnits units = f.Model().Units();
        units[parameter::ugTemperature] = parameter::UnitIndex("F");
        f.Model().ApplyUnits(units);
        f.Central().RefreshProperties();
        pTest = qobject_cast<QDoubleSpinBox*>(Grid(f.Panel(), pgFunction)->Editor(ptTestValue));
        QCOMPARE(pTest->suffix(), QString(" F"));
    }

    void closingThePagesEmptiesThePanel()
    {
        PanelFixture f;
        f.Add(ekValue);
        QCOMPARE(f.Panel()->Selection().size(), 1);
        // Clearing the pages drops the selection, so no section stays shown.
        f.Central().Clear();
        QVERIFY(f.Panel()->Selection().isEmpty());
        QVERIFY(ShownSections(*f.Panel()).isEmpty());
    }

    void fillWithScaleData_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("offered");
        // Only Tovi 57 and Tovi 80 pages offer the fill button; Vexa and Altimeter 80 pages do
        // not.
        QTest::newRow("Vexa") << int(gui::vexa::itVexa) << 0 << false;
        QTest::newRow("Tovi 57") << int(gui::vexa::itTovi) << int(gui::vexa::ToviModel::tm57)
                                 << true;
        QTest::newRow("Tovi 80") << int(gui::vexa::itTovi) << int(gui::vexa::ToviModel::tm80)
                                 << true;
        QTest::newRow("Altimeter 80")
            << int(gui::vexa::itTovi) << int(gui::vexa::ToviModel::tmAltimeter80) << false;
    }

    void fillWithScaleData()
    {
        QFETCH(int, type);
        QFETCH(int, model);
        QFETCH(bool, offered);
        PanelFixture f;
        // The Vexa row ignores the model column and uses VexaModel::vmI.
        f.Panel()->SetInstrumentFlags(type == gui::vexa::itTovi
                                          ? gui::vexa::Instrument(gui::vexa::ToviModel(model))
                                          : gui::vexa::Instrument(gui::vexa::VexaModel::vmI));
        FacetraGraphicsItem* pValue = f.Add(ekValue);
        QCOMPARE(!f.Panel()->FillButton()->isHidden(), offered);
        f.Add(ekText);
        // Once a text is added and selected, the button hides.
        QVERIFY(f.Panel()->FillButton()->isHidden());
        if (!offered)
            return;

        f.Select({pValue});
        const int iSteps = f.Stack()->count();
        // Scale data without a function is refused with a banner and adds no command.
        f.Panel()->FillWithScaleData({{ptGreenLow, 1.0f}});
        QCOMPARE(f.Panel()->InfoBanner()->Text(), QString("No function found for current scale."));
        QCOMPARE(f.Stack()->count(), iSteps);
        // With a function present, the function and the limit land on the value in one command.
        f.Panel()->FillWithScaleData({{ptFunction, "Oil temp."}, {ptGreenLow, 60.0f}});
        QCOMPARE(pValue->GetProperty(ptFunction).toString(), QString("Oil temp."));
        QCOMPARE(pValue->GetProperty(ptGreenLow).toFloat(), 60.0f);
        QCOMPARE(f.Stack()->count(), iSteps + 1);
    }

    void engineBoxReachesThePanel()
    {
        gui::MainWindow window;
        QComboBox* pEngines = nullptr;
        // The engine list is found by one of its entries, and if several lists had it, the last
        // one found is kept.
        for (QComboBox* pBox : window.findChildren<QComboBox*>())
        {
            if (pBox->findText("Rotax 914") >= 0)
                pEngines = pBox;
        }
        QVERIFY(pEngines);
        pEngines->setCurrentText("Rotax 914");
        // Each engine name reaches the panel as a number: Rotax 914 as 101 and Lycoming Carb. as
        // 700.
        QCOMPARE(window.Central()->PropertiesPanel()->Engine(), 101);
        pEngines->setCurrentText("Lycoming Carb.");
        QCOMPARE(window.Central()->PropertiesPanel()->Engine(), 700);
    }

    void toviScaleOnItsPage()
    {
        PanelFixture f(gui::vexa::Instrument(gui::vexa::ToviModel::tm57));
        gui::ScaleGraphicsItem* pScale = f.Scene()->GetScaleItem();
        QVERIFY(pScale);
        f.Scene()->SetScaleEnabled(true); // as the tools' scale editing switch does
        f.Select({pScale});
        QCOMPARE(f.Panel()->Selection().size(), 1);
        QVERIFY(!f.Panel()->Container(pgScaleNeedle)->isHidden());
        QVERIFY(!f.Panel()->Container(pgScale)->isHidden());
        // The fill button stays hidden for the scale itself, although Tovi 57 pages offer it for
        // values.
        QVERIFY(f.Panel()->FillButton()->isHidden());
        const int iSteps = f.Stack()->count();
        // Defaults for the scale are one command and are reported as loaded.
        f.Panel()->DefaultsButton()->click();
        QCOMPARE(f.Stack()->count(), iSteps + 1);
        QCOMPARE(f.Panel()->InfoBanner()->Text(), QString("Default values loaded."));
    }

    void defaultsResetAScale()
    {
        PanelFixture f;
        ResettableScale scale;
        f.Panel()->OnItemsSelected({&scale}, f.Stack());
        f.Panel()->DefaultsButton()->click();
        // The panel hands its own undo stack to ResetToDefaults.
        QCOMPARE(scale.resetStack, f.Stack());
        QCOMPARE(f.Panel()->InfoBanner()->Text(), QString("Default values loaded."));
        // The selection is emptied before the local scale is destroyed.
        f.Panel()->OnItemsSelected({}, nullptr);
    }

    void defaultsWithoutBandsChangeNothing()
    {
        PanelFixture f;
        FacetraGraphicsItem* pBar = f.Add(ekHorizontalBar); // IAS has no default bands
        f.Scene()->SetClean();
        const int iSteps = f.Stack()->count();
        f.Panel()->DefaultsButton()->click();
        // A bar whose function has no bands gets nothing: no command is added, the page stays
        // clean, no banner shows, and green low stays 25.
        QCOMPARE(f.Stack()->count(), iSteps);
        QVERIFY(!f.Scene()->IsModified());
        QVERIFY(f.Panel()->InfoBanner()->isHidden());
        QCOMPARE(pBar->GetProperty(ptGreenLow).toFloat(), 25.0f);
    }
};

FACETRA_TEST_MAIN(TestWidgetProperties)
#include "tst_widgetproperties.moc"
