// The band strip of the limits section: built from the engine's default
// bands, widths following the limits or the weights, falling back to equal
// widths when the limits are out of order, adding and removing bands, typed
// limits, and "Apply", which stores the ratio and maps the strip onto the
// elements' limits in one undo step.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include "panelfixture.h"
#include "properties/bandlimititem.h"
#include "properties/bandrectitem.h"
#include "properties/bandscene.h"
#include "properties/bandview.h"
#include "properties/gridcontainer.h"
#include "properties/limitscontainer.h"
#include "support/testenvironment.h"

using gui::BandLimitItem;
using gui::BandScene;
using gui::LimitsContainer;
using testsupport::PanelFixture;
using testsupport::RatioBar;

namespace
{

// The 915 iS airbox temperature: -30 | -20 red, 50 green, 70 red.
constexpr int kRotax915iS = 301;
// The function name the strip looks up in the engine's default bands; the bar gets it before it is
// placed, so the strip starts with the Airbox bands.
const char* const kAirbox = "Airbox temp.";

// Collects the pixel width of each band rectangle in strip order, so tests can check the layout as
// numbers.
QList<double> Widths(const BandScene& rScene)
{
    QList<double> widths;
    for (const gui::BandRectItem* pBand : rScene.BandItems())
        widths << pBand->rect().width();
    return widths;
}

// Collects the number each limit label holds, from lowest to highest position; labels that hold no
// number read as -1.
QList<float> Limits(const BandScene& rScene)
{
    QList<float> limits;
    for (const BandLimitItem* pLimit : rScene.LimitItems())
        limits << pLimit->Value();
    return limits;
}

// Builds a work area with one RatioBar for the Airbox function and finds its limits section, which
// every strip test starts from.
struct StripFixture
{
    StripFixture()
    {
        // The engine is set first, so the bands loaded for the bar are this engine's Airbox bands.
        f.Central().SetEngine(kRotax915iS);
        pBar = new RatioBar(f.Units());
        pBar->SetProperty(ptFunction, kAirbox);
        f.Add(pBar);
        // The limits section is looked up after the bar is added, once the panel shows the bar's
        // sections.
        pLimits = qobject_cast<LimitsContainer*>(f.Panel()->Container(pgLimits));
    }
    BandScene& Scene() { return *pLimits->Scene(); }

    PanelFixture f;
    RatioBar* pBar = nullptr;
    LimitsContainer* pLimits = nullptr;
};

} // namespace

class TestBandEditor : public QObject
{
    Q_OBJECT

private slots:
    // Three bands need four limits, so the strip shows -30, -20, 50 and 70 with red, green and red
    // between them.
    void stripFollowsTheDefaultBands()
    {
        StripFixture s;
        QVERIFY(!s.pLimits->isHidden());
        QCOMPARE(s.Scene().BandCount(), 3);
        QCOMPARE(Limits(s.Scene()), (QList<float>{-30, -20, 50, 70}));
        QCOMPARE(s.Scene().BandItems().at(0)->ColorCode(), int(parameter::bcRed));
        QCOMPARE(s.Scene().BandItems().at(1)->ColorCode(), int(parameter::bcGreen));
        // Absolute ratio: 200 pixels for 100 degrees.
        QCOMPARE(Widths(s.Scene()), (QList<double>{20, 140, 40}));
        // The third band starts where the first two end: 20 + 140 = 160 pixels.
        QCOMPARE(s.Scene().BandItems().at(2)->pos().x(), 160.0);
        QCOMPARE(s.pLimits->RatioList()->currentText(), QString("Absolute Ratio"));
        QVERIFY(s.pLimits->RatioList()->isEnabled());
        // There is one weight box per band; in absolute mode the weights play no part and the
        // boxes stay hidden.
        QCOMPARE(s.pLimits->RatioSpinBoxes().size(), 3);
        QVERIFY(s.pLimits->RatioSpinBoxes().first()->isHidden());
    }

    // Changing the Function editor reloads the strip with the bands of the new function for the
    // same engine.
    void newFunctionBringsItsBands()
    {
        StripFixture s;
        auto* pFunction = qobject_cast<gui::GridContainer*>(s.f.Panel()->Container(pgFunction));
        qobject_cast<QComboBox*>(pFunction->Editor(ptFunction))->setCurrentText("Oil temp.");
        // Six limits make five bands, so five weight boxes follow.
        QCOMPARE(Limits(s.Scene()), (QList<float>{20, 50, 90, 110, 130, 140}));
        QCOMPARE(s.pLimits->RatioSpinBoxes().size(), 5);
    }

