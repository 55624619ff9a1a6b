// The scale sections of the properties panel on a real Tovi page: which boxes a scale
// shows, the band rows that follow the needle, the band switches with their start values,
// the limits of the tick fields and the speed marks, each edit one undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include "panelfixture.h"
#include "properties/colortogglebutton.h"
#include "properties/scalecolorscontainer.h"
#include "properties/scalecontainer.h"
#include "properties/scalemarkerscontainer.h"
#include "scene/scalegraphicsitem.h"
#include "support/testenvironment.h"
#include "tovi/scalebase.h"

using gui::GridContainer;
using testsupport::PanelFixture;

namespace
{

// Band values equal to this marker count as not in use: the band switch shows unchecked and the
// field shows "not used".
constexpr float kUnset = gui::vexa::ScaleBase::Unset;

// A Tovi 80 page with its scale selected, as a click with scale editing on gives it.
struct ScalePage
{
    // Each test gets a fresh Tovi 80 page, and scale editing is switched on before Select. This
    // matches a user who turns editing on and then clicks the scale.
    ScalePage() : f(gui::vexa::Instrument(gui::vexa::ToviModel::tm80))
    {
        scale = f.Scene()->GetScaleItem();
        f.Scene()->SetScaleEnabled(true);
        f.Select({scale});
    }
    GridContainer* Box(PropertyGroup eSection)
    {
        // qobject_cast gives null when a section is not a GridContainer. The helpers below call
        // through the result, so they need the scale sections to be grids.
        return qobject_cast<GridContainer*>(f.Panel()->Container(eSection));
    }
    QDoubleSpinBox* Spin(PropertyGroup eSection, PropertyType eKey)
    {
        return qobject_cast<QDoubleSpinBox*>(Box(eSection)->Editor(eKey));
    }
    void SetNeedle(const QString& rqsNeedle)
    {
        // setCurrentText sends no change when the text is already current, which is why callers
        // first pick another needle. The check after it proves the panel wrote the choice to the
        // scale at once.
        auto* pNeedle = qobject_cast<QComboBox*>(Box(pgScaleNeedle)->Editor(ptNeedle));
        QVERIFY(pNeedle);
        pNeedle->setCurrentText(rqsNeedle);
        QCOMPARE(scale->GetProperty(ptNeedle).toString(), rqsNeedle);
    }
    // The band button of a key among the rows now shown.
    gui::ColorToggleButton* Button(PropertyType eKey)
    {
        // Rows of other needles can leave their buttons behind as hidden children, so only visible
        // buttons count. Each button carries its key as the int dynamic property "prop".
        for (auto* pButton : Box(pgScaleColors)->findChildren<gui::ColorToggleButton*>())
        {
            if (!pButton->isHidden() && pButton->property("prop").toInt() == eKey)
                return pButton;
        }
        // Null for a row without a band switch, such as ptScaleStart and ptScaleEnd.
        return nullptr;
    }
    // Types a value into a field and leaves it.
    static void Enter(QDoubleSpinBox* pSpin, double dValue)
    {
        // setValue alone changes only the widget. The panel commits on editingFinished, so the
        // signal is emitted by hand, as when focus leaves the field.
        pSpin->setValue(dValue);
        emit pSpin->editingFinished();
    }

    PanelFixture f;
    gui::ScaleGraphicsItem* scale = nullptr;
};

} // namespace

class TestScaleContainers : public QObject
{
    Q_OBJECT

private slots:
    void scaleShowsTheScaleBoxes()
    {
        ScalePage p;
        QVERIFY(p.scale);
        // The plain scale section and the style section are both ScaleContainer, while colours and
        // markers have container types of their own.
        QVERIFY(qobject_cast<gui::ScaleContainer*>(p.f.Panel()->Container(pgScale)));
        QVERIFY(qobject_cast<gui::ScaleContainer*>(p.f.Panel()->Container(pgScaleStyle)));
        QVERIFY(qobject_cast<gui::ScaleColorsContainer*>(p.f.Panel()->Container(pgScaleColors)));
        QVERIFY(qobject_cast<gui::ScaleMarkersContainer*>(p.f.Panel()->Container(pgScaleMarkers)));
        // pgScaleStyle is left out of this loop because its visibility depends on the
        // Permissions/admin setting, as tst_widgetproperties checks.
        for (const PropertyGroup eSection : {pgScaleNeedle, pgScale, pgScaleColors, pgScaleMarkers})
            QVERIFY2(!p.f.Panel()->Container(eSection)->isHidden(),
                     qPrintable(QString::number(eSection)));
        // A scale has no function section, unlike the value elements.
        QVERIFY(p.f.Panel()->Container(pgFunction)->isHidden());
        QVERIFY(p.Box(pgScale)->Editor(ptMultiples));
        QVERIFY(p.Box(pgScaleMarkers)->Editor(ptVy));
    }

