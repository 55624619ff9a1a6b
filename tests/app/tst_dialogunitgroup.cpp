/*
 * Checks the unit settings dialog, built from a full set of global units and a list of offered
 * unit groups. The tests cover which groups get a box, how the boxes show and return the
 * selection, how Load Defaults fills them from stored settings, and which result code each button
 * finishes with. Each box is found by the group number held as data on its first item, and each
 * button by its text. Settings are cleared before every test, so values stored by one test do not
 * reach the next.
 */
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include "app/dialogunitgroup.h"
#include "parameter/units.h"
#include "support/testenvironment.h"

using gui::DialogUnitGroup;

namespace
{

// Twelve group numbers that each get a box. Groups left out, such as mass, get no box, but their
// units still pass through Result unchanged.
const std::vector<std::int32_t> OfferedGroups = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 14};

// Identifies a box by the data of its first item, which holds the group number; returns null when
// no box has it.
QComboBox* BoxOfGroup(const DialogUnitGroup& rDialog, int iGroup)
{
    for (QComboBox* pBox : rDialog.UnitBoxes())
        if (pBox->itemData(0).toInt() == iGroup)
            return pBox;
    return nullptr;
}

QPushButton* Button(const DialogUnitGroup& rDialog, const QString& rqsText)
{
    for (QPushButton* pButton : rDialog.findChildren<QPushButton*>())
        if (pButton->text() == rqsText)
            return pButton;
    return nullptr;
}

} // namespace

class TestDialogUnitGroup : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void layoutOfTwelveGroups()
    {
        // Default units with the twelve offered groups give one box and one label per group, and
        // no label for groups left out.
        DialogUnitGroup dialog(nullptr, parameter::DefaultGlobalUnits(), OfferedGroups);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Unit Settings"));
        QCOMPARE(dialog.size(), QSize(300, 460));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog.UnitBoxes().size(), 12);
        QStringList labels;
        for (QLabel* pLabel : dialog.findChildren<QLabel*>())
            labels << pLabel->text();
        QVERIFY(labels.contains("Temperature"));
        QVERIFY(!labels.contains("Mass"));
        QVERIFY(!labels.contains("Wind"));
        QVERIFY(!labels.contains("Lambda"));
        QComboBox* pSpeed = BoxOfGroup(dialog, parameter::ugSpeed);
        QVERIFY(pSpeed);
        // The speed box offers three units, with kts second.
        QCOMPARE(pSpeed->count(), 3);
        QCOMPARE(pSpeed->itemText(1), QStringLiteral("kts"));
        QVERIFY(pSpeed->minimumWidth() >= 140);
        for (const char* pText : {"Save", "Cancel", "Save Defaults", "Load Defaults"})
            QVERIFY2(Button(dialog, pText), pText);
    }

    void boxesShowAndReturnTheSelection()
    {
        parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
        units[parameter::ugTemperature] = parameter::UnitIndex("F");
        // Mass has no box, so Result must return lbs for it exactly as given.
        units[parameter::ugMass] = parameter::UnitIndex("lbs"); // not offered, kept as it is
        DialogUnitGroup dialog(nullptr, units, OfferedGroups);
        QComboBox* pTemperature = BoxOfGroup(dialog, parameter::ugTemperature);
        QCOMPARE(pTemperature->currentText(), QStringLiteral("F"));
        BoxOfGroup(dialog, parameter::ugPressure)->setCurrentText("psi");
        const parameter::GlobalUnits result = dialog.Result();
        // Result covers every unit group, offered or not, so its size is the full group count, not
        // 12.
        QCOMPARE(result.size(), parameter::UnitGroupCount);
        QCOMPARE(result[parameter::ugPressure], parameter::UnitIndex("psi"));
        QCOMPARE(result[parameter::ugTemperature], parameter::UnitIndex("F"));
        QCOMPARE(result[parameter::ugMass], parameter::UnitIndex("lbs"));
        // A group whose box is left alone returns the unit it was given.
        QCOMPARE(result[parameter::ugDistance], units[parameter::ugDistance]);
    }

    void loadDefaultsFillsTheBoxesOnly()
    {
        const parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
        // Stored values are keyed by group name and hold the unit text. Load Defaults reads them,
        // and speed, with nothing stored, shows km/h.
        QSettings().setValue("Altitude", "ft");
        QSettings().setValue("Temperature", "F");
        QPointer<DialogUnitGroup> pDialog = new DialogUnitGroup(nullptr, units, OfferedGroups);
        QSignalSpy finished(pDialog.data(), &QDialog::finished);
        Button(*pDialog, "Load Defaults")->click();
        QCOMPARE(BoxOfGroup(*pDialog, parameter::ugTemperature)->currentText(),
                 QStringLiteral("F"));
        QCOMPARE(BoxOfGroup(*pDialog, parameter::ugAltitude)->currentText(), QStringLiteral("ft"));
        QCOMPARE(BoxOfGroup(*pDialog, parameter::ugSpeed)->currentText(), QStringLiteral("km/h"));
        // Loading defaults only changes the boxes: the dialog stays open and emits no finished
        // signal.
        QCOMPARE(finished.count(), 0);
        Button(*pDialog, "Cancel")->click();
        QCOMPARE(finished.count(), 1);
        // Cancel after loading still finishes with 0.
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pDialog.isNull());
    }

    void finishResults_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("save") << "Save" << 1;
        QTest::newRow("cancel") << "Cancel" << 0;
        // Save Defaults finishes with 2, a third code beside accept and reject, so a caller can
        // tell it apart from a plain Save.
        QTest::newRow("save defaults") << "Save Defaults" << 2;
    }

    void finishResults()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QPointer<DialogUnitGroup> pDialog =
            new DialogUnitGroup(nullptr, parameter::DefaultGlobalUnits(), OfferedGroups);
        pDialog->show();
        QSignalSpy finished(pDialog.data(), &QDialog::finished);
        Button(*pDialog, button)->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
        // Every finishing button also closes the dialog, so delete-on-close destroys it once
        // posted deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pDialog.isNull());
    }
};

FACETRA_TEST_MAIN(TestDialogUnitGroup)
#include "tst_dialogunitgroup.moc"