    // In relative mode each band's width is its weight's share of the 200 pixels, and the limits
    // play no part.
    void relativeRatioUsesTheWeights()
    {
        StripFixture s;
        s.pLimits->RatioList()->setCurrentIndex(BandScene::rmRelative);
        QVERIFY(!s.pLimits->RatioSpinBoxes().first()->isHidden());
        // All weights start at 1, so each of the three bands gets 200 / 3 pixels.
        QCOMPARE(Widths(s.Scene()), (QList<double>{200.0 / 3, 200.0 / 3, 200.0 / 3}));
        s.pLimits->RatioSpinBoxes().at(1)->setValue(2);
        s.pLimits->RatioSpinBoxes().at(2)->setValue(5);
        // Weights 1, 2 and 5 add up to 8: 200 * 1/8 = 25, 200 * 2/8 = 50 and 200 * 5/8 = 125.
        QCOMPARE(Widths(s.Scene()), (QList<double>{25, 50, 125}));
    }

    // A limit below the one before it makes absolute widths meaningless, so the strip falls back
    // to equal widths and shows a message naming the pair.
    void limitsOutOfOrderGiveEqualWidths()
    {
        StripFixture s;
        s.Scene().LimitItems().at(2)->setPlainText("-40");
        // Editing the label text alone does not relayout the strip; LayoutStrip is called to apply
        // it.
        s.Scene().LayoutStrip();
        QCOMPARE(Widths(s.Scene()), (QList<double>{200.0 / 3, 200.0 / 3, 200.0 / 3}));
        QCOMPARE(s.Scene().OrderMessage(),
                 QString("Limit values -20 and -40 are not in ascending order."));
        QVERIFY(!s.pLimits->OrderLabel()->isHidden());
        // Text that is no number counts as -1.
        s.Scene().LimitItems().at(2)->setPlainText("x");
        QCOMPARE(s.Scene().LimitItems().at(2)->Value(), -1.0f);
        // With -30, -20, 60 and 70 the order holds again: 10, 80 and 10 degrees give 20, 160 and
        // 20 pixels, and the message is hidden.
        s.Scene().LimitItems().at(2)->setPlainText("60");
        s.Scene().LayoutStrip();
        QCOMPARE(Widths(s.Scene()), (QList<double>{20, 160, 20}));
        QVERIFY(s.pLimits->OrderLabel()->isHidden());
    }

    // -30 and -29 lie only 2 pixels apart, so the second label moves below the strip (y 20) while
    // its neighbours stay above it (y -25).
    void crowdedLimitsMoveBelowTheStrip()
    {
        StripFixture s;
        s.Scene().LimitItems().at(1)->setPlainText("-29");
        s.Scene().LayoutStrip();
        QCOMPARE(s.Scene().LimitItems().at(0)->pos().y(), -25.0);
        QCOMPARE(s.Scene().LimitItems().at(1)->pos().y(), 20.0);
        QCOMPARE(s.Scene().LimitItems().at(2)->pos().y(), -25.0);
    }

    // Starts from a bar with no Function set, so the strip is empty and the band count starts at
    // 0.
    void addingAndRemovingBands()
    {
        PanelFixture f;
        auto* pBar = new RatioBar(f.Units()); // IAS: no default bands
        f.Add(pBar);
        auto* pLimits = qobject_cast<LimitsContainer*>(f.Panel()->Container(pgLimits));
        BandScene& rScene = *pLimits->Scene();
        QCOMPARE(rScene.BandCount(), 0);
        // The ratio list is disabled with no bands, and again with one band below.
        QVERIFY(!pLimits->RatioList()->isEnabled());

        // The first band brings both of its limits, is selected at once, and so enables Remove.
        pLimits->AddButton()->click();
        QCOMPARE(rScene.BandCount(), 1);
        QCOMPARE(rScene.LimitItems().size(), 2);
        QVERIFY(rScene.BandItems().first()->isSelected());
        QVERIFY(pLimits->RemoveButton()->isEnabled());
        QVERIFY(!pLimits->RatioList()->isEnabled());
        QCOMPARE(pLimits->RatioList()->currentText(), QString("Absolute Ratio"));

        // Removing the only band also removes both of its limits and its weight box.
        pLimits->RemoveButton()->click();
        QCOMPARE(rScene.BandCount(), 0);
        QCOMPARE(rScene.LimitItems().size(), 0);
        QCOMPARE(pLimits->RatioSpinBoxes().size(), 0);

        // Each click adds one band, so MaxBands clicks from an empty strip give 8 bands with 9
        // limits, after which Add is disabled.
        for (int i = 0; i < BandScene::MaxBands; ++i)
        {
            QVERIFY(pLimits->AddButton()->isEnabled());
            pLimits->AddButton()->click();
        }
        QCOMPARE(rScene.BandCount(), 8);
        QCOMPARE(rScene.LimitItems().size(), 9);
        QVERIFY(!pLimits->AddButton()->isEnabled());
        QVERIFY(pLimits->RatioList()->isEnabled());

        // Removing the selected last band takes its upper limit and selects the new last.
        pLimits->RemoveButton()->click();
        QCOMPARE(rScene.BandCount(), 7);
        QCOMPARE(rScene.LimitItems().size(), 8);
        QCOMPARE(pLimits->RatioSpinBoxes().size(), 7);
        QVERIFY(rScene.BandItems().last()->isSelected());
        QVERIFY(pLimits->AddButton()->isEnabled());
    }