    void colourRowsFollowTheNeedle_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("buttons");
        // Engine RPM and Generic use the same seven rows: start, five bands from red low to red
        // high, then end. Start and end have no switch, which gives five buttons.
        const QList<int> standard = {ptScaleStart, ptScaleRedLow,     ptScaleYellowLow,
                                     ptScaleGreen, ptScaleYellowHigh, ptScaleRedHigh,
                                     ptScaleEnd};
        // IAS has rows of its own, including the Vne dash and the white arc start and end, and
        // only its yellow and green rows carry a switch.
        QTest::newRow("IAS") << "IAS"
                             << QList<int>{ptScaleStart, ptScaleYellowLow, ptScaleGreen, ptVneDash,
                                           ptScaleEnd,   ptWhiteStart,     ptWhiteEnd}
                             << QStringList{"Yellow", "Green"};
        QTest::newRow("Engine RPM")
            << "Engine RPM" << standard << QStringList{"Red", "Yellow", "Green", "Yellow", "Red"};
        QTest::newRow("Generic") << "Generic" << standard
                                 << QStringList{"Red", "Yellow", "Green", "Yellow", "Red"};
    }

    void colourRowsFollowTheNeedle()
    {
        QFETCH(QString, needle);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, buttons);
        ScalePage p;
        // Start from another needle so that the change is seen.
        p.SetNeedle(needle == "IAS" ? "Generic" : "IAS");
        p.SetNeedle(needle);
        GridContainer* pColors = p.Box(pgScaleColors);
        // The grid holds exactly the rows of the chosen needle, so rows of the previous needle
        // must not be counted.
        QCOMPARE(pColors->RowCount(), keys.size());
        QStringList shown;
        for (const int iKey : keys)
        {
            const auto eKey = static_cast<PropertyType>(iKey);
            auto* pSpin = qobject_cast<QDoubleSpinBox*>(pColors->Editor(eKey));
            QVERIFY2(pSpin, qPrintable(p.scale->GetPropertyName(eKey)));
            // Every row allows values down to -999999, so a band may start below zero.
            QCOMPARE(pSpin->minimum(), -999999.0);
            if (gui::ColorToggleButton* pButton = p.Button(eKey))
            {
                shown << pButton->text();
                // A switch is on exactly when its band holds a value other than kUnset.
                QCOMPARE(pButton->isChecked(), p.scale->GetProperty(eKey).toFloat() != kUnset);
                QCOMPARE(pSpin->specialValueText(), QString("not used"));
            }
        }
        // Labels are gathered in key order, so the order of the button texts is checked as well as
        // their set.
        QCOMPARE(shown, buttons);
    }

    void switchingABandIsOneUndoStep_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<bool>("redUsed");
        QTest::addColumn<float>("expected");
        // The value a band takes when it is switched back on comes from the start value, as the
        // row names say. So 50 × 1.2 = 60, 0 × 0.8 = 0 and -50 × 0.8 = -40.
        QTest::newRow("above zero takes 120 %") << 50.0f << true << 60.0f;
        QTest::newRow("zero takes 80 %") << 0.0f << true << 0.0f;
        QTest::newRow("below zero takes 80 %") << -50.0f << true << -40.0f;
        // A band above that is off gives no boundary; the nearest one in use does.
        QTest::newRow("skips a band that is off") << 50.0f << false << 60.0f;
    }

    void switchingABandIsOneUndoStep()
    {
        QFETCH(float, start);
        QFETCH(bool, redUsed);
        QFETCH(float, expected);
        ScalePage p;
        p.SetNeedle("Generic");
        // Five above the start, so the band holds a value that differs from both the start and the
        // expected one. Only the second undo can bring it back.
        const float fBefore = start + 5.0f;
        p.scale->SetProperty(ptScaleStart, start);
        // In the last row red low is off, and the yellow low switch is tested instead.
        p.scale->SetProperty(ptScaleRedLow, redUsed ? fBefore : kUnset);
        p.scale->SetProperty(ptScaleYellowLow, fBefore);
        p.f.Panel()->Refresh();
        const PropertyType eKey = redUsed ? ptScaleRedLow : ptScaleYellowLow;
        QVERIFY(p.Button(eKey)->isChecked());

        // Stack size before the clicks, since each click must add exactly one command.
        const int iSteps = p.f.Stack()->count();
        p.Button(eKey)->click();
        QCOMPARE(p.scale->GetProperty(eKey).toFloat(), kUnset);
        // A QDoubleSpinBox shows its special value text only at its minimum, so the cleared band
        // sits at the field's floor.
        QCOMPARE(p.Spin(pgScaleColors, eKey)->text(), QString("not used"));
        QCOMPARE(p.f.Stack()->count(), iSteps + 1);
        // Refresh rereads the scale, so the unchecked state checked next comes from the stored
        // value and not from the click alone.
        p.f.Panel()->Refresh();
        QVERIFY(!p.Button(eKey)->isChecked());

        p.Button(eKey)->click();
        QCOMPARE(p.scale->GetProperty(eKey).toFloat(), expected);
        QCOMPARE(p.f.Stack()->count(), iSteps + 2);
        // Undo runs newest first: the first undo takes back the switching on, and the second takes
        // back the switching off.
        p.f.Stack()->undo();
        QCOMPARE(p.scale->GetProperty(eKey).toFloat(), kUnset);
        p.f.Stack()->undo();
        QCOMPARE(p.scale->GetProperty(eKey).toFloat(), fBefore);
    }

    void tickFieldsKeepAUsableStep_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<double>("smallestStep");
        // The smallest step is one unit in the last decimal place, so 2 decimals give 0.01.
        QTest::newRow("no decimals") << "0" << 1.0;
        QTest::newRow("one decimal") << "1" << 0.1;
        QTest::newRow("two decimals") << "2" << 0.01;
    }

    void tickFieldsKeepAUsableStep()
    {
        QFETCH(QString, decimals);
        QFETCH(double, smallestStep);
        ScalePage p;
        // The change refreshes the panel, so each step takes the list anew.
        for (const QString& rqsDecimals : QStringList{decimals == "0" ? "1" : "0", decimals})
        {
            // Picking another count first makes the target a real change. The list is fetched on
            // each pass because each change refreshes the panel.
            auto* pDecimals = qobject_cast<QComboBox*>(p.Box(pgScale)->Editor(ptDecimals));
            QVERIFY(pDecimals);
            pDecimals->setCurrentText(rqsDecimals);
        }
        for (const PropertyType eKey : {ptMajorStep, ptLabelStep})
        {
            QDoubleSpinBox* pSpin = p.Spin(pgScale, eKey);
            QVERIFY(pSpin);
            // Major and label steps cannot go below the smallest step, so a zero step, or one
            // finer than the decimals shown, cannot be entered.
            QCOMPARE(pSpin->minimum(), smallestStep);
            QCOMPARE(pSpin->decimals(), decimals.toInt());
            QCOMPARE(pSpin->maximum(), 999999.0);
        }
        // The minor count may be zero and the label start may be negative, and neither follows the
        // decimals.
        QCOMPARE(p.Spin(pgScale, ptMinorCount)->minimum(), 0.0);
        QCOMPARE(p.Spin(pgScale, ptLabelStart)->minimum(), -999999.0);

        const int iSteps = p.f.Stack()->count();
        // 5 is at least the smallest step of every row, so it is stored unchanged and adds one
        // command.
        ScalePage::Enter(p.Spin(pgScale, ptMajorStep), 5.0);
        QCOMPARE(p.scale->GetProperty(ptMajorStep).toDouble(), 5.0);
        QCOMPARE(p.f.Stack()->count(), iSteps + 1);
    }

    void markerEditsUndo()
    {
        ScalePage p;
        p.SetNeedle("IAS");
        // The value is set directly on the scale, so Refresh is needed before the field shows 80.
        p.scale->SetProperty(ptVy, 80.0f);
        p.f.Panel()->Refresh();
        QDoubleSpinBox* pVy = p.Spin(pgScaleMarkers, ptVy);
        QVERIFY(pVy);
        // Zero is the floor of Vy and shows as "not used", so entering 0 turns the mark off.
        QCOMPARE(pVy->minimum(), 0.0);
        QCOMPARE(pVy->specialValueText(), QString("not used"));
        // The value is kept as a QVariant so that the undo is compared with the exact stored value
        // and type.
        const QVariant before = p.scale->GetProperty(ptVy);
        const int iSteps = p.f.Stack()->count();

        ScalePage::Enter(pVy, 0.0);
        QCOMPARE(p.scale->GetProperty(ptVy).toDouble(), 0.0);
        QCOMPARE(pVy->text(), QString("not used"));
        QCOMPARE(p.f.Stack()->count(), iSteps + 1);
        p.f.Stack()->undo();
        QCOMPARE(p.scale->GetProperty(ptVy), before);

        // The panel is read again after the undo, before the Vfe box is looked up.
        p.f.Panel()->Refresh();
        auto* pVfe = qobject_cast<QCheckBox*>(p.Box(pgScaleMarkers)->Editor(ptVfe));
        QVERIFY(pVfe);
        const bool bShown = p.scale->GetProperty(ptVfe).toBool();
        // A checkbox click is one undo step of its own, so the single undo below reverts it.
        pVfe->click();
        QCOMPARE(p.scale->GetProperty(ptVfe).toBool(), !bShown);
        p.f.Stack()->undo();
        QCOMPARE(p.scale->GetProperty(ptVfe).toBool(), bShown);
    }
};

FACETRA_TEST_MAIN(TestScaleContainers)
#include "tst_scalecontainers.moc"