    // Only selected bands take the swatch colour: band 0 turns yellow while band 2 keeps red.
    void swatchColoursTheSelectedBands()
    {
        StripFixture s;
        s.Scene().BandItems().at(0)->setSelected(true);
        s.Scene().ColorSelectedBands(Qt::yellow);
        QCOMPARE(s.Scene().BandItems().at(0)->ColorCode(), int(parameter::bcYellow));
        QCOMPARE(s.Scene().BandItems().at(2)->ColorCode(), int(parameter::bcRed));
        // A colour that is none of the band colours maps to code 0.
        QCOMPARE(gui::BandRectItem::CodeOfColor(QColor(1, 2, 3)), 0);
    }

    // Each row gives the current text, the typed text and its key, and whether a limit label takes
    // the key; digits, a leading minus and a point pass, while a third decimal, a comma and
    // letters do not.
    void typedKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "12"
                               << "3" << int(Qt::Key_3) << true;
        QTest::newRow("minus first") << ""
                                     << "-" << int(Qt::Key_Minus) << true;
        QTest::newRow("point") << "12"
                               << "." << int(Qt::Key_Period) << true;
        QTest::newRow("third decimal") << "1.25"
                                       << "1" << int(Qt::Key_1) << false;
        QTest::newRow("comma") << "12"
                               << "," << int(Qt::Key_Comma) << false;
        QTest::newRow("letter") << "12"
                                << "a" << int(Qt::Key_A) << false;
        // Backspace passes even though it types no text.
        QTest::newRow("backspace") << "12"
                                   << "" << int(Qt::Key_Backspace) << true;
    }

    void typedKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        QCOMPARE(BandLimitItem::Accepts(text, typed, key), accepted);
    }

    // Apply adds exactly one undo step, stores the ratio and the empty weight list, and maps
    // red-green-red onto the bar's limits.
    void applyMapsTheStripInOneStep()
    {
        StripFixture s;
        // The scene is marked clean first, so IsModified can only come from Apply.
        s.f.Scene()->SetClean();
        const int iSteps = s.f.Stack()->count();
        s.pLimits->ApplyButton()->click();
        QCOMPARE(s.f.Stack()->count(), iSteps + 1);
        QVERIFY(s.f.Scene()->IsModified());
        QCOMPARE(s.pBar->GetProperty(ptRatio).toString(), QString("Absolute Ratio"));
        QCOMPARE(s.pBar->GetProperty(ptRatioValues).toList(), QVariantList());
        // Red-green-red has no yellow band, so the yellow limits sit on the green ones: greenLow
        // -20 and yellowHigh 50.
        QCOMPARE(s.pBar->GetProperty(ptLowEnd).toString(), QString("Red-Green"));
        QCOMPARE(s.pBar->GetProperty(ptHighEnd).toString(), QString("Green-Red"));
        QCOMPARE(s.pBar->GetProperty(ptGreenLow).toFloat(), -20.0f);
        QCOMPARE(s.pBar->GetProperty(ptYellowHigh).toFloat(), 50.0f);

        // One undo brings back all the values the bar had before Apply, which shows that the whole
        // mapping was a single step.
        s.f.Stack()->undo();
        QCOMPARE(s.pBar->GetProperty(ptLowEnd).toString(), QString("Red-Yellow-Green"));
        QCOMPARE(s.pBar->GetProperty(ptGreenLow).toFloat(), 25.0f);
    }

    // The relative weights are stored as typed, and the limits come from the label text, not from
    // the defaults.
    void applyKeepsRelativeWeightsAndEditedLimits()
    {
        StripFixture s;
        s.pLimits->RatioList()->setCurrentIndex(BandScene::rmRelative);
        s.pLimits->RatioSpinBoxes().at(0)->setValue(2);
        // Limit 2 (the top of the green band) goes from 50 to 40, so greenHigh becomes 40.
        s.Scene().LimitItems().at(2)->setPlainText("40");
        s.pLimits->ApplyButton()->click();
        QCOMPARE(s.pBar->GetProperty(ptRatio).toString(), QString("Relative Ratio"));
        QCOMPARE(s.pBar->GetProperty(ptRatioValues).toList(), (QVariantList{2, 1, 1}));
        QCOMPARE(s.pBar->GetProperty(ptGreenHigh).toFloat(), 40.0f);

        // Selecting the bar again shows the stored weights.
        s.f.Scene()->clearSelection();
        // Reselecting the bar rebuilds the section from the stored properties, so the relative
        // mode and weight 2 come back.
        s.pBar->setSelected(true);
        QCOMPARE(s.pLimits->RatioList()->currentIndex(), int(BandScene::rmRelative));
        QCOMPARE(s.pLimits->RatioSpinBoxes().at(0)->value(), 2);
    }

    // With limits out of order, Apply still adds one undo step, but it stores only the ratio; the
    // limits and end styles keep their old values and one Notice carries the order message.
    void applyOutOfOrderStoresTheRatioOnly()
    {
        StripFixture s;
        QSignalSpy notices(s.pLimits, &gui::PropertyContainer::Notice);
        // Limit 3 set to 0 lies below 50, which breaks the ascending order.
        s.Scene().LimitItems().at(3)->setPlainText("0");
        const int iSteps = s.f.Stack()->count();
        s.pLimits->ApplyButton()->click();
        QCOMPARE(s.f.Stack()->count(), iSteps + 1);
        QCOMPARE(s.pBar->GetProperty(ptRatio).toString(), QString("Absolute Ratio"));
        QCOMPARE(s.pBar->GetProperty(ptLowEnd).toString(), QString("Red-Yellow-Green"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().first().toString().contains("not in ascending order"));
    }

    // Tab moves focus from one limit label to the next and wraps from the last to the first;
    // keyboard focus needs the shown and exposed window.
    void tabMovesToTheNextLimit()
    {
        StripFixture s;
        s.f.Central().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.f.Central()));
        const QList<BandLimitItem*>& limits = s.Scene().LimitItems();
        s.pLimits->View()->setFocus();
        limits.last()->setFocus();
        QTest::keyClick(s.pLimits->View()->viewport(), Qt::Key_Tab);
        QCOMPARE(s.Scene().focusItem(), static_cast<QGraphicsItem*>(limits.first()));
        QTest::keyClick(s.pLimits->View()->viewport(), Qt::Key_Tab);
        QCOMPARE(s.Scene().focusItem(), static_cast<QGraphicsItem*>(limits.at(1)));
    }

    // With FACETRA_PICTURE_DIR set, saves the properties tab, twice enlarged,
    // for a Value, a bar with the band strip and a mixed selection.
    void panelPictures()
    {
        const QString qsDir = qEnvironmentVariable("FACETRA_PICTURE_DIR");
        if (qsDir.isEmpty())
            QSKIP("FACETRA_PICTURE_DIR not set");
        StripFixture s;
        // The widths the work area gives the tab on a 1600-pixel-wide screen.
        s.f.Central().PropertiesTabs()->setFixedWidth(300);
        s.f.Central().PropertiesPanel()->setMaximumWidth(290);
        s.f.Central().resize(1500, 950);
        s.f.Central().show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.f.Central()));
        // Waits 50 ms so the panel has painted, then saves the properties tab scaled to twice its
        // size as a PNG in the folder.
        auto save = [&](const QString& rqsName)
        {
            QTest::qWait(50);
            const QPixmap shot = s.f.Central().PropertiesTabs()->grab();
            QVERIFY(shot.scaled(shot.size() * 2).save(qsDir + "/" + rqsName + ".png"));
        };
        save("panel-bar");
        // Adding a Value changes what the panel shows before the second picture; the third picture
        // selects both elements.
        gui::FacetraGraphicsItem* pValue = s.f.Add(ekValue);
        save("panel-value");
        s.f.Select({pValue, s.pBar});
        save("panel-mixed");
    }
};

FACETRA_TEST_MAIN(TestBandEditor)
#include "tst_bandeditor.moc"
